#include "CommandLine/DataFolder.h"
#include "CommandLine/Subcommands.h"
#include "Controllers/App/AppDelegate.h"
#include "Controllers/App/ZBTabBarController.h"
#include "Platform/Services/DiskSpace.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/StoreReview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <utility>

#include <unistd.h>

namespace {

enum ExitCode { ok = Subcommands::ok, failure = Subcommands::failure, usage = Subcommands::usage };

// Larger pictures take gigabytes of memory: 100 megapixels is 400 MB.
constexpr double maximumPicturePixels = 100e6;

struct Options
{
    QString dataDir;
    QString screenshot;
    double scale = 3.0;
    QSize windowSize;
    int tab = ZBTabBarController::postsTab;
    SubcommandOptions subcommand; // its command is empty when the application runs
};

// Options whose value is the next argument, when it is not given with "=".
const QStringList optionsWithValues { QStringLiteral("--data-dir"), QStringLiteral("--screenshot"), QStringLiteral("--scale"),
                                      QStringLiteral("--window-size"), QStringLiteral("--tab"), QStringLiteral("--out"),
                                      QStringLiteral("--post") };

// The first argument that is neither an option nor an option's value.
QString firstPositional(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--"))
            return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (!arg.startsWith(QLatin1Char('-')))
            return arg;
        if (optionsWithValues.contains(arg))
            ++i;
    }
    return {};
}

