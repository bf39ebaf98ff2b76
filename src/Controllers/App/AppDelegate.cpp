#include "Controllers/App/AppDelegate.h"

#include "Controllers/App/ZBInitialVC.h"
#include "Controllers/App/ZBMainStoryboard.h"
#include "Controllers/Fakes/Finish/NCPhotoLibrary.h"
#include "Model/ZBCoreData.h"
#include "Model/ZBDefaultAuthors.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Platform/UI/Screens/TabBarController.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/SystemSheets.h"

namespace {
const char* const albumTitle = "Zimble 5";
} // namespace

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
{
}

AppDelegate::~AppDelegate()
{
    delete m_window;
}

bool AppDelegate::didFinishLaunching()
{
    platform::installSystemSheets();
    setupOnLaunch();
    platform::Storyboard* main = ZBMainStoryboard::main();
    m_window = new platform::Window;
    m_window->setAttribute(Qt::WA_DontShowOnScreen, !m_shownOnScreen);
    platform::ViewController* initial = main->instantiateInitialViewController();
    if (auto* first = qobject_cast<ZBInitialVC*>(initial))
        first->handOverBlock = [this] { showMainInterface(); };
    m_window->setRootViewController(initial);
    m_window->makeKeyAndVisible();
    return true;
}

bool AppDelegate::setupOnLaunch()
{
    NCPhotoLibrary::setAlbumName(QString::fromUtf8(albumTitle));
    generateDefaultAuthors();
    return true;
}

void AppDelegate::showMainInterface()
{
    if (!m_window)
        return;
    m_window->addFadeTransition(mainInterfaceFadeDuration);
    platform::ViewController* tabs = ZBMainStoryboard::main()->instantiateViewController(QStringLiteral("ZBTabBarController"));
    if (auto* tabBar = qobject_cast<platform::TabBarController*>(tabs))
        tabBar->setSelectedIndex(m_initialTab);
    m_window->setRootViewController(tabs);
    m_window->makeKeyAndVisible();
}

void AppDelegate::applicationWillTerminate()
{
    // Best effort: a store nobody opened has nothing to save, and a failed save is not reported.
    ZBCoreData* store = ZBCoreData::sharedIfCreated();
    if (store && store->managedObjectContext()->hasChanges())
        store->managedObjectContext()->save();
}
