/*
 * Opens the popups and the text screen on a staged window, works them with keys, clicks and wheel
 * turns, and checks what their completions receive. Parameters travel as a list of variants read
 * by position, with the completion last. The central rule is that a popup ends once: however often
 * its buttons are tapped on the way out, it reports at most one time, then leaves the screen and
 * is deleted. Tests that type must wait for the keyboard focus first, which is why the stage has
 * to be the active window.
 */
#include "PhoneStage.h"
#include "TestEnvironment.h"

#include "Controllers/App/ZBMainStoryboard.h"
#include "Controllers/Editors/MCDatePickerPopupVC.h"
#include "Controllers/Editors/MCValuePickerPopupVC.h"
#include "Controllers/Editors/ZBPopupCountInputVC.h"
#include "Controllers/Editors/ZBTextViewVC.h"
#include "Platform/Services/Haptics.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Screens/Window.h"
#include "Themes/ZBColours.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace platform;

namespace {

// The three ways out of a popup. What they report differs by popup: a count popup gives back its
// opening value on Close and Overlay, a date popup gives no date, and a value popup stays silent.
enum class Ending { Done, Close, Overlay };

void tapOverlay(MBPopupVC* popup)
{
    // A point near the corner, because the default is the centre of the widget, which is where the
    // card lies.
    QTest::mouseClick(popup->viewOverlay, Qt::LeftButton, {}, QPoint(5, 5));
}

// Clicks without waiting afterwards, so that a test can call it again while the popup is still on
// its way out.
void end(MBPopupVC* popup, Ending ending)
{
    switch (ending) {
    case Ending::Done: QTest::mouseClick(popup->buttonDone, Qt::LeftButton); break;
    case Ending::Close: QTest::mouseClick(popup->buttonClose, Qt::LeftButton); break;
    case Ending::Overlay: tapOverlay(popup); break;
    }
}

// Where the window shows pixels of `colour` (the box around them), as a person sees it.
QRect drawnArea(const QImage& frame, const QColor& colour)
{
    // Starts as an empty rectangle and grows by each matching pixel. Only the exact colour counts,
    // so smoothed edges are left out, and a colour that is not shown gives an empty result.
    QRect area;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixelColor(x, y) == colour)
                area |= QRect(x, y, 1, 1);
    return area;
}

