/*
 * Builds an action sheet whose choices all end in one completion, either directly or by way of the
 * author editor. Entries for editing and dropping appear only when there is a current author, and
 * the other stored authors follow. The sheet is returned without being presented.
 */
#include "Controllers/Editors/ZBAuthorChooser.h"

#include "Controllers/Editors/ZBAuthorVC.h"
#include "Model/Author.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Sheets/AlertController.h"

namespace {
QString nameOf(const AuthorPtr& author)
{
    return author->name().value_or(platform::localized("t_no_name"));
}
} // namespace

platform::AlertController* authorChooser(const AuthorPtr& current, std::function<void(AuthorPtr)> completion)
{
    using platform::AlertAction;
    // Each action keeps its own copy of this wrapper, so the completion lives as long as the sheet
    // or an open editor needs it, and an empty one is tolerated.
    auto report = [completion](AuthorPtr author) {
        if (completion)
            completion(std::move(author));
    };
    auto* sheet = new platform::AlertController(platform::localized("t_author"), QString(),
                                                platform::AlertController::Style::ActionSheet);
    sheet->addAction(AlertAction(platform::localized("b_create_new"), AlertAction::Style::Default,
                                 [report] { ZBAuthorVC::openEditor(nullptr, false, report); }));
    if (current) {
        // Passing true for noDelete turns the editor's delete button into a cancel that reports
        // the same author back.
        sheet->addAction(AlertAction(platform::localized("b_edit_name").arg(nameOf(current)), AlertAction::Style::Default,
                                     [report, current] { ZBAuthorVC::openEditor(current, true, report); }));
        // This only reports that no author is chosen; the stored record is not touched.
        sheet->addAction(AlertAction(platform::localized("b_delete"), AlertAction::Style::Destructive,
                                     [report] { report(nullptr); }));
    }
    for (const AuthorPtr& author : Author::fetchAll(ZBCoreData::shared().managedObjectContext())) {
        if (author == current)
            continue;
        // An author with neither name nor subtitle is listed as the two placeholders joined by the
        // dash.
        const QString title = nameOf(author) + QStringLiteral(" - ")
            + author->subtitle().value_or(platform::localized("t_no_title"));
        sheet->addAction(AlertAction(title, AlertAction::Style::Default, [report, author] { report(author); }));
    }
    // Cancel has no handler, so the completion is not called and the caller's author stays as it
    // was.
    sheet->addAction(AlertAction(platform::localized("b_cancel"), AlertAction::Style::Cancel));
    return sheet;
}
