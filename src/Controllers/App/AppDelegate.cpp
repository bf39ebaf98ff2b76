#include "Controllers/App/AppDelegate.h"

#include "Controllers/App/ZBInitialVC.h"
#include "Controllers/App/ZBMainStoryboard.h"
#include "Controllers/Fakes/Finish/NCPhotoLibrary.h"
#include "Model/ZBCoreData.h"
#include "Model/ZBDefaultAuthors.h"
#include "Platform/Services/UserDefaults.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Platform/UI/Screens/TabBarController.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/SystemSheets.h"

namespace {
const char* const albumTitle = "Zimble 5";
const char* const windowGeometryKey = "windowGeometry";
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
    if (m_shownOnScreen)
        restoreWindowGeometry();
    m_window->makeKeyAndVisible();
    // Saved when the window closes and when the application quits by another way.
    connect(m_window, &platform::Window::willClose, this, &AppDelegate::saveWindowGeometry);
    return true;
}

// Where the window stood and how large it was at the end of the last run with this
// data folder; a picture made offscreen keeps the phone's size.
void AppDelegate::restoreWindowGeometry()
{
    const QByteArray geometry = platform::UserDefaults::standard().objectForKey(QString::fromLatin1(windowGeometryKey)).toByteArray();
    if (!geometry.isEmpty())
        m_window->restoreGeometry(geometry);
}

void AppDelegate::saveWindowGeometry()
{
    if (!m_window || !m_shownOnScreen)
        return;
    platform::UserDefaults::standard().setObject(m_window->saveGeometry(), QString::fromLatin1(windowGeometryKey));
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
    saveWindowGeometry();
    // Best effort: a store nobody opened has nothing to save, and a failed save is not reported.
    ZBCoreData* store = ZBCoreData::sharedIfCreated();
    if (store && store->managedObjectContext()->hasChanges())
        store->managedObjectContext()->save();
}
