#include "Controllers/App/ZBSettingsTVC.h"

#include "BuildConfiguration.h"
#include "Controllers/App/ZBTabBarController.h"
#include "Platform/Services/Localization.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Sheets/ShareItem.h"
#include "Platform/UI/Sheets/ShareSheet.h"
#include "Themes/ZBColours.h"
#include "Views/ZBCellBasic.h"

#include "ui_ZBSettingsTVC.h"

namespace {
constexpr double estimatedRowHeight = 48;
constexpr double retiredAlpha = 0.5;
const QString cellIdentifier = QStringLiteral("ZBCellBasic");
// Marks an edition the user has not looked at yet.
const QString unvisitedMark = QStringLiteral("\U0001F534");

struct Row
{
    const char* titleKey;
    const char* icon;
};

// The fixed rows of the first three sections.
const QList<QList<Row>>& fixedRows()
{
    static const QList<QList<Row>> rows {
        { { "t_share", "ic_settings_share" } },
        { { "t_privacy_policy", "ic_setting_privacy" }, { "t_disclaimer", "ic_disclaimer" } },
        { { "t_rate", "ic_settings_appstore" }, { "t_visit_brisko", "ic_settings_visit" }, { "t_version", "ic_settings_version" } },
    };
    return rows;
}
} // namespace

ZBSettingsTVC::ZBSettingsTVC(QObject* parent)
    : platform::ViewController(parent)
{
}

QString ZBSettingsTVC::versionText(const QString& shortVersion, const QString& build)
{
    return shortVersion + QStringLiteral(" (") + build + QLatin1Char(')');
}

void ZBSettingsTVC::loadView(platform::View* view)
{
    Ui::ZBSettingsTVC layout;
    layout.setupUi(view);
}

void ZBSettingsTVC::bindOutlets()
{
    bindOutlet(tableView, "tableView");
}

void ZBSettingsTVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    setTitle(platform::localized("t_settings"));
    if (!tableView)
        return;
    tableView->setStyle(platform::TableView::Style::Grouped);
    tableView->registerCell(cellIdentifier, [] { return new ZBCellBasic; });
    tableView->setEstimatedRowHeight(estimatedRowHeight);
    tableView->setRowHeight(platform::TableView::automaticDimension);
    tableView->setDataSource(this);
    tableView->setDelegate(this);
}

void ZBSettingsTVC::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
    if (tableView)
        tableView->reloadData();
}

int ZBSettingsTVC::numberOfSections(platform::TableView*)
{
    return 4;
}

int ZBSettingsTVC::numberOfRowsInSection(platform::TableView*, int section)
{
    if (section == moreSection)
        return int(ZBPromoter::otherEditions().size());
    return int(fixedRows().value(section).size());
}

QString ZBSettingsTVC::titleForHeaderInSection(platform::TableView*, int section)
{
    static const char* const headers[] = { "t_share", "t_legal_info", "t_info", "t_more" };
    return section >= 0 && section < 4 ? platform::localized(headers[section]) : QString();
}

platform::TableViewCell* ZBSettingsTVC::cellForRowAt(platform::TableView* table, const platform::IndexPath& indexPath)
{
    auto* cell = static_cast<ZBCellBasic*>(table->dequeueReusableCell(cellIdentifier, indexPath));
    QString title;
    QString icon;
    QString subtitle;
    bool enabled = true;
    if (indexPath.section == moreSection) {
        const ZBPromoter::Edition edition = ZBPromoter::otherEditions().value(indexPath.row);
        title = platform::localized(ZBPromoter::nameKey(edition));
        icon = ZBPromoter::iconName(edition);
        subtitle = ZBPromoter::isVisited(edition) ? QString() : unvisitedMark;
        enabled = edition != ZBPromoter::zimble4;
    } else {
        const Row row = fixedRows().value(indexPath.section).value(indexPath.row);
        title = platform::localized(row.titleKey);
        icon = QString::fromLatin1(row.icon);
        if (indexPath.section == infoSection && indexPath.row == 2)
            subtitle = versionText(buildConfiguration::version, buildConfiguration::buildNumber);
    }
    const bool isVersion = indexPath.section == infoSection && indexPath.row == 2;
    if (cell->labelTitle)
        cell->labelTitle->setText(title);
    if (cell->imageViewIcon)
        cell->imageViewIcon->setImageNamed(icon);
    if (cell->labelSubtitle) {
        cell->labelSubtitle->setText(subtitle);
        cell->labelSubtitle->setHidden(subtitle.isEmpty());
        cell->labelSubtitle->setTextColour(ZBColours::accent());
    }
    cell->setAccessoryType(isVersion ? platform::TableViewCell::AccessoryType::None
                                     : platform::TableViewCell::AccessoryType::DisclosureIndicator);
    // The retired edition is shown, dimmed, and cannot be chosen.
    cell->setUserInteractionEnabled(enabled);
    cell->contentView()->setAlpha(enabled ? 1.0 : retiredAlpha);
    cell->setSelectionStyle(enabled ? platform::TableViewCell::SelectionStyle::Default
                                    : platform::TableViewCell::SelectionStyle::None);
    return cell;
}

void ZBSettingsTVC::didSelectRowAt(platform::TableView* table, const platform::IndexPath& indexPath)
{
    table->deselectRow(indexPath, true);
    switch (indexPath.section) {
    case shareSection:
        shareApplication();
        return;
    case legalSection:
        if (indexPath.row == 0)
            platform::openUrl(QUrl(buildConfiguration::privacyPolicyUrl));
        else
            performSegue(QStringLiteral("goDisclaimer"), this);
        return;
    case infoSection:
        if (indexPath.row == 0)
            platform::openUrl(ZBPromoter::storeAppPage(ZBPromoter::currentEdition()));
        else if (indexPath.row == 1)
            platform::openUrl(QUrl(buildConfiguration::makerAppsUrl));
        return;
    case moreSection:
        chooseEdition(ZBPromoter::otherEditions().value(indexPath.row));
        return;
    default:
        return;
    }
}

void ZBSettingsTVC::shareApplication()
{
    QPointer<ZBSettingsTVC> self = this;
    platform::ShareSheet::prepare({ platform::ShareItem(ZBPromoter::storeWebPage(ZBPromoter::currentEdition())) },
                                  [self](platform::ShareSheet* sheet) {
                                      if (self)
                                          self->present(sheet, true);
                                      else
                                          delete sheet;
                                  });
}

void ZBSettingsTVC::chooseEdition(ZBPromoter::Edition edition)
{
    if (edition == ZBPromoter::zimble4)
        return;
    if (!ZBPromoter::isVisited(edition)) {
        ZBPromoter::setVisited(edition);
        if (tableView)
            tableView->reloadData();
    }
    platform::openUrl(ZBPromoter::storeAppPage(edition));
    if (auto* tabs = qobject_cast<ZBTabBarController*>(tabBarController()))
        tabs->updateSettingsBadge();
}
