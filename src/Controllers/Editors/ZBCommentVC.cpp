/*
 * Shows one comment record as a summary card, a table of editable fields and a strip of replies,
 * and writes edits back to the record. An edit runs from a tapped row through a picker or text
 * screen of ZBEditorVC to a setter and then save(), which stores the context and redraws the
 * screen from the record. The strip is drawn from m_replies, a sorted snapshot renewed by that
 * redraw. Opening a reply creates another editor of this class with the current comment as parent,
 * and its completion links the returned record here. Leaving reports the record, or null after a
 * deletion, to the opener.
 */
#include "Controllers/Editors/ZBCommentVC.h"

#include "Controllers/Editors/ZBAuthorChooser.h"
#include "Model/Author.h"
#include "Model/Comment.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Sheets/AlertController.h"
#include "Themes/DisplayFormatting.h"
#include "Themes/ZBColours.h"
#include "Views/EditorLook.h"
#include "Views/ZBButtonAdd.h"
#include "Views/ZBCellReplyCV.h"

#include "ui_ZBCellAddReply.h"
#include "ui_ZBCommentVC.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <limits>

using namespace editorLook;

namespace {
// Indexed by the Options values, which are also the table's row numbers, so the order has to
// follow the enum: row 3 is likes and shows t_likes.
const char* const optionTitleKeys[ZBCommentVC::optionCount] = { "t_author", "t_content", "t_date_time", "t_likes",
                                                               "t_reposts" };
const QString addTileIdentifier = QStringLiteral("Cell");
// Top offset of the comment card: 80 leaves room for the banner of the parent comment, 20 applies
// when there is no parent and the banner is hidden.
constexpr double replyCardTop = 80;
constexpr double commentCardTop = 20;

YCCollectionViewCell* makeAddTile()
{
    // The layout object is only a local helper; the widgets it creates belong to the cell's
    // content view and outlive it.
    auto* cell = new YCCollectionViewCell;
    Ui::ZBCellAddReply layout;
    layout.setupUi(cell->contentView());
    layout.imageViewAdd->setTintColour(Qt::white);
    return cell;
}
} // namespace

namespace {
// Creation order: the store numbers records as they are first saved; one not yet
// saved is the newest.
QList<CommentPtr> inCreationOrder(QList<CommentPtr> replies)
{
    // A number of zero or below is mapped to the largest qint64 and so sorts last: 7, 0, 3 becomes
    // 3, 7, 0.
    const auto order = [](const CommentPtr& reply) {
        const qint64 number = reply->recordNumber();
        return number > 0 ? number : std::numeric_limits<qint64>::max();
    };
    // Stable, so that several unsaved replies, which share one key, keep the order in which they
    // came.
    std::stable_sort(replies.begin(), replies.end(),
                     [&](const CommentPtr& a, const CommentPtr& b) { return order(a) < order(b); });
    return replies;
}
} // namespace

ZBCommentVC::ZBCommentVC(QObject* parent)
    : ZBEditorVC(parent)
{
}

// Returns null when the screen can't be made or there is nothing to present it on. In the second
// case presentEditor() has already deleted the editor, so the pointer must not be used again.
ZBCommentVC* ZBCommentVC::openEditor(CommentPtr comment, CommentPtr replyComment, Completion completion)
{
    ZBCommentVC* editor = instantiate<ZBCommentVC>();
    if (!editor)
        return nullptr;
    // Set before presenting, because viewDidLoad() looks at both records to decide whether to
    // insert a new comment and whether to show the banner.
    editor->comment = std::move(comment);
    editor->replyComment = std::move(replyComment);
    editor->completionBlock = std::move(completion);
    editor->dismissBlock = [] {};
    return presentEditor(editor) ? editor : nullptr;
}

void ZBCommentVC::loadView(platform::View* view)
{
    Ui::ZBCommentVC layout;
    layout.setupUi(view);
    layout.scrollView->setContentView(layout.viewContent);
}

void ZBCommentVC::bindOutlets()
{
    // The base binds the table, its background and the two buttons, which viewDidLoad() here goes
    // on to set up.
    ZBEditorVC::bindOutlets();
    bindOutlet(viewReply, "viewReply");
    bindOutlet(labelReplyTo, "labelReplyTo");
    bindOutlet(labelParentCommentAuthor, "labelParentCommentAuthor");
    bindOutlet(labelParentComment, "labelParentComment");
    bindConstraint(constraintViewCommentTop, "constraintViewCommentTop");
    bindOutlet(scrollView, "scrollView");
    bindOutlet(viewComment, "viewComment");
    bindOutlet(viewAuthor, "viewAuthor");
    bindOutlet(labelDate, "labelDate");
    bindOutlet(labelContent, "labelContent");
    bindOutlet(viewInfoLikes, "viewInfoLikes");
    bindOutlet(viewInfoShares, "viewInfoShares");
    bindOutlet(collectionView, "collectionView");
}

