#include "CommandLine/ApplicationCommand.h"
#include "CommandLine/CommandOptions.h"
#include "CommandLine/CommandTable.h"
#include "Platform/Services/DebugLog.h"
#include "Platform/Services/EscapedText.h"
#include "Platform/UI/Sheets/StoreReview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cmath>
#include <cstdio>

namespace {

// The first argument that is neither an option nor an option's value.
QString firstPositional(int argc, char* argv[])
{
    const QStringList optionsWithValues = CommandTable::optionsWithValues();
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

// "render, export, import or backup"
QString commandNames()
{
    QStringList names;
    for (const Command& command : CommandTable::commands())
        if (!command.isApplication() && !command.hidden)
            names.append(command.name);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// Why the values of the options every command shares cannot be taken; empty when they can.
QString readSharedValues(const QCommandLineParser& parser, CommandRequest& request)
{
    bool scaleOk = false;
    request.scale = parser.value(CommandOptions::scale()).toDouble(&scaleOk);
    if (!scaleOk || !std::isfinite(request.scale) || request.scale < 1 || request.scale > 8)
        return QStringLiteral("--scale must be a number from 1 to 8.");
    if (parser.isSet(CommandOptions::windowSize())) {
        const QStringList parts = parser.value(CommandOptions::windowSize()).split(QLatin1Char('x'));
        const int width = parts.value(0).toInt();
        const int height = parts.value(1).toInt();
        if (parts.size() != 2 || width < 320 || height < 480 || width > 2000 || height > 3000)
            return QStringLiteral("--window-size must be WIDTHxHEIGHT, from 320x480 to 2000x3000.");
        request.windowSize = QSize(width, height);
    }
    if (parser.isSet(CommandOptions::tab())) {
        const std::optional<int> tab = ApplicationCommand::tabNamed(parser.value(CommandOptions::tab()));
        if (!tab)
            return QStringLiteral("--tab must be posts, authors or settings.");
        request.tab = *tab;
    }
    request.dataDir = parser.value(CommandOptions::dataDir());
    request.screenshot = parser.value(CommandOptions::screenshot());
    request.out = parser.value(CommandOptions::out());
    // An empty value would mean the user's own data folder, a window that never closes
    // or pictures written where the program happens to run.
    for (const QCommandLineOption& option : { CommandOptions::dataDir(), CommandOptions::screenshot(), CommandOptions::out() })
        if (parser.isSet(option) && parser.value(option).isEmpty())
            return QStringLiteral("--%1 needs a value.").arg(option.names().first());
    return {};
}

// Why an option given is not for `command`; empty when none is.
QString optionNotFor(const QCommandLineParser& parser, const Command& command)
{
    for (const QCommandLineOption& option : CommandTable::options())
        if (parser.isSet(option) && !command.takes(option))
            return QStringLiteral("--%1 is for %2.").arg(option.names().first(), CommandTable::takersOf(option));
    return {};
}

// Why the request does not fit `command`; empty when it does.
QString checkRequest(const QCommandLineParser& parser, const Command& command, CommandRequest& request)
{
    if (const QString refusal = optionNotFor(parser, command); !refusal.isEmpty())
        return refusal;
    request.files = parser.positionalArguments().mid(1);
    request.all = parser.isSet(CommandOptions::all());
    request.force = parser.isSet(CommandOptions::force());
    for (const QCommandLineOption& option : command.options)
        if (!option.valueName().isEmpty() && parser.isSet(option))
            request.optionValues.insert(option.names().first(), parser.value(option));
    if (parser.isSet(CommandOptions::post())) {
        bool numberOk = false;
        request.post = parser.value(CommandOptions::post()).toInt(&numberOk);
        if (!numberOk || request.post < 1)
            return QStringLiteral("--post must be the number of a post in the list: 1 or more.");
    }
    QString error;
    command.checkUsage(request, &error);
    return error;
}

// The command the arguments ask for, its request filled; null with `exitCode` set when
// the program ends here (help, version or a usage error).
const Command* parseArguments(QCommandLineParser& parser, const QStringList& arguments, CommandRequest& request, int& exitCode)
{
    parser.setApplicationDescription(CommandTable::description());
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addOption(CommandOptions::verbose());
    parser.addOptions(CommandTable::options());
    parser.addPositionalArgument(QStringLiteral("command"), commandNames() + QLatin1Char('.'), QStringLiteral("[command [file]]"));

    const auto refuse = [&exitCode](const QString& message) -> const Command* {
        printLine(stderr, message);
        exitCode = Command::usage;
        return nullptr;
    };
    // The parser's refusal quotes the argument it could not take, as typed.
    if (!parser.parse(arguments))
        return refuse(platform::withControlsEscaped(parser.errorText()) + QLatin1Char('\n') + parser.helpText());
    if (parser.isSet(CommandOptions::verbose()))
        platform::DebugLog::showDebugLines();
    if (parser.isSet(helpOption)) {
        printLine(stdout, parser.helpText());
        exitCode = Command::ok;
        return nullptr;
    }
    if (parser.isSet(versionOption)) {
        printLine(stdout, QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
        exitCode = Command::ok;
        return nullptr;
    }
    const QStringList positional = parser.positionalArguments();
    const Command* command = positional.isEmpty() ? &CommandTable::application() : CommandTable::named(positional.first());
    if (!command)
        return refuse(QStringLiteral("Unknown command: %1").arg(platform::withControlsEscaped(positional.first()))
                      + QLatin1Char('\n') + parser.helpText());
    if (const QString error = readSharedValues(parser, request); !error.isEmpty())
        return refuse(error);
    if (const QString error = checkRequest(parser, *command, request); !error.isEmpty())
        return refuse(error);
    return command;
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
    // Lets a Wayland desktop find the menu entry and icon of the window (packaging/).
    QApplication::setDesktopFileName(QStringLiteral("com.brisko.zimble5"));
    platform::StoreReview::setAppIconName(QStringLiteral("ic_zimble_5"));
    useEnglishWithoutALocale();

    QCommandLineParser parser;
    CommandRequest request;
    int exitCode = Command::ok;
    const Command* command = parseArguments(parser, QApplication::arguments(), request, exitCode);
    return command ? command->run(request) : exitCode;
}
