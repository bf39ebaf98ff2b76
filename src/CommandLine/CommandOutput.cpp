#include "CommandLine/CommandOutput.h"

#include "CommandLine/Command.h"
#include "CommandLine/InterruptGuard.h"
#include "Platform/Services/EscapedText.h"

#include <cstring>

void CommandOutput::printLine(FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stream);
}

int CommandOutput::fail(const QString& message)
{
    printLine(stderr, message);
    return Command::failure;
}

QString CommandOutput::plural(qsizetype count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

QString CommandOutput::fileLabel(const QString& file)
{
    return file == QLatin1String("-") ? QStringLiteral("standard input") : platform::withControlsEscaped(file);
}

int CommandOutput::stopped(int signal)
{
    printLine(stderr, QStringLiteral("Stopped by %1: nothing was written.").arg(QString::fromLocal8Bit(strsignal(signal))));
    return InterruptGuard::exitStatus(signal);
}
