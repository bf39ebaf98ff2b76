#include "Platform/UI/Sheets/SettingsPage.h"

#include "Platform/Services/PhotoLibrary.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Hairline.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Core/VisualEffectView.h"
#include "Platform/UI/Lists/ListLook.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Screens/Window.h"

#include <QBoxLayout>
#include <QGuiApplication>

#include <array>

namespace platform {

namespace {
constexpr int barHeight = 44;
constexpr int barSideMargin = 16;
constexpr double barTitleSize = 17;
constexpr double doneTitleSize = 17;
const QColor barHairline { 60, 60, 67, 74 };
const QString choiceCell = QStringLiteral("SettingsPageChoice");

struct Choice
{
    PhotoLibrary::Access access;
    const char* title;
};

constexpr std::array<Choice, 3> photoChoices { {
    { PhotoLibrary::Access::None, "None" },
    { PhotoLibrary::Access::AddPhotosOnly, "Add Photos Only" },
    { PhotoLibrary::Access::FullAccess, "Full Access" },
} };
} // namespace

SettingsPage::SettingsPage(QObject* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("SettingsPage"));
    setTitle(QGuiApplication::applicationDisplayName());
    setModalPresentationStyle(ModalPresentationStyle::FullScreen);
}

void SettingsPage::loadView(View* view)
{
    view->setBackgroundColour(listLook::groupedBackground);

    auto* bar = new VisualEffectView(VisualEffectView::Material::Regular);
    bar->setObjectName(QStringLiteral("viewBar"));
    auto* barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    barLayout->addStretch();
    auto* row = new QWidget;
    row->setFixedHeight(barHeight);
    m_title = new Label(row);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setText(title());
    m_title->setFont(SystemFont::semibold(barTitleSize));
    m_title->setAlignment(Qt::AlignCenter);
    m_done = new Button(row);
    m_done->setObjectName(QStringLiteral("buttonDone"));
    m_done->setTitle(QStringLiteral("Done"));
    m_done->setTitleFont(SystemFont::semibold(doneTitleSize));
    m_done->setTitleColour(listLook::tintBlue);
    m_done->setContentAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_done->onTap = [this] { dismiss(true); };
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(barSideMargin, 0, barSideMargin, 0);
    // The title stays centred whatever the width of the button beside it.
    auto* balance = new QWidget;
    balance->setFixedWidth(m_done->sizeHint().width());
    rowLayout->addWidget(balance);
    rowLayout->addWidget(m_title, 1);
    rowLayout->addWidget(m_done);
    barLayout->addWidget(row);
    barLayout->addWidget(new Hairline(Qt::Horizontal, barHairline));
    m_bar = bar;

    m_table = new TableView(TableView::Style::Grouped);
    m_table->setObjectName(QStringLiteral("tableView"));
    m_table->registerCell(choiceCell);
    m_table->setDataSource(this);
    m_table->setDelegate(this);

    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_table, 1);
}

void SettingsPage::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The access may have changed since the page last showed.
    m_table->reloadData();
}

void SettingsPage::viewWillLayoutSubviews()
{
    // The bar reaches up under the status bar.
    if (m_bar)
        m_bar->setFixedHeight(safeAreaInsets().top() + barHeight + 1);
}

int SettingsPage::numberOfRowsInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return int(photoChoices.size());
}

TableViewCell* SettingsPage::cellForRowAt(TableView* tableView, const IndexPath& indexPath)
{
    const Choice& choice = photoChoices[size_t(indexPath.row)];
    TableViewCell* cell = tableView->dequeueReusableCell(choiceCell, indexPath);
    cell->textLabel()->setText(QString::fromLatin1(choice.title));
    cell->setAccessoryType(PhotoLibrary::access() == choice.access ? TableViewCell::AccessoryType::Checkmark
                                                                   : TableViewCell::AccessoryType::None);
    return cell;
}

QString SettingsPage::titleForHeaderInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return QStringLiteral("Photos");
}

void SettingsPage::didSelectRowAt(TableView* tableView, const IndexPath& indexPath)
{
    PhotoLibrary::setAccess(photoChoices[size_t(indexPath.row)].access);
    tableView->deselectRow(indexPath, true);
    tableView->reloadData();
}

SettingsPage* openSettingsPage()
{
    Window* window = Window::keyWindow();
    ViewController* top = window ? window->topViewController() : nullptr;
    if (!top)
        return nullptr;
    if (auto* page = qobject_cast<SettingsPage*>(top))
        return page;
    auto* page = new SettingsPage;
    top->present(page, true);
    if (page->presentingViewController())
        return page;
    delete page;
    return nullptr;
}

} // namespace platform
