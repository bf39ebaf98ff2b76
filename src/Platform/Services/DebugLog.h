#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcDebugLog)

namespace platform {

// The application's debug log: every failure line goes through here to stderr.
// Tests install a sink to read what was logged.
class DebugLog
{
public:
    using Sink = std::function<void(const QString& line)>;

    static void write(const QString& line);
    // Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static Sink setSink(Sink sink);
};

} // namespace platform
