#include "TestEnvironment.h"

#include "Controllers/App/AppDelegate.h"
#include "Controllers/App/ZBPromoter.h"
#include "Controllers/App/ZBTabBarController.h"
#include "Controllers/Fakes/Finish/NCPhotoLibrary.h"
#include "Model/Author.h"
#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/UserDefaults.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/BarButtonItem.h"
#include "Platform/UI/Screens/NavigationBar.h"
#include "Platform/UI/Screens/TabBar.h"
#include "Platform/UI/Screens/Window.h"
#include "Views/ZBNavigationController.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace platform;

class LaunchTest : public QObject
{
    Q_OBJECT

    static ZBTabBarController* launchedTabs(AppDelegate& delegate)
    {
        delegate.didFinishLaunching();
        Animator::waitUntilIdle();
        return qobject_cast<ZBTabBarController*>(delegate.window()->rootViewController());
    }

    static QColor pixelAt(Window* window, const QPoint& point)
    {
        return QColor(window->renderImage(1).pixel(point));
    }

private Q_SLOTS:
    void init()
    {
        Animator::setTimeScale(0);
        ZBCoreData::resetForTesting();
    }

    void firstLaunchHandsOverToTheTabs()
    {
        TestEnvironment env;
        NCPhotoLibrary::setAlbumName(QString());
        AppDelegate delegate;
        ZBTabBarController* tabs = launchedTabs(delegate);
        QVERIFY(tabs);
        QCOMPARE(Window::keyWindow(), delegate.window());
        QCOMPARE(NCPhotoLibrary::albumName(), QStringLiteral("Zimble 5"));
        // The ready-made authors exist before the first screen shows.
        QCOMPARE(Author::fetchAll(ZBCoreData::shared().managedObjectContext()).size(), 3);

        QStringList titles;
        for (const TabBarItem& item : tabs->tabBar()->items())
            titles.append(item.title);
        QCOMPARE(titles, QStringList({ "Posts", "Authors", "Settings" }));
        for (ViewController* tab : tabs->viewControllers())
            QVERIFY(qobject_cast<ZBNavigationController*>(tab));
        QCOMPARE(delegate.window()->statusBarStyle(), StatusBarStyle::LightContent);
    }

    // The window stands where and as large as it was when it closed, per data folder;
    // its title names the tab in front.
    void theWindowKeepsItsPlaceAndNamesWhatItShows()
    {
        TestEnvironment env;
        {
            AppDelegate first;
            ZBTabBarController* tabs = launchedTabs(first);
            QVERIFY(tabs);
            QCOMPARE(first.window()->windowTitle(), QStringLiteral("Posts"));
            tabs->setSelectedIndex(1);
            QCOMPARE(first.window()->windowTitle(), QStringLiteral("Authors"));
            first.window()->setGeometry(40, 50, 420, 900);
            first.window()->close();
        }
        ZBCoreData::resetForTesting();
        AppDelegate second;
        launchedTabs(second);
        QCOMPARE(second.window()->size(), QSize(420, 900));

        // Pictures made offscreen keep the phone's own size and change nothing.
        ZBCoreData::resetForTesting();
        AppDelegate offscreen;
        offscreen.setShownOnScreen(false);
        launchedTabs(offscreen);
        QVERIFY(offscreen.window()->size() != QSize(420, 900));
        offscreen.window()->resize(333, 700);
        offscreen.applicationWillTerminate();
        ZBCoreData::resetForTesting();
        AppDelegate third;
        launchedTabs(third);
        QCOMPARE(third.window()->size(), QSize(420, 900));
    }

