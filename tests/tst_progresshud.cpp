/*
 * Exercises a heads-up mark that covers the middle of a PhoneStage window, stays for a time worked
 * out from its text and then removes itself. The HUD is driven through static calls, so the tests
 * reach the single live one through current() and isShowing(). What it looks like is checked by
 * rendering the window to an image and probing pixels by lightness. A HUD that was shown is waited
 * out with Animator::waitUntilIdle() while its stage still exists, because the stage is a local of
 * each test.
 */
#include "PhoneStage.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/ProgressHUD.h"

#include <QApplication>
#include <QtTest>

using namespace platform;

namespace {

// A screen of one strong colour, to tell it apart from the HUD over it.
class ColouredScreen : public ViewController
{
protected:
    // Pure red has a lightness of about 127, so a pixel darker than 90 cannot belong to this
    // screen.
    void loadView(View* view) override { view->setBackgroundColour(Qt::red); }
};

} // namespace

class ProgressHUDTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test row, so the scale of 1 that one test sets cannot slow down the next,
    // even when that test stops early.
    void init() { Animator::setTimeScale(0); }

    void showsThenRemovesItself_data()
    {
        QTest::addColumn<ProgressHUD::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("success") << ProgressHUD::Kind::Success << QString();
        QTest::newRow("success with text") << ProgressHUD::Kind::Success << QStringLiteral("Saved");
        QTest::newRow("error") << ProgressHUD::Kind::Error << QStringLiteral("Not saved");
    }

    void showsThenRemovesItself()
    {
        QFETCH(ProgressHUD::Kind, kind);
        QFETCH(QString, text);
        PhoneStage stage;
        if (kind == ProgressHUD::Kind::Success)
            ProgressHUD::showSuccess(text);
        else
            ProgressHUD::showError(text);
        QVERIFY(ProgressHUD::isShowing());
        // A QPointer turns null when its object is deleted, so the last check below proves
        // deletion and not just hiding.
        QPointer<ProgressHUD> hud = ProgressHUD::current();
        QCOMPARE(hud->kind(), kind);
        QCOMPARE(hud->text(), text);

        // A dark square in the middle of a white screen, with a white mark in it.
        const QImage picture = stage.window.renderImage(1);
        // The first point lies 45 to the left and up, inside the square but clear of the mark. The
        // second lies 300 up, beyond the square, where the white screen must be untouched.
        QVERIFY(picture.pixelColor(stage.centre() + QPoint(-45, -45)).lightness() < 90);
        QVERIFY(picture.pixelColor(stage.centre() + QPoint(-50, -300)).lightness() > 240);

        Animator::waitUntilIdle();
        QVERIFY(!ProgressHUD::isShowing());
        // Retried because deletion may need another turn of the event loop after the animator is
        // idle.
        QTRY_VERIFY(!hud);
    }

    void staysLongEnoughToRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // A phone keeps its check mark about a second and a half; text adds its reading time.
        QTest::newRow("the mark alone") << QString() << 1.5 << 1.5;
        QTest::newRow("a word") << QStringLiteral("Saved") << 1.5 << 1.5;
        // Only a range is asked for here: the reading time must lengthen the stay by at least one
        // second, without passing the five-second cap.
        QTest::newRow("a sentence") << QStringLiteral("The picture could not be saved to the album.") << 2.5 << 5.0;
        // 2000 characters must give exactly 5.0, which pins the upper limit however long the text
        // is.
        QTest::newRow("a page") << QString(2000, QLatin1Char('x')) << 5.0 << 5.0;
    }

    void staysLongEnoughToRead()
    {
        QFETCH(QString, text);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const double stay = ProgressHUD::stayDuration(text);
        // Where both bounds are equal this demands an exact result, which works because 1.5 and
        // 5.0 have exact binary values.
        QVERIFY2(stay >= shortest && stay <= longest, qPrintable(QString::number(stay)));
    }

    void theCheckMarkIsDrawnInWhite()
    {
        PhoneStage stage;
        ProgressHUD::showSuccess();
        const QImage picture = stage.window.renderImage(3);
        // A point on the long stroke of the check mark, and the empty corner of its box.
        const QPoint onStroke = stage.centre() + QPoint(6, 0);
        const QPoint besideIt = stage.centre() + QPoint(-14, -14);
        // The picture has three pixels to a point, so both the centre and the offset are scaled:
        // (6, 0) from the centre becomes (18, 0) in the image.
        QVERIFY(picture.pixelColor(onStroke * 3).lightness() > 200);
        QVERIFY(picture.pixelColor(besideIt * 3).lightness() < 90);
        ProgressHUD::dismiss();
        Animator::waitUntilIdle();
        QVERIFY(!ProgressHUD::isShowing());
    }

    void showingAgainKeepsOneHUDAndRestartsItsStay()
    {
        Animator::setTimeScale(1);
        PhoneStage stage;
        ProgressHUD::showSuccess();
        QPointer<ProgressHUD> first = ProgressHUD::current();
        ProgressHUD::showError(QStringLiteral("Again"));
        // The second call must reuse the same object and change its kind from Success to Error;
        // the child count then rules out a second HUD left under the window.
        QCOMPARE(ProgressHUD::current(), first.data());
        QCOMPARE(first->kind(), ProgressHUD::Kind::Error);
        QCOMPARE(stage.window.findChildren<ProgressHUD*>().size(), 1);
        Animator::setTimeScale(0);
        ProgressHUD::dismiss();
        Animator::waitUntilIdle();
        QVERIFY(!ProgressHUD::isShowing());
    }

    void staysAboveScreensPresentedLaterAndBelowTheStatusBar()
    {
        PhoneStage stage;
        ProgressHUD::showSuccess();
        stage.screen->present(new ColouredScreen, false);
        activateLayouts(&stage.window);

        const QList<QWidget*> stack = stage.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Direct children are listed from bottom to top. With n children the home indicator is at
        // n - 1, the status bar at n - 2 and the HUD at n - 3, just above the presented screen.
        const qsizetype hud = stack.indexOf(ProgressHUD::current());
        QCOMPARE(stack.indexOf(stage.window.statusBar()), stack.size() - 2);
        QCOMPARE(stack.indexOf(stage.window.homeIndicator()), stack.size() - 1);
        QCOMPARE(hud, stack.size() - 3);
        const QImage picture = stage.window.renderImage(1);
        QVERIFY(picture.pixelColor(stage.centre() + QPoint(-45, -45)).lightness() < 90);
        Animator::waitUntilIdle();
        QVERIFY(!ProgressHUD::isShowing());
    }

    void withoutAWindowNothingShows()
    {
        // No PhoneStage is made here, so there is no window to attach to and the call must leave
        // nothing behind.
        ProgressHUD::showSuccess();
        QVERIFY(!ProgressHUD::isShowing());
    }
};

QTEST_MAIN(ProgressHUDTest)
#include "tst_progresshud.moc"
