/*
 * Edits one author record: avatar, name, subtitle and badge. openEditor() fills in the fields
 * before presenting, and viewDidLoad() inserts a record when none was given. Choices from the
 * option table are written straight to that record, and refresh() then redraws the badge and the
 * table. Saving, deleting and cancelling each report to the completion before leaving the editor.
 */
#include "Controllers/Editors/ZBAuthorVC.h"

#include "Controllers/Editors/ZBPhotoPicker.h"
#include "Model/Author.h"
#include "Model/SwiftSandboxer.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Themes/DisplayFormatting.h"
#include "Themes/ZBBadge.h"
#include "Views/EditorLook.h"
#include "Views/MBHapticManager.h"

#include "ui_ZBAuthorVC.h"

#include <QDateTime>

using namespace editorLook;

namespace {
// Indexed by row number, so the order must match the Options values. The option called title is
// labelled and edited as the name, and message as the subtitle.
const char* const optionTitleKeys[ZBAuthorVC::optionCount] = { "t_avatar", "t_delete_avatar", "t_name", "t_title",
                                                              "t_verified" };
} // namespace

ZBAuthorVC::ZBAuthorVC(QObject* parent)
    : ZBEditorVC(parent)
{
}

ZBAuthorVC* ZBAuthorVC::openEditor(AuthorPtr author, bool noDelete, Completion completion)
{
    ZBAuthorVC* editor = instantiate<ZBAuthorVC>();
    if (!editor)
        return nullptr;
    // These must be set before presenting, because viewDidLoad() labels the delete button from
    // noDelete and inserts a new author if this one is null.
    editor->author = std::move(author);
    editor->noDelete = noDelete;
    editor->completionBlock = std::move(completion);
    return presentEditor(editor) ? editor : nullptr;
}

void ZBAuthorVC::loadView(platform::View* view)
{
    Ui::ZBAuthorVC layout;
    layout.setupUi(view);
}

void ZBAuthorVC::bindOutlets()
{
    ZBEditorVC::bindOutlets();
    bindOutlet(viewAuthor, "viewAuthor");
}

void ZBAuthorVC::viewDidLoad()
{
    setUpOptionTable(optionCount);
    if (buttonSave) {
        buttonSave->setTitle(platform::localized("b_done"));
        buttonSave->onTap = [this] { onButtonSave(); };
    }
    if (buttonDelete) {
        buttonDelete->setTitle(platform::localized(noDelete ? "b_cancel" : "b_delete"));
        buttonDelete->onTap = [this] { onButtonDelete(); };
    }
    ZBEditorVC::viewDidLoad();
    // A picture accepted by the badge takes the same path as the avatar row, except that its file
    // is already known.
    acceptPictures(viewAuthor, [this](const QString& path) { pickAvatar(path); });
    // The author exists in the store from now on; it is kept by the first save.
    if (!author)
        author = Author::insert(ZBCoreData::shared().managedObjectContext());
}

void ZBAuthorVC::viewWillAppear(bool animated)
{
    ZBEditorVC::viewWillAppear(animated);
    refresh();
}

void ZBAuthorVC::refresh()
{
    // The table is reloaded along with the badge because its rows depend on the record too: the
    // delete row on the avatar, the verified row on the badge.
    if (viewAuthor) {
        viewAuthor->author = author;
        viewAuthor->updateAuthorInfo();
    }
    if (tableView)
        tableView->reloadData();
}

bool ZBAuthorVC::hasStoredAvatar() const
{
    const std::optional<QString> name = author ? author->avatar() : std::nullopt;
    // Both the name on the record and the image itself must exist; a name whose image is gone
    // counts as no avatar.
    return name && SwiftSandboxer::imageExists(*name);
}

void ZBAuthorVC::saveAuthor()
{
    if (!author)
        return;
    // Zero means not yet stamped. The first save sets the time and later saves keep it.
    if (author->timestamp() == 0)
        author->setTimestamp(secondsOf(QDateTime::currentDateTime()));
    author->saveContext();
}

void ZBAuthorVC::report(AuthorPtr reported)
{
    // beginReport() comes first in the condition, so it is called even when there is no
    // completion.
    if (beginReport() && completionBlock)
        completionBlock(std::move(reported));
}

void ZBAuthorVC::onButtonSave()
{
    if (isLeaving())
        return;
    tapFeedback();
    // Saving comes before the report, so the receiver gets a record that is already stored.
    saveAuthor();
    report(author);
    leaveEditor();
}

