#include "Views/ZBCellBasic.h"

#include "Platform/UI/SystemFont.h"
#include "Views/ControlsLook.h"

#include "ui_ZBCellBasic.h"

using namespace controlsLook;
using platform::SystemFont;

ZBCellBasic::ZBCellBasic(QWidget* parent)
    : TableViewCell(parent)
{
    Ui::ZBCellBasic layout;
    layout.setupUi(contentView());
    imageViewIcon = contentView()->findChild<platform::ImageView*>(QStringLiteral("imageViewIcon"));
    labelTitle = contentView()->findChild<platform::Label*>(QStringLiteral("labelTitle"));
    labelSubtitle = contentView()->findChild<platform::Label*>(QStringLiteral("labelSubtitle"));

    if (imageViewIcon) {
        imageViewIcon->setClipsToBounds(true);
        imageViewIcon->setCornerRadius(cellBasicIconCornerRadius);
    }
    if (labelTitle)
        labelTitle->setFont(SystemFont::regular(cellBasicTitleFontSize));
    if (labelSubtitle) {
        labelSubtitle->setFont(SystemFont::regular(cellBasicSubtitleFontSize));
        labelSubtitle->setTextColour(cellBasicSubtitleColour);
    }
}
