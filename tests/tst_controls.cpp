/*
 * Drives buttons, collection cells, custom views, shadow panels and table cells with synthetic
 * mouse and touch input, and checks which callbacks fire, how the button scales and how the
 * controls look. Before each test a new window with one button is shown, animation time is set to
 * zero and two counters are tied to the button's callbacks; afterwards the window is destroyed and
 * animation time restored. Press tests send events through a small wrapper, wait in real time,
 * then compare the counters and the button's transform. A function ending in _data supplies the
 * rows for the test of the same name.
 */
#include "TestEnvironment.h"

#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Lists/ScrollView.h"
#include "Platform/UI/Lists/TableView.h"
#include "Views/MBButtonView.h"
#include "Views/MBCustomView.h"
#include "Views/YCCollectionViewCell.h"
#include "Views/YCCollectionViewCellDelegate.h"
#include "Views/YCCollectionViewCellLongPressDelegate.h"
#include "Views/ZBButtonAdd.h"
#include "Views/ZBCellBasic.h"
#include "Views/ZBCellText.h"
#include "Views/ZBShadowView.h"
#include "Views/ZBShadowViewAlt.h"

#include <QElapsedTimer>
#include <QPointingDevice>
#include <QtTest>

using platform::Animator;

namespace {

enum class Input { Mouse, Touch };

constexpr int holdPastPress = 300; // well past 0.12 s, well short of 0.7 s
// Rows with long presses on expect the button to be back at scale 1.0 before the release, so this
// hold has to outlast the whole long press.
constexpr int holdPastLongPress = 1000;
constexpr int settle = 200; // long enough for any 0.03 s action to have run

// A window that records the presses that reach it through its children.
class Host : public QWidget
{
public:
    Host() { resize(300, 300); }
    int presses = 0;

protected:
    // Not calling the base leaves the event accepted, so it stops here. A touch that no widget
    // accepts is counted too, because Qt turns it into a mouse press.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Plays one press, move and release on a widget as either mouse or touch, so one test body covers
// both. The target and device are borrowed and must outlive it. Positions are in the target's own
// coordinates, and touch uses point id 0 throughout, so the three calls belong to one finger.
class Finger
{
public:
    Finger(Input input, QWidget* target, QPointingDevice* device)
        : m_input(input)
        , m_target(target)
        , m_device(device)
    {
    }
    void press(QPoint at)
    {
        // The touch sequence is a temporary that sends its event when it is destroyed at the end
        // of the statement, so both branches have delivered by the time the method returns.
        if (m_input == Input::Mouse)
            QTest::mousePress(m_target, Qt::LeftButton, {}, at);
        else
            QTest::touchEvent(m_target, m_device).press(0, at, m_target);
    }
    void move(QPoint to)
    {
        if (m_input == Input::Mouse)
            QTest::mouseMove(m_target, to);
        else
            QTest::touchEvent(m_target, m_device).move(0, to, m_target);
    }
    void release(QPoint at)
    {
        if (m_input == Input::Mouse)
            QTest::mouseRelease(m_target, Qt::LeftButton, {}, at);
        else
            QTest::touchEvent(m_target, m_device).release(0, at, m_target);
    }

private:
    Input m_input;
    QWidget* m_target;
    QPointingDevice* m_device;
};

// Plays both delegate roles and keeps the cells in call order, so a test can compare which cell
// reported and how often in one step. The pointers are not owned.
class Recorder : public QObject, public YCCollectionViewCellDelegate, public YCCollectionViewCellLongPressDelegate
{
public:
    QList<YCCollectionViewCell*> taps;
    QList<YCCollectionViewCell*> longPresses;
    void cellDidTap(YCCollectionViewCell* cell) override { taps << cell; }
    void cellDidLongPress(YCCollectionViewCell* cell) override { longPresses << cell; }
};

// Its layout is registered below under this class's name, so renaming the class means renaming the
// registration as well.
class ProbeCustomView : public MBCustomView
{
    Q_OBJECT

public:
    using MBCustomView::MBCustomView;
    int setupRuns = 0;
    bool contentWasInstalled = false;

protected:
    void setupView() override
    {
        ++setupRuns;
        // Looks for the label the registered layout adds, to show that the content is in place
        // before this hook runs. Testing view() first makes missing content read as false instead
        // of dereferencing null.
        contentWasInstalled = view() && view()->findChild<QWidget*>(QStringLiteral("probeLabel"));
    }
};

// Counterpart of ProbeCustomView with no layout registered, for the path that warns and yields no
// view.
class UnregisteredCustomView : public MBCustomView
{
    Q_OBJECT

public:
    using MBCustomView::MBCustomView;
};

// Initialising this constant performs the registration, so it is done before main() and therefore
// before any test builds a ProbeCustomView.
const bool probeRegistered = MBCustomView::registerLayout("ProbeCustomView", [](QWidget* content) {
    auto* label = new QWidget(content);
    label->setObjectName(QStringLiteral("probeLabel"));
});

class OneRow : public platform::TableViewDataSource, public platform::TableViewDelegate
{
public:
    int selections = 0;
    int numberOfRowsInSection(platform::TableView*, int) override { return 1; }
    platform::TableViewCell* cellForRowAt(platform::TableView* table, const platform::IndexPath& path) override
    {
        // The identifier has to match the one textCellCannotBeSelected() registers with the table.
        return table->dequeueReusableCell(QStringLiteral("ZBCellText"), path);
    }
    void didSelectRowAt(platform::TableView*, const platform::IndexPath&) override { ++selections; }
};

} // namespace

// Lets Input be a test data column. The macro specialises a Qt template and has to stand at global
// scope, hence its place after the unnamed namespace closes.
Q_DECLARE_METATYPE(Input)

class ControlsTest : public QObject
{
    Q_OBJECT

