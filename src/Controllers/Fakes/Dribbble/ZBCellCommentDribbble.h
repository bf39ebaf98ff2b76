#pragma once

#include "Controllers/Fakes/ZBCellComment.h"

// Dribbble: the shared look, nothing of its own.
class ZBCellCommentDribbble : public ZBCellComment
{
    Q_OBJECT

public:
    explicit ZBCellCommentDribbble(QWidget* parent = nullptr);
};
