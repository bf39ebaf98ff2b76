// Measures `zimble5 render` of a library of 100 posts at scale 3, each with its own
// photo-like 1200x900 picture and three comments, against the least a program must do
// for the same pictures: decode each post's picture, draw it with a line of text into a
// 1170x2532 canvas and encode that as PNG with Qt's defaults, on every core. That bare
// program is this one, started with --bare, so that both are whole processes timed from
// outside. The two take turns and the ratio is taken pair by pair, so that a machine
// whose speed drifts still compares like with like: the median of the pairs is printed,
// with the least and the largest.
//
// Then the peak memory (the largest resident size, as the system reports it when the
// process ends) of render at 100 and at 1,000 posts and of export --all of 1,000 stored
// posts; and the size of the rendered pictures against Qt's default encoding of the same
// pixels, each checked to be a plain 8-bit PNG with those very pixels.

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int pairs = 5;
constexpr int timedPosts = 100;
constexpr int longLibraryPosts = 1000;
constexpr double timeGoal = 0.6;
constexpr double memoryGoalMiB = 150;
constexpr double sizeGoal = 1.10;

struct Cost
{
    double seconds;
    double peakMiB;
};

// Noise over three gradients, as a photo has: little a deflate finds to repeat.
QImage photoLikePicture(int seed)
{
    std::mt19937 random { unsigned(seed) };
    const int base[3] = { int(random() % 256), int(random() % 256), int(random() % 256) };
    QImage picture(1200, 900, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const int noise = int(random() % 24);
            row[3 * x] = uchar(base[0] + x / 5 + noise);
            row[3 * x + 1] = uchar(base[1] + y / 4 + noise);
            row[3 * x + 2] = uchar(base[2] + (x + y) / 9);
        }
    }
    return picture;
}

// A library of `posts` posts, every look in turn, whose pictures are files beside it: the
// first `distinct` drawn here, the later posts naming copies of them under names of their own.
QString writeLibrary(const QString& folder, int posts, int distinct)
{
    const QStringList themes { "facebook", "twitter", "instagram", "linkedin", "tiktok", "tiktok-comments", "dribbble", "pinterest" };
    QDir().mkpath(folder + "/pictures");
    QJsonArray authors;
    for (int a = 0; a < 4; ++a)
        authors.append(QJsonObject { { "id", QStringLiteral("a%1").arg(a) }, { "name", QStringLiteral("Author %1").arg(a) },
                                     { "subtitle", QStringLiteral("@author%1").arg(a) }, { "verified", a % 2 == 0 } });
    QJsonArray list;
    for (int i = 0; i < posts; ++i) {
        const QString picture = QStringLiteral("pictures/p%1.png").arg(i, 4, 10, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(picture);
        if (i < distinct) {
            QImageWriter writer(path, "png");
            writer.setQuality(50); // quicker than the default; the render decodes it all the same
            writer.write(photoLikePicture(i));
        } else {
            QFile::copy(QDir(folder).filePath(QStringLiteral("pictures/p%1.png").arg(i % distinct, 4, 10, QLatin1Char('0'))), path);
        }
        QJsonArray comments;
        for (int c = 0; c < 3; ++c)
            comments.append(QJsonObject { { "author", QStringLiteral("a%1").arg((i + c) % 4) },
                                          { "text", QStringLiteral("Comment %1 on post %2").arg(c).arg(i) },
                                          { "date", "2024-03-16T10:00:00+00:00" }, { "likes", c * 10 } });
        list.append(QJsonObject { { "theme", themes.at(i % themes.size()) },
                                  { "title", QStringLiteral("Post %1").arg(i) },
                                  { "date", "2024-03-15T15:45:00+00:00" },
                                  { "text", QStringLiteral("Post number %1 with a #tag, a @mention and https://example.com/%1").arg(i) },
                                  { "picture", picture },
                                  { "author", QStringLiteral("a%1").arg(i % 4) },
                                  { "counts", QJsonObject { { "likes", 1234 * i }, { "shares", 56 * i }, { "comments", 3 } } },
                                  { "comments", comments } });
    }
    const QString file = QDir(folder).filePath("library.json");
    QFile json(file);
    json.open(QIODevice::WriteOnly);
    json.write(QJsonDocument(QJsonObject { { "format", "zimble-library" }, { "version", 1 }, { "authors", authors }, { "posts", list } })
                   .toJson(QJsonDocument::Compact));
    return file;
}

// The bare program's work for one picture.
void drawBare(const QString& input, const QString& output)
{
    const QImage picture(input);
    QImage canvas(1170, 2532, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 400, 1170, 1170 * picture.height() / std::max(1, picture.width())), picture);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(45);
    painter.setFont(font);
    painter.drawText(QRect(48, 160, 1074, 200), Qt::TextWordWrap, QStringLiteral("We shipped it #launch @ana see https://example.com"));
    painter.end();
    canvas.save(output);
}

int runBare(const QString& out, const QStringList& inputs)
{
    QDir().mkpath(out);
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i; (i = next++) < inputs.size();)
            drawBare(inputs.at(i), QStringLiteral("%1/%2.png").arg(out).arg(i, 4, 10, QLatin1Char('0')));
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < QThread::idealThreadCount(); ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    return 0;
}