    TestEnvironment m_environment;
    QPointingDevice* m_touchscreen = nullptr;
    std::unique_ptr<Host> m_host;
    // A child of m_host, which deletes it. Replaced by init() for every test and every data row.
    MBButtonView* m_button = nullptr;
    int m_taps = 0;
    int m_longPresses = 0;

    // QRect centres round down: for the 120 by 60 button this is (59, 29).
    QPoint centre() const { return m_button->rect().center(); }
    // Reads the transform that was set, which can differ from presentedTransform() while an
    // animation is running.
    double shownScale() const { return m_button->transform().scaleX; }

private Q_SLOTS:
    void initTestCase()
    {
        m_touchscreen = QTest::createTouchDevice();
        Q_UNUSED(probeRegistered);
    }

    void init()
    {
        // With no animation time the scale can be compared right after an event.
        // pressAnimationSteps() puts real time back for itself.
        Animator::setTimeScale(0);
        // All tests run on one ControlsTest object, so counts from the previous test would
        // otherwise carry over.
        m_taps = 0;
        m_longPresses = 0;
        m_host = std::make_unique<Host>();
        m_button = new MBButtonView(m_host.get());
        m_button->setGeometry(50, 50, 120, 60);
        m_button->onTap = [this] { ++m_taps; };
        m_button->onLongPress = [this] { ++m_longPresses; };
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

    // Qt Test also calls this after a failed test, so a check that returns early cannot leave its
    // window or time scale to the next one.
    void cleanup()
    {
        m_host.reset();
        Animator::setTimeScale(1);
    }

    // heldScale is the scale expected at the end of the hold, before any move or release; taps and
    // longPresses are the totals after everything has settled. Six rows for each input make twelve
    // runs.
    void pressPaths_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<bool>("longPressOn");
        QTest::addColumn<bool>("longPressAction");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("dragOut");
        QTest::addColumn<double>("heldScale");
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("longPresses");
        for (Input input : { Input::Mouse, Input::Touch }) {
            const char* by = input == Input::Mouse ? "mouse" : "touch";
            // With no hold the press look has not started yet, so the scale still reads 1.0 and
            // the release gives one tap.
            QTest::addRow("%s: tap", by) << input << true << true << 0 << false << 1.0 << 1 << 0;
            QTest::addRow("%s: press and release", by) << input << true << true << holdPastPress << false << 0.925 << 1 << 0;
            // With long presses off, even a 1000 ms hold stays an ordinary press: still at 0.925
            // and ending as a tap.
            QTest::addRow("%s: held long without long presses", by)
                << input << false << true << holdPastLongPress << false << 0.925 << 1 << 0;
            QTest::addRow("%s: dragged out", by) << input << true << true << holdPastPress << true << 0.925 << 0 << 0;
            // The long press completes during the hold, so the scale is back at 1.0 before the
            // release, and the release must not add a tap.
            QTest::addRow("%s: long press", by) << input << true << true << holdPastLongPress << false << 1.0 << 0 << 1;
            // Without an onLongPress callback the scale still returns to 1.0, but the hold ends up
            // as one tap.
            QTest::addRow("%s: long press without its action", by)
                << input << true << false << holdPastLongPress << false << 1.0 << 1 << 0;
        }
    }

