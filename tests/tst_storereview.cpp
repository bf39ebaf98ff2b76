/*
 * Tests the store review prompt through a simulated phone window: how often it may appear, what it
 * remembers and when it shows an icon. Each test builds a Stage, which feeds StoreReview a
 * settable clock, asks for a review and gets back the presented prompt or null. StoreReview's
 * clock and icon name are static settings, so Stage puts them back when it goes out of scope.
 */
#include "PhoneStage.h"
#include "Platform/Services/UserDefaults.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/ReviewPromptController.h"
#include "Platform/UI/Sheets/StoreReview.h"
#include "TestEnvironment.h"

#include <QtTest>

using namespace platform;

namespace {

// UTC keeps addDays free of daylight-saving shifts.
const QDateTime start(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);

// A phone window with a screen, and a clock the test turns.
struct Stage : PhoneStage
{
    Stage()
    {
        // The lambda reads now at each call, so assigning stage.now moves the clock at once. It
        // captures this, so the destructor must replace it before the Stage is gone.
        StoreReview::setClock([this] { return now; });
    }

    ~Stage()
    {
        StoreReview::setClock({});
        StoreReview::setAppIconName(QString());
    }

    ReviewPromptController* request()
    {
        StoreReview::requestReview();
        Animator::waitUntilIdle();
        // Null when nothing is presented or when the top controller is of another type.
        return qobject_cast<ReviewPromptController*>(screen->presentedViewController());
    }

    TestEnvironment environment;
    QDateTime now = start;
};

} // namespace

class StoreReviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every data row, so waitUntilIdle has no real animation time to sit
    // through.
    void init() { Animator::setTimeScale(0); }

    void promptShowsAtMostThreeTimesInAYear_data()
    {
        // Days are offsets from start, not gaps between requests.
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("fourth in a week") << QList<int> { 0, 1, 2, 3 } << QList<bool> { true, true, true, false };
        QTest::newRow("fourth on day 364") << QList<int> { 0, 10, 20, 364 } << QList<bool> { true, true, true, false };
        QTest::newRow("fourth on day 366") << QList<int> { 0, 10, 20, 366 } << QList<bool> { true, true, true, true };
        QTest::newRow("fifth the day after")
            << QList<int> { 0, 10, 20, 366, 367 } << QList<bool> { true, true, true, true, false };
    }

    void promptShowsAtMostThreeTimesInAYear()
    {
        QFETCH(QList<int>, days);
        QFETCH(QList<bool>, shown);
        Stage stage;
        QList<bool> seen;
        for (int day : days) {
            stage.now = start.addDays(day);
            ReviewPromptController* prompt = stage.request();
            seen << (prompt != nullptr);
            if (prompt) {
                // The prompt has to be closed before the next request, since a request made while
                // one is showing is ignored.
                QVERIFY(prompt->triggerAction(ReviewPromptController::notNowTitle()));
                Animator::waitUntilIdle();
                QVERIFY(!stage.screen->presentedViewController());
            }
        }
        QCOMPARE(seen, shown);
        // Holds for every row because old dates drop out: on day 366 the day 0 entry has expired,
        // leaving 10, 20 and 366, which then block day 367.
        QCOMPARE(StoreReview::promptDates().size(), 3);
    }

    void aRequestWhileThePromptShowsDoesNothing()
    {
        Stage stage;
        QVERIFY(stage.request());
        StoreReview::requestReview();
        Animator::waitUntilIdle();
        // The second request must neither record a date nor stack another prompt on the first.
        QCOMPARE(StoreReview::promptDates(), QList<QDateTime> { start });
        QVERIFY(!stage.screen->presentedViewController()->presentedViewController());
    }

    void theChosenRatingIsRemembered_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("submit");
        QTest::addColumn<int>("remembered");
        QTest::newRow("four stars, submitted") << 4 << true << 4;
        QTest::newRow("one star, submitted") << 1 << true << 1;
        // Declining discards the picked stars, so 0 means no rating was stored.
        QTest::newRow("three stars, not now") << 3 << false << 0;
    }

    void theChosenRatingIsRemembered()
    {
        QFETCH(int, stars);
        QFETCH(bool, submit);
        QFETCH(int, remembered);
        Stage stage;
        ReviewPromptController* prompt = stage.request();
        QVERIFY(prompt);
        // Submit is refused until a star has been chosen.
        QVERIFY(!prompt->triggerAction(ReviewPromptController::submitTitle()));
        QTest::mouseClick(prompt->starButton(stars), Qt::LeftButton);
        QCOMPARE(prompt->rating(), stars);
        QVERIFY(prompt->triggerAction(submit ? ReviewPromptController::submitTitle()
                                             : ReviewPromptController::notNowTitle()));
        Animator::waitUntilIdle();

        // Reading after the reset checks that the rating outlives it.
        UserDefaults::reset();
        QCOMPARE(StoreReview::lastRating(), remembered);
        QVERIFY(!stage.screen->presentedViewController());
    }

    void theIconShowsOnlyWhenTheCatalogueHasIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none set") << QString() << false;
        QTest::newRow("in the catalogue") << "ic_share_link" << true;
        QTest::newRow("unknown") << "ic_no_such_icon" << false;
    }

    void theIconShowsOnlyWhenTheCatalogueHasIt()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        Stage stage;
        StoreReview::setAppIconName(name);
        ReviewPromptController* prompt = stage.request();
        QVERIFY(prompt);
        // Without a usable icon the view is absent, not merely hidden.
        QCOMPARE(prompt->view()->findChild<ImageView*>("imageViewIcon") != nullptr, shown);
    }
};

QTEST_MAIN(StoreReviewTest)
#include "tst_storereview.moc"
