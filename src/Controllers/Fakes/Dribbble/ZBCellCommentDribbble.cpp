#include "Controllers/Fakes/Dribbble/ZBCellCommentDribbble.h"

#include "Controllers/Fakes/Dribbble/DribbbleLook.h"

#include "ui_ZBCellCommentDribbble.h"

ZBCellCommentDribbble::ZBCellCommentDribbble(QWidget* parent)
    : ZBCellComment(parent)
{
    setUpLayout<Ui::ZBCellCommentDribbble>(dribbbleLook::style(ZBAppearance::light), ZBAppearance::light);
}
