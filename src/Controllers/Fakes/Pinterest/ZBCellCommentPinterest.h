#pragma once

#include "Controllers/Fakes/ZBCellComment.h"

// Pinterest: the author's name leads the message; the like count only when there is one.
class ZBCellCommentPinterest : public ZBCellComment
{
    Q_OBJECT

public:
    explicit ZBCellCommentPinterest(QWidget* parent = nullptr);

    QPointer<platform::Label> labelReply;

    void awakeFromLayout() override;
    void fillComment() override;
};
