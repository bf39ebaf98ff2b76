/*
 * Drives the settings page as a user would, from opening its address to tapping rows and the done
 * button, and checks the photo access that results. Stage opens the page and turns taps into mouse
 * clicks on a phone window, while accessories() reads back the row marks. Animations must be idle
 * and layouts activated before positions or the top controller are read, so the helpers wait
 * before they return. The last test replaces the URL handler and shows that the page then stays
 * closed.
 */
#include "PhoneStage.h"
#include "Platform/Services/PhotoLibrary.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/SettingsPage.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QtTest>

using namespace platform;
using Status = PhotoLibrary::AuthorizationStatus;
using Access = PhotoLibrary::Access;

namespace {

struct Stage : PhoneStage
{
    // Returns null when nothing is presented or when the presented controller is of another type,
    // so callers verify the result before using it.
    SettingsPage* openPage()
    {
        openUrl(QUrl(openSettingsUrlString));
        Animator::waitUntilIdle();
        // Layouts are activated once the page has settled, so that widgets have their final
        // geometry when tap() computes a centre point.
        activateLayouts(&window);
        return qobject_cast<SettingsPage*>(screen->presentedViewController());
    }

    // Presses and releases where a finger would, on the widget that is there.
    void tap(QWidget* widget)
    {
        QVERIFY(widget && widget->isVisible());
        const QPoint inWindow = widget->mapTo(&window, widget->rect().center());
        // The click goes to whatever child lies at that point, which may be a label inside the
        // widget or something covering it. A covered button therefore fails its test instead of
        // being clicked behind the cover.
        QWidget* target = window.childAt(inWindow);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, inWindow));
        Animator::waitUntilIdle();
    }
};

// Lists the marks of section 0 in row order, so that one comparison covers the chosen row and the
// others.
QList<TableViewCell::AccessoryType> accessories(TableView* table)
{
    QList<TableViewCell::AccessoryType> found;
    for (int row = 0; row < table->numberOfRows(0); ++row)
        found << table->cellForRow({ 0, row })->accessoryType();
    return found;
}

} // namespace

class SettingsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Zimble 5"));
        // Set once for the whole run; the tests still call waitUntilIdle() before looking at
        // results.
        Animator::setTimeScale(0);
    }

    void theSettingsAddressOpensThePage()
    {
        // Declared before the stage so that it is destroyed after it, and the window never
        // outlives its environment.
        TestEnvironment environment;
        Stage stage;
        SettingsPage* page = stage.openPage();
        QVERIFY(page);
        QVERIFY(page->view()->isVisible());
        QCOMPARE(page->view()->findChild<Label*>("labelTitle")->text(), QStringLiteral("Zimble 5"));
        // Asked again, the page already on top is the answer.
        QVERIFY(openUrl(QUrl(openSettingsUrlString)));
        Animator::waitUntilIdle();
        // Comparing pointers shows that the second request kept the same page and did not stack
        // another on top.
        QCOMPARE(stage.window.topViewController(), page);

        stage.tap(page->view()->findChild<Button*>("buttonDone"));
        QVERIFY(!stage.screen->presentedViewController());
        QCOMPARE(stage.window.topViewController(), stage.screen);
    }

    void choosingARowSetsTheAccess_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Access>("access");
        QTest::addColumn<Status>("adding");
        QTest::addColumn<Status>("reading");
        QTest::newRow("none") << 0 << Access::None << Status::Denied << Status::Denied;
        // The row that tells the two levels apart: adding is authorized while reading stays
        // denied.
        QTest::newRow("add photos only") << 1 << Access::AddPhotosOnly << Status::Authorized << Status::Denied;
        QTest::newRow("full access") << 2 << Access::FullAccess << Status::Authorized << Status::Authorized;
    }

    void choosingARowSetsTheAccess()
    {
        QFETCH(int, row);
        QFETCH(Access, access);
        QFETCH(Status, adding);
        QFETCH(Status, reading);
        TestEnvironment environment;
        Stage stage;
        SettingsPage* page = stage.openPage();
        QVERIFY(page);
        auto* table = page->view()->findChild<TableView*>("tableView");
        QCOMPARE(table->numberOfRows(0), 3);
        using Accessory = TableViewCell::AccessoryType;
        // Before any choice no row is marked, not even the one for no access, so an undecided user
        // differs from one who refused.
        QCOMPARE(accessories(table), QList<Accessory>(3, Accessory::None));

        stage.tap(table->cellForRow({ 0, row }));
        QCOMPARE(PhotoLibrary::access(), access);
        QCOMPARE(PhotoLibrary::authorizationStatus(PhotoLibrary::AccessLevel::AddOnly), adding);
        QCOMPARE(PhotoLibrary::authorizationStatus(PhotoLibrary::AccessLevel::ReadWrite), reading);
        QList<Accessory> checked(3, Accessory::None);
        // For row 1 the expected list is None, Checkmark, None, which also fails if a second row
        // is marked.
        checked[row] = Accessory::Checkmark;
        QCOMPARE(accessories(table), checked);
    }

    void aUserWhoRefusedCanGrantAccessLater()
    {
        TestEnvironment environment;
        // Set before the page opens, so that the refusal already shows as a mark on row 0.
        PhotoLibrary::setAccess(Access::None);
        Stage stage;
        SettingsPage* page = stage.openPage();
        QVERIFY(page);
        auto* table = page->view()->findChild<TableView*>("tableView");
        QCOMPARE(table->cellForRow({ 0, 0 })->accessoryType(), TableViewCell::AccessoryType::Checkmark);
        stage.tap(table->cellForRow({ 0, 1 }));
        stage.tap(page->view()->findChild<Button*>("buttonDone"));
        QCOMPARE(PhotoLibrary::authorizationStatus(PhotoLibrary::AccessLevel::AddOnly), Status::Authorized);
        QCOMPARE(stage.window.topViewController(), stage.screen);
    }

    void addressesGoThroughTheInstalledHandler()
    {
        TestEnvironment environment;
        Stage stage;
        QList<QUrl> opened;
        // The handler records each address and returns true, which openUrl() passes on as success.
        // The previous handler is kept to be put back, since this one refers to a local list.
        const UrlOpener::Handler previous = UrlOpener::setHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        const QList<QUrl> addresses { QUrl("https://example.org/privacy"), QUrl(openSettingsUrlString) };
        for (const QUrl& url : addresses)
            QVERIFY(openUrl(url));
        UrlOpener::setHandler(previous);
        Animator::waitUntilIdle();
        QCOMPARE(opened, addresses);
        // The settings address was in the list too, yet the handler took it, so no page is
        // presented even after waiting.
        QVERIFY(!stage.screen->presentedViewController());
    }
};

QTEST_MAIN(SettingsPageTest)
#include "tst_settingspage.moc"
