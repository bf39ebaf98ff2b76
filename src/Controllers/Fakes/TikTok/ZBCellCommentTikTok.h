#pragma once

#include "Controllers/Fakes/ZBCellComment.h"

// TikTok: the month and day, the like count when there is one, and the creator badge
// on comments by the post's own author.
class ZBCellCommentTikTok : public ZBCellComment
{
    Q_OBJECT

public:
    explicit ZBCellCommentTikTok(QWidget* parent = nullptr);

    QPointer<platform::Label> labelDot;
    QPointer<platform::Label> labelCreator;
    QPointer<platform::Label> labelReply;

    void awakeFromLayout() override;
    void fillComment() override;

    // The comment's author is the post's (by record number), or neither has one.
    bool isByCreator() const;
};