Cost run(const QString& program, const QStringList& arguments)
{
    std::vector<QByteArray> owned { program.toLocal8Bit() };
    for (const QString& argument : arguments)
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
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_render: %s %s failed\n", qPrintable(program), qPrintable(arguments.join(' ')));
        std::exit(1);
    }
    return { seconds, usage.ru_maxrss / 1024.0 };
}

// The program built beside this one, or another build of it named by ZIMBLE_BENCH_BINARY
// (an older one, to measure both the same way).
Cost runZimble(const QStringList& arguments)
{
    return run(qEnvironmentVariable("ZIMBLE_BENCH_BINARY", QStringLiteral(ZIMBLE_BINARY)), arguments);
}

struct Spread
{
    double median, least, largest;
};

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return { values[values.size() / 2], values.front(), values.back() };
}

QStringList picturesIn(const QString& folder)
{
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({ "*.png" }, QDir::Files, QDir::Name))
        paths.append(QDir(folder).filePath(name));
    return paths;
}

// "8-bit RGB" or "8-bit RGBA" for the plain PNGs every viewer opens; anything else as it is.
QString pngLayout(const QByteArray& png)
{
    if (png.size() < 29 || !png.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("not a PNG");
    const int depth = uchar(png[24]);
    const int colour = uchar(png[25]);
    const bool interlaced = png[28] != 0;
    if (depth == 8 && !interlaced && (colour == 2 || colour == 6))
        return colour == 2 ? QStringLiteral("8-bit RGB") : QStringLiteral("8-bit RGBA");
    return QStringLiteral("depth %1, colour type %2%3").arg(depth).arg(colour).arg(interlaced ? ", interlaced" : "");
}

void printSizes(const QString& folder)
{
    qint64 ours = 0;
    qint64 qtDefault = 0;
    int differing = 0;
    QStringList layouts;
    for (const QString& path : picturesIn(folder)) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray png = file.readAll();
        // The render's own pixels, in the form it draws them in.
        const QImage pixels = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QByteArray reference;
        QBuffer buffer(&reference);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(pixels);
        if (QImage::fromData(reference, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied) != pixels)
            ++differing;
        ours += png.size();
        qtDefault += reference.size();
        if (!layouts.contains(pngLayout(png)))
            layouts.append(pngLayout(png));
    }
    std::printf("size of the rendered pictures against Qt's default encoding of the same pixels: %.3f "
                "(%.1f MB against %.1f MB; goal: at most %.2f); %s%s\n",
                double(ours) / double(qtDefault), ours / 1e6, qtDefault / 1e6, sizeGoal, qPrintable(layouts.join(", ")),
                differing ? qPrintable(QStringLiteral("; %1 differ in pixels").arg(differing)) : "");
}

void printMemory(const char* what, double peakMiB)
{
    std::printf("peak memory of %s: %.0f MiB (goal: at most %.0f MiB)\n", what, peakMiB, memoryGoalMiB);
}
} // namespace

int main(int argc, char* argv[])
{
    // Fonts and painting need a platform, not a screen: this runs where there is none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--bare"))
        return runBare(arguments.at(2), arguments.mid(3));

    QTemporaryDir dir;
    const QString library = writeLibrary(dir.filePath("library"), timedPosts, timedPosts);
    const QStringList inputs = picturesIn(dir.filePath("library/pictures"));
    const QString rendered = dir.filePath("rendered");
    const QString bare = dir.filePath("bare");
    const QStringList render { "render", library, "--out", rendered, "--scale", "3", "--force" };
    runZimble(render); // a first run, to warm the caches

    std::vector<double> renderTimes, bareTimes, ratios;
    double renderPeak = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        const Cost ours = runZimble(render);
        QDir(bare).removeRecursively();
        const Cost least = run(app.applicationFilePath(), QStringList { "--bare", bare } + inputs);
        renderTimes.push_back(ours.seconds);
        bareTimes.push_back(least.seconds);
        ratios.push_back(ours.seconds / least.seconds);
        renderPeak = std::max(renderPeak, ours.peakMiB);
    }
    const Spread ratio = spread(ratios);
    const Spread renderTime = spread(renderTimes);
    const Spread bareTime = spread(bareTimes);
    std::printf("render of %d posts at scale 3: %.1f s (%.1f to %.1f); the bare program: %.1f s (%.1f to %.1f); "
                "ratio %.2f (pairs from %.2f to %.2f; goal: at most %.2f)\n",
                timedPosts, renderTime.median, renderTime.least, renderTime.largest, bareTime.median, bareTime.least,
                bareTime.largest, ratio.median, ratio.least, ratio.largest, timeGoal);
    printMemory("render of 100 posts", renderPeak);
    printSizes(rendered);
    QDir(rendered).removeRecursively();
    QDir(bare).removeRecursively();

    const QString longLibrary = writeLibrary(dir.filePath("long"), longLibraryPosts, timedPosts);
    const QString longRendered = dir.filePath("long-rendered");
    printMemory("render of 1,000 posts", runZimble({ "render", longLibrary, "--out", longRendered, "--scale", "3" }).peakMiB);
    QDir(longRendered).removeRecursively();
    const QString data = dir.filePath("data");
    runZimble({ "import", longLibrary, "--data-dir", data });
    printMemory("export --all of 1,000 posts",
                runZimble({ "export", "--all", "--out", longRendered, "--scale", "3", "--data-dir", data }).peakMiB);
    return 0;
}
