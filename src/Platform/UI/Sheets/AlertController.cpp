#include "Platform/UI/Sheets/AlertController.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Hairline.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Core/VisualEffectView.h"
#include "Platform/UI/Sheets/AlertLook.h"

#include <QBoxLayout>

namespace platform {

using namespace alertLook;

AlertController::AlertController(const QString& title, const QString& message, Style style, QObject* parent)
    : CardController(style == Style::Alert ? Entrance::Settle : Entrance::Rise, parent)
    , m_message(message)
    , m_style(style)
{
    setTitle(title);
}

void AlertController::addAction(const AlertAction& action)
{
    m_actions.append(action);
}

int AlertController::cancelIndex() const
{
    for (int i = 0; i < m_actions.size(); ++i)
        if (m_actions[i].style() == AlertAction::Style::Cancel)
            return i;
    return -1;
}

void AlertController::loadView(View* view)
{
    addDimming(view, m_style == Style::Alert ? alertDimming : sheetDimming, [this] {
        if (m_style == Style::ActionSheet && cancelIndex() >= 0)
            choose(cancelIndex());
    });
    for (int i = 0; i < m_actions.size(); ++i)
        m_buttons.append(nullptr);
    if (m_style == Style::Alert)
        buildAlert();
    else
        buildActionSheet();
}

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
    const int inset = sheet ? sheetButtonTitleInset : alertButtonTitleInset;
    button->setContentsMargins(inset, 0, inset, 0);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->onTap = [this, index] { choose(index); };
    m_buttons[index] = button;
    return button;
}

void AlertController::buildAlert()
{
    View* card = addCard(alertCornerRadius);
    auto* layout = static_cast<QVBoxLayout*>(card->layout());
    if (QWidget* top = header(false))
        layout->addWidget(top);

    // Two actions sit side by side, the cancel action on the left; more stack up
    // with the cancel action at the bottom.
    QList<int> order;
    for (int i = 0; i < m_actions.size(); ++i)
        if (i != cancelIndex())
            order << i;
    if (cancelIndex() >= 0) {
        if (m_actions.size() == 2)
            order.prepend(cancelIndex());
        else
            order.append(cancelIndex());
    }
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
    View* group = addCard(sheetCornerRadius);
    auto* layout = static_cast<QVBoxLayout*>(group->layout());
    QWidget* top = header(true);
    if (top)
        layout->addWidget(top);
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

void AlertController::viewDidLayoutSubviews()
{
    CardController::viewDidLayoutSubviews();
    View* root = view();
    if (m_style == Style::Alert) {
        const int height = m_card->layout()->totalHeightForWidth(alertWidth);
        m_card->setGeometry((root->width() - alertWidth) / 2, (root->height() - height) / 2, alertWidth, height);
        return;
    }
    const int width = root->width() - 2 * sheetMargin;
    const int safeBottom = safeAreaInsets().bottom();
    int bottom = root->height() - std::max(safeBottom, sheetMargin);
    if (m_cancelCard) {
        m_cancelCard->setGeometry(sheetMargin, bottom - sheetButtonHeight, width, sheetButtonHeight);
        bottom -= sheetButtonHeight + sheetMargin;
    }
    const int height = m_card->layout()->totalHeightForWidth(width);
    m_card->setGeometry(sheetMargin, bottom - height, width, height);
}

QList<View*> AlertController::entranceCards() const
{
    QList<View*> cards { m_card };
    if (m_cancelCard)
        cards << m_cancelCard;
    return cards;
}

Button* AlertController::actionButton(const QString& title)
{
    view();
    for (int i = 0; i < m_actions.size(); ++i)
        if (m_actions[i].title() == title)
            return m_buttons.value(i);
    return nullptr;
}

void AlertController::choose(int index)
{
    if (!beginChoice())
        return;
    dismissThen(m_actions[index].handler());
}


int AlertController::preferredIndex() const
{
    int preferred = -1;
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].style() != AlertAction::Style::Default)
            continue;
        if (preferred >= 0)
            return -1;
        preferred = i;
    }
    return preferred;
}

bool AlertController::handleEscape()
{
    if (cancelIndex() >= 0)
        choose(cancelIndex());
    return true;
}

bool AlertController::handleReturn()
{
    if (preferredIndex() >= 0)
        choose(preferredIndex());
    return true;
}

} // namespace platform
