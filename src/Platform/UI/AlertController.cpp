/*
 * Builds a modal alert card or a bottom action sheet from a list of actions and reports a single
 * choice. Actions have to be added before the view loads, because loadView makes one button slot
 * for each action present then. The cards are placed by hand in viewDidLayoutSubviews, which
 * viewWillAppear also calls to get final positions for the entrance. Button taps, taps on the
 * dimming and triggerAction end in choose, which accepts nothing until viewDidAppear has run and
 * nothing after the first choice.
 */
#include "Platform/UI/AlertController.h"

#include "Platform/UI/AlertLook.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Hairline.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/SystemFont.h"
#include "Platform/UI/VisualEffectView.h"
#include "Platform/UI/Window.h"

#include <QBoxLayout>

namespace platform {

using namespace alertLook;

AlertController::AlertController(const QString& title, const QString& message, Style style, QObject* parent)
    : ViewController(parent)
    , m_message(message)
    , m_style(style)
{
    setTitle(title);
    setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void AlertController::addAction(const AlertAction& action)
{
    m_actions.append(action);
}

// Gives the first action of the cancel style, or -1 without one. A second cancel action is placed
// like an ordinary one, though makeButton still gives it the semibold font.
int AlertController::cancelIndex() const
{
    for (int i = 0; i < m_actions.size(); ++i)
        if (m_actions[i].style() == AlertAction::Style::Cancel)
            return i;
    return -1;
}

// The dimming is created before the cards, so it lies beneath them and gets the taps that land
// beside them.
void AlertController::loadView(View* view)
{
    view->setBackgroundColour(Qt::transparent);
    auto* dimming = new Button(view);
    dimming->setCursor(Qt::ArrowCursor);
    dimming->setBackgroundColour(m_style == Style::Alert ? alertDimming : sheetDimming);
    // A tap beside a sheet counts as its cancel action. An alert, or a sheet without a cancel
    // action, ignores it, so one of the buttons has to be used.
    dimming->onTap = [this] {
        if (m_style == Style::ActionSheet && cancelIndex() >= 0)
            choose(cancelIndex());
    };
    m_dimming = dimming;
    // Buttons are made in display order but stored by action index, so every slot has to exist
    // before the first makeButton call.
    for (int i = 0; i < m_actions.size(); ++i)
        m_buttons.append(nullptr);
    if (m_style == Style::Alert)
        buildAlert();
    else
        buildActionSheet();
}

// Returns null when there is neither title nor message; callers then add no header, and the sheet
// also drops the line above its first button. The box has no parent until the caller's layout
// takes it in.
QWidget* AlertController::header(bool sheet)
{
    if (title().isEmpty() && m_message.isEmpty())
        return nullptr;
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(sheet ? sheetHeaderMargins : alertHeaderMargins);
    layout->setSpacing(headerSpacing);
    const QColor colour = sheet ? sheetHeaderText : QColor(Qt::black);
    if (!title().isEmpty()) {
        auto* label = new Label;
        label->setObjectName(QStringLiteral("labelTitle"));
        label->setText(title());
        label->setFont(SystemFont::semibold(sheet ? sheetHeaderSize : alertTitleSize));
        label->setTextColour(colour);
        label->setNumberOfLines(0);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    if (!m_message.isEmpty()) {
        auto* label = new Label;
        label->setObjectName(QStringLiteral("labelMessage"));
        label->setText(m_message);
        label->setFont(SystemFont::regular(sheet ? sheetHeaderSize : alertMessageSize));
        label->setTextColour(colour);
        label->setNumberOfLines(0);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    return box;
}

// `index` is the position in m_actions, not the place on screen, so the button stays tied to its
// action however the rows are ordered. The caller has to put the returned button into a layout,
// which gives it a parent.
Button* AlertController::makeButton(int index, bool sheet)
{
    const AlertAction& action = m_actions[index];
    auto* button = new Button;
    button->setObjectName(QStringLiteral("buttonAction"));
    button->setTitle(action.title());
    const double size = sheet ? sheetButtonTitleSize : alertButtonTitleSize;
    const bool cancel = action.style() == AlertAction::Style::Cancel;
    button->setTitleFont(cancel ? SystemFont::semibold(size) : SystemFont::regular(size));
    button->setTitleColour(action.style() == AlertAction::Style::Destructive ? destructiveTitle : defaultTitle);
    button->setFixedHeight(sheet ? sheetButtonHeight : alertButtonHeight);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->onTap = [this, index] { choose(index); };
    m_buttons[index] = button;
    return button;
}

void AlertController::buildAlert()
{
    auto* card = new VisualEffectView(view());
    card->setBackgroundColour(cardFill);
    card->setCornerRadius(alertCornerRadius);
    card->setClipsToBounds(true);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (QWidget* top = header(false))
        layout->addWidget(top);

    // Two actions sit side by side, the cancel action on the left; more stack up
    // with the cancel action at the bottom.
    QList<int> order;
    // The others keep the order they were added in. Actions {OK, Cancel} give the order 1, 0, with
    // cancel on the left; {Delete, Cancel, Save} give 0, 2, 1, with cancel last.
    for (int i = 0; i < m_actions.size(); ++i)
        if (i != cancelIndex())
            order << i;
    if (cancelIndex() >= 0) {
        if (m_actions.size() == 2)
            order.prepend(cancelIndex());
        else
            order.append(cancelIndex());
    }
    // Two actions without a cancel among them also share a row, in the order they were added.
    if (order.size() == 2) {
        layout->addWidget(new Hairline(Qt::Horizontal, hairlineColour));
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(makeButton(order[0], false));
        row->addWidget(new Hairline(Qt::Vertical, hairlineColour));
        row->addWidget(makeButton(order[1], false));
        layout->addLayout(row);
    } else {
        for (int index : order) {
            layout->addWidget(new Hairline(Qt::Horizontal, hairlineColour));
            layout->addWidget(makeButton(index, false));
        }
    }
    m_card = card;
}

void AlertController::buildActionSheet()
{
    auto* group = new VisualEffectView(view());
    group->setBackgroundColour(cardFill);
    group->setCornerRadius(sheetCornerRadius);
    group->setClipsToBounds(true);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* top = header(true);
    if (top)
        layout->addWidget(top);
    // Stays true until a button is added, so the topmost row of the group gets no line above it
    // unless there is a header.
    bool first = true;
    for (int i = 0; i < m_actions.size(); ++i) {
        if (i == cancelIndex())
            continue;
        if (top || !first)
            layout->addWidget(new Hairline(Qt::Horizontal, hairlineColour));
        layout->addWidget(makeButton(i, true));
        first = false;
    }
    m_card = group;
    // With only a cancel action and no header the group is empty. It is hidden but still kept as
    // m_card, because layout and entrance use that pointer without a check.
    if (first && !top)
        group->hide();

    if (cancelIndex() >= 0) {
        auto* cancel = new View(view());
        cancel->setBackgroundColour(Qt::white);
        cancel->setCornerRadius(sheetCornerRadius);
        cancel->setClipsToBounds(true);
        auto* cancelLayout = new QVBoxLayout(cancel);
        cancelLayout->setContentsMargins(0, 0, 0, 0);
        cancelLayout->addWidget(makeButton(cancelIndex(), true));
        m_cancelCard = cancel;
    }
}

// Needs m_dimming and m_card, so it can run only once loadView has built them. The sheet is
// stacked from the bottom up: first the cancel card, then the group above it.
void AlertController::viewDidLayoutSubviews()
{
    View* root = view();
    m_dimming->setGeometry(root->rect());
    if (m_style == Style::Alert) {
        const int height = m_card->layout()->totalHeightForWidth(alertWidth);
        m_card->setGeometry((root->width() - alertWidth) / 2, (root->height() - height) / 2, alertWidth, height);
        return;
    }
    const int width = root->width() - 2 * sheetMargin;
    const int safeBottom = safeAreaInsets().bottom();
    // The larger of the two is used, not their sum: a safe area deeper than the margin replaces
    // it.
    int bottom = root->height() - std::max(safeBottom, sheetMargin);
    if (m_cancelCard) {
        m_cancelCard->setGeometry(sheetMargin, bottom - sheetButtonHeight, width, sheetButtonHeight);
        // The group ends one margin above the cancel card; without that card it takes the bottom
        // place itself.
        bottom -= sheetButtonHeight + sheetMargin;
    }
    const int height = m_card->layout()->totalHeightForWidth(width);
    m_card->setGeometry(sheetMargin, bottom - height, width, height);
}

void AlertController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The rise below is measured from the card's position, so the frames have to be set first.
    viewDidLayoutSubviews();
    if (!animated)
        return;
    // The alert settles from slightly larger; the sheet rises from the bottom edge.
    QList<View*> cards { m_card };
    if (m_cancelCard)
        cards << m_cancelCard;
    // The distance from the group's top to the bottom of the view: with a view 800 high and the
    // group at 500, both cards start 300 lower, just out of sight, and keep their spacing as they
    // rise.
    const double rise = view()->height() - m_card->y();
    for (View* card : cards)
        card->setTransform(m_style == Style::Alert ? LayerTransform::scale(alertEntranceScale, alertEntranceScale)
                                                   : LayerTransform::translation(0, rise));
    // The block captures the local list by reference, so it relies on animate calling it before
    // this function returns.
    animate(entranceDuration, 0, AnimationCurve::EaseOut, [&] {
        for (View* card : cards)
            card->setTransform(LayerTransform::identity());
    });
}

void AlertController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    m_ready = true;
}

Button* AlertController::actionButton(const QString& title)
{
    // Called for its effect, not its result: the buttons exist only once the view has been loaded.
    view();
    // Among actions with equal titles the first one wins. An action added after loading has no
    // slot, so value() gives null for it.
    for (int i = 0; i < m_actions.size(); ++i)
        if (m_actions[i].title() == title)
            return m_buttons.value(i);
    return nullptr;
}

// Goes through the button's own onTap, the same path as a real tap. The conditions of choose are
// tested here too, so that the caller learns when nothing was triggered.
bool AlertController::triggerAction(const QString& title)
{
    Button* button = actionButton(title);
    if (!button || !m_ready || m_chosen)
        return false;
    button->onTap();
    return true;
}

void AlertController::choose(int index)
{
    // Taps before the alert has settled, or after a choice, change nothing.
    if (!m_ready || m_chosen)
        return;
    // Set before the handler or the dismissal starts, so a second tap while the alert is leaving
    // finds the choice already made.
    m_chosen = true;
    // A copy, so the callback given to dismiss does not need this controller to be alive when it
    // runs.
    const std::function<void()> handler = m_actions[index].handler();
    // When nothing presents the controller there is nothing to dismiss, so the handler runs at
    // once.
    if (!presentingViewController()) {
        if (handler)
            handler();
        return;
    }
    dismiss(true, [handler] {
        if (handler)
            handler();
    });
}

} // namespace platform