void ZBCommentVC::viewDidLoad()
{
    if (viewReply) {
        viewReply->setCornerRadius(cardCornerRadius);
        // Opaque: the dimmed editor of the parent lies right under the banner.
        viewReply->setBackgroundColour(ZBColours::accentTint(hintAlpha));
    }
    if (labelReplyTo) {
        labelReplyTo->setText(platform::localized("t_reply_to"));
        labelReplyTo->setFont(platform::SystemFont::semibold(replyBannerTitleSize));
        labelReplyTo->setTextColour(ZBColours::accent());
    }
    if (labelParentCommentAuthor)
        labelParentCommentAuthor->setFont(platform::SystemFont::semibold(replyBannerTextSize));
    if (labelParentComment) {
        labelParentComment->setFont(platform::SystemFont::regular(replyBannerTextSize));
        labelParentComment->setNumberOfLines(1);
    }
    if (viewComment)
        viewComment->setCornerRadius(cardCornerRadius);
    if (labelDate) {
        labelDate->setFont(platform::SystemFont::regular(summaryDetailSize));
        labelDate->setTextColour(summaryDetailColour);
    }
    if (labelContent) {
        labelContent->setFont(platform::SystemFont::regular(summaryTextSize));
        labelContent->setNumberOfLines(0);
    }
    // The row count also fixes the table's height, as the table doesn't scroll; it has to equal
    // what numberOfRowsInSection() returns.
    setUpOptionTable(optionCount);
    if (collectionView) {
        // The strip mixes two kinds of cell, and cellForItemAt() asks for them by these
        // identifiers, so both are registered before the data source is set.
        collectionView->registerCell(platform::classIdentifier<ZBCellReplyCV>(), [] { return new ZBCellReplyCV; });
        collectionView->registerCell(addTileIdentifier, &makeAddTile);
        collectionView->setScrollDirection(platform::CollectionView::ScrollDirection::Horizontal);
        collectionView->setShowsHorizontalScrollIndicator(false);
        collectionView->setBackgroundColour(Qt::transparent);
        collectionView->setMinimumInteritemSpacing(8);
        collectionView->setMinimumLineSpacing(8);
        collectionView->setDataSource(this);
        collectionView->setDelegate(this);
    }
    const std::pair<ZBViewBlockInfo*, const char*> blocks[] = { { viewInfoLikes, "t_likes" },
                                                                { viewInfoShares, "t_reposts" } };
    // Either block may be missing from the layout, and so may its title label; both are checked
    // before use.
    for (const auto& [block, key] : blocks)
        if (block && block->labelTitle)
            block->labelTitle->setText(platform::localized(key).toUpper());
    if (buttonSave) {
        buttonSave->setTitle(platform::localized("b_done"));
        // Escape runs this same handler, since ZBEditorVC::handleEscape() calls the save button's
        // onTap.
        buttonSave->onTap = [this] { onButtonSave(); };
    }
    if (buttonDelete) {
        buttonDelete->setTitle(platform::localized("b_delete"));
        buttonDelete->onTap = [this] { onButtonDelete(); };
    }
    ZBEditorVC::viewDidLoad();
    // A new comment exists unsaved from now on; it leaves saved or deleted.
    if (!comment) {
        // Done before the first updateCommentInfo() in viewWillAppear(), so a new comment is shown
        // with the current time. If the insert gives nothing, comment stays null and row taps are
        // ignored.
        comment = Comment::insert(ZBCoreData::shared().managedObjectContext());
        if (comment)
            comment->setTimestamp(secondsOf(QDateTime::currentDateTime()));
    }
    if (constraintViewCommentTop)
        constraintViewCommentTop->setConstant(replyComment ? replyCardTop : commentCardTop);
    if (viewReply)
        viewReply->setVisible(replyComment != nullptr);
}

void ZBCommentVC::viewWillAppear(bool animated)
{
    updateCommentInfo();
    ZBEditorVC::viewWillAppear(animated);
}

