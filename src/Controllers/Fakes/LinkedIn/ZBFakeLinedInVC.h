#pragma once

#include "Controllers/Fakes/ZBFakeVC.h"

// A post as LinkedIn shows it: the headline under the name, "+ Follow", the
// reactions with the comments and shares counts, four actions, and the comments in
// bubbles squared at the top left.
class ZBFakeLinedInVC : public ZBFakeVC
{
    Q_OBJECT

public:
    explicit ZBFakeLinedInVC(QObject* parent = nullptr);

    QPointer<platform::Label> labelFollow;
    QPointer<platform::Label> labelComments;
    QPointer<platform::LayoutConstraint> constraintViewLikeHeight;
    QPointer<platform::ImageView> imageViewLikes;

    void fillScreen() override;
    void stateDidChange() override;
    platform::TableViewCell* commentCell(const CommentPtr& comment, platform::TableView* tableView,
                                         const platform::IndexPath& indexPath) override;

protected:
    void loadView(platform::View* view) override;
    LookStyle lookStyle(ZBAppearance appearance) const override;
    void bindOutlets() override;
    void viewDidLoad() override;
};
