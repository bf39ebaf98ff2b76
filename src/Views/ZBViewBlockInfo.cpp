/*
 * Lays out a value, a title and a separator from a form and sets the fixed look of the two labels.
 * No text is set here; that is left to code using the public label pointers.
 */
#include "Views/ZBViewBlockInfo.h"

#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Themes/ZBColours.h"
#include "Views/EditorLook.h"

#include "ui_ZBViewBlockInfo.h"

using namespace editorLook;

ZBViewBlockInfo::ZBViewBlockInfo(QWidget* parent)
    : View(parent)
{
    Ui::ZBViewBlockInfo layout;
    layout.setupUi(this);
    platform::bindOutlet(this, labelValue, "labelValue");
    platform::bindOutlet(this, labelTitle, "labelTitle");
    platform::bindOutlet(this, viewSeparator, "viewSeparator");
    if (labelTitle) {
        labelTitle->setTextColour(Qt::black);
        // A title may use two lines as well as shrink; for the value below only shrinking is set.
        labelTitle->setNumberOfLines(2);
        labelTitle->setAdjustsFontSizeToFitWidth(true);
        labelTitle->setFont(platform::SystemFont::medium(blockTitleSize));
        labelTitle->setAlignment(Qt::AlignCenter);
    }
    if (labelValue) {
        labelValue->setTextColour(ZBColours::accent());
        labelValue->setAdjustsFontSizeToFitWidth(true);
        labelValue->setFont(platform::SystemFont::bold(blockValueSize));
        labelValue->setAlignment(Qt::AlignCenter);
    }
}
