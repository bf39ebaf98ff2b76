/*
 * Checks what screens, navigation, storyboards and animations leave behind after they are driven
 * through their public calls. SampleScreen stands in wherever a test needs a screen, and its name
 * marks its entries in the lifecycle trace, so whole sequences of callbacks can be compared. Tests
 * that need a window hand a root screen to a PhoneStage, then wait for a completion or for the
 * Animator to go idle before they look at the result. The trace and the Animator's time scale are
 * static state shared by the whole process, so they are set before each test and put back after
 * it.
 */
#include "PhoneStage.h"
#include "TestEnvironment.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/LayoutConstraint.h"
#include "Platform/UI/Core/View.h"
#include "Platform/UI/Screens/BarButtonItem.h"
#include "Platform/UI/Screens/NavigationBar.h"
#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Platform/UI/Screens/Window.h"

#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace platform;

namespace {

// A screen with a label and a height constraint in its layout, plus an outlet the layout lacks.
class SampleScreen : public ViewController
{
    Q_OBJECT

public:
    // The object name becomes the prefix of the trace entries: a screen named "A" logs
    // "A.viewDidLoad". Screens compared in one trace therefore need different names.
    explicit SampleScreen(const QString& name)
    {
        setObjectName(name);
    }

    // The label belongs to the view, not to the screen. A QPointer turns null when its object is
    // destroyed, so no outlet is left dangling.
    QPointer<Label> labelTitle;
    QPointer<Label> labelMissing;
    QPointer<LayoutConstraint> constraintLabelHeight;
    QPointer<LayoutConstraint> constraintMissing;

protected:
    void loadView(View* view) override
    {
        auto* layout = new QVBoxLayout(view);
        auto* label = new Label(view);
        label->setObjectName("labelTitle");
        // This property gives the label's height constraint the name that bindOutlets() asks for
        // below. Without it constraintLabelHeight would stay null like constraintMissing.
        label->setProperty("constraintHeight", "constraintLabelHeight");
        label->setFixedHeight(20);
        layout->addWidget(label);
        layout->addStretch();
    }

    // Runs after loadView(), since the names are looked up among what that built. Two of the four
    // names exist there; the other two leave their pointers null and do not stop the loading.
    void bindOutlets() override
    {
        bindOutlet(labelTitle, "labelTitle");
        bindOutlet(labelMissing, "labelMissing");
        bindConstraint(constraintLabelHeight, "constraintLabelHeight");
        bindConstraint(constraintMissing, "constraintMissing");
    }

