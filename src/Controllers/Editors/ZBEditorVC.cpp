/*
 * Gives the editors their common frame: presentation over the current screen, entrance and exit
 * animations, an option table, input popups and picture intake. An editor is wrapped in a
 * transparent navigation controller, hidden in viewDidLoad(), revealed in viewDidAppear() and
 * taken away by leaveEditor(), which sets m_leaving so that leaving happens once. Input helpers
 * take a callback and drop it if the editor has gone in the meantime. Dropped and pasted pictures
 * both end in m_pickPicture as a file path. Subclasses supply the sliding card, the rows and the
 * button handlers.
 */
#include "Controllers/Editors/ZBEditorVC.h"

#include "Controllers/Editors/MCDatePickerPopupVC.h"
#include "Controllers/Editors/MCValuePickerPopupVC.h"
#include "Controllers/Editors/ZBPopupCountInputVC.h"
#include "Controllers/Editors/ZBTextViewVC.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/DatePicker.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/LayoutConstraint.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/AlertController.h"
#include "Themes/DisplayFormatting.h"
#include "Themes/ZBColours.h"
#include "Views/EditorLook.h"
#include "Views/MBHapticManager.h"
#include "Views/ZBButtonAdd.h"
#include "Views/ZBNavigationController.h"

#include <QClipboard>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLayout>
#include <QMimeData>
#include <QShortcut>

#include <algorithm>
#include <limits>

using namespace editorLook;

