#include "CommandLine/RenderService.h"

#include "Platform/Services/DebugLog.h"
#include "Platform/Services/EscapedText.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr double smallestScale = 1;
constexpr double largestScale = 4;
constexpr double defaultScale = 3;
// What a refused caller is told to wait before it tries again.
const QByteArray retryAfterSeconds = QByteArrayLiteral("1");
const QByteArray jsonType = QByteArrayLiteral("application/json");
// A request's head: at most this many header fields, in at most this many bytes.
constexpr int mostHeaderFields = 100;
constexpr qsizetype largestHead = 64 * 1024;
// The memory libmicrohttpd gives a connection for its head and buffers: room for the
// largest head we take and for reading a body a piece at a time.
constexpr size_t connectionMemory = 128 * 1024;
// How long a connection may take to send a whole head, and to stay open with no request.
constexpr auto headTimeout = std::chrono::seconds(10);
// How often the service's thread looks at its connections, timeouts and stop.
constexpr int loopMilliseconds = 100;
// A worker is replaced by a fresh one after so many documents, so that whatever a long life
// gathers (the allocator's pieces, caches) is given back now and then.
constexpr int documentsPerWorker = 100;
// Descriptors a service needs beside its connections: its workers' pipes, its own files.
constexpr rlim_t descriptorsBesideConnections = 128;

QByteArray errorJson(const QString& message, const QString& field = {}, const QString& limit = {})
{
    QJsonObject error { { QStringLiteral("error"), message },
                        { QStringLiteral("field"), field.isEmpty() ? QJsonValue() : QJsonValue(field) } };
    if (!limit.isEmpty())
        error.insert(QStringLiteral("limit"), limit);
    return QJsonDocument(error).toJson(QJsonDocument::Compact);
}

QByteArray statusJson(const QString& status)
{
    return QJsonDocument(QJsonObject { { QStringLiteral("status"), status } }).toJson(QJsonDocument::Compact);
}

// A query value given as a number within [lowest, highest]; nullopt when it is not one.
std::optional<double> numberIn(MHD_Connection* connection, const char* key, double lowest, double highest, double fallback)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, key);
    if (!value)
        return fallback;
    bool ok = false;
    const double number = QByteArray(value).toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

QByteArray headerValue(MHD_Connection* connection, const char* name)
{
    return QByteArray(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name));
}

// "bearer TOKEN" is "Bearer TOKEN": a scheme's name is not case-sensitive.
QByteArray withBearerSpelledOut(const QByteArray& authorization)
{
    const qsizetype space = authorization.indexOf(' ');
    if (space < 0 || qstricmp(authorization.left(space).constData(), "bearer") != 0)
        return authorization;
    return QByteArrayLiteral("Bearer") + authorization.mid(space);
}

QString secondsText(int seconds)
{
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

QString mebibytesText(qint64 bytes)
{
    return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
}

// A request whose answer went out before its body was read: what else it sends is dropped.
char answeredAtHeadMark;
void* const answeredAtHead = &answeredAtHeadMark;

} // namespace

struct RenderService::Reply
{
    Reply(unsigned status, QByteArray body, QByteArray type = jsonType)
        : status(status)
        , body(std::move(body))
        , type(std::move(type))
    {
    }
    Reply& with(const QByteArray& name, const QByteArray& value)
    {
        headers.append({ name, value });
        return *this;
    }

    unsigned status;
    QByteArray body;
    QByteArray type;
    QList<std::pair<QByteArray, QByteArray>> headers;
    double drawSeconds = -1;  // of a picture drawn
    bool counted = false;     // in the figures already
    bool endsRequest = false; // sent at once, the body unread, and the connection closed after it
};

// One connection as the timeouts see it: what it is doing and since when.
struct RenderService::ConnectionWatch
{
    int fd = -1;
    Stage stage = Stage::awaitingHead;
    Clock::time_point since = Clock::now();
    bool closed = false; // shut down for being too slow
};

// What a request's head holds that limits, smuggling checks and the body's handling look at.
struct RenderService::HeadShape
{
    int fields = 0;
    qsizetype bytes = 0;
    QList<QByteArray> contentLengths;
    bool chunked = false;
    bool expectsContinue = false;

    bool hasBody() const { return chunked || (!contentLengths.isEmpty() && contentLengths.first() != "0"); }
};