// Redraws the banner, card, strip and table from the records. It keeps no state of its own besides
// m_replies, so it can be called after any change. The banner labels are filled even without a
// parent, as the banner is hidden then.
void ZBCommentVC::updateCommentInfo()
{
    const AuthorPtr parentAuthor = replyComment ? replyComment->author() : nullptr;
    const std::optional<QString> parentName = parentAuthor ? parentAuthor->name() : std::nullopt;
    const std::optional<QString> parentText = replyComment ? replyComment->text() : std::nullopt;
    if (labelParentCommentAuthor)
        labelParentCommentAuthor->setText(parentName.value_or(platform::localized("t_no_name")));
    if (labelParentComment)
        labelParentComment->setText(parentText.value_or(platform::localized("t_no_text")));
    if (!comment)
        return;
    if (viewAuthor) {
        // The view is handed the author first and redraws on request; setting the field is
        // followed by the update call so that a newly chosen author shows up.
        viewAuthor->author = comment->author();
        viewAuthor->updateAuthorInfo();
    }
    if (labelDate)
        labelDate->setText(QLocale().toString(momentOf(comment->timestamp()), QLocale::ShortFormat));
    if (labelContent)
        labelContent->setText(comment->text().value_or(platform::localized("t_no_text")));
    if (viewInfoLikes && viewInfoLikes->labelValue)
        viewInfoLikes->labelValue->setText(QString::number(comment->likes()));
    if (viewInfoShares && viewInfoShares->labelValue)
        viewInfoShares->labelValue->setText(QString::number(comment->reposts()));
    // Replaced before reloadData(), because the item count, the cells and the sizes are all read
    // from this list.
    m_replies = inCreationOrder(comment->replies());
    if (collectionView)
        collectionView->reloadData();
    if (tableView)
        tableView->reloadData();
}

// Stores the context first and redraws afterwards, so that replies saved for the first time can be
// sorted by the number they got.
void ZBCommentVC::save()
{
    if (comment)
        comment->saveContext();
    updateCommentInfo();
}

void ZBCommentVC::report(CommentPtr reported)
{
    // beginReport() is asked first and can refuse; the opener is called only when it agrees.
    if (beginReport() && completionBlock)
        completionBlock(std::move(reported));
}

void ZBCommentVC::onButtonSave()
{
    // The exit animation takes time, during which the button can still be tapped; a second tap
    // ends here.
    if (isLeaving())
        return;
    // Saving comes before reporting, so the opener receives a stored record and openReply() can
    // link it to its parent.
    save();
    report(comment);
    leaveEditor();
}

void ZBCommentVC::onButtonDelete()
{
    if (isLeaving())
        return;
    // The plain this is enough in the handler, because confirmDeletion() calls it only while the
    // editor still exists.
    confirmDeletion("t_delete_comment", "msg_delete_data", [this] {
        tapFeedback();
        if (comment)
            ZBCoreData::deleteAndSave(comment, ZBCoreData::shared().managedObjectContext());
        // Null tells the opener that no comment came back; the completion in openReply() then
        // leaves the parent unchanged.
        report(nullptr);
        leaveEditor();
    });
}

int ZBCommentVC::numberOfRowsInSection(platform::TableView*, int)
{
    return optionCount;
}

platform::TableViewCell* ZBCommentVC::cellForRowAt(platform::TableView* table, const platform::IndexPath& indexPath)
{
    // The row is used as an index without a check, which holds as long as the table asks only for
    // the optionCount rows announced above.
    return optionCell(table, indexPath, platform::localized(optionTitleKeys[indexPath.row]));
}

void ZBCommentVC::didSelectRowAt(platform::TableView* table, const platform::IndexPath& indexPath)
{
    // Deselected before the checks below, so the highlight also goes away when the tap is ignored.
    table->deselectRow(indexPath, true);
    tapFeedback();
    if (!comment || isLeaving())
        return;
    switch (indexPath.row) {
    case author:
        chooseAuthor();
        break;
    case content:
        editContent();
        break;
    case date:
        editDate();
        break;
    case likes:
    case reposts:
        // The two count rows share one method, and the row number itself tells it which count to
        // read, title and write.
        editCount(Options(indexPath.row));
        break;
    }
}

void ZBCommentVC::chooseAuthor()
{
    // The sheet may call back after the editor is gone, so the callback checks a guarded pointer
    // and then the record.
    QPointer<ZBCommentVC> self = this;
    platform::AlertController* sheet = authorChooser(comment->author(), [self](AuthorPtr chosen) {
        if (!self || !self->comment)
            return;
        self->comment->setAuthor(chosen);
        self->save();
    });
    // Presented from the navigation controller that wraps the editor, or from the editor itself
    // when it has none.
    platform::ViewController* presenter = navigationController();
    (presenter ? presenter : this)->present(sheet, true);
}

void ZBCommentVC::editContent()
{
    editText(platform::localized("t_content"), comment->text(), [this](const QString& text) {
        if (!comment)
            return;
        // Blank input is stored as no text: "  hi " becomes "hi", while three spaces give no value
        // and the card falls back to t_no_text.
        comment->setText(trimmedText(text));
        save();
    });
}

