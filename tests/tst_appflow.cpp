/*
 * Drives the application's tabs in a phone window inside the test process and checks what a user
 * would meet there. A test that needs screens builds a stage of its own, calls the controllers'
 * handlers, settles, and then looks at one of three places: the controller on top of the window,
 * the posts the list holds, or the store itself. The tests share one process and run in the order
 * they are declared, so whatever is global, such as the animation speed and the URL handler, is
 * set or cleared around them.
 */
#include "AppStage.h"

#include "Controllers/App/BTRateApp.h"
#include "Controllers/App/ZBDisclaimerVC.h"
#include "Controllers/App/ZBListVC.h"
#include "Controllers/App/ZBMainStoryboard.h"
#include "Controllers/App/ZBPromoter.h"
#include "Controllers/App/ZBSettingsTVC.h"
#include "Controllers/App/ZBTabBarController.h"
#include "Controllers/App/ZBThemesCVC.h"
#include "Controllers/Editors/ZBPostVC.h"
#include "Controllers/Fakes/ZBFakeVC.h"
#include "Model/Author.h"
#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/Localization.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/Services/UserDefaults.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Sheets/AlertController.h"
#include "Platform/UI/Sheets/ReviewPromptController.h"
#include "Themes/ZBAppearance.h"
#include "Themes/ZBColours.h"
#include "Views/ZBCellBasic.h"
#include "Views/ZBCellFake.h"
#include "Views/ZBCellText.h"

#include <QtTest>

using namespace platform;

namespace {

// The application's tabs in a phone window, over a data folder of the test's own.
struct Stage : AppStage
{
    // `runsCounted`: the runs of the application counted before this one, when given.
    explicit Stage(std::optional<int> runsCounted = std::nullopt)
        : AppStage([runsCounted] {
            // Seeded before the tab controller is made, so that the list's first appearance
            // already counts from this number.
            if (runsCounted)
                UserDefaults::standard().setInteger(*runsCounted, BTRateApp::runCounterKey);
            return ZBMainStoryboard::main()->instantiateViewController(QStringLiteral("ZBTabBarController"));
        })
    {
        // The base constructor has run by now, so the phone and its screen exist; the cast gives
        // null for a screen of another class.
        tabs = qobject_cast<ZBTabBarController*>(phone.screen);
        settle();
    }
    // Tests install handlers that capture their own locals by reference; clearing the handler
    // keeps a later test from calling into one that has ended.
    ~Stage() { UrlOpener::setHandler({}); }

    // Gives the screen on top of a tab's navigation stack. The result is null for an index past
    // the tabs, for a tab that is no navigation controller, and for a top screen of another class
    // than the one asked for.
    template <typename Screen>
    Screen* tab(int index) const
    {
        auto* navigation = qobject_cast<NavigationController*>(tabs->viewControllers().value(index));
        return navigation ? qobject_cast<Screen*>(navigation->topViewController()) : nullptr;
    }
    // Null as soon as another kind of screen is pushed over the list in its tab.
    ZBListVC* list() const { return tab<ZBListVC>(ZBTabBarController::postsTab); }

    // Looks through one navigation controller, since the chooser and the editor are found inside
    // one. With nothing presented this is the tab controller itself.
    ViewController* top() const
    {
        ViewController* screen = phone.window.topViewController();
        if (auto* navigation = qobject_cast<NavigationController*>(screen))
            return navigation->topViewController();
        return screen;
    }

    // Stores a post without going through the chooser or the editor. Call showList() afterwards,
    // before reading rows or cells.
    FakePtr storedPost(ZBTheme theme, const QString& title)
    {
        FakePtr fake = Fake::insert(context());
        fake->setThemeId(theme.rawValue());
        fake->setName(title);
        fake->saveContext();
        return fake;
    }

    // Makes the list show the store as it is now, as when the tab comes back.
    void showList()
    {
        list()->reloadList();
        settle();
    }

