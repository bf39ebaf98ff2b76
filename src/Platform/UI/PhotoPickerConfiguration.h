#pragma once

#include <QHash>
#include <QString>

namespace platform {

// How a PhotoPickerController is set up: what may be chosen and the texts it shows,
// by the component's own label keys. A key without a text shows as the key.
struct PhotoPickerConfiguration
{
    int selectionLimit = 1;
    bool stillImagesOnly = true;
    QHash<QString, QString> labels;

    QString label(const QString& key) const { return labels.value(key, key); }
};

} // namespace platform
