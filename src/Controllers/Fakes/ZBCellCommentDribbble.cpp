#include "Controllers/Fakes/ZBCellCommentDribbble.h"

#include "Controllers/Fakes/DribbbleLook.h"

#include "ui_ZBCellCommentDribbble.h"

ZBCellCommentDribbble::ZBCellCommentDribbble(QWidget* parent)
    : ZBCellComment(parent)
{
    setUpLayout<Ui::ZBCellCommentDribbble>(dribbbleLook::textStyles());
}
