/*
 * Checks how alerts and action sheets are shown, answered and dismissed over a screen in a phone
 * window. Every test builds its own stage, presents one alert through it, and then acts by mouse
 * click or by action title, or inspects the rendered window. Handlers add their title to a list on
 * the stage, so comparing that list shows which ran, in what order and how often. Dismissal is
 * checked only after the animator is idle.
 */
#include "PhoneStage.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/ViewController.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/AlertController.h"

#include <QtTest>

using namespace platform;

namespace {

// A screen shown in a phone window, with a record of the handlers that ran.
struct Stage : PhoneStage
{
    // Waits for the presentation to finish, so callers can tap at once. The handlers capture this,
    // so the stage must outlive the alert's use.
    AlertController* present(AlertController::Style style, bool withCancel)
    {
        auto* alert = new AlertController("Delete post", "This cannot be undone.", style);
        alert->addAction(AlertAction("Delete", AlertAction::Style::Destructive, [this] { ran << "Delete"; }));
        if (withCancel)
            alert->addAction(AlertAction("Cancel", AlertAction::Style::Cancel, [this] { ran << "Cancel"; }));
        screen->present(alert, true);
        Animator::waitUntilIdle();
        return alert;
    }

    // QPoint(0, 0) is null too, so asking for the top left corner taps the centre instead.
    void tap(QWidget* widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    QStringList ran;
};

} // namespace

class AlertsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so the time scale never
    // depends on an earlier test.
    void init() { Animator::setTimeScale(0); }

    void choosingAnActionDismissesThenRunsItsHandlerOnce_data()
    {
        QTest::addColumn<AlertController::Style>("style");
        QTest::addColumn<QString>("action");
        QTest::newRow("alert, destructive") << AlertController::Style::Alert << "Delete";
        QTest::newRow("alert, cancel") << AlertController::Style::Alert << "Cancel";
        QTest::newRow("sheet, destructive") << AlertController::Style::ActionSheet << "Delete";
        QTest::newRow("sheet, cancel") << AlertController::Style::ActionSheet << "Cancel";
    }

    void choosingAnActionDismissesThenRunsItsHandlerOnce()
    {
        QFETCH(AlertController::Style, style);
        QFETCH(QString, action);
        Stage stage;
        // A QPointer turns null when its object is deleted, which lets the last check see that the
        // alert is gone.
        QPointer<AlertController> alert = stage.present(style, true);
        QCOMPARE(stage.screen->presentedViewController(), alert.data());
        QVERIFY(alert->view()->isVisible());

        Button* button = alert->actionButton(action);
        QVERIFY(button && button->isVisible());
        stage.tap(button);
        // The repeated tap and the trigger by title come before the wait for the dismissal, so
        // they prove that a chosen action cannot run again.
        stage.tap(button);
        QVERIFY(!alert->triggerAction(action));
        Animator::waitUntilIdle();

        QCOMPARE(stage.ran, QStringList { action });
        QVERIFY(!stage.screen->presentedViewController());
        // Retries while running the event loop, since the deletion may come later than the end of
        // the animation.
        QTRY_VERIFY(!alert);
    }

    void triggeringByTitleTakesTheTapPath()
    {
        Stage stage;
        AlertController* alert = stage.present(AlertController::Style::Alert, true);
        // An unknown title must return false and leave the alert up, or the next call would have
        // nothing to trigger.
        QVERIFY(!alert->triggerAction("No such action"));
        QVERIFY(alert->triggerAction("Delete"));
        Animator::waitUntilIdle();
        QCOMPARE(stage.ran, QStringList { "Delete" });
        QVERIFY(!stage.screen->presentedViewController());
    }

    void tappingBesideASheetCancelsIt_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<QStringList>("ran");
        QTest::newRow("with a cancel action") << true << QStringList { "Cancel" };
        QTest::newRow("without one") << false << QStringList {};
    }

    void tappingBesideASheetCancelsIt()
    {
        QFETCH(bool, withCancel);
        QFETCH(QStringList, ran);
        Stage stage;
        AlertController* alert = stage.present(AlertController::Style::ActionSheet, withCancel);
        const QPoint nearTheTop(stage.window.width() / 2, 120);
        QWidget* there = stage.window.childAt(nearTheTop);
        QVERIFY(there);
        // childAt() finds the widget that a real click would reach, and the point is mapped into
        // its coordinates so the tap lands on the same spot.
        stage.tap(there, there->mapFrom(&stage.window, nearTheTop));
        Animator::waitUntilIdle();

        QCOMPARE(stage.ran, ran);
        // Covers both rows: with a cancel action the sheet must be gone, without one it must still
        // be presented. The pointer is only compared, never followed, as the sheet may be deleted
        // by now.
        QCOMPARE(stage.screen->presentedViewController() == alert, !withCancel);
    }

    void alertShowsInsideTheWindowOverADimmedScreen()
    {
        Stage stage;
        stage.present(AlertController::Style::Alert, true);
        const QImage picture = stage.window.renderImage(1);
        // Sampled 10 pixels from the left edge at half height, beside the card, to measure the
        // dimmed screen.
        const QColor corner = picture.pixelColor(10, picture.height() / 2);
        const QColor card = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        QVERIFY(corner.lightness() < 235);
        QVERIFY(card.lightness() > corner.lightness());
    }
};

QTEST_MAIN(AlertsTest)
#include "tst_alerts.moc"
