#include "Controllers/App/ZBMainStoryboard.h"

#include "Controllers/App/ZBDisclaimerVC.h"
#include "Controllers/App/ZBInitialVC.h"
#include "Controllers/App/ZBListVC.h"
#include "Controllers/App/ZBSettingsTVC.h"
#include "Controllers/App/ZBTabBarController.h"
#include "Controllers/App/ZBThemesCVC.h"
#include "Controllers/Editors/MCDatePickerPopupVC.h"
#include "Controllers/Editors/MCValuePickerPopupVC.h"
#include "Controllers/Editors/ZBAuhtorsVC.h"
#include "Controllers/Editors/ZBAuthorVC.h"
#include "Controllers/Editors/ZBCommentVC.h"
#include "Controllers/Editors/ZBPopupCountInputVC.h"
#include "Controllers/Editors/ZBPostVC.h"
#include "Controllers/Editors/ZBTextViewVC.h"
#include "Controllers/Fakes/Dribbble/ZBFakeDribbbleVC.h"
#include "Controllers/Fakes/Facebook/ZBFakeFacebookVC.h"
#include "Controllers/Fakes/Instagram/ZBFakeInstagramVC.h"
#include "Controllers/Fakes/LinkedIn/ZBFakeLinedInVC.h"
#include "Controllers/Fakes/Pinterest/ZBFakePinterestVC.h"
#include "Controllers/Fakes/TikTok/ZBFakeTikTokCommentsVC.h"
#include "Controllers/Fakes/TikTok/ZBFakeTikTokVC.h"
#include "Controllers/Fakes/Twitter/ZBFakeTwitterVC.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Views/ZBNavigationController.h"

#include <QCoreApplication>

namespace {
struct TabScreen
{
    const char* identifier;
    const char* titleKey;
    const char* icon;
    const char* selectedIcon;
};

// The screens inside the tabs, in tab order, each wrapped in its own navigation bar.
const TabScreen tabScreens[] = {
    { "ZBListVC", "t_posts", "ic_tab_posts", "ic_tab_posts_selected" },
    { "ZBAuhtorsVC", "t_authors", "ic_tab_authors", "ic_tab_authors_selected" },
    { "ZBSettingsTVC", "t_settings", "ic_tab_settings", "ic_tab_settings_selected" },
};
} // namespace

platform::Storyboard* ZBMainStoryboard::main()
{
    if (platform::Storyboard* existing = platform::Storyboard::named(platform::Storyboard::mainName))
        return existing;
    auto* storyboard = new platform::Storyboard(platform::Storyboard::mainName, QCoreApplication::instance());
    registerScreens(storyboard);
    return storyboard;
}

void ZBMainStoryboard::registerScreens(platform::Storyboard* storyboard)
{
    storyboard->registerScreen<ZBInitialVC>();
    storyboard->registerScreen(platform::classIdentifier<ZBTabBarController>(),
                               [storyboard] { return makeTabBarController(storyboard); });
    storyboard->registerScreen<ZBPopupCountInputVC>();
    storyboard->registerScreen<MCDatePickerPopupVC>();
    storyboard->registerScreen<MCValuePickerPopupVC>();
    storyboard->registerScreen<ZBTextViewVC>();
    storyboard->registerScreen<ZBPostVC>();
    storyboard->registerScreen<ZBAuthorVC>();
    storyboard->registerScreen<ZBCommentVC>();
    storyboard->registerScreen<ZBAuhtorsVC>();
    storyboard->registerScreen<ZBFakeFacebookVC>();
    storyboard->registerScreen<ZBFakeTwitterVC>();
    storyboard->registerScreen<ZBFakeInstagramVC>();
    storyboard->registerScreen<ZBFakeLinedInVC>();
    storyboard->registerScreen<ZBFakeTikTokVC>();
    storyboard->registerScreen<ZBFakeTikTokCommentsVC>();
    storyboard->registerScreen<ZBFakeDribbbleVC>();
    storyboard->registerScreen<ZBFakePinterestVC>();
    storyboard->registerScreen<ZBListVC>();
    storyboard->registerScreen<ZBThemesCVC>();
    storyboard->registerScreen<ZBSettingsTVC>();
    storyboard->registerScreen<ZBDisclaimerVC>();
    storyboard->registerSegue(platform::classIdentifier<ZBSettingsTVC>(), QStringLiteral("goDisclaimer"),
                              platform::classIdentifier<ZBDisclaimerVC>(), platform::StoryboardSegue::Kind::Show);
    storyboard->setInitialScreen(platform::classIdentifier<ZBInitialVC>());
}

platform::ViewController* ZBMainStoryboard::makeTabBarController(platform::Storyboard* storyboard)
{
    auto* tabs = new ZBTabBarController;
    QList<platform::ViewController*> controllers;
    for (const TabScreen& screen : tabScreens) {
        const QString identifier = QString::fromLatin1(screen.identifier);
        platform::ViewController* content = storyboard->instantiateViewController(identifier);
        // A tab whose screen is not part of this build shows an empty page under its bar.
        if (!content) {
            content = new platform::ViewController;
            content->setObjectName(identifier);
            content->setStoryboard(storyboard);
            content->setTitle(platform::localized(screen.titleKey));
        }
        auto* navigation = new ZBNavigationController(content);
        navigation->setStoryboard(storyboard);
        platform::TabBarItem item;
        item.imageName = QString::fromLatin1(screen.icon);
        item.selectedImageName = QString::fromLatin1(screen.selectedIcon);
        navigation->setTabBarItem(item);
        controllers.append(navigation);
    }
    tabs->setViewControllers(controllers);
    return tabs;
}
