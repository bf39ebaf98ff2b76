#include "Controllers/Fakes/ZBCellCommentDribbble.h"

ZBCellCommentDribbble::ZBCellCommentDribbble(QWidget* parent)
    : ZBCellComment(parent)
{
}
