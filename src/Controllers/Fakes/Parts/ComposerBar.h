#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/View.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>

// How a look draws the row where a reader would write a comment: the reader's
// avatar, the placeholder in a pill (or on the bar itself) and the icons after it.
struct ComposerStyle
{
    struct Icon
    {
        QString imageName;
        int size = 20;
        QString tintRole;
    };

    QMargins margins;
    QString avatarName;
    // The avatar is round.
    int avatarSize = 32;
    // Between the avatar and the pill or the placeholder.
    int avatarGap = 8;
    // No pill when its height is 0: the placeholder and icons sit on the bar.
    int pillHeight = 0;
    QMargins pillPadding;
    QString pillFillRole;
    QString pillBorderRole;
    double pillBorderWidth = 0;
    QString placeholderStyle;
    QString placeholderKey;
    // After the placeholder, at the trailing end, this far apart.
    QList<Icon> icons;
    int iconGap = 0;
};

// The comment composer of a post screen, drawn from the look's record alone.
class ComposerBar : public platform::View
{
    Q_OBJECT

public:
    explicit ComposerBar(QWidget* parent = nullptr);

    platform::Label* placeholder() const { return m_placeholder; }

    void setStyle(const ComposerStyle& style);

private:
    QWidget* buildPill(const ComposerStyle& style);

    QPointer<platform::ImageView> m_avatar;
    QPointer<platform::Label> m_placeholder;
};
