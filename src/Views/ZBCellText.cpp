/*
 * Builds a row with one centred text that does not react to touch. The label is styled once, here,
 * and its text is set from outside through the public outlet.
 */
#include "Views/ZBCellText.h"

#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Views/ControlsLook.h"

#include "ui_ZBCellText.h"

using namespace controlsLook;

ZBCellText::ZBCellText(QWidget* parent)
    : TableViewCell(parent)
{
    Ui::ZBCellText layout;
    layout.setupUi(contentView());
    platform::bindOutlet(contentView(), label, "label");
    if (label) {
        label->setFont(platform::SystemFont::regular(cellTextFontSize));
        label->setTextColour(cellTextColour);
        label->setAlignment(Qt::AlignCenter);
        label->setNumberOfLines(0);
    }
    // Turning off touches stops the user from selecting the row; the style also leaves it unmarked
    // if code selects it.
    setSelectionStyle(SelectionStyle::None);
    setUserInteractionEnabled(false);
}
