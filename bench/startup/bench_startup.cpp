// Measures how long the application takes from start to a written 3x screenshot of
// its first screen, and how much memory it takes at its peak, against a bare Qt program
// that opens a window of the same size and writes the same kind of picture; then the
// start with 10,000 posts in the store against the start with none. Each start is a
// whole process, timed from outside, its peak resident memory as the system reports it
// when it ends (wait4). The start with 10,000 posts is also set against a start with
// as many posts as the first screen shows, whose picture is the same: what is left
// between them is what the posts beyond the screen cost. The two programs compared run in pairs, one right after the
// other, their order swapped from pair to pair, so that a slower moment of the machine
// weighs on both; each ratio is the median over the pairs, with its lowest and highest.
//
// The store of 10,000 posts is filled by a process of its own: a child's peak memory
// counts the parent's at the moment it is started, which must stay small.
//
// The bare program is the yardstick named by ZIMBLE_BARE_WINDOW when that is set (make
// bench builds it outside the project), else this program's own bare window.

#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/DataRoot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
constexpr int pairs = 11;
constexpr int postCount = 10000;
// More than the first screen of the list shows, at the default window size.
constexpr int screenfulCount = 8;
constexpr double scale = 3;
const QSize windowSize(390, 844);

constexpr double startGoal = 1.15;
constexpr double memoryGoal = 1.2;
constexpr double postsGoal = 1.1;

// The bare program: a plain window with a line of text, rendered at 3x to a PNG.
int bareWindow(const QString& file)
{
    QWidget window;
    window.resize(windowSize);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Posts")));
    window.show();
    QImage image((QSizeF(windowSize) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return QImageWriter(file, "png").write(image) ? 0 : 1;
}

struct Program
{
    QString path;
    QStringList arguments;
};

struct Cost
{
    double seconds = 0;
    double mebibytes = 0;
};

Cost run(const Program& program)
{
    std::vector<QByteArray> owned { QFile::encodeName(program.path) };
    for (const QString& argument : program.arguments)
        owned.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::fflush(stdout); // or the child would print what this process has not yet
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        // A child that cannot silence itself would print into the figures.
        if (!std::freopen("/dev/null", "w", stderr) || !std::freopen("/dev/null", "w", stdout))
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_startup: %s failed\n", qPrintable(program.path));
        std::exit(1);
    }
    return { seconds, double(usage.ru_maxrss) / 1024.0 };
}

struct Spread
{
    double median = 0;
    double lowest = 0;
    double highest = 0;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return { values[values.size() / 2], values.front(), values.back() };
}

// The costs of `measured` and of `baseline`, run in pairs.
struct Comparison
{
    std::vector<Cost> measured;
    std::vector<Cost> baseline;

    Spread seconds(bool ofMeasured) const { return spreadOf(values(ofMeasured, &Cost::seconds)); }
    Spread mebibytes(bool ofMeasured) const { return spreadOf(values(ofMeasured, &Cost::mebibytes)); }
    Spread ratio(double Cost::*field) const
    {
        std::vector<double> ratios;
        for (size_t i = 0; i < measured.size(); ++i)
            ratios.push_back(measured[i].*field / baseline[i].*field);
        return spreadOf(ratios);
    }

private:
    std::vector<double> values(bool ofMeasured, double Cost::*field) const
    {
        std::vector<double> result;
        for (const Cost& cost : ofMeasured ? measured : baseline)
            result.push_back(cost.*field);
        return result;
    }
};

Comparison compare(const Program& measured, const Program& baseline)
{
    run(measured); // the first runs warm the caches
    run(baseline);
    Comparison comparison;
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair % 2 == 0) {
            comparison.measured.push_back(run(measured));
            comparison.baseline.push_back(run(baseline));
        } else {
            comparison.baseline.push_back(run(baseline));
            comparison.measured.push_back(run(measured));
        }
    }
    return comparison;
}

