/*
 * Builds the author cell from its layout and turns clipping off on the cell, the content view and
 * the container alike, since clipping at one level is enough to cut the badge's glow.
 */
#include "Views/ZBCellAuthorCV.h"

#include "Platform/UI/Core/Outlet.h"
#include "Views/MBButtonView.h"

#include "ui_ZBCellAuthorCV.h"

ZBCellAuthorCV::ZBCellAuthorCV(QWidget* parent)
    : YCCollectionViewCell(parent)
{
    Ui::ZBCellAuthorCV layout;
    layout.setupUi(contentView());
    platform::bindOutlet(contentView(), viewAuthor, "viewAuthor");
    setClipsToBounds(false);
    contentView()->setClipsToBounds(false);
    if (MBButtonView* container = containerView())
        container->setClipsToBounds(false);
}
