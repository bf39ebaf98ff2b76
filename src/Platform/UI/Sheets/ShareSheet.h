#pragma once

#include "Platform/UI/Sheets/CardController.h"
#include "Platform/UI/Sheets/ShareItem.h"
#include "Platform/UI/Sheets/SharePreview.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

namespace platform {

class Button;

// The phone's share sheet for pictures, addresses and text: a bottom sheet over the
// dimmed screen with a preview of the first item and the actions that work on this
// desktop. Choosing an action dismisses the sheet, then runs the action; the
// completion then reports which one ran and whether it went through, once. Closing
// the sheet, or tapping beside it, reports no action.
class ShareSheet : public CardController
{
    Q_OBJECT

public:
    enum class Activity { Copy, SaveToFile, Open };
    using Completion = std::function<void(std::optional<Activity> activity, bool completed)>;
    // Asks where to save, showing itself inside `host`, and calls `chosen` once with
    // the path, or with an empty path when the person cancels.
    using SaveChooser = std::function<void(QWidget* host, const QString& suggestedPath,
                                           std::function<void(const QString& path)> chosen)>;
    // Hands an address or a file to the desktop; false when nothing could open it.
    using Opener = std::function<bool(const QUrl& url)>;

    // Works out the preview on the calling thread; see prepare() for the background way.
    explicit ShareSheet(QList<ShareItem> items, QObject* parent = nullptr);
    ShareSheet(QList<ShareItem> items, SharePreview preview, QObject* parent = nullptr);

    // Works out the preview on the background queue, then makes the sheet on the main
    // queue and hands it to `ready`, which presents it (or deletes it).
    static void prepare(QList<ShareItem> items, std::function<void(ShareSheet* sheet)> ready);

    // Replace how every sheet asks for a path and opens files; empty restores the
    // in-window file dialog and the desktop's opener.
    static void setSaveChooser(SaveChooser chooser);
    static void setOpener(Opener opener);

    const QList<ShareItem>& items() const { return m_items; }
    QList<Activity> activities() const;
    static QString title(Activity activity);

    Button* actionButton(const QString& title) override;
    // Closes the sheet without an action, as its close button does.
    void cancel();
    bool handleEscape() override
    {
        cancel();
        return true;
    }

    Completion completion;

protected:
    void loadView(View* view) override;
    void viewDidLayoutSubviews() override;
    QList<View*> entranceCards() const override { return { m_sheet }; }

private:
    QWidget* header();
    QWidget* actionGroup();
    void choose(std::optional<Activity> activity);

    QList<ShareItem> m_items;
    SharePreview m_preview;
    QList<QPointer<Button>> m_buttons; // by position in activities()
    View* m_sheet = nullptr;
};

} // namespace platform
