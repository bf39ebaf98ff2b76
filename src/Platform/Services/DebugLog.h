#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

// The category "zimble5": its failures are always shown, its debug lines only when
// asked for (--verbose, or QT_LOGGING_RULES="zimble5.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcDebugLog)

namespace platform {

// The application's log on stderr: failures, and debug lines that follow what it did.
// Tests install a sink to read what was logged, debug lines included.
class DebugLog
{
public:
    using Sink = std::function<void(const QString& line)>;

    // Something went wrong that the user may need to know about.
    static void write(const QString& line);
    // Something went as it should; silent unless the debug lines are on.
    static void debug(const QString& line);
    // Turns the debug lines on; QT_LOGGING_RULES still has the last word.
    static void showDebugLines();
    // Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static Sink setSink(Sink sink);
};

} // namespace platform