RenderService::HeadShape RenderService::shapeOf(MHD_Connection* connection, const char* url)
{
    HeadShape shape;
    shape.bytes = qsizetype(std::strlen(url));
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* into, MHD_ValueKind, const char* key, const char* value) {
            auto& shape = *static_cast<HeadShape*>(into);
            ++shape.fields;
            shape.bytes += qsizetype(std::strlen(key) + (value ? std::strlen(value) : 0));
            if (qstricmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0)
                shape.contentLengths.append(QByteArray(value).trimmed());
            if (qstricmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0)
                shape.chunked = true;
            if (qstricmp(key, MHD_HTTP_HEADER_EXPECT) == 0)
                shape.expectsContinue = QByteArray(value).trimmed().toLower() == "100-continue";
            return MHD_YES;
        },
        &shape);
    return shape;
}

// A render request from its head to its answer. Shared with the worker pool, which fills
// in the outcome on a thread of its own.
struct RenderService::Exchange
{
    std::optional<Reply> deferred; // an answer known from the head, sent once the request is whole
    bool render = false;
    QByteArray body;
    bool tooLarge = false;
    int post = 0;
    double scale = defaultScale;
    Clock::time_point takenAt = Clock::now();
    bool submitted = false;
    std::atomic_bool done { false };
    RenderWorker::Outcome outcome; // read once done
};

struct DaemonCalls
{
    static MHD_Result request(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                              const char* upload, size_t* uploadSize, void** state)
    {
        auto* service = static_cast<RenderService*>(cls);
        auto* exchange = static_cast<std::shared_ptr<RenderService::Exchange>*>(*state);
        if (*state == answeredAtHead) {
            *uploadSize = 0;
        } else if (!exchange) {
            service->takeHead(connection, QByteArray(url), QByteArray(method), state);
        } else if (*uploadSize > 0) {
            service->takeBody(**exchange, upload, uploadSize);
        } else {
            service->finishRequest(connection, *exchange);
        }
        return MHD_YES;
    }

    static void requestDone(void* cls, MHD_Connection* connection, void** state, MHD_RequestTerminationCode)
    {
        auto* exchange = *state == answeredAtHead ? nullptr : static_cast<std::shared_ptr<RenderService::Exchange>*>(*state);
        static_cast<RenderService*>(cls)->requestDone(connection, exchange);
        *state = nullptr;
    }

    static void connection(void* cls, MHD_Connection* connection, void** watch, MHD_ConnectionNotificationCode what)
    {
        static_cast<RenderService*>(cls)->connectionChanged(connection, watch, what == MHD_CONNECTION_NOTIFY_STARTED);
    }

    // What libmicrohttpd says of callers' mistakes is for debugging, with control characters escaped.
    static void log(void*, const char* format, va_list arguments)
    {
        char line[512];
        std::vsnprintf(line, sizeof line, format, arguments);
        platform::DebugLog::debug(QStringLiteral("HTTP: %1").arg(platform::withControlsEscaped(QString::fromUtf8(line).trimmed())));
    }
};

RenderService::RenderService(const ServeSettings& settings, std::optional<ServiceToken> token, QByteArray executable)
    : m_settings(settings)
    , m_token(std::move(token))
    , m_pool({ settings.workers, settings.workerMemoryBytes, documentsPerWorker, std::move(executable) })
{
}

RenderService::~RenderService()
{
    m_endLoop = true;
    if (m_loop.joinable())
        m_loop.join();
    // The workers first: what they answer still finds its connection.
    m_pool.stop();
    if (m_daemon)
        MHD_stop_daemon(m_daemon);
}

bool RenderService::start(QString* error)
{
    if (!raiseDescriptorLimit(error) || !m_pool.start(error) || !startDaemon(error))
        return false;
    m_loop = std::thread([this] { loop(); });
    return true;
}

bool RenderService::raiseDescriptorLimit(QString* error) const
{
    const rlim_t needed = rlim_t(m_settings.maxConnections) + descriptorsBesideConnections;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= needed)
        return true;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < needed) {
        *error = QStringLiteral("--max-connections %1 needs %2 open files, and the system allows %3 (ulimit -n; LimitNOFILE= in a systemd unit)")
                     .arg(m_settings.maxConnections)
                     .arg(needed)
                     .arg(limit.rlim_max);
        return false;
    }
    limit.rlim_cur = needed;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0 || (*error = QStringLiteral("cannot raise the open files limit"), false);
}

