#pragma once

#include "Controllers/Fakes/ZBCellComment.h"

// Instagram: the handle leads the message; likes and "Reply" share one line.
class ZBCellCommentInsta : public ZBCellComment
{
    Q_OBJECT

public:
    explicit ZBCellCommentInsta(QWidget* parent = nullptr);

    void fillComment() override;
protected:
    // A reply names whom it answers by handle.
    QString mentionOf(const AuthorPtr& author) const override;
};