    // Read from the posts the list holds and not from its cells, so rows that have no cell yet are
    // included. A post without a name gives an empty string, which keeps the positions in step.
    QStringList rowTitles() const
    {
        QStringList titles;
        for (const FakePtr& fake : list()->fakes)
            titles << fake->name().value_or(QString());
        return titles;
    }

    // Chooses a look in the chooser that "New post" opened.
    void chooseTheme(ZBTheme theme)
    {
        // A failed QVERIFY leaves only this helper, not the test that called it, which is why
        // callers check top() again afterwards.
        auto* chooser = qobject_cast<ZBThemesCVC*>(top());
        QVERIFY(chooser);
        // The item's index is the look's raw value, so the chooser has to show the looks in raw
        // value order for this to pick the right one.
        const IndexPath item = IndexPath::forItem(theme.rawValue(), 0);
        chooser->collectionView->selectItem(item);
        chooser->didSelectItemAt(chooser->collectionView, item);
        settle();
    }

    ZBTabBarController* tabs = nullptr;
};

} // namespace

class AppFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. Animations get no time, so the state after settle()
    // is the final one.
    void init() { Animator::setTimeScale(0); }

    // First: the run-once count belongs to the first list a process shows.
    void theFourthRunShowingTheListAsksForARatingOnce()
    {
        // The seed stands for earlier runs; this stage's first showing of the list adds one, and
        // the counter must then read 4.
        Stage stage(BTRateApp::runsBeforeAsking);
        // Polled, because the prompt need not be up yet when the stage has settled.
        QTRY_VERIFY(qobject_cast<ReviewPromptController*>(stage.phone.window.topViewController()));
        QCOMPARE(UserDefaults::standard().integerForKey(BTRateApp::runCounterKey), 4);
        // Showing the list again in the same run counts nothing more.
        stage.list()->beginAppearanceTransition(true, false);
        stage.list()->endAppearanceTransition();
        QCOMPARE(UserDefaults::standard().integerForKey(BTRateApp::runCounterKey), 4);
    }

    void ratingIsAskedOnTheFourthCountedRunOnly()
    {
        TestEnvironment environment;
        QList<bool> answers;
        for (int run = 0; run < 6; ++run)
            answers << BTRateApp::shouldRequestReview();
        // Each call counts one run. Only the call that brings the counter to 4 answers true; the
        // fifth and sixth still count, so the counter ends at 6.
        QCOMPARE(answers, (QList<bool> { false, false, false, true, false, false }));
        QCOMPARE(UserDefaults::standard().integerForKey(BTRateApp::runCounterKey), 6);
    }

    void anEmptyStoreShowsOneRowThatTakesNoTouches()
    {
        Stage stage;
        ZBListVC* list = stage.list();
        QVERIFY(list);
        // The single row is a placeholder: a row count of 1 does not mean that one post is stored.
        QCOMPARE(list->tableView->numberOfRows(0), 1);
        auto* empty = qobject_cast<ZBCellText*>(list->tableView->cellForRow(IndexPath::forRow(0, 0)));
        QVERIFY(empty);
        QCOMPARE(empty->label->text(), localized("t_no_added"));
        // A real mouse event this time, since the point is that the cell lets no touch through;
        // the tabs must still be on top afterwards.
        QTest::mouseClick(empty, Qt::LeftButton);
        stage.settle();
        QCOMPARE(stage.phone.window.topViewController(), stage.tabs);

        list->buttonNewFake->onTap();
        stage.settle();
        QVERIFY(qobject_cast<ZBThemesCVC*>(stage.top()));
    }

    void postsAreListedInTheOrderTheyWereMade()
    {
        Stage stage;
        FakePtr first = stage.storedPost(ZBTheme::twitter, QStringLiteral("First"));
        stage.storedPost(ZBTheme::facebook, QStringLiteral("Second"));
        stage.storedPost(ZBTheme::pinterest, QStringLiteral("Third"));
        // Editing the oldest post last tells the two possible orders apart: sorted by last change,
        // it would move behind "Third".
        first->setName(QStringLiteral("First, edited"));
        first->saveContext();
        stage.showList();
        QCOMPARE(stage.rowTitles(), (QStringList { "First, edited", "Second", "Third" }));
        auto* cell = qobject_cast<ZBCellFake*>(stage.list()->tableView->cellForRow(IndexPath::forRow(1, 0)));
        QVERIFY(cell);
        QCOMPARE(cell->labelTitle->text(), QStringLiteral("Second"));
        QCOMPARE(cell->labelService->text(), ZBTheme(ZBTheme::facebook).displayName());
        // storedPost() sets only a look and a title, so this label falls back to its text for a
        // missing name.
        QCOMPARE(cell->labelMesseges->text(), localized("t_no_name"));
    }

    void aChosenPostCardTurnsTheAccentColour()
    {
        Stage stage;
        stage.storedPost(ZBTheme::facebook, QStringLiteral("Only"));
        stage.showList();
        auto* cell = qobject_cast<ZBCellFake*>(stage.list()->tableView->cellForRow(IndexPath::forRow(0, 0)));
        QVERIFY(cell);
        cell->setSelected(true, true);
        stage.settle();
        QCOMPARE(cell->viewContainer->backgroundColour(), ZBColours::accent());
        cell->setSelected(false, true);
        stage.settle();
        // Deselecting must bring white back, not merely stop at some lighter shade.
        QCOMPARE(cell->viewContainer->backgroundColour(), QColor(Qt::white));
    }

    void cancellingTheChooserCreatesNothing()
    {
        Stage stage;
        stage.list()->onButtonNew();
        stage.settle();
        auto* chooser = qobject_cast<ZBThemesCVC*>(stage.top());
        QVERIFY(chooser);
        // One item for each look.
        QCOMPARE(chooser->collectionView->numberOfItems(0), 8);
        chooser->onButtonCancel();
        stage.settle();
        QCOMPARE(stage.phone.window.topViewController(), stage.tabs);
        // The store is asked, not the list, so a post inserted early and then forgotten would be
        // noticed.
        QVERIFY(Fake::fetchAll(stage.context()).isEmpty());
    }

    void aNewPostDeletedInTheEditorLeavesTheListAsItWas()
    {
        Stage stage;
        stage.storedPost(ZBTheme::facebook, QStringLiteral("Kept"));
        stage.list()->onButtonNew();
        stage.settle();
        stage.chooseTheme(ZBTheme::instagram);
        auto* editor = qobject_cast<ZBPostVC*>(stage.top());
        QVERIFY(editor);
        // The post is inserted when its look is chosen, before anything is saved in the editor:
        // "Kept" and the new one make 2. Deleting therefore has to remove a stored record.
        QCOMPARE(Fake::fetchAll(stage.context()).size(), 2);
        editor->onButtonDelete();
        stage.settle();
        auto* alert = qobject_cast<AlertController*>(stage.phone.window.topViewController());
        QVERIFY(alert);
        // The button is named by its localized title, and the result is checked so that a missing
        // button fails here and not further down.
        QVERIFY(alert->triggerAction(localized("b_delete")));
        stage.settle();
        QCOMPARE(stage.phone.window.topViewController(), stage.tabs);
        stage.showList();
        QCOMPARE(stage.rowTitles(), QStringList { "Kept" });
    }

    void doneOpensTheNewPostInItsLooksScreen_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("screen");
        QTest::newRow("facebook") << int(ZBTheme::facebook) << "ZBFakeFacebookVC";
        // Compared with the class name the meta-object reports, so the spelling must be exactly
        // that of the class.
        QTest::newRow("linkedin") << int(ZBTheme::linkedin) << "ZBFakeLinedInVC";
    }

    void doneOpensTheNewPostInItsLooksScreen()
    {
        QFETCH(int, theme);
        QFETCH(QString, screen);
        Stage stage;
        stage.list()->onButtonNew();
        stage.settle();
        // fromRawValue() gives an optional; it is dereferenced unchecked because the rows hold
        // only real looks.
        stage.chooseTheme(*ZBTheme::fromRawValue(theme));
        auto* editor = qobject_cast<ZBPostVC*>(stage.top());
        QVERIFY(editor);
        editor->onButtonSave();
        stage.settle();
        // The cast to the common base accepts the screen of whichever look was opened; the class
        // name then tells which one it is.
        auto* fake = qobject_cast<ZBFakeVC*>(stage.phone.window.topViewController());
        QVERIFY(fake);
        QCOMPARE(QString::fromLatin1(fake->metaObject()->className()), screen);
        QVERIFY(fake->fake);
        QCOMPARE(int(fake->fake->themeId()), theme);
        // Saving must update the post made by the chooser, not add a second one.
        QCOMPARE(Fake::fetchAll(stage.context()).size(), 1);
    }

    void aNewPostStartsInItsLooksUsualAppearance_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("appearance");
        QTest::newRow("facebook") << int(ZBTheme::facebook) << int(ZBAppearance::light);
        QTest::newRow("twitter") << int(ZBTheme::twitter) << int(ZBAppearance::light);
        QTest::newRow("tikTok") << int(ZBTheme::tikTok) << int(ZBAppearance::dark);
        QTest::newRow("tikTokAlt") << int(ZBTheme::tikTokAlt) << int(ZBAppearance::dark);
        QTest::newRow("pinterest") << int(ZBTheme::pinterest) << int(ZBAppearance::dark);
    }

    // Stored with the post, so that a later change of a look's usual appearance does
    // not change the posts already made.
    void aNewPostStartsInItsLooksUsualAppearance()
    {
        QFETCH(int, theme);
        QFETCH(int, appearance);
        Stage stage;
        stage.list()->onButtonNew();
        stage.settle();
        stage.chooseTheme(*ZBTheme::fromRawValue(theme));
        // Nothing is saved in the editor here: the appearance has to be in the store from the
        // moment the look is chosen.
        QVERIFY(qobject_cast<ZBPostVC*>(stage.top()));
        const FakePtr post = Fake::fetchAll(stage.context()).value(0);
        QVERIFY(post);
        QCOMPARE(int(post->appearance()), appearance);
    }

    void tenThousandPostsMakeOnlyAScreenfulOfCells()
    {
        Stage stage;
        for (int i = 0; i < 10000; ++i) {
            FakePtr fake = Fake::insert(stage.context());
            // Cycles through the eight looks, 0 to 7, so that every kind of card is in the list.
            fake->setThemeId(qint16(i % 8));
            fake->setName(QStringLiteral("Post %1").arg(i));
        }
        // One save for the whole batch, where storedPost() would save 10000 times.
        stage.context()->save();
        stage.showList();
        QCOMPARE(stage.list()->tableView->numberOfRows(0), 10000);
        const int cells = int(stage.list()->tableView->findChildren<ZBCellFake*>().size());
        // The lower bound proves that the list was drawn at all; the upper one that cells are made
        // for the rows in view and not for each post.
        QVERIFY2(cells > 0 && cells < 20, qPrintable(QString::number(cells)));
        QCOMPARE(stage.rowTitles().constLast(), QStringLiteral("Post 9999"));
    }

    void settingsOfAFreshInstallMarkThreeEditions()
    {
        Stage stage;
        auto* settings = stage.tab<ZBSettingsTVC>(ZBTabBarController::settingsTab);
        QVERIFY(settings);
        // The test never switches to this tab, so its appearance is driven by hand.
        settings->beginAppearanceTransition(true, false);
        settings->endAppearanceTransition();
        stage.settle();
        TableView* table = settings->tableView;
        QCOMPARE(table->numberOfSections(), 4);
        QCOMPARE(table->numberOfRows(ZBSettingsTVC::moreSection), 4);
        int marked = 0;
        for (int row = 0; row < 4; ++row) {
            auto* cell = static_cast<ZBCellBasic*>(settings->cellForRowAt(table, IndexPath::forRow(row, ZBSettingsTVC::moreSection)));
            // The comparison adds 1 for a row with the red mark and 0 for one without. The total
            // must agree with the badge on the tab.
            marked += cell->labelSubtitle->text() == QStringLiteral("\U0001F534");
            const bool retired = row == 3;
            QCOMPARE(cell->contentView()->alpha(), retired ? 0.5 : 1.0);
            QCOMPARE(cell->isUserInteractionEnabled(), !retired);
        }
        QCOMPARE(marked, 3);
        QCOMPARE(settings->navigationController()->tabBarItem().badgeValue, QStringLiteral("3"));
        auto* version = static_cast<ZBCellBasic*>(settings->cellForRowAt(table, IndexPath::forRow(2, ZBSettingsTVC::infoSection)));
        QCOMPARE(version->labelTitle->text(), localized("t_version"));
        // The numbers depend on the build, so only the closing bracket of the "1.4 (27)" form is
        // checked.
        QVERIFY(version->labelSubtitle->text().endsWith(QLatin1Char(')')));
    }

    void choosingAnEditionOpensItsPageAndMarksItSeen()
    {
        Stage stage;
        QList<QUrl> opened;
        // Stands in for the system's browser: it records the address and reports success, so no
        // page really opens.
        UrlOpener::setHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        auto* settings = stage.tab<ZBSettingsTVC>(ZBTabBarController::settingsTab);
        // Called for its effect only: the view is loaded before its table is used.
        settings->view();
        const IndexPath first = IndexPath::forRow(0, ZBSettingsTVC::moreSection);
        settings->didSelectRowAt(settings->tableView, first);
        stage.settle();
        QCOMPARE(opened, QList<QUrl> { ZBPromoter::storeAppPage(ZBPromoter::zimble1) });
        QVERIFY(ZBPromoter::isVisited(ZBPromoter::zimble1));
        // One of the three marked editions has been seen, so the badge goes from 3 to 2.
        QCOMPARE(settings->navigationController()->tabBarItem().badgeValue, QStringLiteral("2"));
        auto* cell = static_cast<ZBCellBasic*>(settings->cellForRowAt(settings->tableView, first));
        QVERIFY(cell->labelSubtitle->text().isEmpty());

        // Again: the page opens, nothing else changes.
        settings->didSelectRowAt(settings->tableView, first);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(settings->navigationController()->tabBarItem().badgeValue, QStringLiteral("2"));

        // The retired edition does nothing at all.
        settings->didSelectRowAt(settings->tableView, IndexPath::forRow(3, ZBSettingsTVC::moreSection));
        QCOMPARE(opened.size(), 2);
    }

    void settingsRowsOpenTheirPages()
    {
        Stage stage;
        QList<QUrl> opened;
        UrlOpener::setHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        auto* settings = stage.tab<ZBSettingsTVC>(ZBTabBarController::settingsTab);
        settings->view();
        settings->didSelectRowAt(settings->tableView, IndexPath::forRow(0, ZBSettingsTVC::infoSection));
        settings->didSelectRowAt(settings->tableView, IndexPath::forRow(2, ZBSettingsTVC::infoSection));
        // Two rows were chosen but one page opened: the version row, row 2, leads nowhere.
        QCOMPARE(opened, QList<QUrl> { ZBPromoter::storeAppPage(ZBPromoter::zimble5) });
        settings->didSelectRowAt(settings->tableView, IndexPath::forRow(1, ZBSettingsTVC::legalSection));
        stage.settle();
        auto* disclaimer = qobject_cast<ZBDisclaimerVC*>(settings->navigationController()->topViewController());
        QVERIFY(disclaimer);
        QCOMPARE(disclaimer->title(), localized("t_disclaimer"));
        // A length well beyond any title or key shows that the real text was found.
        QVERIFY(disclaimer->textView->text().size() > 200);
    }

    void theVersionReadsShortVersionThenBuild()
    {
        QCOMPARE(ZBSettingsTVC::versionText(QStringLiteral("1.4"), QStringLiteral("27")), QStringLiteral("1.4 (27)"));
    }
};

// Starts an application with a user interface, which the screens need. The generated moc file is
// included below because the test class is declared in a source file and not in a header.
QTEST_MAIN(AppFlowTest)
#include "tst_appflow.moc"