bool RenderService::startDaemon(QString* error)
{
    sockaddr_storage address {};
    unsigned flags = MHD_USE_ERROR_LOG | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_EPOLL;
    const QHostAddress& host = m_settings.address;
    if (host.protocol() == QAbstractSocket::IPv4Protocol) {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
        ipv4.sin_family = AF_INET;
        ipv4.sin_port = htons(m_settings.port);
        ipv4.sin_addr.s_addr = htonl(host.toIPv4Address());
    } else {
        // An IPv6 address, or any address of either kind.
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
        ipv6.sin6_family = AF_INET6;
        ipv6.sin6_port = htons(m_settings.port);
        const Q_IPV6ADDR bytes = host.toIPv6Address();
        std::memcpy(&ipv6.sin6_addr, &bytes, sizeof bytes);
        flags |= host == QHostAddress::Any ? MHD_USE_DUAL_STACK : MHD_USE_IPv6;
    }
    m_daemon = MHD_start_daemon(
        flags, m_settings.port, nullptr, nullptr, &DaemonCalls::request, this,
        MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&address),
        MHD_OPTION_CONNECTION_LIMIT, unsigned(m_settings.maxConnections),
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, unsigned(m_settings.maxConnectionsPerAddress()),
        MHD_OPTION_CONNECTION_TIMEOUT, unsigned(headTimeout.count()),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, connectionMemory,
        MHD_OPTION_STRICT_FOR_CLIENT, 1,
        MHD_OPTION_NOTIFY_COMPLETED, &DaemonCalls::requestDone, this,
        MHD_OPTION_NOTIFY_CONNECTION, &DaemonCalls::connection, this,
        MHD_OPTION_EXTERNAL_LOGGER, &DaemonCalls::log, this,
        MHD_OPTION_END);
    if (!m_daemon) {
        *error = QStringLiteral("cannot listen on %1 port %2 (in use, or not an address of this machine)")
                     .arg(host.toString())
                     .arg(m_settings.port);
        return false;
    }
    m_port = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
    return true;
}

void RenderService::loop()
{
    while (!m_endLoop) {
        MHD_run_wait(m_daemon, loopMilliseconds);
        m_pool.expireOverdue();
        sweepSlowConnections();
        if (m_stopAsked && !m_draining) {
            m_draining = true;
            // No new connections; those open are answered, and their renders refused.
            const MHD_socket listener = MHD_quiesce_daemon(m_daemon);
            if (listener != MHD_INVALID_SOCKET)
                ::close(listener);
        }
        stopIfDrained();
    }
}

void RenderService::stopIfDrained()
{
    if (m_draining && m_taken == 0 && m_exchanges == 0)
        m_drained = true;
}

void RenderService::sweepSlowConnections()
{
    const Clock::time_point now = Clock::now();
    const auto bodyTimeout = std::chrono::seconds(m_settings.timeoutSeconds);
    for (ConnectionWatch* watch : m_connections) {
        const bool tooSlow = (watch->stage == Stage::awaitingHead && now - watch->since > headTimeout)
            || (watch->stage == Stage::receivingBody && now - watch->since > bodyTimeout);
        if (tooSlow && !watch->closed) {
            // libmicrohttpd sees the connection end on its next turn and cleans it up as a hang-up.
            ::shutdown(watch->fd, SHUT_RDWR);
            watch->closed = true;
        }
    }
}

void RenderService::connectionChanged(MHD_Connection* connection, void** watch, bool opened)
{
    if (opened) {
        auto* fresh = new ConnectionWatch;
        fresh->fd = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        m_connections.insert(fresh);
        *watch = fresh;
        return;
    }
    auto* gone = static_cast<ConnectionWatch*>(*watch);
    m_connections.erase(gone);
    delete gone;
    *watch = nullptr;
}

void RenderService::enterStage(MHD_Connection* connection, Stage stage)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (auto* watch = info ? static_cast<ConnectionWatch*>(info->socket_context) : nullptr) {
        watch->stage = stage;
        watch->since = Clock::now();
    }
}

