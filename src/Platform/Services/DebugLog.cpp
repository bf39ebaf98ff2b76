#include "Platform/Services/DebugLog.h"

// Debug lines off unless turned on: a normal run prints only real problems.
Q_LOGGING_CATEGORY(lcDebugLog, "zimble5", QtInfoMsg)

namespace platform {

namespace {
DebugLog::Sink& currentSink()
{
    static DebugLog::Sink sink;
    return sink;
}
} // namespace

void DebugLog::write(const QString& line)
{
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    qCWarning(lcDebugLog).noquote() << line;
}

void DebugLog::debug(const QString& line)
{
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    qCDebug(lcDebugLog).noquote() << line;
}

void DebugLog::showDebugLines()
{
    // Rules set here give way to QT_LOGGING_RULES and QT_LOGGING_CONF.
    QLoggingCategory::setFilterRules(QStringLiteral("zimble5.debug=true"));
}

DebugLog::Sink DebugLog::setSink(Sink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace platform
