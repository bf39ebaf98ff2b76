#pragma once

#include "Controllers/Fakes/ZBFakeVC.h"

// A post as Instagram shows it: the handle over the picture, the action icons, the
// likes line, the caption that starts with the handle, and the comments.
class ZBFakeInstagramVC : public ZBFakeVC
{
    Q_OBJECT

public:
    explicit ZBFakeInstagramVC(QObject* parent = nullptr);

    QPointer<platform::Label> labelTitle;
    QPointer<platform::LayoutConstraint> constraintLabelPostTop;

    void fillScreen() override;
    platform::TableViewCell* commentCell(const CommentPtr& comment, platform::TableView* tableView,
                                         const platform::IndexPath& indexPath) override;

protected:
    void loadView(platform::View* view) override;
    LookStyle lookStyle(ZBAppearance appearance) const override;
    void bindOutlets() override;
    void viewDidLoad() override;
};
