#include "Controllers/Fakes/ZBCellCommentPinterest.h"

#include "Model/Comment.h"
#include "Platform/Services/Localization.h"

ZBCellCommentPinterest::ZBCellCommentPinterest(QWidget* parent)
    : ZBCellComment(parent)
{
}

void ZBCellCommentPinterest::awakeFromLayout()
{
    ZBCellComment::awakeFromLayout();
    bind(labelReply, "labelReply");
    if (labelReply)
        labelReply->setText(platform::localized("t_reply"));
}

void ZBCellCommentPinterest::fillComment()
{
    ZBCellComment::fillComment();
    prefixMessageWithName(authorName());
    const bool liked = comment && comment->likes() != 0;
    if (imageViewLikes)
        imageViewLikes->setVisible(liked);
    if (labelLikes)
        labelLikes->setVisible(liked);
}