    // A screenshot is drawn a band at a time: the bands must be the whole picture's rows.
    void bandsOfTheWindowsPictureJoinUpIntoIt_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("bandPoints");
        QTest::newRow("3x, bands of 200 points") << 3.0 << 200;
        QTest::newRow("3x, bands of 7 points") << 3.0 << 7;
        QTest::newRow("2x, bands of 300 points") << 2.0 << 300;
        QTest::newRow("1x, bands of 61 points") << 1.0 << 61;
    }

    void bandsOfTheWindowsPictureJoinUpIntoIt()
    {
        QFETCH(double, scale);
        QFETCH(int, bandPoints);
        TestEnvironment env;
        // Cards with shadows, cut by the bands' edges: each band draws only its part of them.
        for (int i = 0; i < 6; ++i) {
            FakePtr fake = Fake::insert(ZBCoreData::shared().managedObjectContext());
            fake->setThemeId(qint16(i));
            fake->setName(QStringLiteral("Post %1").arg(i));
        }
        QVERIFY(ZBCoreData::shared().managedObjectContext()->save());
        AppDelegate delegate;
        QVERIFY(launchedTabs(delegate));
        Window* window = delegate.window();
        const QImage whole = window->renderImage(scale);
        QImage joined(whole.size(), whole.format());
        QPainter painter(&joined);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int top = 0; top < window->height(); top += bandPoints) {
            const QRect area(0, top, window->width(), std::min(bandPoints, window->height() - top));
            QImage band = window->renderImage(scale, area);
            QCOMPARE(band.size(), (QSizeF(area.size()) * scale).toSize());
            band.setDevicePixelRatio(1);
            painter.drawImage(QPoint(0, qRound(top * scale)), band);
        }
        painter.end();
        joined.setDevicePixelRatio(whole.devicePixelRatio());
        QCOMPARE(joined, whole);
    }

    void laterLaunchesKeepTheAlbumTitleAndAddNoAuthors()
    {
        TestEnvironment env;
        {
            AppDelegate first;
            launchedTabs(first);
        }
        ZBCoreData::resetForTesting();
        NCPhotoLibrary::setAlbumName(QString());
        AppDelegate second;
        second.setupOnLaunch();
        QCOMPARE(NCPhotoLibrary::albumName(), QStringLiteral("Zimble 5"));
        QCOMPARE(Author::fetchAll(ZBCoreData::shared().managedObjectContext()).size(), 3);
    }

    void selectedTabIsDrawnInTheAccentColour()
    {
        TestEnvironment env;
        AppDelegate delegate;
        ZBTabBarController* tabs = launchedTabs(delegate);
        Window* window = delegate.window();
        activateLayouts(window);
        const QColor accent(255, 71, 87);
        const TabBarItemAppearance look = tabs->tabBar()->standardAppearance().stackedLayout;
        QCOMPARE(look.selected.titleAttributes.colour.value(), accent);
        QCOMPARE(look.selected.titleAttributes.font->pixelSize(), 10);
        QCOMPARE(look.normal.titleAttributes.font->pixelSize(), 10);
        QVERIFY(!look.normal.titleAttributes.colour); // unselected titles keep the platform's colour

        // Somewhere in the selected tab's icon the accent shows; the others show none.
        auto accentIn = [&](int index) {
            const QRect cell = tabs->tabBar()->itemRect(index).translated(tabs->tabBar()->mapTo(window, QPoint()));
            const QImage image = window->renderImage(1).copy(cell);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (QColor(image.pixel(x, y)) == accent)
                        return true;
            return false;
        };
        QVERIFY(accentIn(0));
        QVERIFY(!accentIn(1));

        // A tap on another tab selects it.
        const QRect authors = tabs->tabBar()->itemRect(1);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, authors.center());
        QCOMPARE(tabs->selectedIndex(), 1);
        QVERIFY(accentIn(1));
        QVERIFY(!accentIn(0));
    }

    void settingsBadgeCountsUnvisitedEditions()
    {
        TestEnvironment env;
        AppDelegate delegate;
        ZBTabBarController* tabs = launchedTabs(delegate);
        auto badge = [&] { return tabs->tabBar()->items().value(ZBTabBarController::settingsTab).badgeValue; };
        QCOMPARE(badge(), QStringLiteral("3"));
        ZBPromoter::setVisited(ZBPromoter::zimble1);
        tabs->updateSettingsBadge();
        QCOMPARE(badge(), QStringLiteral("2"));
        ZBPromoter::setVisited(ZBPromoter::zimble2);
        ZBPromoter::setVisited(ZBPromoter::zimble3);
        tabs->updateSettingsBadge();
        QCOMPARE(badge(), QString()); // no badge rather than "0"
    }

    void navigationBarsUseTheAccentAndWhiteButtons()
    {
        TestEnvironment env;
        AppDelegate delegate;
        ZBTabBarController* tabs = launchedTabs(delegate);
        auto* navigation = qobject_cast<ZBNavigationController*>(tabs->viewControllers().first());
        ViewController* screen = navigation->topViewController();
        auto* done = new BarButtonItem("Done", BarButtonItem::Style::Done, [] {});
        auto* plain = new BarButtonItem("Edit", BarButtonItem::Style::Plain, [] {});
        screen->navigationItem()->setRightItems({ done });
        screen->navigationItem()->setLeftItems({ plain });
        activateLayouts(delegate.window());

        NavigationBar* bar = navigation->navigationBar();
        QCOMPARE(pixelAt(delegate.window(), QPoint(200, bar->height() - 4)), QColor(255, 71, 87));
        Button* doneButton = bar->buttons().value(1);
        Button* plainButton = bar->buttons().value(0);
        QCOMPARE(doneButton->title(), QStringLiteral("Done"));
        const QFont doneFont = doneButton->titleFont(Button::State::Normal);
        QCOMPARE(doneFont.pixelSize(), 15);
        QCOMPARE(doneFont.weight(), QFont::Bold);

        struct Case { Button::State state; double alpha; };
        for (const Case& c : { Case { Button::State::Normal, 1.0 }, Case { Button::State::Highlighted, 0.7 },
                               Case { Button::State::Disabled, 0.3 } }) {
            for (Button* button : { plainButton, doneButton }) {
                const QColor colour = button->titleColour(c.state);
                QCOMPARE(colour.rgb(), QColor(Qt::white).rgb());
                QCOMPARE(qRound(colour.alphaF() * 10), qRound(c.alpha * 10));
            }
        }
        done->setEnabled(false);
        QCOMPARE(bar->buttons().value(1)->currentState(), Button::State::Disabled);
    }

    void terminationSavesPendingChanges()
    {
        TestEnvironment env;
        AppDelegate delegate;
        launchedTabs(delegate);
        auto* context = ZBCoreData::shared().managedObjectContext();
        auto author = Author::insert(context);
        author->setName(QStringLiteral("Unsaved"));
        QVERIFY(context->hasChanges());
        delegate.applicationWillTerminate();
        QVERIFY(!context->hasChanges());

        ZBCoreData::resetForTesting();
        QCOMPARE(Author::fetchAll(ZBCoreData::shared().managedObjectContext()).size(), 4);
    }
};

QTEST_MAIN(LaunchTest)
#include "tst_launch.moc"