    void pressPaths()
    {
        QFETCH(Input, input);
        QFETCH(bool, longPressOn);
        QFETCH(bool, longPressAction);
        QFETCH(int, holdMs);
        QFETCH(bool, dragOut);
        QFETCH(double, heldScale);
        QFETCH(int, taps);
        QFETCH(int, longPresses);

        m_button->setupGestures(true, longPressOn);
        if (!longPressAction)
            m_button->onLongPress = nullptr;
        Finger finger(input, m_button, m_touchscreen);
        finger.press(centre());
        // A zero hold skips the wait altogether, so the event loop is not run for a delay between
        // press and release.
        if (holdMs > 0)
            QTest::qWait(holdMs);
        QCOMPARE(shownScale(), heldScale);
        // A long press may already have fired during the hold, making this 1, so the check after
        // the release is for no change and not for zero.
        const int firedWhileHeld = m_taps + m_longPresses;
        QPoint releaseAt = centre();
        if (dragOut) {
            // The button's bottom right is (119, 59), so the drag ends at (159, 99): outside the
            // button but, at (209, 149), still inside the host window.
            releaseAt = m_button->rect().bottomRight() + QPoint(40, 40);
            finger.move(releaseAt);
            // Leaving the button has to restore the scale at once, without waiting for the
            // release.
            QCOMPARE(shownScale(), 1.0);
        }
        finger.release(releaseAt);
        QCOMPARE(m_taps + m_longPresses, firedWhileHeld); // never inside the event
        // A fixed wait, unlike polling for the expected count, also lets an unwanted extra
        // callback show up in the totals.
        QTest::qWait(settle);
        QCOMPARE(m_taps, taps);
        QCOMPARE(m_longPresses, longPresses);
        QCOMPARE(shownScale(), 1.0);
    }

    // The scale the control heads for, step by step, with real animation time.
    void pressAnimationSteps_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("dragOut");
        QTest::addColumn<QList<double>>("steps");
        // The dip to 0.925 is expected even for an instant tap, although pressPaths() still reads
        // 1.0 just before that release.
        QTest::newRow("tap") << 0 << false << QList<double> { 1.0, 0.925, 1.0 };
        QTest::newRow("press and release") << holdPastPress << false << QList<double> { 1.0, 0.925, 1.0 };
        QTest::newRow("dragged out") << holdPastPress << true << QList<double> { 1.0, 0.925, 1.0 };
        // A long press dips a second time before it returns: 0.8875 takes off 0.1125, which is 1.5
        // times the 0.075 of a plain press.
        QTest::newRow("long press") << holdPastLongPress << false << QList<double> { 1.0, 0.925, 0.8875, 1.0 };
    }