void printFigure(const char* what, const Spread& spread, const char* unit)
{
    std::printf("  %-40s %8.3f %s  (min %.3f, max %.3f)\n", what, spread.median, unit, spread.lowest, spread.highest);
}

void printRatio(const char* what, const Spread& ratio, double goal)
{
    std::printf("  %-40s %8.2fx    (min %.2fx, max %.2fx)   goal <= %.2fx: %s\n", what, ratio.median, ratio.lowest,
                ratio.highest, goal, ratio.median <= goal ? "met" : "NOT MET");
}

int fillStore(const QString& dataDir, int count)
{
    platform::DataRoot::setPath(dataDir);
    platform::store::ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();
    for (int i = 0; i < count; ++i) {
        FakePtr fake = Fake::insert(context);
        fake->setThemeId(qint16(i % 8));
        fake->setName(QStringLiteral("Post %1").arg(i));
    }
    return context->save() ? 0 : 1;
}

Program bareProgram(const QString& shot)
{
    const QString yardstick = qEnvironmentVariable("ZIMBLE_BARE_WINDOW");
    if (!yardstick.isEmpty() && QFileInfo(yardstick).isExecutable())
        return { yardstick, { shot } };
    return { QCoreApplication::applicationFilePath(), { QStringLiteral("--bare"), shot } };
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--bare") {
        QApplication app(argc, argv);
        return bareWindow(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && QByteArray(argv[1]) == "--fill") {
        QCoreApplication app(argc, argv);
        return fillStore(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QCoreApplication app(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString zimble = QStringLiteral(ZIMBLE_BINARY);
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    auto application = [&](const QString& dataDir) {
        return Program { zimble,
                         { QStringLiteral("--data-dir"), dataDir, QStringLiteral("--screenshot"), shot,
                           QStringLiteral("--scale"), QString::number(scale) } };
    };

    const Program bare = bareProgram(shot);
    const Program empty = application(dir.filePath(QStringLiteral("empty")));
    const QString full = dir.filePath(QStringLiteral("full"));
    const QString screenful = dir.filePath(QStringLiteral("screenful"));
    auto fill = [](const QString& dataDir, int count) {
        run({ QCoreApplication::applicationFilePath(), { QStringLiteral("--fill"), dataDir, QString::number(count) } });
    };
    fill(full, postCount);
    fill(screenful, screenfulCount);
    const Program withPosts = application(full);
    const Program withScreenful = application(screenful);

    const Comparison start = compare(empty, bare);
    const Comparison posts = compare(withPosts, empty);
    const Comparison beyondScreen = compare(withPosts, withScreenful);

    std::printf("start-up to a 3x screenshot, medians of %d paired runs (bare window: %s)\n", pairs,
                qPrintable(QFileInfo(bare.path).fileName()));
    printFigure("bare Qt window to a 3x PNG", start.seconds(false), "s ");
    printFigure("application, empty store", start.seconds(true), "s ");
    printFigure(qPrintable(QStringLiteral("application, %1 posts").arg(postCount)), posts.seconds(true), "s ");
    printFigure("peak memory, bare Qt window", start.mebibytes(false), "MiB");
    printFigure("peak memory, application", start.mebibytes(true), "MiB");
    printRatio("start-up / bare window", start.ratio(&Cost::seconds), startGoal);
    printRatio("peak memory / bare window", start.ratio(&Cost::mebibytes), memoryGoal);
    printRatio(qPrintable(QStringLiteral("start with %1 posts / empty start").arg(postCount)), posts.ratio(&Cost::seconds),
               postsGoal);
    std::printf("  %-40s %8.2fx    (min %.2fx, max %.2fx)   the same picture: the posts beyond the screen\n",
                qPrintable(QStringLiteral("start with %1 posts / %2 posts").arg(postCount).arg(screenfulCount)),
                beyondScreen.ratio(&Cost::seconds).median, beyondScreen.ratio(&Cost::seconds).lowest,
                beyondScreen.ratio(&Cost::seconds).highest);
    return 0;
}
