#pragma once

#include <QHash>
#include <QString>

namespace platform {

// The texts a PhotoPickerController shows, by the component's own label keys. A key
// without a text shows as the key. The picker always offers one still picture (the
// first frame of an animated one), so there is nothing else to set.
struct PhotoPickerConfiguration
{
    QHash<QString, QString> labels;

    QString label(const QString& key) const { return labels.value(key, key); }
};

} // namespace platform