    void pressAnimationSteps()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, dragOut);
        QFETCH(QList<double>, steps);
        // Overrides the zero set by init(), since the intermediate scales need time to be seen;
        // cleanup() sets 1 again anyway.
        Animator::setTimeScale(1);
        QList<double> seen { shownScale() };
        QTimer sampler;
        sampler.setTimerType(Qt::PreciseTimer);
        // Polls every 2 ms and keeps a value only when it differs from the last one kept. Readings
        // of 1.0, 0.925, 0.925, 1.0 become 1.0, 0.925, 1.0, so a return to an earlier scale still
        // counts as a step. The sampler is declared after the list it writes to and is destroyed
        // before it.
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (!qFuzzyCompare(seen.last(), shownScale()))
                seen << shownScale();
        });
        sampler.start(2);
        Finger finger(Input::Mouse, m_button, m_touchscreen);
        finger.press(centre());
        if (holdMs > 0)
            QTest::qWait(holdMs);
        const QPoint outside = m_button->rect().bottomRight() + QPoint(40, 40);
        if (dragOut)
            finger.move(outside);
        finger.release(dragOut ? outside : centre());
        // Allows two animation lengths, one down and one back, on top of the usual settling time.
        QTest::qWait(settle + 2 * int(MBButtonView::animationsDuration * 1000));
        // Returns on a size mismatch, which keeps the index in the loop below within both lists.
        QCOMPARE(seen.size(), steps.size());
        for (qsizetype i = 0; i < steps.size(); ++i)
            QVERIFY2(qFuzzyCompare(seen[i], steps[i]), qPrintable(QString::number(seen[i])));
        QCOMPARE(m_button->presentedTransform().scaleX, 1.0);
    }

    void actionsComeAfterTheirDelay()
    {
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(m_button, Qt::LeftButton, {}, centre());
        const qint64 released = clock.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(m_taps, 1, 1000);
        // Checks only the lower bound, as a busy machine can make the action later. The polling
        // timeout above is the upper limit.
        QVERIFY(clock.elapsed() - released >= qint64(MBButtonView::actionDelay * 1000));
    }

    void longPressWaitsForItsDuration()
    {
        // Started before the press, so the measured time can only overstate the wait and the lower
        // bound below holds.
        QElapsedTimer clock;
        clock.start();
        QTest::mousePress(m_button, Qt::LeftButton, {}, centre());
        // Polls until the press look appears, which puts the next check between the start of the
        // look and the firing of the long press.
        QTRY_VERIFY_WITH_TIMEOUT(shownScale() < 1.0, 1000);
        QCOMPARE(m_longPresses, 0); // the press shows before the long press fires
        QTRY_COMPARE_WITH_TIMEOUT(m_longPresses, 1, 1500);
        const qint64 firedAt = clock.elapsed();
        QVERIFY2(firedAt >= qint64((MBButtonView::realLongPressDuration + MBButtonView::actionDelay) * 1000),
                 qPrintable(QString::number(firedAt)));
        QTest::mouseRelease(m_button, Qt::LeftButton, {}, centre());
    }

    void withoutGesturesTouchesGoThrough_data()
    {
        QTest::addColumn<Input>("input");
        QTest::newRow("mouse") << Input::Mouse;
        QTest::newRow("touch") << Input::Touch;
    }

    // With the first argument of setupGestures() false, the button neither shrinks nor taps. The
    // press has to travel on to the host exactly once; a count of 0 would mean the button had
    // swallowed it.
    void withoutGesturesTouchesGoThrough()
    {
        QFETCH(Input, input);
        m_button->setupGestures(false, true);
        Finger finger(input, m_button, m_touchscreen);
        finger.press(centre());
        QTest::qWait(holdPastPress);
        QCOMPARE(shownScale(), 1.0);
        finger.release(centre());
        QTest::qWait(settle);
        QCOMPARE(m_host->presses, 1);
        QCOMPARE(m_taps, 0);
    }

    // Gestures set up again mid-press forget the touch, and the control comes back to rest.
    void settingUpGesturesDiscardsTheTouch()
    {
        QTest::mousePress(m_button, Qt::LeftButton, {}, centre());
        QTest::qWait(holdPastPress);
        QCOMPARE(shownScale(), 0.925);
        m_button->setupGestures(true, true);
        QCOMPARE(shownScale(), 1.0);
        QTest::mouseRelease(m_button, Qt::LeftButton, {}, centre());
        // The button had been held for 300 ms, so a 0.7 s timer left running would have about 400
        // ms to go. Waiting 1000 ms gives it time to show up in the counts.
        QTest::qWait(holdPastLongPress);
        QCOMPARE(m_taps + m_longPresses, 0);
    }

    // A touch the system takes away fires nothing and leaves the control at rest.
    void aCancelledTouchComesBackToRest()
    {
        QTest::touchEvent(m_button, m_touchscreen).press(0, centre(), m_button);
        QTest::qWait(holdPastPress);
        QCOMPARE(shownScale(), 0.925);
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack and the scale can be checked on the next line.
        QTouchEvent cancel(QEvent::TouchCancel, m_touchscreen);
        QCoreApplication::sendEvent(m_button, &cancel);
        QCOMPARE(shownScale(), 1.0);
        // A late release for the cancelled touch must not be taken for a tap.
        QTest::touchEvent(m_button, m_touchscreen).release(0, centre(), m_button);
        QTest::qWait(holdPastLongPress);
        QCOMPARE(m_taps + m_longPresses, 0);
    }

    void aControlThatIsGoneFiresNothing()
    {
        QTest::mouseClick(m_button, Qt::LeftButton, {}, centre());
        // The click has returned but its delayed action is still pending. The callback counts in
        // the test object, which lives on, so a late call would show. Deleting a child also
        // removes it from its parent, so m_host will not delete it again; m_button must not be
        // used until init() replaces it.
        delete m_button;
        QTest::qWait(settle);
        QCOMPARE(m_taps, 0);
    }

    // A drag that starts on the control scrolls the list around it.
    void aDragScrollsTheListAround()
    {
        auto* scroll = new platform::ScrollView(m_host.get());
        scroll->setGeometry(m_host->rect());
        auto* content = new QWidget;
        scroll->setContentView(content);
        scroll->setContentSize(QSizeF(300, 2000));
        // Changing the parent hides a widget and moves it to the new parent's origin, so the
        // geometry is set again and the button shown again.
        m_button->setParent(content);
        m_button->setGeometry(50, 50, 120, 60);
        scroll->show();
        m_button->show();
        QTest::mousePress(m_button, Qt::LeftButton, {}, centre());
        // The pointer moves up in steps, from y 29 to 19, -1 and -31 in button coordinates, which
        // should push the content offset to a positive y.
        for (int dy : { 10, 30, 60 })
            QTest::mouseMove(m_button, centre() - QPoint(0, dy));
        QTest::mouseRelease(m_button, Qt::LeftButton, {}, centre() - QPoint(0, 60));
        QTest::qWait(settle);
        QVERIFY(scroll->contentOffset().y() > 0);
        QCOMPARE(m_taps, 0);
        QCOMPARE(shownScale(), 1.0);
    }

    void cellHandsPressesToItsDelegates_data()
    {
        QTest::addColumn<bool>("longPressDelegateFirst");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("longPresses");
        QTest::newRow("tap") << false << 0 << 1 << 0;
        QTest::newRow("long press") << true << holdPastLongPress << 0 << 1;
        // The same 1000 ms hold as the row above, but the order of the setters leaves the
        // container without a long-press gesture, so it ends as a tap.
        QTest::newRow("long-press delegate set after the delegate") << false << holdPastLongPress << 1 << 0;
    }

    void cellHandsPressesToItsDelegates()
    {
        QFETCH(bool, longPressDelegateFirst);
        QFETCH(int, holdMs);
        QFETCH(int, taps);
        QFETCH(int, longPresses);
        auto* cell = new YCCollectionViewCell(m_host.get());
        cell->setGeometry(0, 200, 120, 60);
        auto* container = new MBButtonView(cell->contentView());
        // The test puts the container in place under this object name and then expects
        // containerView() to return that very button.
        container->setObjectName(QStringLiteral("containerView"));
        container->setGeometry(0, 0, 120, 60);
        cell->show();
        QCOMPARE(cell->containerView(), container);

        Recorder recorder;
        // The order is what is being tested: the container gets its long-press gesture only if the
        // long-press delegate is already there when setDelegate() is called.
        if (longPressDelegateFirst)
            cell->setLongPressDelegate(&recorder);
        cell->setDelegate(&recorder);
        if (!longPressDelegateFirst)
            cell->setLongPressDelegate(&recorder);
        QCOMPARE(container->hasLongPressGesture(), longPressDelegateFirst);

        QTest::mousePress(container, Qt::LeftButton, {}, QPoint(60, 30));
        if (holdMs > 0)
            QTest::qWait(holdMs);
        QTest::mouseRelease(container, Qt::LeftButton, {}, QPoint(60, 30));
        QTest::qWait(settle);
        // Builds a list of that many copies of the cell: 1 gives a list holding just it, 0 an
        // empty list.
        QCOMPARE(recorder.taps, QList<YCCollectionViewCell*>(taps, cell));
        QCOMPARE(recorder.longPresses, QList<YCCollectionViewCell*>(longPresses, cell));
    }

    // Looks only at the gesture state, so the cell is never shown. Clearing the delegate has to
    // switch the container's gestures off again, not just leave them without a receiver.
    void cellWithoutDelegateLeavesTouchesToTheList()
    {
        YCCollectionViewCell cell;
        auto* container = new MBButtonView(cell.contentView());
        container->setObjectName(QStringLiteral("containerView"));
        Recorder recorder;
        cell.setDelegate(&recorder);
        QVERIFY(container->hasGestures());
        cell.setDelegate(nullptr);
        QVERIFY(!container->hasGestures());
    }

    void cellForgetsADestroyedDelegate()
    {
        YCCollectionViewCell cell;
        new MBButtonView(cell.contentView());
        cell.containerView();
        auto recorder = std::make_unique<Recorder>();
        cell.setDelegate(recorder.get());
        // Destroys the delegate while the cell still refers to it; the cell has to report null
        // afterwards and not the old address.
        recorder.reset();
        QCOMPARE(cell.delegate(), nullptr);
    }

    void customViewLoadsTheLayoutNamedAfterItsClass()
    {
        ProbeCustomView probe;
        probe.resize(200, 100);
        QVERIFY(probe.view());
        QCOMPARE(probe.setupRuns, 1);
        QVERIFY(probe.contentWasInstalled);
        probe.show();
        probe.resize(240, 80);
        // Polls, because the new geometry may arrive only once the event loop runs. The check
        // after it makes sure that resizing does not run the setup again.
        QTRY_COMPARE(probe.view()->geometry(), QRect(0, 0, 240, 80));
        QCOMPARE(probe.setupRuns, 1);

        UnregisteredCustomView plain;
        // Has to come before view(), which is expected to give the warning. The test also fails if
        // the message never appears.
        QTest::ignoreMessage(QtWarningMsg, "No layout registered for \"UnregisteredCustomView\"");
        QCOMPARE(plain.view(), nullptr);
    }

    void panelsAndButtonSetTheirLook_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("shadowColour");
        QTest::addColumn<double>("shadowOpacity");
        QTest::addColumn<double>("shadowRadius");
        QTest::addColumn<QPointF>("shadowOffset");
        QTest::addColumn<double>("cornerRadius");
        const QColor lightGray = QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3);
        const QColor green(52, 199, 89);
        QTest::newRow("shadow view") << "ZBShadowView" << lightGray << 0.3 << 3.0 << QPointF(0, 0) << 0.0;
        QTest::newRow("shadow view alt") << "ZBShadowViewAlt" << QColor(Qt::black) << 0.6 << 12.0 << QPointF(0, 0) << 12.0;
        QTest::newRow("button") << "ZBButtonAdd" << green << 0.5 << 3.0 << QPointF(0, 2) << 12.0;
        // The transparent colour doubles as a switch: its alpha of 0 keeps the test from setting a
        // background, and the shadow is then expected to be transparent. In the row above, the
        // shadow takes the green background.
        QTest::newRow("button without background") << "ZBButtonAdd" << QColor(Qt::transparent) << 0.5 << 3.0 << QPointF(0, 2)
                                                   << 12.0;
    }

    void panelsAndButtonSetTheirLook()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, shadowColour);
        QFETCH(double, shadowOpacity);
        QFETCH(double, shadowRadius);
        QFETCH(QPointF, shadowOffset);
        QFETCH(double, cornerRadius);
        std::unique_ptr<platform::View> view;
        if (kind == "ZBShadowView") {
            view = std::make_unique<ZBShadowView>();
        } else if (kind == "ZBShadowViewAlt") {
            view = std::make_unique<ZBShadowViewAlt>();
        } else {
            auto button = std::make_unique<ZBButtonAdd>();
            QVERIFY(button->adjustsFontSizeToFitWidth());
            // As a layout file does: the colour comes after construction.
            if (shadowColour.alpha() > 0)
                button->setBackgroundColour(shadowColour);
            // The button is held by its own type until here because the font check and the
            // background setter are called through it; the common checks need only the base type.
            view = std::move(button);
        }
        // The view is never shown, so polishing is forced here to let any look applied at that
        // stage take effect before it is read.
        view->ensurePolished();
        QCOMPARE(view->shadow().colour, shadowColour);
        QCOMPARE(view->shadow().opacity, shadowOpacity);
        QCOMPARE(view->shadow().radius, shadowRadius);
        QCOMPARE(view->shadow().offset, shadowOffset);
        QCOMPARE(view->cornerRadius(), cornerRadius);
    }

    void basicCellRoundsItsIcon()
    {
        ZBCellBasic cell;
        // Returns if any of the three is null, so the lines below can dereference the icon.
        QVERIFY(cell.imageViewIcon && cell.labelTitle && cell.labelSubtitle);
        QVERIFY(cell.imageViewIcon->clipsToBounds());
        QCOMPARE(cell.imageViewIcon->cornerRadius(), 8.0);
    }

    void textCellCannotBeSelected()
    {
        // A stack object with a parent: it is destroyed when the test returns, which removes it
        // from m_host before cleanup() deletes the host.
        platform::TableView table(m_host.get());
        table.setGeometry(m_host->rect());
        OneRow rows;
        table.registerCell(QStringLiteral("ZBCellText"), [] { return new ZBCellText; });
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.show();
        table.reloadData();
        auto* cell = qobject_cast<ZBCellText*>(table.cellForRow({ 0, 0 }));
        QVERIFY(cell && cell->label);
        QCOMPARE(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::None);
        // The click is sent to the table, so the cell's centre is first mapped into table
        // coordinates.
        QTest::mouseClick(&table, Qt::LeftButton, {}, cell->mapTo(&table, cell->rect().center()));
        // Checks both sides: the delegate was not told of a selection, and the table does not hold
        // one itself.
        QCOMPARE(rows.selections, 0);
        QVERIFY(!table.indexPathForSelectedRow());
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so the moc output is included after them.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
