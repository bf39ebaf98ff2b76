#include "CommandLine/CommandTable.h"

#include "CommandLine/ApplicationCommand.h"
#include "CommandLine/BackupCommand.h"
#include "CommandLine/ExportCommand.h"
#include "CommandLine/ImportCommand.h"
#include "CommandLine/RenderCommand.h"
#include "CommandLine/ServeCommand.h"
#include "CommandLine/ServeWorkerCommand.h"

#include <algorithm>

namespace {

qsizetype indexOf(const QList<QCommandLineOption>& options, const QCommandLineOption& option)
{
    const auto found = std::find_if(options.cbegin(), options.cend(),
                                    [&option](const QCommandLineOption& known) { return known.names() == option.names(); });
    return found == options.cend() ? -1 : found - options.cbegin();
}

QString usageLine(const Command& command)
{
    return command.name + QLatin1Char(' ') + command.synopsis;
}

} // namespace

const QList<Command>& CommandTable::commands()
{
    static const QList<Command> table { ApplicationCommand::command(), RenderCommand::command(), ExportCommand::command(),
                                        ImportCommand::command(), BackupCommand::command(),
                                        ServeCommand::command(), ServeWorkerCommand::command() };
    return table;
}

const Command& CommandTable::application()
{
    return commands().first();
}

const Command* CommandTable::named(const QString& name)
{
    for (const Command& command : commands())
        if (!command.isApplication() && command.name == name)
            return &command;
    return nullptr;
}

QList<QCommandLineOption> CommandTable::options()
{
    QList<QCommandLineOption> merged;
    for (const Command& command : commands()) {
        // Read from the end: an option not listed yet goes just before the one that
        // follows it in this command's list, or last.
        qsizetype place = merged.size();
        for (auto option = command.options.crbegin(); option != command.options.crend(); ++option) {
            if (const qsizetype known = indexOf(merged, *option); known >= 0)
                place = known;
            else
                merged.insert(place, *option);
        }
    }
    return merged;
}

QStringList CommandTable::optionsWithValues()
{
    QStringList names;
    for (const QCommandLineOption& option : options())
        if (!option.valueName().isEmpty())
            for (const QString& name : option.names())
                names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    return names;
}

QString CommandTable::takersOf(const QCommandLineOption& option)
{
    QStringList takers;
    for (const Command& command : commands())
        if (command.takes(option))
            takers.append(command.isApplication() ? QStringLiteral("the application") : command.name);
    const QString last = takers.takeLast();
    return takers.isEmpty() ? last : takers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString CommandTable::description()
{
    qsizetype width = 0;
    for (const Command& command : commands())
        if (!command.isApplication() && !command.hidden)
            width = std::max(width, usageLine(command).size());
    QStringList lines { QStringLiteral("Make mock social-media posts and export them as pictures."),
                        QStringLiteral("Without a command the application opens. Commands:") };
    for (const Command& command : commands())
        if (!command.isApplication() && !command.hidden)
            lines.append(QStringLiteral("  %1 %2").arg(usageLine(command).leftJustified(width), command.summary));
    lines.append(QStringLiteral("A FILE of - reads the library from standard input."));
    return lines.join(QLatin1Char('\n'));
}