void RenderService::takeHead(MHD_Connection* connection, const QByteArray& path, const QByteArray& method, void** state)
{
    auto exchange = std::make_shared<Exchange>();
    const HeadShape shape = shapeOf(connection, path.constData());
    if (std::optional<Reply> refusal = refusalOfHead(connection, path, method, shape, *exchange)) {
        // A caller that waits for a go-ahead before it sends its body is answered now, and so
        // is one whose body is too large or of no clear length: the body is never read, and the
        // connection closes after the answer. Any other caller is already sending its body,
        // which is dropped as it comes: closed on it, the caller would lose the answer.
        if (shape.hasBody() && (refusal->endsRequest || shape.expectsContinue)) {
            *state = answeredAtHead;
            enterStage(connection, Stage::answering);
            return send(connection, std::move(*refusal));
        }
        exchange->deferred = std::move(refusal);
        if (shape.hasBody())
            enterStage(connection, Stage::receivingBody);
    } else if (path != "/v1/render") {
        exchange->deferred = path == "/healthz" ? health() : path == "/readyz" ? readiness() : metrics();
    } else {
        exchange->render = true;
        bool lengthKnown = false;
        const qint64 length = shape.contentLengths.value(0).toLongLong(&lengthKnown);
        if (lengthKnown)
            exchange->body.reserve(length);
        ++m_exchanges;
        enterStage(connection, Stage::receivingBody);
    }
    // The answer goes when the request is whole, so that the connection can carry the next one.
    *state = new std::shared_ptr<Exchange>(std::move(exchange));
}

std::optional<RenderService::Reply> RenderService::refusalOfHead(MHD_Connection* connection, const QByteArray& path,
                                                                 const QByteArray& method, const HeadShape& shape,
                                                                 Exchange& render)
{
    const auto refuse = [](unsigned status, const QString& message, const QString& field = {}) {
        return Reply { status, errorJson(message, field) };
    };
    if (shape.fields > mostHeaderFields || shape.bytes > largestHead)
        return refuse(MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE,
                      QStringLiteral("a request's head may hold %1 fields and %2 KiB").arg(mostHeaderFields).arg(largestHead / 1024));
    const QByteArray origin = headerValue(connection, MHD_HTTP_HEADER_ORIGIN);
    if (!origin.isEmpty() && !m_settings.allowedOrigins.contains(QString::fromUtf8(origin)))
        return refuse(MHD_HTTP_FORBIDDEN, QStringLiteral("requests from web pages are not taken, but from those --allow-origin names"));
    const bool isRender = path == "/v1/render";
    if (!isRender && path != "/healthz" && path != "/readyz" && path != "/metrics")
        return refuse(MHD_HTTP_NOT_FOUND, QStringLiteral("there is nothing at this address"));
    const QByteArray allowed = isRender ? QByteArrayLiteral("POST, OPTIONS") : QByteArrayLiteral("GET, HEAD");
    if (isRender && method == "OPTIONS") {
        // A web page asks before it posts: the answer says what it may send.
        Reply preflight { MHD_HTTP_NO_CONTENT, {}, {} };
        return preflight.with(MHD_HTTP_HEADER_ALLOW, allowed)
            .with("Access-Control-Allow-Methods", "POST")
            .with("Access-Control-Allow-Headers", "Authorization, Content-Type")
            .with("Access-Control-Max-Age", "600");
    }
    const bool methodFits = isRender ? method == "POST" : (method == "GET" || method == "HEAD");
    if (!methodFits) {
        Reply wrongMethod = refuse(MHD_HTTP_METHOD_NOT_ALLOWED, QStringLiteral("this address takes %1").arg(QString::fromLatin1(allowed)));
        wrongMethod.with(MHD_HTTP_HEADER_ALLOW, allowed);
        return wrongMethod;
    }
    if (!isRender)
        return std::nullopt;
    if (std::optional<Reply> refusal = refusalOfRenderHead(connection))
        return refusal;
    const qsizetype distinctLengths = QSet<QByteArray>(shape.contentLengths.cbegin(), shape.contentLengths.cend()).size();
    if (distinctLengths > 1 || (shape.chunked && !shape.contentLengths.isEmpty())) {
        Reply ambiguous = refuse(MHD_HTTP_BAD_REQUEST, QStringLiteral("the length of the body is given twice, in different ways"));
        ambiguous.endsRequest = true;
        return ambiguous;
    }
    bool lengthKnown = false;
    const qint64 length = shape.contentLengths.value(0).toLongLong(&lengthKnown);
    if (lengthKnown && length > m_settings.maxBodyBytes) {
        Reply tooLarge = refuse(MHD_HTTP_CONTENT_TOO_LARGE, QStringLiteral("the document is larger than %1 bytes").arg(m_settings.maxBodyBytes));
        tooLarge.endsRequest = true;
        return tooLarge;
    }
    const std::optional<double> scale = numberIn(connection, "scale", smallestScale, largestScale, defaultScale);
    if (!scale)
        return refuse(MHD_HTTP_BAD_REQUEST, QStringLiteral("must be a number from 1 to 4"), QStringLiteral("?scale"));
    const std::optional<double> post = numberIn(connection, "post", 1, INT_MAX, 0);
    if (!post || *post != std::floor(*post))
        return refuse(MHD_HTTP_BAD_REQUEST, QStringLiteral("must be a whole number, 1 for the first post"), QStringLiteral("?post"));
    render.scale = *scale;
    render.post = int(*post);
    // The render takes its place in the queue now, before its body is read: a body is only
    // ever held for a render the service has room for.
    if (++m_taken > m_settings.queue) {
        --m_taken;
        Reply busy = refuse(MHD_HTTP_SERVICE_UNAVAILABLE, QStringLiteral("the queue is full (%1 renders); try again shortly").arg(m_settings.queue));
        busy.with(MHD_HTTP_HEADER_RETRY_AFTER, retryAfterSeconds);
        return busy;
    }
    return std::nullopt;
}

