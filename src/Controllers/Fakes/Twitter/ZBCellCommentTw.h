#pragma once

#include "Controllers/Fakes/ZBCellComment.h"

// Twitter: counts only when not zero, and whom the reply answers.
class ZBCellCommentTw : public ZBCellComment
{
    Q_OBJECT

public:
    explicit ZBCellCommentTw(QWidget* parent = nullptr);

    QPointer<platform::Label> labelReplying;
    QPointer<platform::Label> labelReplyingValue;

    void awakeFromLayout() override;
    void fillComment() override;
protected:
    void showBadge(platform::ImageView* mark, ZBBadge badge) override;
    void shapeAvatar(platform::ImageView* picture, platform::View* ring, ZBBadge badge) override;
};
