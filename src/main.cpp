#include "Controllers/App/AppDelegate.h"
#include "Controllers/App/ZBTabBarController.h"
#include "Controllers/Fakes/ZBFakeVC.h"
#include "Platform/Services/DataRoot.h"
#include "Platform/Services/DiskSpace.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/StoreReview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

enum ExitCode { ok = 0, failure = 1, usage = 2 };

// Larger pictures take gigabytes of memory: 100 megapixels is 400 MB.
constexpr double maximumPicturePixels = 100e6;

struct Options
{
    QString dataDir;
    QString screenshot;
    double scale = 3.0;
    QSize windowSize;
    int tab = ZBTabBarController::postsTab;
};

void printLine(FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

// Screenshots need no screen: without a display, render offscreen.
void chooseOffscreenWhenHeadless(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--screenshot" || arg.startsWith("--screenshot=") || arg == "--help" || arg == "-h"
            || arg == "--version" || arg == "-v") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

bool parseOptions(QCommandLineParser& parser, const QStringList& arguments, Options& options, int& exitCode)
{
    parser.setApplicationDescription(QStringLiteral("Make mock social-media posts and export them as pictures."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption dataDirOption(QStringLiteral("data-dir"),
                                           QStringLiteral("Keep every piece of state (records, pictures, settings, album) under <dir>."),
                                           QStringLiteral("dir"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Render the window to a PNG <file> once start-up has settled, then quit."),
                                              QStringLiteral("file"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Pixels per point of rendered pictures (default 3)."),
                                         QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption sizeOption(QStringLiteral("window-size"),
                                        QStringLiteral("Size of the phone window in points, as WIDTHxHEIGHT (default 390x844)."),
                                        QStringLiteral("size"));
    const QCommandLineOption tabOption(QStringLiteral("tab"),
                                       QStringLiteral("The tab shown at start: posts, authors or settings (default posts)."),
                                       QStringLiteral("name"));
    parser.addOptions({ dataDirOption, screenshotOption, scaleOption, sizeOption, tabOption });

    if (!parser.parse(arguments)) {
        printLine(stderr, parser.errorText());
        printLine(stderr, parser.helpText());
        exitCode = usage;
        return false;
    }
    if (parser.isSet(helpOption)) {
        printLine(stdout, parser.helpText());
        exitCode = ok;
        return false;
    }
    if (parser.isSet(versionOption)) {
        printLine(stdout, QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
        exitCode = ok;
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printLine(stderr, QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));
        printLine(stderr, parser.helpText());
        exitCode = usage;
        return false;
    }
    bool scaleOk = false;
    options.scale = parser.value(scaleOption).toDouble(&scaleOk);
    if (!scaleOk || !std::isfinite(options.scale) || options.scale < 1 || options.scale > 8) {
        printLine(stderr, QStringLiteral("--scale must be a number from 1 to 8."));
        exitCode = usage;
        return false;
    }
    if (parser.isSet(sizeOption)) {
        const QStringList parts = parser.value(sizeOption).split(QLatin1Char('x'));
        const int width = parts.value(0).toInt();
        const int height = parts.value(1).toInt();
        if (parts.size() != 2 || width < 320 || height < 480 || width > 2000 || height > 3000) {
            printLine(stderr, QStringLiteral("--window-size must be WIDTHxHEIGHT, from 320x480 to 2000x3000."));
            exitCode = usage;
            return false;
        }
        options.windowSize = QSize(width, height);
    }
    if (parser.isSet(tabOption)) {
        static const QHash<QString, int> tabs { { QStringLiteral("posts"), ZBTabBarController::postsTab },
                                                { QStringLiteral("authors"), ZBTabBarController::authorsTab },
                                                { QStringLiteral("settings"), ZBTabBarController::settingsTab } };
        const auto found = tabs.constFind(parser.value(tabOption));
        if (found == tabs.constEnd()) {
            printLine(stderr, QStringLiteral("--tab must be posts, authors or settings."));
            exitCode = usage;
            return false;
        }
        options.tab = *found;
    }
    options.dataDir = parser.value(dataDirOption);
    options.screenshot = parser.value(screenshotOption);
    // An empty value would mean the user's own data folder, or a window that never closes.
    for (const auto& [option, value] : { std::pair { dataDirOption, options.dataDir },
                                         std::pair { screenshotOption, options.screenshot } }) {
        if (parser.isSet(option) && value.isEmpty()) {
            printLine(stderr, QStringLiteral("--%1 needs a value.").arg(option.names().first()));
            exitCode = usage;
            return false;
        }
    }
    const QSize points = options.windowSize.isValid() ? options.windowSize : platform::Window::defaultSize;
    const double pixels = points.width() * options.scale * points.height() * options.scale;
    if (!options.screenshot.isEmpty() && pixels > maximumPicturePixels) {
        printLine(stderr, QStringLiteral("A picture of %1 megapixels is too large; the largest is %2 megapixels.")
                              .arg(qRound(pixels / 1e6))
                              .arg(qRound(maximumPicturePixels / 1e6)));
        exitCode = usage;
        return false;
    }
    return true;
}

// Tried for real, before anything else is written: permissions alone do not tell
// (a root user, a read-only mount, a special file system).
bool screenshotTargetWritable(const QString& file)
{
    const QFileInfo info(file);
    if (info.exists() && !info.isFile())
        return false;
    QTemporaryFile probe(QDir(info.absolutePath()).filePath(QStringLiteral(".zimble5-XXXXXX")));
    return probe.open();
}

int writeScreenshot(const QString& file, double scale)
{
    platform::Animator::waitUntilIdle();
    platform::Window* window = platform::Window::keyWindow();
    if (!window) {
        printLine(stderr, QStringLiteral("No window to render."));
        return failure;
    }
    // Written under a temporary name and renamed when complete: a full disk never
    // leaves a cut-off picture, nor destroys one already there.
    QSaveFile target(file);
    QImageWriter writer(&target, "png");
    if (!target.open(QIODevice::WriteOnly) || !writer.write(window->renderImage(scale)) || !target.commit()) {
        const QString reason = platform::DiskSpace::explainWriteFailure(
            file, writer.error() != QImageWriter::UnknownError ? writer.errorString() : target.errorString());
        printLine(stderr, QStringLiteral("Cannot write the screenshot %1: %2").arg(file, reason));
        return failure;
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    chooseOffscreenWhenHeadless(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zimble5"));
    QApplication::setApplicationVersion(QStringLiteral(ZIMBLE_VERSION));
    QApplication::setOrganizationName(QStringLiteral("brisko"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zimble 5"));
    platform::StoreReview::setAppIconName(QStringLiteral("ic_zimble_5"));

    QCommandLineParser parser;
    Options options;
    int exitCode = ok;
    if (!parseOptions(parser, QApplication::arguments(), options, exitCode))
        return exitCode;

    if (!options.screenshot.isEmpty() && !screenshotTargetWritable(options.screenshot)) {
        printLine(stderr, QStringLiteral("Cannot write the screenshot %1.").arg(options.screenshot));
        return failure;
    }
    if (!options.dataDir.isEmpty())
        platform::DataRoot::setPath(options.dataDir);
    QString error;
    if (!platform::DataRoot::ensureWritable(&error)) {
        printLine(stderr, QStringLiteral("Cannot use the data folder: %1.").arg(error));
        return failure;
    }

    // One copy of the application per data folder: two would both write the store.
    QLockFile folderLock(QDir(platform::DataRoot::path()).filePath(QStringLiteral(".zimble5.lock")));
    if (!folderLock.tryLock(0)) {
        printLine(stderr, QStringLiteral("The data folder %1 is in use by another copy of the application.")
                              .arg(platform::DataRoot::path()));
        return failure;
    }

    AppDelegate delegate;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    ZBFakeVC::setCaptureScale(options.scale);
    // A screenshot shows where start-up settles; its animations need not be waited out.
    if (!options.screenshot.isEmpty())
        platform::Animator::setTimeScale(0);
    delegate.setInitialTab(options.tab);
    delegate.didFinishLaunching();
    if (options.windowSize.isValid() && delegate.window())
        delegate.window()->resize(options.windowSize);

    if (!options.screenshot.isEmpty()) {
        const int result = writeScreenshot(options.screenshot, options.scale);
        delegate.applicationWillTerminate();
        return result;
    }
    return app.exec();
}
