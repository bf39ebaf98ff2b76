#include "Controllers/App/ZBTabBarController.h"

#include "Controllers/App/ZBPromoter.h"

#include <QKeySequence>
#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Screens/TabBar.h"
#include "Themes/ZBColours.h"

namespace {
constexpr int tabTitleSize = 10;

void setTabTitle(platform::ViewController* tab, const char* key)
{
    if (!tab)
        return;
    platform::TabBarItem item = tab->tabBarItem();
    item.title = platform::localized(key);
    tab->setTabBarItem(item);
}
} // namespace

ZBTabBarController::ZBTabBarController(QObject* parent)
    : platform::TabBarController(parent)
{
}

platform::TabBarAppearance ZBTabBarController::tabBarAppearance()
{
    platform::TabBarItemAppearance item;
    // Unselected icons keep the bar's own grey.
    item.normal.titleAttributes.font = platform::SystemFont::regular(tabTitleSize);
    item.selected.iconColour = ZBColours::accent();
    item.selected.titleAttributes = { ZBColours::accent(), platform::SystemFont::medium(tabTitleSize) };

    platform::TabBarAppearance appearance = platform::TabBarAppearance::standard();
    appearance.opaque = true;
    appearance.backgroundColour = Qt::white;
    appearance.stackedLayout = appearance.inlineLayout = appearance.compactInlineLayout = item;
    appearance.shadowColour = Qt::transparent;
    return appearance;
}

void ZBTabBarController::viewDidLoad()
{
    platform::TabBarController::viewDidLoad();
    const auto tabs = viewControllers();
    setTabTitle(tabs.value(postsTab), "t_posts");
    setTabTitle(tabs.value(authorsTab), "t_authors");
    setTabTitle(tabs.value(settingsTab), "t_settings");

    const platform::TabBarAppearance appearance = tabBarAppearance();
    tabBar()->setStandardAppearance(appearance);
    tabBar()->setScrollEdgeAppearance(appearance);
    updateSettingsBadge();
    addTabKeys();
}

void ZBTabBarController::addTabKeys()
{
    // Ctrl+1 is the first tab, as a desktop's tabbed windows number theirs.
    for (int index = 0; index < viewControllers().size() && index < 9; ++index)
        addKeyCommand(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + index)), [this, index] { setSelectedIndex(index); });
}

void ZBTabBarController::updateSettingsBadge()
{
    platform::ViewController* settings = viewControllers().value(settingsTab);
    if (!settings)
        return;
    const int unvisited = ZBPromoter::unvisitedCount();
    platform::TabBarItem item = settings->tabBarItem();
    item.badgeValue = unvisited != 0 ? QString::number(unvisited) : QString();
    settings->setTabBarItem(item);
}