void ZBAuthorVC::onButtonDelete()
{
    if (isLeaving())
        return;
    if (noDelete) {
        // The chooser's caller stores what it gets: the unchanged author keeps its place.
        tapFeedback();
        report(author);
        leaveEditor();
        return;
    }
    MBHapticManager::shared().feedback().notificationOccurred(platform::NotificationFeedbackGenerator::Type::Error);
    // Nothing is deleted until the user confirms. A record that viewDidLoad() inserted for a new
    // author is removed in the same way.
    confirmDeletion("t_delete_author", "msg_delete_author", [this] {
        tapFeedback();
        if (author)
            ZBCoreData::deleteAndSave(author, ZBCoreData::shared().managedObjectContext());
        // The record is gone by now, so the caller is given null instead of the deleted author.
        report(nullptr);
        leaveEditor();
    });
}

int ZBAuthorVC::numberOfRowsInSection(platform::TableView*, int)
{
    return optionCount;
}

platform::TableViewCell* ZBAuthorVC::cellForRowAt(platform::TableView* table, const platform::IndexPath& indexPath)
{
    const int row = indexPath.row;
    // The delete row is the one that can be disabled; it needs an avatar to act on.
    const bool enabled = row != deleteAvatar || hasStoredAvatar();
    platform::TableViewCell* cell = optionCell(table, indexPath, platform::localized(optionTitleKeys[row]), enabled);
    using Accessory = platform::TableViewCell::AccessoryType;
    if (row == deleteAvatar)
        cell->setAccessoryType(Accessory::None);
    else if (row == verified)
        cell->setAccessoryType(author && badgeOf(*author) != ZBBadge::none ? Accessory::Checkmark : Accessory::None);
    return cell;
}

void ZBAuthorVC::didSelectRowAt(platform::TableView* table, const platform::IndexPath& indexPath)
{
    table->deselectRow(indexPath, true);
    tapFeedback();
    // The cases below use the author without checking it again, so a missing one must stop here.
    if (!author || isLeaving())
        return;
    switch (indexPath.row) {
    case avatar:
        pickAvatar();
        break;
    case deleteAvatar:
        removeAvatar();
        break;
    case title:
    case message:
        editName(Options(indexPath.row));
        break;
    case verified:
        chooseBadge();
        break;
    }
}

void ZBAuthorVC::chooseBadge()
{
    QStringList titles;
    for (ZBBadge badge : allBadges())
        titles.append(titleOf(badge));
    // The list position doubles as the badge's raw value, both for the initial choice and for the
    // result. allBadges() must therefore run in raw value order from 0: picking the third title
    // gives index 2 and the badge with raw value 2.
    askForChoice(platform::localized(optionTitleKeys[verified]), titles, int(badgeOf(*author)), [this](int index) {
        const std::optional<ZBBadge> chosen = badgeFromRawValue(index);
        if (!author || !chosen)
            return;
        author->setBadge(qint16(*chosen));
        saveAuthor();
        refresh();
    });
}

void ZBAuthorVC::pickAvatar(const QString& file)
{
    // The picker answers later, perhaps after the editor has closed, hence the guarded pointer.
    QPointer<ZBAuthorVC> self = this;
    ZBPhotoPicker::pickImage(
        platform::localized("t_avatar"),
        [self](std::optional<QString> name) {
            // No name means no picture was chosen, and the present avatar stays.
            if (!self || !name || !self->author)
                return;
            self->author->setAvatar(*name);
            // Avatar and badge changes are saved at once, without waiting for Done.
            self->saveAuthor();
            self->refresh();
        },
        file);
}

void ZBAuthorVC::removeAvatar()
{
    // didSelectRowAt() does not look at whether the row is enabled, so the check is made again
    // here.
    if (!hasStoredAvatar())
        return;
    confirmDeletion("t_delete_avatar", "msg_delete_avatar", [this] {
        // The record may have changed while the confirmation was open.
        if (!author || !author->avatar())
            return;
        // The image has to go first, as its name is lost once the record's avatar is cleared.
        SwiftSandboxer::removeImage(*author->avatar());
        author->setAvatar(std::nullopt);
        saveAuthor();
        refresh();
    });
}

void ZBAuthorVC::editName(Options option)
{
    const std::optional<QString> current = option == title ? author->name() : author->subtitle();
    editText(platform::localized(optionTitleKeys[option]), current, [this, option](const QString& text) {
        if (!author)
            return;
        if (option == title)
            author->setName(trimmedText(text));
        else
            author->setSubtitle(trimmedText(text));
        // The new text is only set on the record here; the next saveAuthor(), such as the one Done
        // makes, stores it.
        refresh();
    });
}