namespace {
const QString optionCellIdentifier = QStringLiteral("Cell");

// The first local file a drag or the clipboard carries; empty when there is none.
QString localFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    // Web links are passed over, not treated as a failure: a drag with a web address followed by a
    // local file yields the file.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// Takes file drops for the widget it watches.
class PictureDropTarget : public QObject
{
public:
    // The watched widget becomes the parent, so the filter is destroyed along with it and needs no
    // other owner.
    PictureDropTarget(QWidget* target, std::function<void(const QString&)> dropped)
        : QObject(target)
        , m_dropped(std::move(dropped))
    {
        // Qt sends drag and drop events only to widgets that accept drops; without this the filter
        // would see none.
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Enter and move events both derive from QDropEvent, so one cast serves the two.
            auto* drag = static_cast<QDropEvent*>(event);
            // Returning false leaves a drag without a local file to the widget's own handling.
            if (localFile(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // The path is read again at the drop, as nothing is kept from the earlier drag events.
            const QString path = localFile(drop->mimeData());
            if (path.isEmpty())
                return false;
            drop->acceptProposedAction();
            m_dropped(path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<void(const QString&)> m_dropped;
};
} // namespace

ZBEditorVC::ZBEditorVC(QObject* parent)
    : platform::ViewController(parent)
{
}

// Turns blank input into "no value", so that callers store a missing text instead of an empty one:
// " Ann " gives "Ann", a string of spaces gives nullopt.
std::optional<QString> ZBEditorVC::trimmedText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

platform::ViewController* ZBEditorVC::instantiateEditor(const QString& identifier)
{
    platform::Storyboard* storyboard = platform::Storyboard::named(platform::Storyboard::mainName);
    // Null when there is no main storyboard; callers have to check before they use the editor.
    return storyboard ? storyboard->instantiateViewController(identifier) : nullptr;
}

// Takes charge of the editor in both outcomes: it is shown inside a navigation controller, or
// deleted when there is no screen to present on. After false the caller must not touch it.
bool ZBEditorVC::presentEditor(ZBEditorVC* editor)
{
    platform::Window* window = platform::Window::keyWindow();
    platform::ViewController* top = window ? window->topViewController() : nullptr;
    if (!editor || !top) {
        delete editor;
        return false;
    }
    auto* navigation = new ZBNavigationController(editor);
    navigation->setStoryboard(editor->storyboard());
    // The screen below stays visible behind the editor, which is also why the navigation view is
    // made transparent: the editor's own backdrop does the dimming.
    navigation->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    navigation->setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
    navigation->view()->setBackgroundColour(Qt::transparent);
    top->present(navigation, true);
    return true;
}

// Overrides call this first and then bind their own outlets; a layout may lack some of them, so
// users of these pointers check for null.
void ZBEditorVC::bindOutlets()
{
    bindOutlet(tableView, "tableView");
    bindOutlet(viewTableViewBackground, "viewTableViewBackground");
    bindConstraint(constraintTableViewHeight, "constraintTableViewHeight");
    bindOutlet(buttonSave, "buttonSave");
    bindOutlet(buttonDelete, "buttonDelete");
}

// Returns just the panels that exist, so the styling and animation code can loop over them without
// checks.
QList<platform::View*> ZBEditorVC::panels() const
{
    QList<platform::View*> views;
    for (platform::View* view : { static_cast<platform::View*>(tableView), viewTableViewBackground.data() })
        if (view)
            views << view;
    return views;
}

QList<platform::View*> ZBEditorVC::buttons() const
{
    QList<platform::View*> views;
    // Listed as plain views, because fading needs nothing more; viewDidLoad() casts back to set
    // titles.
    for (platform::View* view : { static_cast<platform::View*>(buttonSave), static_cast<platform::View*>(buttonDelete) })
        if (view)
            views << view;
    return views;
}

double ZBEditorVC::heightForRowAt(platform::TableView*, const platform::IndexPath&)
{
    // The same height that setUpOptionTable() multiplies by the row count. If the two differed,
    // the fixed-size table would cut rows off or leave a gap.
    return rowHeight;
}

void ZBEditorVC::setUpOptionTable(int rows)
{
    if (tableView) {
        tableView->setDataSource(this);
        tableView->setDelegate(this);
        // With scrolling off, the height constraint below has to fit all rows, or the last ones
        // couldn't be reached.
        tableView->setScrollEnabled(false);
        tableView->setEstimatedRowHeight(rowHeight);
        tableView->setRowHeight(platform::TableView::automaticDimension);
    }
    if (constraintTableViewHeight)
        constraintTableViewHeight->setConstant(rowHeight * rows);
}

void ZBEditorVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    view()->setBackgroundColour(backdrop);
    for (platform::View* panel : panels()) {
        panel->setCornerRadius(cardCornerRadius);
        // Without clipping, the square corners of the rows would stick out of the rounded panel.
        panel->setClipsToBounds(true);
    }
    for (platform::View* view : buttons()) {
        if (auto* button = qobject_cast<platform::Button*>(view)) {
            button->setTitleColour(Qt::white);
            button->setTitleFont(platform::SystemFont::semibold(buttonTitleSize));
        }
    }
    // Comes at the end of loading, so nothing is seen in its final place before the entrance
    // starts.
    hideForEntrance();
}

// Sets the starting state of the entrance: panels and buttons invisible, the card shifted by
// cardHiddenOffset. viewDidAppear() undoes each of these, so anything added here needs its
// counterpart there.
void ZBEditorVC::hideForEntrance()
{
    for (platform::View* panel : panels() + buttons())
        panel->setAlpha(0);
    if (platform::View* card = slidingCard())
        card->setTransform(platform::LayerTransform::translation(0, cardHiddenOffset));
}

void ZBEditorVC::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    // Repeated at each appearance, as a screen pushed by editText() may have brought the bar back.
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

void ZBEditorVC::viewWillLayoutSubviews()
{
    // The cards and buttons stay between the status bar and the home indicator, scrolled
    // or not; only the dimmed backdrop runs under the two.
    if (QLayout* layout = view()->layout()) {
        // Starts from the existing margins, so only top and bottom change and the left and right
        // ones stay as laid out.
        QMargins margins = layout->contentsMargins();
        margins.setTop(safeAreaInsets().top());
        margins.setBottom(safeAreaInsets().bottom());
        layout->setContentsMargins(margins);
    }
}

void ZBEditorVC::viewDidAppear(bool animated)
{
    platform::ViewController::viewDidAppear(animated);
    // If the editor appears again while it is closing, the entrance must not bring back what
    // leaveEditor() is fading out.
    if (m_leaving)
        return;
    // The animations run later than this method, so views are held by guarded pointers and checked
    // when each block runs.
    QPointer<platform::View> card = slidingCard();
    QList<QPointer<platform::View>> fading;
    for (platform::View* view : panels())
        fading << view;
    QList<QPointer<platform::View>> pressable;
    for (platform::View* view : buttons())
        pressable << view;
    // The card starts at once, the panels and buttons after delays of their own. On a return from
    // a pushed screen the same animations run towards values already reached.
    platform::animate(entranceDuration, 0, platform::AnimationCurve::EaseInOut, [card] {
        if (card)
            card->setTransform(platform::LayerTransform::identity());
    });
    platform::animate(entranceDuration, tableEntranceDelay, platform::AnimationCurve::EaseInOut, [fading] {
        for (const QPointer<platform::View>& view : fading)
            if (view)
                view->setAlpha(1);
    });
    platform::animate(entranceDuration, buttonsEntranceDelay, platform::AnimationCurve::EaseInOut, [pressable] {
        for (const QPointer<platform::View>& view : pressable)
            if (view)
                view->setAlpha(1);
    });
}

// Escape means the same as tapping save, not cancel. It reports the key as handled even when there
// is no save button.
bool ZBEditorVC::handleEscape()
{
    if (buttonSave && buttonSave->onTap)
        buttonSave->onTap();
    return true;
}

void ZBEditorVC::leaveEditor()
{
    if (m_leaving)
        return;
    // Set before the first animation, so that a second call returns above and isLeaving() can
    // block taps during the exit.
    m_leaving = true;
    QList<QPointer<platform::View>> fading;
    for (platform::View* view : panels() + buttons())
        fading << view;
    QPointer<platform::View> card = slidingCard();
    QPointer<ZBEditorVC> self = this;
    platform::animate(exitDuration, 0, platform::AnimationCurve::EaseInOut, [fading] {
        for (const QPointer<platform::View>& view : fading)
            if (view)
                view->setAlpha(0);
    });
    // The second exitDuration is the delay: panels and buttons fade from 0 to one duration, then
    // the card slides out from one to two. The dismissal waits for the end of that slide.
    platform::animate(
        exitDuration, exitDuration, platform::AnimationCurve::EaseInOut,
        [card] {
            if (card)
                card->setTransform(platform::LayerTransform::translation(0, cardHiddenOffset));
        },
        [self](bool) {
            if (!self)
                return;
            // The navigation controller is what was presented, so it is the one to dismiss; the
            // editor itself stands in when it has none.
            platform::ViewController* shown = self->navigationController();
            if (!shown)
                shown = self;
            // Copied out of the editor, because the dismissal may destroy it before the closing
            // callback runs.
            const std::function<void()> dismissed = self->dismissBlock;
            shown->dismiss(true, [dismissed] {
                if (dismissed)
                    dismissed();
            });
        });
}

// Runs onDelete only after the destructive button and only while the editor exists, which lets
// callers capture a plain this. Cancelling calls nothing.
void ZBEditorVC::confirmDeletion(const char* titleKey, const char* messageKey, std::function<void()> onDelete)
{
    auto* alert = new platform::AlertController(platform::localized(titleKey), platform::localized(messageKey),
                                                platform::AlertController::Style::Alert);
    QPointer<ZBEditorVC> self = this;
    alert->addAction(platform::AlertAction(platform::localized("b_delete"), platform::AlertAction::Style::Destructive,
                                           [self, onDelete] {
                                               if (self && onDelete)
                                                   onDelete();
                                           }));
    alert->addAction(platform::AlertAction(platform::localized("b_cancel"), platform::AlertAction::Style::Cancel));
    platform::ViewController* presenter = navigationController();
    (presenter ? presenter : this)->present(alert, true);
}

// Pushes the text screen onto the editor's own navigation controller. Without one, or without the
// screen, it returns quietly and done is never called. A missing text is edited as an empty
// string, so done has to turn blank input back into no value if it cares.
void ZBEditorVC::editText(const QString& title, const std::optional<QString>& text, std::function<void(QString)> done)
{
    platform::NavigationController* navigation = navigationController();
    platform::Storyboard* board = storyboardOrMain();
    auto* editor = board ? qobject_cast<ZBTextViewVC*>(board->instantiateViewController(QStringLiteral("ZBTextViewVC")))
                         : nullptr;
    if (!navigation || !editor) {
        delete editor;
        return;
    }
    editor->text = text.value_or(QString());
    editor->setTitle(title);
    QPointer<ZBEditorVC> self = this;
    editor->completionBlock = [self, done = std::move(done)](const QString& edited) {
        if (self && done)
            done(edited);
    };
    navigation->pushViewController(editor, true);
}

void ZBEditorVC::askForDate(double seconds, std::function<void(double seconds)> chosen)
{
    QPointer<ZBEditorVC> self = this;
    // Declared with the popup's own type and not as a bare lambda, because QVariant keeps the
    // exact type and the popup has to get the same one back out.
    const MCDatePickerPopupVC::Completion done = [self, chosen](std::optional<QDateTime> date) {
        // An empty date means nothing was chosen, and the caller isn't told.
        if (self && date && chosen)
            chosen(secondsOf(*date));
    };
    // The list is untyped and read by position, so order and types have to match what the popup
    // expects.
    MBPopupVC::show<MCDatePickerPopupVC>(
        QVariantList { momentOf(seconds), QVariant::fromValue(platform::DatePicker::Mode::DateAndTime), QVariant::fromValue(done) });
}

void ZBEditorVC::askForCount(const QString& title, qint32 current, std::function<void(qint32 count)> chosen)
{
    QPointer<ZBEditorVC> self = this;
    const ZBPopupCountInputVC::Completion done = [self, chosen](std::int64_t typed) {
        // Clamped while still 64 bits wide: -5 becomes 0 and 3000000000 becomes 2147483647.
        // Narrowing first would turn the latter into a negative number.
        if (self && chosen)
            chosen(qint32(std::clamp<std::int64_t>(typed, 0, std::numeric_limits<qint32>::max())));
    };
    MBPopupVC::show<ZBPopupCountInputVC>(QVariantList { title, qint64(current), QVariant::fromValue(done) });
}

void ZBEditorVC::askForChoice(const QString& title, const QStringList& choices, int current,
                              std::function<void(int index)> chosen)
{
    QPointer<ZBEditorVC> self = this;
    const MCValuePickerPopupVC::Completion done = [self, chosen](QList<int> rows) {
        // The popup returns a row for each column; there is one column here, so the first entry is
        // the choice. An empty list calls nothing.
        if (self && chosen && !rows.isEmpty())
            chosen(rows.first());
    };
    // The choices are wrapped as a single column. A negative current, such as -1 for "none yet",
    // starts on row 0.
    MBPopupVC::show<MCValuePickerPopupVC>(QVariantList { title, QVariant::fromValue(QList<QStringList> { choices }),
                                                         QVariant::fromValue(QList<int> { std::max(0, current) }),
                                                         QVariant::fromValue(done) });
}

platform::TableViewCell* ZBEditorVC::optionCell(platform::TableView* tableView, const platform::IndexPath& indexPath,
                                                const QString& title, bool enabled)
{
    platform::TableViewCell* cell = tableView->dequeueReusableCell(optionCellIdentifier, indexPath);
    // Cells are reused, so the background is made anew only when it is missing or its tint no
    // longer matches the current accent.
    if (!cell->selectedBackgroundView() || cell->selectedBackgroundView()->backgroundColour() != ZBColours::accent(selectionAlpha)) {
        auto* selected = new platform::View;
        selected->setBackgroundColour(ZBColours::accent(selectionAlpha));
        cell->setSelectedBackgroundView(selected);
    }
    cell->textLabel()->setText(title);
    // Set for enabled rows too, since a reused cell may still be dimmed and locked from its
    // previous row.
    cell->setUserInteractionEnabled(enabled);
    cell->contentView()->setAlpha(enabled ? 1.0 : dimmedAlpha);
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

// Opens two ways in for pictures, drops on target and the paste shortcut, both ending in pick. A
// null target sets up neither.
void ZBEditorVC::acceptPictures(QWidget* target, std::function<void(const QString& path)> pick)
{
    if (!target)
        return;
    m_pickPicture = pick;
    QPointer<ZBEditorVC> self = this;
    new PictureDropTarget(target, [self](const QString& path) {
        // Reads m_pickPicture at the time of the drop, so a later call with another pick also
        // changes where earlier drop targets deliver.
        if (self && !self->isLeaving() && self->m_pickPicture)
            self->m_pickPicture(path);
    });
    auto* paste = new QShortcut(QKeySequence::Paste, view(), nullptr, nullptr, Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, [this] {
        // Only the editor in front takes the paste, not one under a popup or the picker.
        platform::Window* window = platform::Window::keyWindow();
        platform::ViewController* top = window ? window->topViewController() : nullptr;
        // The top screen may be the editor itself or the navigation controller around it; in the
        // second case the editor must also be the one showing, not a pushed text screen.
        if (top == this || (top && top == navigationController() && navigationController()->topViewController() == this))
            pastePicture();
    });
}

// Returns true only when a path was handed on. A local file on the clipboard wins over image data;
// with neither, nothing happens.
bool ZBEditorVC::pastePicture()
{
    if (!m_pickPicture || isLeaving())
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QString path = localFile(data);
    if (path.isEmpty() && data && data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // Image data needs a file to live in, so an empty image or an unusable folder ends the
        // paste here.
        if (image.isNull() || !m_pasted.isValid())
            return false;
        // The name is the same for each pasted image, so the next one overwrites the file; the
        // receiver can't rely on the path keeping its content.
        path = m_pasted.filePath(QStringLiteral("pasted.png"));
        QImageWriter writer(path, "png");
        if (!writer.write(image))
            return false;
    }
    if (path.isEmpty())
        return false;
    // Felt only once there is a path to deliver, so a failed paste gives no feedback.
    tapFeedback();
    m_pickPicture(path);
    return true;
}

void ZBEditorVC::tapFeedback()
{
    MBHapticManager::shared().tap().impactOccurred();
}