void ZBCommentVC::editDate()
{
    // The date travels as seconds in both directions; a picker closed without a date doesn't reach
    // this callback.
    askForDate(comment->timestamp(), [this](double seconds) {
        if (!comment)
            return;
        comment->setTimestamp(seconds);
        save();
    });
}

void ZBCommentVC::editCount(Options option)
{
    const qint32 current = option == likes ? comment->likes() : comment->reposts();
    // askForCount() has already limited the result to 0 through the largest qint32, so it goes
    // into the record unchecked.
    askForCount(platform::localized(optionTitleKeys[option]), current, [this, option](qint32 count) {
        if (!comment)
            return;
        if (option == likes)
            comment->setLikes(count);
        else
            comment->setReposts(count);
        save();
    });
}

int ZBCommentVC::numberOfItemsInSection(platform::CollectionView*, int)
{
    // One more than the replies, for the add tile at the end: with 3 replies there are 4 items,
    // and index 3 is the tile.
    return int(m_replies.size()) + 1;
}

platform::CollectionViewCell* ZBCommentVC::cellForItemAt(platform::CollectionView* collection,
                                                         const platform::IndexPath& indexPath)
{
    YCCollectionViewCell* cell = nullptr;
    // An index inside m_replies is a reply, the one after it is the add tile. The same test in
    // sizeForItemAt() and cellDidTap() has to stay in step with this one.
    if (indexPath.item() < m_replies.size()) {
        auto* reply = static_cast<ZBCellReplyCV*>(
            collection->dequeueReusableCell(platform::classIdentifier<ZBCellReplyCV>(), indexPath));
        reply->setComment(m_replies.at(indexPath.item()));
        cell = reply;
    } else {
        cell = static_cast<YCCollectionViewCell*>(collection->dequeueReusableCell(addTileIdentifier, indexPath));
    }
    // Set on both kinds of cell, since taps on replies and on the add tile all arrive through
    // cellDidTap().
    cell->setDelegate(this);
    return cell;
}

QSizeF ZBCommentVC::sizeForItemAt(platform::CollectionView*, const platform::IndexPath& indexPath)
{
    const bool reply = indexPath.item() < m_replies.size();
    // The add tile is a square of the strip's height; replies are as high but have their own
    // width.
    return QSizeF(reply ? replyItemWidth : stripItemHeight, stripItemHeight);
}

void ZBCommentVC::cellDidTap(YCCollectionViewCell* cell)
{
    if (!collectionView || isLeaving())
        return;
    // The position is looked up at the time of the tap, not remembered in the cell, because cells
    // are reused. A cell without a position is ignored.
    const std::optional<platform::IndexPath> path = collectionView->indexPathForCell(cell);
    if (!path)
        return;
    tapFeedback();
    if (path->item() < m_replies.size())
        showReplySheet(m_replies.at(path->item()));
    else
        openReply(nullptr);
}

// A null reply makes the new editor insert one. This comment is passed as the parent, for the
// banner only; the link is made in the completion.
void ZBCommentVC::openReply(const CommentPtr& reply)
{
    QPointer<ZBCommentVC> self = this;
    ZBCommentVC::openEditor(reply, comment, [self](CommentPtr returned) {
        if (!self || !returned || !self->comment)
            return;
        // Linked and saved at once, so that a reply never loses its parent.
        if (!self->comment->replies().contains(returned))
            self->comment->addRepliesObject(returned);
        self->save();
    });
}

void ZBCommentVC::showReplySheet(const CommentPtr& reply)
{
    const AuthorPtr replyAuthor = reply->author();
    const QString name = (replyAuthor ? replyAuthor->name() : std::nullopt).value_or(platform::localized("t_no_name"));
    const QString text = reply->text().value_or(platform::localized("t_no_text"));
    auto* sheet = new platform::AlertController(platform::localized("t_reply"), name + QStringLiteral(": ") + text,
                                                platform::AlertController::Style::ActionSheet);
    QPointer<ZBCommentVC> self = this;
    using platform::AlertAction;
    // The actions hold the reply itself and not its index, which a redraw of the strip could shift
    // while the sheet is open.
    sheet->addAction(AlertAction(platform::localized("b_edit"), AlertAction::Style::Default, [self, reply] {
        if (self)
            self->openReply(reply);
    }));
    sheet->addAction(AlertAction(platform::localized("b_delete"), AlertAction::Style::Destructive, [self, reply] {
        if (!self || !self->comment)
            return;
        self->comment->removeRepliesObject(reply);
        self->save();
    }));
    sheet->addAction(AlertAction(platform::localized("b_cancel"), AlertAction::Style::Cancel));
    platform::ViewController* presenter = navigationController();
    (presenter ? presenter : this)->present(sheet, true);
}
