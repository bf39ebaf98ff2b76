/*
 * Builds a settings row from its layout, finds its three widgets by name and gives them their
 * fixed look. The picture and the texts are not set here; they are filled in through the public
 * outlets.
 */
#include "Views/ZBCellBasic.h"

#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Views/ControlsLook.h"

#include "ui_ZBCellBasic.h"

using namespace controlsLook;
using platform::SystemFont;

ZBCellBasic::ZBCellBasic(QWidget* parent)
    : TableViewCell(parent)
{
    Ui::ZBCellBasic layout;
    layout.setupUi(contentView());
    // Each outlet is checked before it is used below, so a layout that lacks one of these widgets
    // still gives a row with the others styled.
    platform::bindOutlet(contentView(), imageViewIcon, "imageViewIcon");
    platform::bindOutlet(contentView(), labelTitle, "labelTitle");
    platform::bindOutlet(contentView(), labelSubtitle, "labelSubtitle");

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
