#pragma once

#include "Controllers/Fakes/ZBCellComment.h"

// Instagram: the handle leads the message; likes and "Reply" share one line.
class ZBCellCommentInsta : public ZBCellComment
{
    Q_OBJECT

public:
    explicit ZBCellCommentInsta(QWidget* parent = nullptr);

    void fillComment() override;
};
