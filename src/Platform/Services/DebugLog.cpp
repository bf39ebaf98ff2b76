#include "Platform/Services/DebugLog.h"

Q_LOGGING_CATEGORY(lcDebugLog, "zimble5.debug")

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
    qCInfo(lcDebugLog).noquote() << line;
}

DebugLog::Sink DebugLog::setSink(Sink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

} // namespace platform
