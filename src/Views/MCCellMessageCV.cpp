/*
 * Builds the message tile from its layout and styles the label, if the layout has one, as centred
 * black text.
 */
#include "Views/MCCellMessageCV.h"

#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"

#include "ui_MCCellMessageCV.h"

namespace {
constexpr double messageFontSize = 15;
}

MCCellMessageCV::MCCellMessageCV(QWidget* parent)
    : CollectionViewCell(parent)
{
    // The form object is needed only during setup: the widgets it makes belong to contentView(),
    // and the label is then found by name.
    Ui::MCCellMessageCV layout;
    layout.setupUi(contentView());
    platform::bindOutlet(contentView(), label, "label");
    if (label) {
        label->setNumberOfLines(0);
        label->setTextColour(Qt::black);
        label->setFont(platform::SystemFont::regular(messageFontSize));
        label->setAlignment(Qt::AlignCenter);
    }
}
