/*
 * Lists the stored authors in a grid, followed by a hint tile, and opens the author editor for a
 * tapped or new author. The list is fetched again each time the screen is about to appear and
 * whenever the editor reports back. Item numbers below the size of the authors list are badges and
 * the one after them is the hint, a rule that the count, cell and size methods share. Taps come
 * back through the cell's delegate rather than through the grid's selection.
 */
#include "Controllers/Editors/ZBAuhtorsVC.h"

#include "Controllers/Editors/ZBAuthorVC.h"
#include "Model/Author.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Themes/DisplayFormatting.h"
#include "Themes/ZBColours.h"
#include "Views/EditorLook.h"
#include "Views/MBHapticManager.h"
#include "Views/MCCellMessageCV.h"
#include "Views/ZBCellAuthorCV.h"

#include "ui_ZBAuhtorsVC.h"

using namespace editorLook;

ZBAuhtorsVC::ZBAuhtorsVC(QObject* parent)
    : platform::ViewController(parent)
{
}

void ZBAuhtorsVC::loadView(platform::View* view)
{
    Ui::ZBAuhtorsVC layout;
    layout.setupUi(view);
}

void ZBAuhtorsVC::bindOutlets()
{
    bindOutlet(collectionView, "collectionView");
    bindOutlet(buttonAdd, "buttonAdd");
}

void ZBAuhtorsVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    setTitle(platform::localized("t_authors"));
    if (buttonAdd) {
        buttonAdd->setTitle(platform::localized("b_add_new"));
        buttonAdd->setTitleColour(Qt::white);
        buttonAdd->setTitleFont(platform::SystemFont::semibold(buttonTitleSize));
        buttonAdd->onTap = [this] { onButtonAdd(); };
    }
    if (collectionView) {
        // The identifiers must match those used in cellForItemAt(), whose static casts rely on the
        // class registered under each one.
        collectionView->registerCell(classIdentifier<ZBCellAuthorCV>(), [] { return new ZBCellAuthorCV; });
        collectionView->registerCell(classIdentifier<MCCellMessageCV>(), [] { return new MCCellMessageCV; });
        // Half the margin goes on each side, so the two insets together take up the listSideMargin
        // that sizeForItemAt() subtracts. The cast drops a fraction.
        const int side = int(listSideMargin / 2);
        collectionView->setSectionInset(QMargins(side, side, side, side));
        collectionView->setMinimumLineSpacing(side);
        collectionView->setBackgroundColour(Qt::white);
        collectionView->setDataSource(this);
        collectionView->setDelegate(this);
    }
}

void ZBAuhtorsVC::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    reloadAuthors();
}

void ZBAuhtorsVC::reloadAuthors()
{
    // The list and the grid change together; a grid not reloaded after this would still show items
    // counted from the old list.
    authors = Author::fetchAll(ZBCoreData::shared().managedObjectContext());
    if (collectionView)
        collectionView->reloadData();
}

int ZBAuhtorsVC::numberOfItemsInSection(platform::CollectionView*, int)
{
    // The extra item is the hint: three authors give four items with the hint at index 3, and an
    // empty store gives the hint alone.
    return int(authors.size()) + 1;
}

platform::CollectionViewCell* ZBAuhtorsVC::cellForItemAt(platform::CollectionView* collection,
                                                         const platform::IndexPath& indexPath)
{
    if (indexPath.item() >= authors.size()) {
        auto* hint = static_cast<MCCellMessageCV*>(
            collection->dequeueReusableCell(classIdentifier<MCCellMessageCV>(), indexPath));
        if (hint->label)
            hint->label->setText(platform::localized("t_no_authors_yet"));
        hint->contentView()->setBackgroundColour(ZBColours::accent(hintAlpha));
        hint->contentView()->setCornerRadius(cardCornerRadius);
        // The hint is only text, so it takes no taps.
        hint->setUserInteractionEnabled(false);
        return hint;
    }
    auto* cell = static_cast<ZBCellAuthorCV*>(
        collection->dequeueReusableCell(classIdentifier<ZBCellAuthorCV>(), indexPath));
    if (cell->viewAuthor) {
        // The cell carries its author, and cellDidTap() reads it back from there instead of
        // looking up an index.
        cell->viewAuthor->author = authors.at(indexPath.item());
        cell->viewAuthor->updateAuthorInfo();
    }
    cell->setDelegate(this);
    return cell;
}

QSizeF ZBAuhtorsVC::sizeForItemAt(platform::CollectionView* collection, const platform::IndexPath& indexPath)
{
    // The full width less the margins leaves one tile per row.
    const double width = view()->width() - listSideMargin;
    Q_UNUSED(collection);
    return QSizeF(width, indexPath.item() < authors.size() ? authorItemHeight : hintItemHeight);
}

void ZBAuhtorsVC::cellDidTap(YCCollectionViewCell* cell)
{
    auto* authorCell = qobject_cast<ZBCellAuthorCV*>(cell);
    // A cell of another class, or one without an author, gives null here and the tap is ignored.
    const AuthorPtr author = authorCell && authorCell->viewAuthor ? authorCell->viewAuthor->author : nullptr;
    if (!author)
        return;
    MBHapticManager::shared().tap().impactOccurred();
    openEditor(author);
}

void ZBAuhtorsVC::onButtonAdd()
{
    MBHapticManager::shared().tap().impactOccurred();
    // With no author given, the editor inserts a new record when its view loads.
    openEditor(nullptr);
}

void ZBAuhtorsVC::openEditor(const AuthorPtr& author)
{
    // The editor may outlive this screen, so its callback holds a guarded pointer. The reported
    // author is ignored because a fresh fetch covers additions, edits and deletions alike.
    QPointer<ZBAuhtorsVC> self = this;
    ZBAuthorVC::openEditor(author, false, [self](AuthorPtr) {
        if (self)
            self->reloadAuthors();
    });
}
