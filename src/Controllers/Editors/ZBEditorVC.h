#pragma once

#include "Platform/UI/Core/View.h"
#include "Platform/UI/Lists/IndexPath.h"
#include "Platform/UI/Lists/TableViewCell.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Platform/UI/Screens/ViewController.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <utility>

namespace platform {
class LayoutConstraint;
class TableView;
}
class ZBButtonAdd;

// What the post, comment and author editors share: they open over the top-most
// screen inside their own navigation bar (hidden, so that the text screen can show
// it), their card slides in from above while the rows and buttons fade in, every
// change is saved as it is made, and they leave the same way they came.
class ZBEditorVC : public platform::ViewController, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT

public:
    std::function<void()> dismissBlock;

    // What every editor has under its card: the option rows over a blurred panel,
    // and "Done" beside the delete (or cancel) button.
    QPointer<platform::TableView> tableView;
    QPointer<platform::View> viewTableViewBackground;
    QPointer<platform::LayoutConstraint> constraintTableViewHeight;
    QPointer<ZBButtonAdd> buttonSave;
    QPointer<ZBButtonAdd> buttonDelete;

    platform::StatusBarStyle preferredStatusBarStyle() const override
    {
        return platform::StatusBarStyle::LightContent;
    }

    // Every option row is one fixed height, so the table is as tall as its rows say.
    double heightForRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

    // A text typed for a record field: trimmed at both ends, absent when nothing is left.
    static std::optional<QString> trimmedText(const QString& text);

    // Every change is already saved, so Escape leaves as Done does: its cancel button
    // may delete a new record, which no stray key should do.
    bool handleEscape() override;

protected:
    explicit ZBEditorVC(QObject* parent = nullptr);

    // Instantiates the editor of that identifier from "Main"; null when there is none.
    template <typename Editor>
    static Editor* instantiate()
    {
        return qobject_cast<Editor*>(instantiateEditor(platform::classIdentifier<Editor>()));
    }
    // Wraps the editor in a navigation controller and presents it over the top-most
    // screen of the key window; false (and the editor deleted) when nothing can show it.
    static bool presentEditor(ZBEditorVC* editor);

    // The card that slides in from above; the rows and buttons fade in after it.
    virtual platform::View* slidingCard() const = 0;
    QList<platform::View*> panels() const;
    QList<platform::View*> buttons() const;

    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillLayoutSubviews() override;

    // Fades the rows and buttons out, lifts the card away, then dismisses the editor
    // and runs the dismiss block.
    void leaveEditor();
    bool isLeaving() const { return m_leaving; }
    // True once: an editor reports its outcome a single time.
    bool beginReport() { return !std::exchange(m_reported, true); }
    // The option rows: one section of `rows` rows of fixed height, sized to fit
    // them, scrolled with the screen rather than on their own.
    void setUpOptionTable(int rows);

    // The alert of a destructive action: "b_delete" runs `onDelete`, "b_cancel" nothing.
    void confirmDeletion(const char* titleKey, const char* messageKey, std::function<void()> onDelete);
    // Pushes the long-text screen; `done` gets the text each time the screen is left.
    void editText(const QString& title, const std::optional<QString>& text, std::function<void(QString)> done);
    // The date popup on `seconds` (since 1970); `chosen` gets the new moment, and
    // nothing happens when the popup is closed.
    void askForDate(double seconds, std::function<void(double seconds)> chosen);
    // The count popup titled `title`; `chosen` gets the typed count, stored counts
    // being 32-bit: a larger number comes back as the largest one.
    void askForCount(const QString& title, qint32 current, std::function<void(qint32 count)> chosen);
    // One of `choices` on a wheel, starting at `current`; `chosen` gets its place.
    void askForChoice(const QString& title, const QStringList& choices, int current, std::function<void(int index)> chosen);
    // A row of an option table: its title, the accent selection, and dimmed and
    // inert when it is disabled.
    static platform::TableViewCell* optionCell(platform::TableView* tableView, const platform::IndexPath& indexPath,
                                               const QString& title, bool enabled = true);
    static void tapFeedback();

    // A picture file dropped on `target`, or pasted while this editor is in front,
    // goes to `pick` as a path, for the photo picker to check and edit. Anything
    // else dropped goes too, so that the picker says why it cannot be used.
    void acceptPictures(QWidget* target, std::function<void(const QString& path)> pick);
    // Handles a paste; false when the clipboard holds neither a file nor a picture.
    bool pastePicture();

private:
    static platform::ViewController* instantiateEditor(const QString& identifier);
    void hideForEntrance();

    bool m_leaving = false;
    bool m_reported = false;
    std::function<void(const QString& path)> m_pickPicture;
    QTemporaryDir m_pasted; // pictures pasted as data, written out for the picker
};