std::optional<RenderService::Reply> RenderService::refusalOfRenderHead(MHD_Connection* connection)
{
    if (m_draining) {
        Reply stopping { MHD_HTTP_SERVICE_UNAVAILABLE, errorJson(QStringLiteral("the service is stopping")) };
        stopping.with(MHD_HTTP_HEADER_RETRY_AFTER, retryAfterSeconds);
        return stopping;
    }
    if (m_token && !m_token->admits(withBearerSpelledOut(headerValue(connection, MHD_HTTP_HEADER_AUTHORIZATION)))) {
        Reply unauthorized { MHD_HTTP_UNAUTHORIZED, errorJson(QStringLiteral("a valid \"Authorization: Bearer TOKEN\" header is needed")) };
        unauthorized.with(MHD_HTTP_HEADER_WWW_AUTHENTICATE, "Bearer");
        return unauthorized;
    }
    return std::nullopt;
}

void RenderService::takeBody(Exchange& exchange, const char* upload, size_t* uploadSize)
{
    if (!exchange.render) {
        *uploadSize = 0; // a body nobody asked for
        return;
    }
    // A body sent in chunks has no length to refuse at its head: what goes past the limit is dropped.
    if (!exchange.tooLarge && exchange.body.size() + qint64(*uploadSize) <= m_settings.maxBodyBytes)
        exchange.body.append(upload, qsizetype(*uploadSize));
    else {
        exchange.tooLarge = true;
        exchange.body = QByteArray();
    }
    *uploadSize = 0;
}

void RenderService::finishRequest(MHD_Connection* connection, const std::shared_ptr<Exchange>& exchange)
{
    if (exchange->deferred) {
        enterStage(connection, Stage::answering);
        return send(connection, *std::exchange(exchange->deferred, std::nullopt));
    }
    if (exchange->done) {
        enterStage(connection, Stage::answering);
        return send(connection, replyTo(exchange->outcome));
    }
    if (exchange->submitted)
        return; // woken before its outcome: it stays asleep until then
    // From here on the render's place in the queue is given back elsewhere than at its end.
    exchange->submitted = true;
    if (exchange->tooLarge) {
        --m_taken;
        enterStage(connection, Stage::answering);
        return send(connection, { MHD_HTTP_CONTENT_TOO_LARGE,
                                  errorJson(QStringLiteral("the document is larger than %1 bytes").arg(m_settings.maxBodyBytes)) });
    }
    enterStage(connection, Stage::drawing);
    // Asleep until its worker is done, so that the connection reads nothing more meanwhile.
    MHD_suspend_connection(connection);
    workerProtocol::Job job { std::move(exchange->body), exchange->post, exchange->scale };
    const Clock::time_point deadline = exchange->takenAt + std::chrono::seconds(m_settings.timeoutSeconds);
    m_pool.submit(std::move(job), deadline, [this, exchange, connection](const RenderWorker::Outcome& outcome) {
        exchange->outcome = outcome;
        exchange->done = true;
        --m_taken;
        MHD_resume_connection(connection);
    });
}

void RenderService::requestDone(MHD_Connection* connection, std::shared_ptr<Exchange>* exchange)
{
    if (exchange && (*exchange)->render) {
        // A caller that hung up while its body came gives back the place it took.
        if (!(*exchange)->submitted)
            --m_taken;
        --m_exchanges;
    }
    delete exchange;
    // The connection waits for its next request; the head of that one has its time from now.
    enterStage(connection, Stage::awaitingHead);
}

