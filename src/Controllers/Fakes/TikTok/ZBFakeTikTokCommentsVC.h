#pragma once

#include "Controllers/Fakes/ZBFakeVC.h"

// A post's comments as TikTok lists them: a dark sheet over the top of the picture,
// with the count in its header, the comments, and the comment bar at the bottom.
class ZBFakeTikTokCommentsVC : public ZBFakeVC
{
    Q_OBJECT

public:
    explicit ZBFakeTikTokCommentsVC(QObject* parent = nullptr);

    QPointer<platform::Label> labelComments;
    QPointer<platform::LayoutConstraint> constraintImageViewTop;

    void fillScreen() override;
    platform::TableViewCell* commentCell(const CommentPtr& comment, platform::TableView* tableView,
                                         const platform::IndexPath& indexPath) override;

    // The status bar lies over the video, whatever the sheet's appearance.
    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }

protected:
    void loadView(platform::View* view) override;
    LookStyle lookStyle(ZBAppearance appearance) const override;
    void applyLookColours(const LookPalette& colours) override;
    void bindOutlets() override;
    void viewDidLoad() override;
};
