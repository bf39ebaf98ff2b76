#include "CommandLine/ServeSettings.h"

#include "CommandLine/CommandOptions.h"
#include "Library/LibraryDocument.h"

#include <QThread>
#include <QUrl>

namespace {

constexpr int largestQueue = 1000;
constexpr int largestWorkers = 64;
// Connections past this many would need more descriptors than a system gives a process.
constexpr int largestConnections = 60000;
// A drawing process needs this much to draw the smallest post; a terabyte is no limit.
constexpr qint64 smallestWorkerMemory = 128LL * 1024 * 1024;
constexpr qint64 largestWorkerMemory = 1024LL * 1024 * 1024 * 1024;
constexpr int longestTimeoutSeconds = 3600;

QString given(const CommandRequest& request, const QCommandLineOption& option)
{
    return request.optionValues.value(option.names().first());
}

bool isGiven(const CommandRequest& request, const QCommandLineOption& option)
{
    return request.optionValues.contains(option.names().first());
}

// "127.0.0.1:8080", "[::1]:8080", ":8080" (every address).
bool readListen(const QString& value, ServeSettings& settings)
{
    const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    bool portOk = false;
    const uint port = value.mid(colon + 1).toUInt(&portOk);
    if (!portOk || port > 65535)
        return false;
    QString host = value.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    const QHostAddress address = host.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(host);
    if (address.isNull())
        return false;
    settings.address = address;
    settings.port = quint16(port);
    return true;
}

// "16M", "512K", "4096": bytes, or kibibytes and mebibytes.
std::optional<qint64> readSize(QString value)
{
    qint64 unit = 1;
    if (value.endsWith(QLatin1Char('K'), Qt::CaseInsensitive))
        unit = 1024;
    else if (value.endsWith(QLatin1Char('M'), Qt::CaseInsensitive))
        unit = 1024 * 1024;
    if (unit > 1)
        value.chop(1);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < 1 || number > libraryFormat::maximumFileBytes / unit)
        return std::nullopt;
    return number * unit;
}

// "512M", "2G": mebibytes or gibibytes, within the worker's bounds.
std::optional<qint64> readMemory(QString value)
{
    qint64 unit = 0;
    if (value.endsWith(QLatin1Char('M'), Qt::CaseInsensitive))
        unit = 1024LL * 1024;
    else if (value.endsWith(QLatin1Char('G'), Qt::CaseInsensitive))
        unit = 1024LL * 1024 * 1024;
    value.chop(1);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (unit == 0 || !ok || number < 1 || number > largestWorkerMemory / unit || number * unit < smallestWorkerMemory)
        return std::nullopt;
    return number * unit;
}

// "https://example.com,http://localhost:3000": each an origin as a browser sends it.
std::optional<QStringList> readOrigins(const QString& value)
{
    QStringList origins;
    for (const QString& part : value.split(QLatin1Char(','))) {
        const QString origin = part.trimmed();
        const QUrl url(origin, QUrl::StrictMode);
        const bool isOrigin = url.isValid() && !url.host().isEmpty() && url.path().isEmpty() && !url.hasQuery()
            && !url.hasFragment() && url.userInfo().isEmpty()
            && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
        if (!isOrigin)
            return std::nullopt;
        origins.append(origin);
    }
    return origins;
}

std::optional<int> readWholeNumber(const QString& value, int largest)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < 1 || number > largest)
        return std::nullopt;
    return number;
}

// Reads `option` into `into` when it is given; false when its value cannot be taken.
template<typename Value, typename Read>
bool take(const CommandRequest& request, const QCommandLineOption& option, Read read, Value& into)
{
    if (!isGiven(request, option))
        return true;
    const auto value = read(given(request, option));
    if (!value)
        return false;
    into = *value;
    return true;
}

auto wholeNumberUpTo(int largest)
{
    return [largest](const QString& value) { return readWholeNumber(value, largest); };
}

} // namespace

std::optional<ServeSettings> ServeSettings::from(const CommandRequest& request, QString* error)
{
    ServeSettings settings;
    settings.workers = std::clamp(QThread::idealThreadCount(), 1, largestWorkers);
    const auto refuse = [error](const QString& message) -> std::optional<ServeSettings> {
        *error = message;
        return std::nullopt;
    };
    if (isGiven(request, CommandOptions::listen()) && !readListen(given(request, CommandOptions::listen()), settings))
        return refuse(QStringLiteral("--listen must be ADDRESS:PORT, like 127.0.0.1:8080 or [::1]:8080."));
    if (!take(request, CommandOptions::maxBody(), readSize, settings.maxBodyBytes))
        return refuse(QStringLiteral("--max-body must be a size from 1 byte to %1M, like 16M or 512K.")
                          .arg(libraryFormat::maximumFileBytes / (1024 * 1024)));
    if (!take(request, CommandOptions::queue(), wholeNumberUpTo(largestQueue), settings.queue))
        return refuse(QStringLiteral("--queue must be a whole number from 1 to %1.").arg(largestQueue));
    if (!take(request, CommandOptions::timeout(), wholeNumberUpTo(longestTimeoutSeconds), settings.timeoutSeconds))
        return refuse(QStringLiteral("--timeout must be a whole number of seconds from 1 to %1.").arg(longestTimeoutSeconds));
    if (isGiven(request, CommandOptions::tokenFile())) {
        settings.tokenFile = given(request, CommandOptions::tokenFile());
        if (settings.tokenFile.isEmpty())
            return refuse(QStringLiteral("--token-file needs a value."));
    }
    if (!take(request, CommandOptions::workers(), wholeNumberUpTo(largestWorkers), settings.workers))
        return refuse(QStringLiteral("--workers must be a whole number from 1 to %1.").arg(largestWorkers));
    if (!take(request, CommandOptions::workerMemory(), readMemory, settings.workerMemoryBytes))
        return refuse(QStringLiteral("--worker-memory must be a size from 128M to 1024G, like 512M or 2G."));
    if (!take(request, CommandOptions::maxConnections(), wholeNumberUpTo(largestConnections), settings.maxConnections))
        return refuse(QStringLiteral("--max-connections must be a whole number from 1 to %1.").arg(largestConnections));
    if (!take(request, CommandOptions::allowOrigin(), readOrigins, settings.allowedOrigins))
        return refuse(QStringLiteral("--allow-origin must be origins like https://example.com, separated by commas."));
    return settings;
}
