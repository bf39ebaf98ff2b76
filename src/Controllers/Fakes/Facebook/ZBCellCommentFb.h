#pragma once

#include "Controllers/Fakes/Parts/CountPill.h"
#include "Controllers/Fakes/ZBCellComment.h"

// Facebook: a rounded bubble, "Like" and "Reply", the like count only when there is one.
class ZBCellCommentFb : public ZBCellComment
{
    Q_OBJECT

public:
    explicit ZBCellCommentFb(QWidget* parent = nullptr);

    QPointer<platform::Label> labelLike;
    QPointer<platform::Label> labelReply;
    // The reaction count on the bubble's corner, shown with a liked comment only.
    QPointer<CountPill> viewLikesPill;

    void awakeFromLayout() override;
    void fillComment() override;
};
