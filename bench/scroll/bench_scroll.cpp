// Measures how smoothly the Posts list scrolls through 10,000 posts: the application
// starts as it does for a person (offscreen), over a store of 10,000 posts read from
// disk, and the list is moved down half its height at a time from its top to its end,
// each step with its events handled, laid out and painted as a frame would be. A step
// over one frame at 60 Hz is a frame a person would see stutter. The goal is for 99
// steps in 100 to fit in a frame: on a shared machine the very worst step is mostly the
// moment another process had the cores, and is printed beside it.

#include "Controllers/App/AppDelegate.h"
#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/DataRoot.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Screens/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int postCount = 10000;
constexpr double frameGoalMilliseconds = 1000.0 / 60.0;

void fillStore()
{
    platform::store::ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();
    for (int i = 0; i < postCount; ++i) {
        FakePtr fake = Fake::insert(context);
        fake->setThemeId(qint16(i % 8));
        fake->setName(QStringLiteral("Post %1").arg(i));
    }
    context->save();
    // The list then reads its posts from the file, as after a start.
    ZBCoreData::resetForTesting();
}

platform::TableView* postsTable(platform::Window* window)
{
    for (platform::TableView* table : window->findChildren<platform::TableView*>()) {
        if (table->isVisible() && table->numberOfSections() > 0 && table->numberOfRows(0) == postCount)
            return table;
    }
    return nullptr;
}

// Milliseconds each step took, from the top of the list to its end.
std::vector<double> scrollThrough(platform::Window* window, platform::TableView* table)
{
    std::vector<double> frames;
    const double step = table->height() / 2.0;
    double offset = table->minimumContentOffset().y();
    // The end moves while rows of estimated height are measured on the way.
    while (offset < table->maximumContentOffset().y()) {
        offset = std::min(offset + step, table->maximumContentOffset().y());
        QElapsedTimer timer;
        timer.start();
        table->setContentOffset(QPointF(0, offset));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return frames;
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    platform::DataRoot::setPath(dir.path());
    fillStore();

    platform::Animator::setTimeScale(0);
    AppDelegate delegate;
    delegate.didFinishLaunching();
    platform::Animator::waitUntilIdle();
    QCoreApplication::processEvents();
    platform::TableView* table = postsTable(delegate.window());
    if (!table) {
        std::fprintf(stderr, "bench_scroll: the Posts list with %d rows is not on screen\n", postCount);
        return 1;
    }

    QElapsedTimer total;
    total.start();
    std::vector<double> frames = scrollThrough(delegate.window(), table);
    const double seconds = double(total.nsecsElapsed()) / 1e9;
    std::sort(frames.begin(), frames.end());
    const double worst = frames.back();
    const double percentile99 = frames[frames.size() * 99 / 100];
    std::printf("scrolling the Posts list through %d posts offscreen (half the list's height a step)\n",
                postCount);
    std::printf("  %-40s %8zu      in %.2f s\n", "steps", frames.size(), seconds);
    std::printf("  %-40s %8.2f ms  (90th percentile %.2f ms)\n", "median step", frames[frames.size() / 2],
                frames[frames.size() * 9 / 10]);
    std::printf("  %-40s %8.2f ms  (worst %.2f ms)            goal <= %.2f ms: %s\n", "99th percentile step",
                percentile99, worst, frameGoalMilliseconds, percentile99 <= frameGoalMilliseconds ? "met" : "NOT MET");
    delegate.applicationWillTerminate();
    return 0;
}
