#pragma once

#include "Controllers/Fakes/Parts/CountPill.h"
#include "Controllers/Fakes/ZBFakeVC.h"

// A post as a Dribbble shot page in the phone's browser: the title, the designer,
// the shot, its description, the likes and comments pills, and the comments.
class ZBFakeDribbbleVC : public ZBFakeVC
{
    Q_OBJECT

public:
    explicit ZBFakeDribbbleVC(QObject* parent = nullptr);

    QPointer<platform::Label> labelTitle;
    QPointer<platform::Label> labelComments;
    QPointer<CountPill> viewLikesPill;
    QPointer<CountPill> viewCommentsPill;

    void fillScreen() override;
    platform::TableViewCell* commentCell(const CommentPtr& comment, platform::TableView* tableView,
                                         const platform::IndexPath& indexPath) override;

    // The site under the status bar has no dark theme: only the browser's toolbar at
    // the bottom turns dark.
    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::DarkContent; }

protected:
    void loadView(platform::View* view) override;
    LookStyle lookStyle(ZBAppearance appearance) const override;
    void bindOutlets() override;
    void viewDidLoad() override;
};