    void viewDidLoad() override
    {
        // Steps on a missing outlet are skipped.
        if (labelMissing)
            labelMissing->setText("never");
        // The text "Loaded" can only appear if the outlets were bound before this callback, which
        // is how the first test checks that order.
        if (labelTitle)
            labelTitle->setText("Loaded");
    }
};

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // At time scale 0 animations reach their end values at once, so tests do not wait for real
        // durations. The tests that look at values in between set the scale back to 1 themselves.
        Animator::setTimeScale(0);
        ViewController::lifecycleTrace().clear();
        ViewController::setLifecycleTracing(true);
    }

    // Qt Test calls this after a failed test too, so a failure halfway does not leave tracing on
    // or a changed time scale for the next test.
    void cleanup()
    {
        ViewController::setLifecycleTracing(false);
        Animator::setTimeScale(1);
    }

    void outletsBindByNameAndMissingOnesStayNull()
    {
        SampleScreen screen("sample");
        // Asking for the view is what loads it. No window is needed for loadView(), bindOutlets()
        // and viewDidLoad() to run.
        screen.view();
        QVERIFY(screen.labelTitle);
        QCOMPARE(screen.labelTitle->text(), QStringLiteral("Loaded"));
        QVERIFY(!screen.labelMissing);
        QVERIFY(screen.constraintLabelHeight);
        QVERIFY(!screen.constraintMissing);
        // Changing the constant moves both bounds of the label together, from the fixed 20 set in
        // loadView() to 64.
        screen.constraintLabelHeight->setConstant(64);
        QCOMPARE(screen.labelTitle->minimumHeight(), 64);
        QCOMPARE(screen.labelTitle->maximumHeight(), 64);
    }

    void presentationStackAndLifecycleOrder()
    {
        auto* root = new SampleScreen("A");
        PhoneStage stage(root);
        Window& window = stage.window;
        QCOMPARE(ViewController::lifecycleTrace(),
                 QStringList({ "A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear" }));

        // Drops the root's own entries, so that the next comparison sees nothing but the
        // presentation.
        ViewController::lifecycleTrace().clear();
        auto* presented = new SampleScreen("B");
        bool presentedDone = false;
        // The completion writes to a local through a reference, so the test has to wait for it
        // before the function ends.
        root->present(presented, true, [&] { presentedDone = true; });
        QTRY_VERIFY(presentedDone);
        QCOMPARE(root->presentedViewController(), presented);
        QCOMPARE(presented->presentingViewController(), root);
        QCOMPARE(window.topViewController(), presented);
        // The new screen loads first, then both "will" callbacks run, then both "did" callbacks,
        // each time the leaving screen before the arriving one.
        QCOMPARE(ViewController::lifecycleTrace(),
                 QStringList({ "B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
                               "B.viewDidAppear" }));

        // A second presentation goes on top of the first.
        auto* over = new SampleScreen("C");
        over->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverCurrentContext);
        over->setModalTransitionStyle(ViewController::ModalTransitionStyle::CrossDissolve);
        bool overDone = false;
        // The root already presents B, so its request is passed up to the topmost screen: C ends
        // up presented by B, as the check after the wait shows.
        root->present(over, true, [&] { overDone = true; });
        QTRY_VERIFY(overDone);
        QCOMPARE(presented->presentedViewController(), over);
        QVERIFY(presented->isVisible()); // shown over the current context, B stays on screen

        // Dismissing a screen that presented another takes down only the one above it.
        bool overDismissed = false;
        presented->dismiss(true, [&] { overDismissed = true; });
        QTRY_VERIFY(overDismissed);
        QCOMPARE(root->presentedViewController(), presented);
        QVERIFY(!presented->presentedViewController());

        ViewController::lifecycleTrace().clear();
        bool dismissed = false;
        // Taken before the dismissal, since the plain pointer is not to be used once the screen
        // has been destroyed. The destruction may come on a later turn of the event loop, hence
        // the waiting check further down.
        QPointer<ViewController> weakPresented = presented;
        // The same call as before now removes B itself, because nothing is above it any more.
        presented->dismiss(true, [&] { dismissed = true; });
        QTRY_VERIFY(dismissed);
        QVERIFY(!root->presentedViewController());
        QCOMPARE(window.topViewController(), root);
        QTRY_VERIFY(!weakPresented); // the dismissed screen goes away
        QVERIFY(ViewController::lifecycleTrace().contains("A.viewWillAppear"));
        QVERIFY(ViewController::lifecycleTrace().indexOf("B.viewWillDisappear")
                < ViewController::lifecycleTrace().indexOf("B.viewDidDisappear"));
        // Only the last entry is pinned here: the root's appearance must close the sequence,
        // whatever the order of the callbacks in between.
        QCOMPARE(ViewController::lifecycleTrace().last(), QStringLiteral("A.viewDidAppear"));
    }

    void aCardBackFromAFullScreenPresentationIsInFrontAgain()
    {
        auto* root = new SampleScreen("A");
        PhoneStage stage(root);
        auto* card = new SampleScreen("B");
        card->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverCurrentContext);
        root->present(card, false);
        auto* fullScreen = new SampleScreen("C");
        card->present(fullScreen, false);
        Animator::waitUntilIdle();
        // A full screen presentation hides the card under it, unlike the over-context one in the
        // test above, which leaves the screen below visible.
        QVERIFY(!card->view()->isVisible());

        fullScreen->dismiss(false);
        Animator::waitUntilIdle();
        QCOMPARE(stage.window.topViewController(), card);
        QVERIFY(card->view()->isVisible());
        // What a click in the middle of the window reaches is the card, not the screen under it.
        QWidget* under = stage.window.childAt(stage.centre());
        // childAt() gives the deepest widget at the point, which may be a child such as the label,
        // so both the card's view and its descendants count.
        QVERIFY(under == card->view() || card->view()->isAncestorOf(under));
    }

    void navigationPushAndPopDriveTheLifecycle()
    {
        auto* first = new SampleScreen("first");
        first->setTitle("First");
        auto* navigation = new NavigationController(first);
        PhoneStage stage(navigation);
        auto* second = new SampleScreen("second");
        second->setTitle("Second");

        ViewController::lifecycleTrace().clear();
        navigation->pushViewController(second, true);
        Animator::waitUntilIdle();
        QCOMPARE(navigation->topViewController(), second);
        QCOMPARE(navigation->navigationBar()->titleLabel()->text(), QStringLiteral("Second"));
        QVERIFY(navigation->navigationBar()->backButton());
        // The back button carries the title of the screen underneath, not of the one shown.
        QCOMPARE(navigation->navigationBar()->backButton()->title(), QStringLiteral("First"));
        QCOMPARE(ViewController::lifecycleTrace(),
                 QStringList({ "second.viewDidLoad", "first.viewWillDisappear", "second.viewWillAppear",
                               "first.viewDidDisappear", "second.viewDidAppear" }));

        // The back button pops, as a user's tap does.
        QPointer<ViewController> weakSecond = second;
        QTest::mouseClick(navigation->navigationBar()->backButton(), Qt::LeftButton);
        Animator::waitUntilIdle();
        QCOMPARE(navigation->topViewController(), first);
        QTRY_VERIFY(!weakSecond);
        // With one screen left there is nothing to go back to, so the bar drops the button
        // altogether.
        QVERIFY(!navigation->navigationBar()->backButton());
    }

    void barButtonsFollowTheirItems()
    {
        auto* screen = new SampleScreen("edit");
        auto* navigation = new NavigationController(screen);
        int taps = 0;
        auto* done = new BarButtonItem("Done", BarButtonItem::Style::Done, [&] { ++taps; });
        // The item is set before the stage shows anything, so the bar has to pick it up when it is
        // first filled.
        screen->navigationItem()->setRightItem(done);
        PhoneStage stage(navigation);

        Button* button = navigation->navigationBar()->buttons().value(0);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(taps, 1);
        done->setEnabled(false);
        // Fetched again because the bar may answer a change of the item with a new button, in
        // which case the old pointer would be stale.
        button = navigation->navigationBar()->buttons().value(0);
        QVERIFY(!button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    void animationCompletesAndReportsInterruption()
    {
        // At the scale of 0 set in init() the presented value would jump to its end and there
        // would be nothing in between to see.
        Animator::setTimeScale(1);
        View view;
        bool finished = false;
        bool called = false;
        animate(0.05, [&] { view.setAlpha(0.2); }, [&](bool ok) { called = true; finished = ok; });
        QCOMPARE(view.alpha(), 0.2); // the model value is the new one at once
        // A fresh view has alpha 1.0. Being still above 0.9 means that less than an eighth of the
        // way to 0.2 has been covered.
        QVERIFY(view.presentedAlpha() > 0.9);
        QTRY_VERIFY(called);
        QVERIFY(finished);
        QCOMPARE(view.presentedAlpha(), 0.2);

        // A newer animation of the same property ends the older one unfinished.
        bool firstFinished = true;
        // The first flag starts out true and the second false, so neither check can pass unless
        // its completion really ran. The first animation would take ten seconds, so its false can
        // only come from the interruption.
        bool secondFinished = false;
        animate(10, [&] { view.setAlpha(1.0); }, [&](bool ok) { firstFinished = ok; });
        animate(0.05, [&] { view.setAlpha(0.5); }, [&](bool ok) { secondFinished = ok; });
        QTRY_VERIFY(secondFinished);
        QVERIFY(!firstFinished);
        QCOMPARE(view.presentedAlpha(), 0.5);
    }

    void aTranslatedViewStandsWhereItIsDrawnThroughRelayouts()
    {
        QWidget parent;
        parent.resize(200, 300);
        auto* layout = new QVBoxLayout(&parent);
        layout->setContentsMargins(10, 20, 10, 20);
        auto* card = new View;
        card->setFixedHeight(50);
        layout->addWidget(card);
        parent.show();
        activateLayouts(&parent);
        // The one card is centred in the space between the margins: 300 - 40 leaves 260, and 20 +
        // (260 - 50) / 2 puts its top at 125. At a height of 500 the same sum gives 225, which is
        // the 100 added to the place below.
        const QPoint placed = card->pos();

        card->setTransform(LayerTransform::translation(0, -100));
        QCOMPARE(card->pos(), placed + QPoint(0, -100));
        QVERIFY(!card->graphicsEffect()); // nothing left for a layer to paint elsewhere

        // The layout moves it on a resize; the lift stays on top of the new place.
        parent.resize(200, 500);
        activateLayouts(&parent);
        const QPoint replaced = placed + QPoint(0, 100);
        QCOMPARE(card->pos(), replaced + QPoint(0, -100));
        // The point lies five pixels inside the lifted card's top left corner, so mouse hits
        // follow the lift too.
        QCOMPARE(parent.childAt(replaced + QPoint(5, -95)), card);

        // A new transform replaces the old one, so the lift of 100 is gone and the widget returns
        // to its laid-out place. Scaling cannot be done by moving the widget, so this time a
        // graphics effect draws it.
        card->setTransform(LayerTransform::scale(0.5, 0.5));
        QCOMPARE(card->pos(), replaced);
        QVERIFY(card->graphicsEffect());
    }

    void timeScaleZeroMakesAnimationsInstant()
    {
        View view;
        bool called = false;
        QElapsedTimer timer;
        timer.start();
        // Thirty seconds of animation after a delay of five: the limit of 5000 ms at the end shows
        // that the scale shortens the delay as well as the duration.
        animate(30, 5, AnimationCurve::EaseInOut, [&] { view.setTransform(LayerTransform::scale(2, 2)); },
                [&](bool ok) { called = ok; });
        QCOMPARE(view.presentedTransform(), LayerTransform::scale(2, 2));
        QVERIFY(!called); // completions always arrive on a later turn of the loop
        QTRY_VERIFY(called);
        QVERIFY(timer.elapsed() < 5000);
    }

    void delayedAnimationHoldsTheOldValueUntilItStarts()
    {
        Animator::setTimeScale(1);
        View view;
        bool called = false;
        animate(0.05, 0.6, AnimationCurve::Linear, [&] { view.setAlpha(0); }, [&](bool) { called = true; });
        // Thirty milliseconds are well inside the delay of 600. Without the delay, the linear fade
        // of 50 ms would already be down to about 0.4.
        QTest::qWait(30);
        QCOMPARE(view.presentedAlpha(), 1.0);
        QTRY_VERIFY(called);
        QCOMPARE(view.presentedAlpha(), 0.0);
    }

    void storyboardMakesScreensAndPerformsSegues()
    {
        Storyboard storyboard("Test");
        storyboard.registerScreen("SampleScreen", [] { return new SampleScreen("made"); });
        storyboard.registerScreen("Detail", [] { return new SampleScreen("detail"); });
        QVERIFY(!storyboard.instantiateViewController("Unknown"));
        // The lookup by name gives back this very object, not a copy, so the addresses are
        // compared.
        QCOMPARE(Storyboard::named("Test"), &storyboard);

        ViewController* made = storyboard.instantiateViewController("SampleScreen");
        QCOMPARE(made->storyboard(), &storyboard);
        auto* navigation = new NavigationController(made);
        PhoneStage stage(navigation);
        // Segues start from the identifier a screen was registered under, not from its object name
        // "made". Registering after the screen exists is enough, as the segue is looked up when it
        // is performed.
        storyboard.registerSegue("SampleScreen", "goDetail", "Detail", StoryboardSegue::Kind::Show);
        QVERIFY(!storyboard.performSegue("goNowhere", made, nullptr));
        // Inside a navigation controller a segue of kind Show pushes its destination, so the new
        // screen becomes the top one.
        QVERIFY(storyboard.performSegue("goDetail", made, nullptr));
        Animator::waitUntilIdle();
        QCOMPARE(navigation->topViewController()->objectName(), QStringLiteral("detail"));
        QCOMPARE(navigation->topViewController()->storyboard(), &storyboard);
    }
};

// The include below is needed because the classes with Q_OBJECT are declared in a source file, not
// in a header.
QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