void printLine(FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

// Screenshots need no screen: without a display, render offscreen. The subcommands
// never show a window, display or not.
void chooseOffscreenWhenHeadless(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // A word that is no command is a usage error, which needs no display either.
    if (!firstPositional(argc, argv).isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    if (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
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

// Without a locale (C or POSIX, as in many containers) the screens' English words get a
// phone's English dates and times, not the C locale's 24-hour clock with seconds.
void useEnglishWithoutALocale()
{
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

bool fitsInPicture(const Options& options, int& exitCode)
{
    const QSize points = options.windowSize.isValid() ? options.windowSize : platform::Window::defaultSize;
    const double pixels = points.width() * options.scale * points.height() * options.scale;
    if (pixels <= maximumPicturePixels)
        return true;
    printLine(stderr, QStringLiteral("A picture of %1 megapixels is too large; the largest is %2 megapixels.")
                          .arg(qRound(pixels / 1e6))
                          .arg(qRound(maximumPicturePixels / 1e6)));
    exitCode = usage;
    return false;
}

// The options that only the commands take.
struct CommandOptions
{
    QCommandLineOption out { QStringLiteral("out"),
                             QStringLiteral("render, export: the folder of the pictures, or the file of the one picture of export --post."),
                             QStringLiteral("path") };
    QCommandLineOption all { QStringLiteral("all"), QStringLiteral("export: every stored post.") };
    QCommandLineOption post { QStringLiteral("post"),
                              QStringLiteral("export: the post with this number in the posts list (1 is the first)."),
                              QStringLiteral("n") };
    QCommandLineOption force { QStringLiteral("force"), QStringLiteral("render, export: replace pictures that are there already.") };

    QList<QCommandLineOption> list() const { return { out, all, post, force }; }
};

// The options of a command, once those of the application were read. `applicationOnly`
// are the options a command does not take.
bool parseSubcommand(const QCommandLineParser& parser, const QStringList& positional, const CommandOptions& named,
                     const QList<QCommandLineOption>& applicationOnly, Options& options, int& exitCode)
{
    const auto refuse = [&exitCode](const QString& message) {
        printLine(stderr, message);
        exitCode = usage;
        return false;
    };
    for (const QCommandLineOption& option : applicationOnly)
        if (parser.isSet(option))
            return refuse(QStringLiteral("--%1 is for the application, not for a command.").arg(option.names().first()));
    SubcommandOptions& sub = options.subcommand;
    sub.command = positional.first();
    sub.files = positional.mid(1);
    sub.out = parser.value(named.out);
    sub.all = parser.isSet(named.all);
    sub.force = parser.isSet(named.force);
    sub.scale = options.scale;
    sub.windowSize = options.windowSize;
    sub.dataDir = options.dataDir;
    if (parser.isSet(named.post)) {
        bool numberOk = false;
        sub.post = parser.value(named.post).toInt(&numberOk);
        if (!numberOk || sub.post < 1)
            return refuse(QStringLiteral("--post must be the number of a post in the list: 1 or more."));
    }
    QString error;
    if (!Subcommands::checkUsage(sub, &error))
        return refuse(error);
    return fitsInPicture(options, exitCode);
}

bool parseOptions(QCommandLineParser& parser, const QStringList& arguments, Options& options, int& exitCode)
{
    parser.setApplicationDescription(QStringLiteral(
        "Make mock social-media posts and export them as pictures.\n"
        "Without a command the application opens. Commands:\n"
        "  render FILE.json --out DIR           a picture of each post of a library file\n"
        "  export (--all | --post N) --out PATH a picture of stored posts\n"
        "  import FILE.json                     add the posts of a library file to the store\n"
        "  backup FILE.json                     write the whole store to a library file\n"
        "A FILE of - reads the library from standard input."));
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
    const CommandOptions commandOptions;
    parser.addOptions({ dataDirOption, screenshotOption, scaleOption, sizeOption, tabOption });
    parser.addOptions(commandOptions.list());
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("render, export, import or backup."),
                                 QStringLiteral("[command [file]]"));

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
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty() && !Subcommands::isCommand(positional.first())) {
        printLine(stderr, QStringLiteral("Unknown command: %1").arg(positional.first()));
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
    // An empty value would mean the user's own data folder, a window that never closes
    // or pictures written where the program happens to run.
    for (const auto& [option, value] : { std::pair { dataDirOption, options.dataDir },
                                         std::pair { screenshotOption, options.screenshot },
                                         std::pair { commandOptions.out, parser.value(commandOptions.out) } }) {
        if (parser.isSet(option) && value.isEmpty()) {
            printLine(stderr, QStringLiteral("--%1 needs a value.").arg(option.names().first()));
            exitCode = usage;
            return false;
        }
    }
    if (!positional.isEmpty())
        return parseSubcommand(parser, positional, commandOptions, { screenshotOption, tabOption }, options, exitCode);
    for (const QCommandLineOption& option : commandOptions.list()) {
        if (parser.isSet(option)) {
            printLine(stderr, QStringLiteral("--%1 is for the commands render and export.").arg(option.names().first()));
            exitCode = usage;
            return false;
        }
    }
    return options.screenshot.isEmpty() || fitsInPicture(options, exitCode);
}

// Tried for real, before anything else is written, the way the screenshot will be
// written: permissions alone do not tell (a root user, a read-only mount, a special
// file system), nor does the folder tell whether a name is too long for it.
bool screenshotTargetWritable(const QString& file, QString* reason)
{
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        *reason = QStringLiteral("it is not a file");
        return false;
    }
    // The picture is made without a name and linked to its name only when complete, so
    // the name has to be checked on its own.
    const long longestName = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (longestName > 0 && QFile::encodeName(info.fileName()).size() > longestName) {
        *reason = QStringLiteral("the name is too long; this folder takes names of up to %1 bytes").arg(longestName);
        return false;
    }
    QSaveFile probe(file);
    if (!probe.open(QIODevice::WriteOnly)) {
        *reason = probe.errorString();
        return false;
    }
    return true; // never committed: the file is left as it was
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
    useEnglishWithoutALocale();

    QCommandLineParser parser;
    Options options;
    int exitCode = ok;
    if (!parseOptions(parser, QApplication::arguments(), options, exitCode))
        return exitCode;

    if (!options.subcommand.command.isEmpty())
        return Subcommands::run(options.subcommand);

    QString reason;
    if (!options.screenshot.isEmpty() && !screenshotTargetWritable(options.screenshot, &reason)) {
        printLine(stderr, QStringLiteral("Cannot write the screenshot %1: %2.").arg(options.screenshot, reason));
        return failure;
    }
    QString error;
    const std::unique_ptr<QLockFile> folderLock = DataFolder::open(options.dataDir, DataFolder::Store::madeWhenMissing, &error);
    if (!folderLock) {
        printLine(stderr, error);
        return failure;
    }

    AppDelegate delegate;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    // A screenshot shows where start-up settles; its animations need not be waited out.
    if (!options.screenshot.isEmpty())
        platform::Animator::setTimeScale(0);
    delegate.setInitialTab(options.tab);
    delegate.didFinishLaunching();
    if (platform::Window* window = delegate.window()) {
        window->setExportScale(options.scale);
        if (options.windowSize.isValid())
            window->resize(options.windowSize);
    }

    if (!options.screenshot.isEmpty()) {
        const int result = writeScreenshot(options.screenshot, options.scale);
        delegate.applicationWillTerminate();
        return result;
    }
    return app.exec();
}