RenderService::Reply RenderService::replyTo(const RenderWorker::Outcome& outcome)
{
    using Ending = RenderWorker::Outcome::Ending;
    using Kind = workerProtocol::Answer::Kind;
    switch (outcome.ending) {
    case Ending::answered:
        if (outcome.answer.kind == Kind::picture) {
            Reply picture { MHD_HTTP_OK, outcome.answer.png, QByteArrayLiteral("image/png") };
            picture.drawSeconds = outcome.answer.drawSeconds;
            return picture;
        }
        if (outcome.answer.kind == Kind::refusal)
            return { MHD_HTTP_BAD_REQUEST, errorJson(outcome.answer.message, outcome.answer.field) };
        return { MHD_HTTP_INTERNAL_SERVER_ERROR, errorJson(outcome.answer.message) };
    case Ending::timedOut:
        return { MHD_HTTP_GATEWAY_TIMEOUT,
                 errorJson(QStringLiteral("the render took longer than %1 (--timeout)").arg(secondsText(m_settings.timeoutSeconds)), {},
                           QStringLiteral("time")) };
    case Ending::outOfMemory:
        return { MHD_HTTP_CONTENT_TOO_LARGE,
                 errorJson(QStringLiteral("drawing the document needs more than %1, the memory a worker may take (--worker-memory)")
                               .arg(mebibytesText(m_settings.workerMemoryBytes)),
                           {}, QStringLiteral("memory")) };
    case Ending::ended:
        break;
    }
    return { MHD_HTTP_INTERNAL_SERVER_ERROR,
             errorJson(outcome.why.isEmpty() ? QStringLiteral("the drawing worker ended") : QStringLiteral("the drawing worker %1").arg(outcome.why)) };
}

RenderService::Reply RenderService::health() const
{
    // Liveness: the service answers. Whether it can draw now is the readiness's to say.
    return { MHD_HTTP_OK, statusJson(m_draining ? QStringLiteral("stopping") : QStringLiteral("ok")) };
}

RenderService::Reply RenderService::readiness() const
{
    // Each render's store goes in a scratch folder of the temporary folder.
    const bool canWriteScratch = QFileInfo(QDir::tempPath()).isWritable();
    // The queue decides whether a render is taken: it counts the renders drawn as well as
    // those waiting and those whose bodies arrive, so room in it is room for one more.
    const bool hasRoom = m_taken < m_settings.queue;
    const QString status = m_draining              ? QStringLiteral("stopping")
        : m_pool.runningWorkers() == 0             ? QStringLiteral("no drawing worker is running")
        : !canWriteScratch                         ? QStringLiteral("cannot write the temporary folder %1").arg(QDir::tempPath())
        : !hasRoom                                 ? QStringLiteral("the queue is full")
                                                   : QStringLiteral("ready");
    return { status == QLatin1String("ready") ? unsigned(MHD_HTTP_OK) : unsigned(MHD_HTTP_SERVICE_UNAVAILABLE), statusJson(status) };
}

RenderService::Reply RenderService::metrics()
{
    // Counted before the figures are written, as every other answer is.
    m_metrics.answered(MHD_HTTP_OK);
    const WorkerPool::Replacements& replaced = m_pool.replacements();
    const QByteArray text = m_metrics.exposition({ m_taken, m_settings.queue, m_pool.runningWorkers(), m_pool.busyWorkers(),
                                                   replaced.time, replaced.memory, replaced.ended, replaced.retired });
    Reply reply { MHD_HTTP_OK, text, ServiceMetrics::contentType };
    reply.counted = true;
    return reply;
}

void RenderService::allowOriginOf(MHD_Connection* connection, Reply& reply) const
{
    const QByteArray origin = headerValue(connection, MHD_HTTP_HEADER_ORIGIN);
    if (origin.isEmpty() || !m_settings.allowedOrigins.contains(QString::fromUtf8(origin)))
        return;
    reply.with("Access-Control-Allow-Origin", origin);
    reply.with("Vary", "Origin");
}

void RenderService::send(MHD_Connection* connection, Reply reply)
{
    if (!reply.counted)
        m_metrics.answered(int(reply.status));
    if (reply.drawSeconds >= 0)
        m_metrics.rendered(reply.drawSeconds);
    allowOriginOf(connection, reply);
    MHD_Response* response = MHD_create_response_from_buffer(size_t(reply.body.size()), const_cast<char*>(reply.body.constData()),
                                                              MHD_RESPMEM_MUST_COPY);
    if (!reply.type.isEmpty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.type.constData());
    for (const auto& [name, value] : std::as_const(reply.headers))
        MHD_add_response_header(response, name.constData(), value.constData());
    MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
}