// A click on whatever the window has at `point`, as the mouse gives it.
void clickWindowAt(QWidget* window, const QPoint& point)
{
    // Asks the window which widget is there instead of naming one. If the button is drawn in one
    // place but takes clicks in another, the click lands elsewhere and the test sees it.
    QWidget* target = window->childAt(point);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

// Turns one wheel of a picker a row forwards (down the list), as the mouse wheel does.
void turnWheel(PickerView* picker, int component, int rows)
{
    // The wheel under the pointer is the one that turns, so the event is aimed at the middle of
    // that component. One notch of a mouse wheel is 120, and a negative value goes down the list:
    // 1 row sends -120, and -3 rows send 360.
    const QPoint at = picker->componentRect(component).center();
    QWheelEvent wheel(at, picker->mapToGlobal(at), QPoint(), QPoint(0, -120 * rows), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(picker, &wheel);
    Animator::waitUntilIdle();
}

} // namespace

// Lets Ending travel through the data tables, where addColumn and QFETCH store it in a QVariant.
Q_DECLARE_METATYPE(Ending)

class PopupsTest : public QObject
{
    Q_OBJECT

    TestEnvironment* m_env = nullptr;
    PhoneStage* m_stage = nullptr;
    Window* m_window = nullptr;
    // The controller that popups are presented on, which isGone asks. A test that gives the window
    // another root has to set this as well.
    ViewController* m_root = nullptr;

    template <typename Popup>
    QPointer<Popup> open(const std::optional<QVariantList>& parameters)
    {
        // The guarded pointer returned here turns null when the popup is deleted, and isGone
        // relies on that. Passing nullopt opens a popup with no parameters at all.
        auto* popup = MBPopupVC::show<Popup>(parameters);
        Animator::waitUntilIdle();
        return popup;
    }

    template <typename Popup>
    bool isGone(const QPointer<Popup>& popup)
    {
        Animator::waitUntilIdle();
        // Objects given to deleteLater go only when their deferred delete event is delivered,
        // which waiting for the animations need not do. Without this line a popup that closed
        // properly could still look alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_root->presentedViewController() == nullptr && !popup;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes the grouping of digits, so that 1234 is shown as 1,234 whatever the machine's own
        // language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Animator::setTimeScale(0);
    }

    void init()
    {
        m_env = new TestEnvironment;
        ZBMainStoryboard::main();
        m_stage = new PhoneStage(new ViewController, PhoneStage::Focus::Active);
        m_window = &m_stage->window;
        m_root = m_stage->screen;
        // In an inactive window no widget gets the focus, and the waits for hasFocus further down
        // would run out one by one. This fails early instead.
        QVERIFY(m_window->isActiveWindow());
        // The recorder is shared by the whole process. Clearing it makes a count of taps belong to
        // the present test.
        HapticsRecorder::clear();
    }

    void cleanup()
    {
        delete m_stage;
        delete m_env;
    }

    // `shown` holds the text expected after the action of the same index, so both lists need the
    // same length.
    void countFieldFollowsTyping_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint64>("reported");

        const QString nines18(18, QLatin1Char('9'));
        QTest::newRow("typing 1 to 5") << QStringList { "1", "2", "3", "4", "5" }
                                       << QStringList { "1", "12", "123", "1,234", "12,345" } << qint64(12345);
        QTest::newRow("deleting the last digit") << QStringList { "12345", "<bksp>" }
                                                 << QStringList { "12,345", "1,234" } << qint64(1234);
        QTest::newRow("pasting letters and digits") << QStringList { "paste:a1b2c3" } << QStringList { "123" }
                                                    << qint64(123);
        // Digits of another script count as digits and are shown as the ordinary ones.
        QTest::newRow("pasting Arabic-Indic digits") << QStringList { u"paste:\u0661\u0662\u0663\u0664\u0665"_qs }
                                                     << QStringList { "12,345" } << qint64(12345);
        QTest::newRow("pasting twenty nines") << QStringList { "paste:" + QString(20, QLatin1Char('9')) }
                                              << QStringList { "0" } << qint64(0);
        // Nineteen nines are more than a signed 64-bit number holds, so the count falls to 0. The
        // next 9 replaces that zero and gives 9.
        QTest::newRow("a nineteenth nine, then one more") << QStringList { nines18, "9", "9" }
                                                          << QStringList { "999,999,999,999,999,999", "0", "9" }
                                                          << qint64(9);
        QTest::newRow("the largest count") << QStringList { "paste:9223372036854775807" }
                                           << QStringList { "9,223,372,036,854,775,807" }
                                           << qint64(9223372036854775807);
        QTest::newRow("one past the largest") << QStringList { "paste:9223372036854775808" } << QStringList { "0" }
                                              << qint64(0);
    }

    void countFieldFollowsTyping()
    {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, shown);
        QFETCH(qint64, reported);

        QList<qint64> reports;
        QPointer popup = open<ZBPopupCountInputVC>(QVariantList {
            QStringLiteral("Likes"), qint64(0),
            QVariant::fromValue(ZBPopupCountInputVC::Completion([&](std::int64_t v) { reports.append(v); })) });
        QVERIFY(popup);
        QLineEdit* edit = popup->textField->lineEdit();
        // Focus arrives with later events, not with the call that opens the popup, so this has to
        // be retried.
        QTRY_VERIFY(edit->hasFocus());
        // Opened with 0, the field is blank once it is being edited, so that the first digit typed
        // stands alone and the placeholder can show.
        QCOMPARE(edit->text(), QString());
        QCOMPARE(edit->placeholderText(), QStringLiteral("Count"));

        for (int i = 0; i < actions.size(); ++i) {
            const QString& action = actions[i];
            if (action == QLatin1String("<bksp>")) {
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else if (action.startsWith(QLatin1String("paste:"))) {
                QGuiApplication::clipboard()->setText(action.mid(6));
                QTest::keySequence(edit, QKeySequence::Paste);
            } else {
                QTest::keyClicks(edit, action);
            }
            // Compared after each action and not just at the end, since the grouping has to be
            // right while the user types.
            QCOMPARE(edit->text(), shown[i]);
        }
        QCOMPARE(popup->amount, reported);

        end(popup, Ending::Done);
        QCOMPARE(reports, QList<qint64> { reported });
        QVERIFY(isGone(popup));
    }

    void countOpenedWithZeroShowsItUntilEditing()
    {
        // Calls show directly, without the wait in `open`, because the zero is visible only until
        // the field gets the focus. The checks up to the QTRY depend on no events having been
        // handled yet.
        auto* popup = MBPopupVC::show<ZBPopupCountInputVC>(QVariantList { QStringLiteral("Likes"), qint64(0), QVariant() });
        QVERIFY(popup);
        QCOMPARE(popup->textField->text(), QStringLiteral("0"));
        QCOMPARE(popup->labelTitle->text(), QStringLiteral("Likes"));
        QCOMPARE(popup->buttonDone->title(), QStringLiteral("DONE"));
        QTRY_VERIFY(popup->textField->lineEdit()->hasFocus());
        QCOMPARE(popup->textField->text(), QString());
        // With the field in use, the card sits 100 points higher than its own place.
        QCOMPARE(popup->viewContainer->transform(), LayerTransform::translation(0, -100));
    }

    void aLiftedCountPopupTakesClicksWhereItIsDrawn()
    {
        QList<qint64> reports;
        QPointer popup = open<ZBPopupCountInputVC>(QVariantList {
            QStringLiteral("Likes"), qint64(3),
            QVariant::fromValue(ZBPopupCountInputVC::Completion([&](std::int64_t v) { reports.append(v); })) });
        QVERIFY(popup);
        QTRY_VERIFY(popup->textField->lineEdit()->hasFocus());
        // The focus sets off the rise of the card, so the wait comes after it. Measured earlier,
        // the button could still be moving.
        Animator::waitUntilIdle();
        // Selected first, so that 42 replaces the 3 and does not follow it.
        popup->textField->lineEdit()->selectAll();
        QTest::keyClicks(popup->textField->lineEdit(), QStringLiteral("42"));

        // The card has risen for the keyboard; DONE is the one accent-coloured thing on it.
        const QRect done = drawnArea(m_window->renderImage(1), ZBColours::accent());
        // Rendered at scale 1, one pixel of the image is one point of the window, so the box can
        // be compared with the window's height and clicked as it is.
        QVERIFY(!done.isEmpty());
        // DONE in the upper half proves that the card really has risen. Otherwise the click would
        // show nothing about a moved card.
        QVERIFY(done.bottom() < m_window->height() / 2);
        clickWindowAt(m_window, done.center());
        QCOMPARE(reports, QList<qint64> { 42 });
        QVERIFY(isGone(popup));
    }

    void returnConfirmsAndEscapeCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("reported");
        QTest::newRow("Return") << int(Qt::Key_Return) << qint64(42);
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << qint64(42);
        // Escape drops the 42 that was typed and reports the 3 the popup was opened with.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << qint64(3);
    }

    void returnConfirmsAndEscapeCloses()
    {
        QFETCH(int, key);
        QFETCH(qint64, reported);
        QList<qint64> reports;
        QPointer popup = open<ZBPopupCountInputVC>(QVariantList {
            QStringLiteral("Likes"), qint64(3),
            QVariant::fromValue(ZBPopupCountInputVC::Completion([&](std::int64_t v) { reports.append(v); })) });
        QVERIFY(popup);
        QLineEdit* edit = popup->textField->lineEdit();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("42"));
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(reports, QList<qint64> { reported });
        QVERIFY(isGone(popup));
    }

    void aPopupWithoutAFieldTakesTheKeysFromTheScreenUnderIt()
    {
        QList<std::optional<QDateTime>> reports;
        const QDateTime start(QDate(2024, 3, 15), QTime(15, 45));
        QPointer popup = open<MCDatePickerPopupVC>(QVariantList {
            start, QVariant::fromValue(DatePicker::Mode::DateAndTime),
            QVariant::fromValue(MCDatePickerPopupVC::Completion([&](std::optional<QDateTime> d) { reports.append(d); })) });
        QVERIFY(popup);
        // True when the focus is on the popup's view or on something inside it, whichever of them
        // the popup chose.
        const auto focusInPopup = [&] {
            QWidget* focus = QApplication::focusWidget();
            return focus && (focus == popup->view() || popup->view()->isAncestorOf(focus));
        };
        QTRY_VERIFY(focusInPopup());
        // The key goes to whatever holds the focus, as a real one would, and not straight to the
        // popup. Its handler has to be reached from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0], std::optional<QDateTime>(start));
    }

    void everyEndingReportsOnce_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<qint64>("reported");
        // The count was 42 and the user typed a 7 after it.
        QTest::newRow("done") << Ending::Done << qint64(427);
        QTest::newRow("close") << Ending::Close << qint64(42);
        QTest::newRow("overlay") << Ending::Overlay << qint64(42);
    }

    void everyEndingReportsOnce()
    {
        QFETCH(Ending, ending);
        QFETCH(qint64, reported);

        QList<qint64> reports;
        // Below any real alpha, so a completion that never ran cannot pass for one that ran with
        // the card fully visible.
        double alphaWhenReported = -1;
        // Declared apart from its assignment because the completion refers to it. By the time the
        // completion runs, the pointer has been set.
        QPointer<ZBPopupCountInputVC> popup;
        popup = open<ZBPopupCountInputVC>(QVariantList {
            QStringLiteral("Shares"), qint64(42), QVariant::fromValue(ZBPopupCountInputVC::Completion([&](std::int64_t v) {
                reports.append(v);
                alphaWhenReported = popup->viewContainer->alpha();
            })) });
        QTRY_VERIFY(popup->textField->lineEdit()->hasFocus());
        QCOMPARE(popup->viewContainer->alpha(), 1.0);
        QTest::keyClicks(popup->textField->lineEdit(), QStringLiteral("7"));

        // A second tap while the card leaves counts for nothing.
        end(popup, ending);
        end(popup, ending);
        // If a closing popup still listened, this Done would add a second report of 427 to the 42
        // from close or overlay.
        end(popup, Ending::Done);
        QCOMPARE(reports, QList<qint64> { reported });
        QCOMPARE(alphaWhenReported, 1.0); // reported before the exit animation
        QVERIFY(isGone(popup));
        // Done taps twice (the button, then the count), close once, the overlay not at all.
        const QHash<Ending, int> taps { { Ending::Done, 2 }, { Ending::Close, 1 }, { Ending::Overlay, 0 } };
        // The repeated taps must not be felt either: the counts are those of a single ending.
        QCOMPARE(HapticsRecorder::played().count(QStringLiteral("impact.light")), taps.value(ending));
    }

    void mistypedPositionsCountAsAbsent()
    {
        bool called = false;
        // Each position holds a value of the wrong type: a number for the title, an int for the
        // 64-bit count, and a function of another signature. None may be converted, so the count
        // stays 0 and does not become 5.
        QPointer popup = open<ZBPopupCountInputVC>(QVariantList {
            42, int(5), QVariant::fromValue(std::function<void(int)>([&](int) { called = true; })) });
        QVERIFY(popup);
        QCOMPARE(popup->titleText, std::nullopt);
        QCOMPARE(popup->initialValue, 0);
        QVERIFY(!popup->completionBlock);
        // Without a completion Done still has to close the popup.
        end(popup, Ending::Done);
        QVERIFY(isGone(popup));
        QVERIFY(!called);
    }

    void datePopupReports_data()
    {
        QTest::addColumn<DatePicker::Mode>("mode");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<int>("wheelRows"); // rows the user turns the first wheel
        QTest::addColumn<QDateTime>("reported"); // invalid: no date

        // The 33 seconds show which rows pass the start through untouched and which build a new
        // time.
        const QDateTime start(QDate(2024, 3, 15), QTime(8, 17, 33));
        QTest::newRow("date: noon of the day") << DatePicker::Mode::Date << Ending::Done << 0
                                               << QDateTime(QDate(2024, 3, 15), QTime(12, 0));
        // The first wheel is the month in date mode, the day in date and time mode and the hour in
        // time mode, so a single row means something different in each.
        QTest::newRow("date: a month on, at noon") << DatePicker::Mode::Date << Ending::Done << 1
                                                   << QDateTime(QDate(2024, 4, 15), QTime(12, 0));
        QTest::newRow("date and time: unchanged") << DatePicker::Mode::DateAndTime << Ending::Done << 0 << start;
        // As soon as a wheel is turned the seconds fall away: 8:17:33 becomes 8:17 on the next
        // day, while the untouched row above keeps them.
        QTest::newRow("date and time: a day on, whole minutes")
            << DatePicker::Mode::DateAndTime << Ending::Done << 1 << QDateTime(QDate(2024, 3, 16), QTime(8, 17));
        QTest::newRow("time: an hour on") << DatePicker::Mode::Time << Ending::Done << 1
                                          << QDateTime(QDate(2024, 3, 15), QTime(9, 17));
        // Months and hours turn round without an end, keeping the year and the day.
        QTest::newRow("date: back round past January") << DatePicker::Mode::Date << Ending::Done << -3
                                                       << QDateTime(QDate(2024, 12, 15), QTime(12, 0));
        // Nine hours back from 8 is 23, but the date stays the 15th, because the hour wheel does
        // not carry into the day. In the same way three months back from March is December of the
        // same year.
        QTest::newRow("time: back round past midnight") << DatePicker::Mode::Time << Ending::Done << -9
                                                        << QDateTime(QDate(2024, 3, 15), QTime(23, 17));
        // The wheel is turned here too, so these rows show that a choice already made is dropped.
        QTest::newRow("close") << DatePicker::Mode::Date << Ending::Close << 1 << QDateTime();
        QTest::newRow("overlay") << DatePicker::Mode::DateAndTime << Ending::Overlay << 1 << QDateTime();
    }

    void datePopupReports()
    {
        QFETCH(DatePicker::Mode, mode);
        QFETCH(Ending, ending);
        QFETCH(int, wheelRows);
        QFETCH(QDateTime, reported);

        QList<std::optional<QDateTime>> reports;
        const QDateTime start(QDate(2024, 3, 15), QTime(8, 17, 33));
        QPointer popup = open<MCDatePickerPopupVC>(QVariantList {
            start, QVariant::fromValue(mode),
            QVariant::fromValue(MCDatePickerPopupVC::Completion([&](std::optional<QDateTime> d) { reports.append(d); })) });
        QVERIFY(popup);
        QCOMPARE(popup->labelTitle->text(), QStringLiteral("Pick a date"));
        QCOMPARE(popup->datePicker->datePickerMode(), mode);
        if (wheelRows)
            turnWheel(popup->datePicker->pickerView(), 0, wheelRows);
        end(popup, ending);
        end(popup, ending);
        // Close and overlay do report, with nullopt for the date. The next line maps that to an
        // invalid QDateTime, the value those rows expect.
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().value_or(QDateTime()), reported);
        QVERIFY(isGone(popup));
    }

    void datePopupWithoutParameters()
    {
        QPointer popup = open<MCDatePickerPopupVC>(std::nullopt);
        QVERIFY(popup);
        QCOMPARE(popup->mode, DatePicker::Mode::Date);
        // The popup took its own reading of the clock a moment earlier, so the two are only
        // compared to within a minute.
        QVERIFY(qAbs(popup->startDate.secsTo(QDateTime::currentDateTime())) < 60);
        end(popup, Ending::Done);
        QVERIFY(isGone(popup));
    }

    void valuePopupReportsOnlyOnDone_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("reports");
        QTest::newRow("done") << Ending::Done << true;
        QTest::newRow("close") << Ending::Close << false;
        QTest::newRow("overlay") << Ending::Overlay << false;
    }

    void valuePopupReportsOnlyOnDone()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, reports);

        QList<QList<int>> reported;
        const QList<QStringList> values { { "S", "M", "L" }, { "red", "green", "blue", "black" } };
        // The rows chosen at the start are counted from 0: 1 is M in the first list and 2 is blue
        // in the second.
        QPointer popup = open<MCValuePickerPopupVC>(QVariantList {
            QStringLiteral("Size"), QVariant::fromValue(values), QVariant::fromValue(QList<int> { 1, 2 }),
            QVariant::fromValue(MCValuePickerPopupVC::Completion([&](QList<int> rows) { reported.append(rows); })) });
        QVERIFY(popup);
        PickerView* picker = popup->pickerView;
        QCOMPARE(picker->numberOfComponents(), 2);
        QCOMPARE(picker->numberOfRowsInComponent(1), 4);
        QCOMPARE(picker->selectedRowInComponent(0), 1);
        QCOMPARE(picker->selectedRowInComponent(1), 2);
        // Turns only the second wheel, from blue to black. The report should then be rows 1 and 3,
        // with the first wheel as it was.
        turnWheel(picker, 1, 1);
        end(popup, ending);
        end(popup, ending);
        // Unlike the count and the date popup, this one says nothing at all when it is closed or
        // the overlay is tapped.
        const QList<QList<int>> expected = reports ? QList<QList<int>> { { 1, 3 } } : QList<QList<int>> {};
        QCOMPARE(reported, expected);
        QVERIFY(isGone(popup));
    }

    void textScreenReportsEachTimeItIsLeft()
    {
        auto* navigation = new NavigationController(new ViewController);
        m_window->setRootViewController(navigation);
        // The window has a new root now, and m_root has to follow it.
        m_root = navigation;
        QStringList reports;
        auto* screen = new ZBTextViewVC;
        screen->text = QStringLiteral("Hello");
        screen->completionBlock = [&](const QString& text) { reports.append(text); };
        navigation->pushViewController(screen, false);
        Animator::waitUntilIdle();
        // The typing below goes to the text edit itself, so it must hold the focus first.
        QTRY_VERIFY(screen->textField->textEdit()->hasFocus());
        QCOMPARE(screen->textField->text(), QStringLiteral("Hello"));
        QTest::keyClicks(screen->textField->textEdit(), QStringLiteral(" world"));

        // Left for a screen above it, shown again, then left by going back.
        navigation->pushViewController(new ViewController, false);
        Animator::waitUntilIdle();
        navigation->popViewController(false);
        Animator::waitUntilIdle();
        // Coming back must not load the opening text again, or the typed words would be lost.
        QCOMPARE(screen->textField->text(), QStringLiteral("Hello world"));
        navigation->popViewController(false);
        Animator::waitUntilIdle();
        // One report for being covered by another screen and one for being popped. The text did
        // not change in between, yet it is reported both times.
        QCOMPARE(reports, QStringList({ "Hello world", "Hello world" }));
    }

    void popupLooksLikeACardOverADimmedScreen()
    {
        // No completion is needed here, since the popup is only looked at.
        QPointer popup = open<ZBPopupCountInputVC>(QVariantList { QStringLiteral("Likes"), qint64(12), QVariant() });
        QVERIFY(popup);
        const QImage image = m_window->renderImage(1);
        // The card's place in window coordinates, so that its pixels can be looked up in the
        // rendered image.
        const QRect card(popup->viewContainer->mapTo(m_window, QPoint()), popup->viewContainer->size());
        // White card on the grey overlay above the white root screen.
        QCOMPARE(image.pixelColor(card.left() + 12, card.center().y()), QColor(Qt::white));
        const QColor dimmed = image.pixelColor(5, m_window->height() - 5);
        // A point near the bottom left corner, outside the card. White under the overlay should
        // come out as a middle grey, and the range leaves room for rounding in the blend.
        QVERIFY(dimmed.red() < 140 && dimmed.red() > 100);
        QCOMPARE(popup->viewContainer->cornerRadius(), 10.0);
    }
};

QTEST_MAIN(PopupsTest)
#include "tst_popups.moc"
