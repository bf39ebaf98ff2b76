#pragma once

#include "Controllers/Editors/ZBEditorVC.h"
#include "Model/RecordPointers.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/LayoutConstraint.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/ScrollView.h"
#include "Platform/UI/Lists/TableView.h"
#include "Views/YCCollectionViewCellDelegate.h"
#include "Views/ZBShadowView.h"
#include "Views/ZBViewAuthor.h"
#include "Views/ZBViewBlockInfo.h"

#include <QPointer>

#include <functional>

// The comment editor: a comment or a reply (then with a banner showing whom it
// answers), its author, text, date and counts, and the strip of its own replies,
// each opened in an editor like this one. Every change is saved as it is made.
class ZBCommentVC : public ZBEditorVC,
                    public platform::CollectionViewDataSource,
                    public platform::CollectionViewDelegate,
                    public YCCollectionViewCellDelegate
{
    Q_OBJECT

public:
    enum Options { author = 0, content = 1, date = 2, likes = 3, reposts = 4 };
    static constexpr int optionCount = 5;
    using Completion = std::function<void(CommentPtr)>;

    explicit ZBCommentVC(QObject* parent = nullptr);

    CommentPtr comment;
    CommentPtr replyComment;
    Completion completionBlock;

    QPointer<platform::View> viewReply;
    QPointer<platform::Label> labelReplyTo;
    QPointer<platform::Label> labelParentCommentAuthor;
    QPointer<platform::Label> labelParentComment;
    QPointer<platform::LayoutConstraint> constraintViewCommentTop;
    QPointer<platform::ScrollView> scrollView;
    QPointer<ZBShadowView> viewComment;
    QPointer<ZBViewAuthor> viewAuthor;
    QPointer<platform::Label> labelDate;
    QPointer<platform::Label> labelContent;
    QPointer<ZBViewBlockInfo> viewInfoLikes;
    QPointer<ZBViewBlockInfo> viewInfoShares;
    QPointer<platform::CollectionView> collectionView;

    // Opens the editor over the top-most screen; a new comment is made when none is given.
    static ZBCommentVC* openEditor(CommentPtr comment, CommentPtr replyComment, Completion completion);

    void updateCommentInfo();
    // The replies in the strip, oldest first, as of the last updateCommentInfo().
    const QList<CommentPtr>& replies() const { return m_replies; }

    void onButtonSave();
    void onButtonDelete();

    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

    int numberOfItemsInSection(platform::CollectionView* collectionView, int section) override;
    platform::CollectionViewCell* cellForItemAt(platform::CollectionView* collectionView,
                                                const platform::IndexPath& indexPath) override;
    QSizeF sizeForItemAt(platform::CollectionView* collectionView, const platform::IndexPath& indexPath) override;
    void cellDidTap(YCCollectionViewCell* cell) override;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    platform::View* slidingCard() const override { return viewComment; }

private:
    void report(CommentPtr reported);
    void save();
    void chooseAuthor();
    void editContent();
    void editDate();
    void editCount(Options option);
    void openReply(const CommentPtr& reply);
    void showReplySheet(const CommentPtr& reply);

    QList<CommentPtr> m_replies;
};
