/*
 * Runs the built program as a child process and checks its HTTP service from outside, through
 * status codes, headers, bodies and exit codes. Service starts the process and learns its port
 * from the output, so each test asks isServing() before it sends anything. Ordinary requests go
 * through Qt's network classes and come back as an Answer; RawClient writes bytes directly where
 * the exact form, the order on one connection or its closing matters. Tests about load first send
 * a slow document and watch the queue length in the metrics, so that what follows meets a service
 * known to be busy.
 */
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The source folder is compiled in as a string literal, so the path holds whatever folder the test
// is started from.
QString example()
{
    return QStringLiteral(ZIMBLE_SOURCE_DIR "/examples/library.json");
}

QJsonObject exampleLibrary()
{
    return QJsonDocument::fromJson(fileBytes(example())).object();
}

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The example library with its posts cut down to the one at `index`.
QByteArray onePostOfTheExample(int index)
{
    // The index counts from zero while the service's `post` query counts from one: index 0 here is
    // `post=1` there. Everything else at the top level of the library stays in place, and `insert`
    // replaces the old list of posts.
    QJsonObject library = exampleLibrary();
    library.insert(QStringLiteral("posts"), QJsonArray { library.value(QStringLiteral("posts")).toArray().at(index) });
    return compact(library);
}

// A post of so many comments that reading and storing them takes seconds.
QByteArray slowDocument()
{
    QJsonArray comments;
    // The comments add up to only about 2.6 MB of JSON; it is their number that costs the time,
    // not the size of the body.
    for (int n = 0; n < 150'000; ++n)
        comments.append(QJsonObject { { "text", QString::number(n) } });
    return compact(QJsonObject { { "format", "zimble-library" },
                                 { "version", 2 },
                                 { "posts", QJsonArray { QJsonObject { { "theme", "twitter" }, { "comments", comments } } } } });
}

// Wraps one post in the smallest document around it, so that a test spells out just the fields it
// is about.
QByteArray postOf(const QJsonObject& post)
{
    return compact(QJsonObject { { "format", "zimble-library" }, { "version", 2 }, { "posts", QJsonArray { post } } });
}

struct Answer
{
    // Stays 0 when no HTTP answer came at all, for instance on a refused connection, so such a
    // failure never passes for a real status.
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray retryAfter;

    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    // The signature alone would accept a damaged file, so the picture is decoded as well.
    bool isPng() const { return body.startsWith("\x89PNG\r\n\x1a\n") && !QImage::fromData(body, "PNG").isNull(); }
};

// Takes the reply over: it is copied into an Answer and then deleted, so the caller must not touch
// it again.
Answer answerOf(QNetworkReply* reply)
{
    // A reply that is already done will not emit `finished` again, and waiting for the signal
    // would then hang. This happens when several replies are under way and a later one ends first.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    Answer answer { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                    reply->rawHeader("Content-Type"), reply->rawHeader("Retry-After") };
    // Deletion is left to the event loop, as Qt asks for network replies, and the Answer holds its
    // own data by then.
    reply->deleteLater();
    return answer;
}

// A `zimble5 serve` of its own on a free port, stopped with the test.
class Service
{
public:
    // Returns once the port is known, or once the process has ended or been silent for 30 seconds.
    // In the latter cases the port stays 0 and isServing() is false, which the tests of refused
    // token files count on.
    explicit Service(const QStringList& options = {}, const QString& workingFolder = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the program draw without a display. The two folders after it give each service its
        // own place for runtime and temporary files, so that services do not meet in a shared one.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
        env.insert(QStringLiteral("TMPDIR"), m_folder.path());
        m_process.setProcessEnvironment(env);
        if (!workingFolder.isEmpty())
            m_process.setWorkingDirectory(workingFolder);
        // Port 0 makes the system pick a free port, so several services can run at the same time
        // without agreeing on numbers.
        m_process.start(QStringLiteral(ZIMBLE_BINARY),
                        QStringList { "serve", "--listen", "127.0.0.1:0" } + options);
        // The port it took is on its first line.
        static const QRegularExpression portLine(QStringLiteral("port (\\d+) "));
        // The line may arrive in pieces, so the output is collected and searched as a whole. The
        // space at the end of the pattern matters: with "port 80" read and "80 " still to come,
        // the match waits for 8080 and does not settle for 80.
        QByteArray out;
        while (!portLine.match(QString::fromUtf8(out)).hasMatch() && m_process.waitForReadyRead(30000))
            out += m_process.readAllStandardOutput();
        // Without a match the captured text is empty and toInt() makes it 0, the value that stands
        // for not serving.
        m_port = portLine.match(QString::fromUtf8(out)).captured(1).toInt();
    }

    // Asks the process to end and gives it a minute, because it first answers the requests it has
    // taken. It is killed only if it is still there after that.
    ~Service()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(60000))
            m_process.kill();
    }

    // Tells whether the port was read at the start, not whether the process is still running. Use
    // process() for the latter.
    bool isServing() const { return m_port > 0; }
    quint16 port() const { return quint16(m_port); }
    QProcess& process() { return m_process; }

    // Returns at once, so that a test can have several requests under way or look at the service
    // while one is being drawn. Each reply must later go to answerOf(), which waits for it and
    // frees it.
    QNetworkReply* startPost(const QByteArray& document, const QString& query = {}, const QByteArray& authorization = {})
    {
        QNetworkRequest request(url(QStringLiteral("/v1/render"), query));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // An empty value sends no header at all, which is how the test of the missing token makes
        // its request.
        if (!authorization.isEmpty())
            request.setRawHeader("Authorization", authorization);
        return m_network.post(request, document);
    }

    Answer post(const QByteArray& document, const QString& query = {}, const QByteArray& authorization = {})
    {
        return answerOf(startPost(document, query, authorization));
    }

    Answer get(const QString& path) { return answerOf(m_network.get(QNetworkRequest(url(path, {})))); }

    // Waits until the metrics show `length` renders taken and not done.
    bool waitForQueueLength(int length)
    {
        // The line break belongs to the match: without it a wait for length 1 would be satisfied
        // by 10.
        const QByteArray line = QByteArrayLiteral("zimble5_queue_length ") + QByteArray::number(length) + '\n';
        // Tries for at least 30 seconds, 600 times with 50 ms between. Each try is a request of
        // its own and counts in the service's metrics, so a test of exact request counts must not
        // call this.
        for (int tries = 0; tries < 600; ++tries) {
            if (get(QStringLiteral("/metrics")).body.contains(line))
                return true;
            // Waits with the event loop running, so that replies under way in this process keep
            // moving.
            QTest::qWait(50);
        }
        return false;
    }

private:
    QUrl url(const QString& path, const QString& query) const
    {
        QUrl url(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
        url.setQuery(query);
        return url;
    }

    // Declared before the process, so it is destroyed after it: the folder is still there while
    // the service shuts down.
    QTemporaryDir m_folder;
    QProcess m_process;
    QNetworkAccessManager m_network;
    int m_port = 0;
};

// What `zimble5 render` writes for the first post of `document` at `scale`.
QByteArray renderedByTheCommand(const QByteArray& document, const QString& scale)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("library.json"));
    // Every failure in here ends in an empty result, so callers have to check for that before they
    // compare pictures.
    if (!writeFileBytes(file, document))
        return {};
    QProcess render;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    render.setProcessEnvironment(env);
    render.start(QStringLiteral(ZIMBLE_BINARY),
                 { "render", file, "--out", folder.filePath(QStringLiteral("out")), "--scale", scale });
    // A process that ran too long and one that failed are treated alike. The wait comes first
    // because the exit code means nothing before the end.
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    const QDir out(folder.filePath(QStringLiteral("out")));
    // Sorted by name, so that the pick does not depend on the order in which the folder lists its
    // files.
    const QStringList pictures = out.entryList(QDir::Files, QDir::Name);
    return pictures.isEmpty() ? QByteArray() : fileBytes(out.filePath(pictures.first()));
}

// The permissions are set after the content is written, so they cannot get in the way of writing.
// The caller keeps the folder alive for as long as the service may read the file, which it does by
// declaring the folder before the Service.
QString tokenFile(const QTemporaryDir& folder, const QByteArray& content, QFile::Permissions permissions)
{
    const QString path = folder.filePath(QStringLiteral("token"));
    writeFileBytes(path, content);
    QFile::setPermissions(path, permissions);
    return path;
}

// The permissions a token file is accepted with; the refused case adds reading by others to them.
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

// A post whose text is one chain of `count` emoji joined by zero-width joiners: one
// enormous cluster of letters, which no real text holds.
QByteArray joinerChainDocument(int count)
{
    // `count` emoji have `count` - 1 joiners between them. For 33,333 that is 4 bytes for each
    // emoji and 3 for each joiner in UTF-8, or 233,328 bytes of text.
    QStringList emoji(count, QStringLiteral("\U0001F468"));
    return postOf({ { "theme", "twitter" }, { "text", emoji.join(QChar(0x200D)) } });
}

// 3,000,000 empty comments: a small document that takes gigabytes to read and store.
QByteArray manyEmptyCommentsDocument()
{
    QByteArray comments;
    // Each comment takes three bytes with its comma and the first has none, so 8,999,999 bytes are
    // written and the buffer never has to grow. Building the same list from JSON objects would
    // cost this process a lot of memory too.
    comments.reserve(9'000'000);
    for (int n = 0; n < 3'000'000; ++n)
        comments += n == 0 ? "{}" : ",{}";
    return R"({"format":"zimble-library","version":3,"posts":[{"theme":"twitter","comments":[)" + comments + "]}]}";
}

// An HTTP answer as it came over a socket of our own.
struct RawAnswer
{
    QByteArray statusLine;
    QMap<QByteArray, QByteArray> headers; // by lower-case name
    QByteArray body;
};

// A client that writes requests byte for byte as given, for what a browser or curl
// would not send, and reads the answers as they come, in order.
class RawClient
{
public:
    // A failed connection is not reported here. It shows later, when next() gives nothing.
    explicit RawClient(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_socket.waitForConnected(30000);
    }

    // Waits until writing has begun, not until everything is out. The rest of a large request
    // leaves while next() or closedWithin() waits on the socket.
    void send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.waitForBytesWritten(30000);
    }

    // The next answer; nullopt when the connection closed or nothing came in `waitMs`.
    std::optional<RawAnswer> next(int waitMs = 60000)
    {
        // One clock covers the head and the body together, so an answer that trickles in cannot
        // stretch the wait beyond `waitMs`.
        QElapsedTimer clock;
        clock.start();
        qsizetype headEnd = -1;
        // A read may bring less than a head or more than a whole answer. What lies beyond the
        // blank line stays in the buffer for the body and for the next call.
        while ((headEnd = m_buffer.indexOf("\r\n\r\n")) < 0)
            if (!readMore(waitMs - int(clock.elapsed())))
                return std::nullopt;
        RawAnswer answer;
        const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
        answer.statusLine = lines.first().trimmed();
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            // Names are stored in lower case because HTTP does not distinguish case in them. If a
            // name comes twice, the later value replaces the earlier one.
            answer.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        // From here the head is gone from the buffer. If the body then fails to arrive in time,
        // the answer is lost and the client cannot be asked for it again.
        m_buffer.remove(0, headEnd + 4);
        // An interim answer has no body; a final one has its length.
        const qsizetype length = answer.statusLine.contains(" 100 ") ? 0 : answer.headers.value("content-length").toLongLong();
        while (m_buffer.size() < length)
            if (!readMore(waitMs - int(clock.elapsed())))
                return std::nullopt;
        answer.body = m_buffer.left(length);
        // Removes exactly this body, so that with two answers on one connection the buffer now
        // begins with the second status line.
        m_buffer.remove(0, length);
        return answer;
    }

    // Whether the service closed the connection within `waitMs`.
    bool closedWithin(int waitMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < waitMs) {
            if (m_socket.state() != QAbstractSocket::ConnectedState)
                return true;
            // The state changes only when the socket is worked on, so the wait is what makes a
            // close visible; steps of 100 ms keep the total near `waitMs`. Bytes that come
            // meanwhile are kept, so next() can still return an answer that arrived here.
            m_socket.waitForReadyRead(100);
            m_buffer += m_socket.readAll();
        }
        // Catches a close that happened during the last step, after the loop's own check.
        return m_socket.state() != QAbstractSocket::ConnectedState;
    }

private:
    bool readMore(int waitMs)
    {
        // Bytes that have already arrived are taken first, because waiting would only report new
        // ones. The lower bound of 1 matters: once the time is used up the difference can be
        // negative, and Qt takes -1 as waiting without end.
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(std::max(waitMs, 1)))
            return false;
        m_buffer += m_socket.readAll();
        return true;
    }

    QTcpSocket m_socket;
    QByteArray m_buffer;
};

// Builds a complete request with the right length. Each line in `extraHeaders` must bring its own
// "\r\n", and since nothing asks for a close, another request can follow on the same connection.
QByteArray renderRequest(const QByteArray& document, const QByteArray& query = {}, const QByteArray& extraHeaders = {})
{
    return "POST /v1/render" + (query.isEmpty() ? QByteArray() : "?" + query) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        + extraHeaders + "Content-Length: " + QByteArray::number(document.size()) + "\r\n\r\n" + document;
}

} // namespace

// A real client against a real `zimble5 serve`, as a caller of the service sees it.
class ServeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row becomes one run of the test function of the same name without `_data`. The column
    // names and types have to match what that function fetches.
    void badOptionsAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("listen without a port") << QStringList { "serve", "--listen", "127.0.0.1" };
        QTest::newRow("listen on no address") << QStringList { "serve", "--listen", "nowhere:8080" };
        // The highest port is 65535, so this one is a number but cannot be a port.
        QTest::newRow("port out of range") << QStringList { "serve", "--listen", "127.0.0.1:70000" };
        QTest::newRow("empty queue") << QStringList { "serve", "--queue", "0" };
        QTest::newRow("timeout not a number") << QStringList { "serve", "--timeout", "soon" };
        QTest::newRow("body limit of nothing") << QStringList { "serve", "--max-body", "0" };
        QTest::newRow("body limit in gigabytes") << QStringList { "serve", "--max-body", "2G" };
        QTest::newRow("a file") << QStringList { "serve", example() };
        QTest::newRow("a data folder") << QStringList { "serve", "--data-dir", "/tmp/never" };
        QTest::newRow("serve's option for render") << QStringList { "render", example(), "--out", "/tmp/never", "--queue", "2" };
        QTest::newRow("no workers") << QStringList { "serve", "--workers", "0" };
        QTest::newRow("worker memory without a unit") << QStringList { "serve", "--worker-memory", "512" };
        QTest::newRow("worker memory too small to draw") << QStringList { "serve", "--worker-memory", "16M" };
        QTest::newRow("no connections") << QStringList { "serve", "--max-connections", "0" };
        QTest::newRow("an origin with a path") << QStringList { "serve", "--allow-origin", "https://example.com/page" };
    }

    void badOptionsAreUsageErrors()
    {
        QFETCH(QStringList, arguments);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZIMBLE_BINARY), arguments);
        // A service that accepted the bad options would go on running, so it fails here after 30
        // seconds, not at the exit code.
        QVERIFY(process.waitForFinished(30000));
        // Code 2 is for a command line that makes no sense. A well-formed option naming an
        // unusable token file ends with 1 instead, as tested further down.
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(!process.readAllStandardError().trimmed().isEmpty());
    }

    void aPostIsThePictureRenderWrites_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("alone"); // the post alone in a document, for render
        QTest::addColumn<QString>("scale");
        // The query names no scale here and the command is run at 3, so the row also pins 3 as the
        // service's default.
        QTest::newRow("first of several, by number") << fileBytes(example()) << "post=1" << onePostOfTheExample(0) << "3";
        QTest::newRow("the fifth, at scale 1") << fileBytes(example()) << "post=5&scale=1" << onePostOfTheExample(4) << "1";
        // With a single post in the document the query may leave out which one to draw.
        QTest::newRow("the one post of a document") << onePostOfTheExample(8) << "" << onePostOfTheExample(8) << "3";
        QTest::newRow("at scale 2") << onePostOfTheExample(1) << "scale=2" << onePostOfTheExample(1) << "2";
    }

    void aPostIsThePictureRenderWrites()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, query);
        QFETCH(QByteArray, alone);
        QFETCH(QString, scale);
        Service service;
        QVERIFY(service.isServing());
        const Answer answer = service.post(document, query);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.contentType, QByteArrayLiteral("image/png"));
        const QByteArray rendered = renderedByTheCommand(alone, scale);
        QVERIFY(!rendered.isEmpty());
        // Compared byte for byte: the encoding of the file has to agree as well as its pixels.
        QVERIFY(answer.body == rendered);
    }

    void aRequestLeavesNothingForTheNext()
    {
        Service service;
        QVERIFY(service.isServing());
        const QByteArray library = fileBytes(example());
        // The first picture is the yardstick. Another post and a broken document follow it, and
        // the same request must then give the same bytes, which it would not if either left
        // something behind.
        const Answer first = service.post(library, QStringLiteral("post=2"));
        QCOMPARE(first.status, 200);
        QCOMPARE(service.post(library, QStringLiteral("post=7")).status, 200);
        QCOMPARE(service.post("{", QStringLiteral("post=1")).status, 400);
        const Answer again = service.post(library, QStringLiteral("post=2"));
        QVERIFY(again.body == first.body);
    }

    void requestsAtOnceEachGetTheirOwnPicture()
    {
        Service service;
        QVERIFY(service.isServing());
        // The pictures are first fetched one at a time, so there is something to hold the
        // simultaneous answers against.
        const QByteArray library = fileBytes(example());
        QList<QByteArray> alone;
        for (int post = 1; post <= 4; ++post)
            alone.append(service.post(library, QStringLiteral("post=%1").arg(post)).body);
        // Drawing a post turns the event loop: the requests that come meanwhile wait their turn.
        QList<QNetworkReply*> together;
        // Four requests stay below the six connections Qt opens to one host, so none of them is
        // held back on the client's side.
        for (int post = 1; post <= 4; ++post)
            together.append(service.startPost(library, QStringLiteral("post=%1").arg(post)));
        // The answers are collected in the order of sending, whichever ends first, and each is
        // checked against the picture of its own number.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(answerOf(together.at(i)).body == alone.at(i), qPrintable(QString::number(i + 1)));
    }

    void refusals_data()
    {
        // The `field` column says what the service blames: a path such as "posts[0].theme" for the
        // document, a name such as "?scale" for the query, or null if no single field is at fault.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("field");

        // A key absent from a JSON object reads as undefined, which differs from null. Rows with
        // this value therefore require the answer to carry "field" with an explicit null.
        const QJsonValue none = QJsonValue::Null;
        QTest::newRow("unknown look") << postOf({ { "theme", "myspace" } }) << "" << QStringList() << 400
                                      << QJsonValue("posts[0].theme");
        QTest::newRow("count out of range")
            << postOf({ { "theme", "twitter" }, { "counts", QJsonObject { { "likes", -1 } } } }) << "" << QStringList() << 400
            << QJsonValue("posts[0].counts.likes");
        // The service runs in the examples' folder: the picture is there, and still not read.
        QTest::newRow("picture file beside the service")
            << postOf({ { "theme", "twitter" }, { "picture", "library.json" } }) << "" << QStringList() << 400
            << QJsonValue("posts[0].picture");
        QTest::newRow("avatar at an absolute path")
            << compact(QJsonObject { { "format", "zimble-library" },
                                     { "version", 2 },
                                     { "authors", QJsonArray { QJsonObject { { "id", "a" }, { "avatar", "/etc/hostname" } } } },
                                     { "posts", QJsonArray { QJsonObject { { "theme", "twitter" }, { "author", "a" } } } } })
            << "" << QStringList() << 400 << QJsonValue("authors[0].avatar");
        QTest::newRow("not JSON") << QByteArray("{\"format\":") << "" << QStringList() << 400 << none;
        QTest::newRow("several posts, none chosen") << fileBytes(example()) << "" << QStringList() << 400 << QJsonValue("posts");
        QTest::newRow("no such post") << fileBytes(example()) << "post=14" << QStringList() << 400 << QJsonValue("?post");
        // Posts are counted from one, so zero is as far out of range as a number past the end.
        QTest::newRow("post zero") << fileBytes(example()) << "post=0" << QStringList() << 400 << QJsonValue("?post");
        QTest::newRow("scale above 4") << onePostOfTheExample(0) << "scale=5" << QStringList() << 400 << QJsonValue("?scale");
        QTest::newRow("scale not a number") << onePostOfTheExample(0) << "scale=big" << QStringList() << 400
                                            << QJsonValue("?scale");
        QTest::newRow("body over the limit") << onePostOfTheExample(0) << "" << QStringList { "--max-body", "1K" } << 413 << none;
    }

    void refusals()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, query);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QJsonValue, field);
        Service service(options, QStringLiteral(ZIMBLE_SOURCE_DIR "/examples"));
        QVERIFY(service.isServing());
        const Answer answer = service.post(document, query);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.contentType, QByteArrayLiteral("application/json"));
        // The path in the answer must be exact, so that a caller can find the spot in the document
        // it sent.
        QCOMPARE(answer.json().value(QStringLiteral("field")), field);
        QVERIFY(!answer.json().value(QStringLiteral("error")).toString().isEmpty());
        // A refused document costs the next caller nothing.
        QVERIFY(service.post(postOf({ { "theme", "twitter" } })).isPng());
    }

    // A body sent in chunks has no length to refuse at its head: what passes the limit is
    // dropped as it comes, and the caller answered 413 once it is done.
    void aChunkedBodyOverTheLimitIsAnswered413()
    {
        // The limit is far below what follows: 32 chunks of 64 KiB make 2 MiB of body.
        Service service({ "--max-body", "1K" });
        QVERIFY(service.isServing());
        RawClient client(service.port());
        QByteArray request("POST /v1/render HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n");
        // Each chunk is preceded by its size in hexadecimal, so these 65,536 bytes are announced
        // as "10000".
        const QByteArray chunk(64 * 1024, ' ');
        for (int n = 0; n < 32; ++n)
            request += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        // The chunk of size 0 ends the body. The service answers after that, so without it the
        // client would wait in vain.
        client.send(request + "0\r\n\r\n");
        const std::optional<RawAnswer> answer = client.next();
        QVERIFY(answer);
        QVERIFY2(answer->statusLine.startsWith("HTTP/1.1 413"), answer->statusLine.constData());
        // Goes over a new connection and shows that the service outlived the oversized body.
        QCOMPARE(service.get(QStringLiteral("/healthz")).status, 200);
    }

    void theTokenDecides_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<int>("status");
        QTest::newRow("right") << QByteArray("Bearer s3cret-token") << 200;
        // Differs from the right token in the case of its last letter only, so the comparison has
        // to reach the end and respect case.
        QTest::newRow("wrong") << QByteArray("Bearer s3cret-tokeN") << 401;
        QTest::newRow("a prefix of it") << QByteArray("Bearer s3cret") << 401;
        QTest::newRow("missing") << QByteArray() << 401;
        QTest::newRow("another scheme") << QByteArray("Basic s3cret-token") << 401;
    }

    void theTokenDecides()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(int, status);
        QTemporaryDir folder;
        // The file ends in a line break and the header does not, so the accepted row also shows
        // that the break is not part of the token.
        Service service({ "--token-file", tokenFile(folder, "s3cret-token\n", ownerOnly) });
        QVERIFY(service.isServing());
        const Answer answer = service.post(onePostOfTheExample(0), {}, authorization);
        QCOMPARE(answer.status, status);
        // Neither a picture nor an error message may repeat the token. The common beginning is
        // searched for, so the wrong tokens of the other rows are covered too.
        QVERIFY(!answer.body.contains("s3cret"));
        QCOMPARE(answer.isPng(), status == 200);
    }

    void aTokenFileThatProtectsNothingIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The permissions travel through the table as a plain number and are turned back into
        // flags when the file is made.
        QTest::addColumn<int>("permissions");
        QTest::newRow("empty") << QByteArray() << int(ownerOnly);
        QTest::newRow("only a line break") << QByteArray("\n") << int(ownerOnly);
        QTest::newRow("readable by everyone") << QByteArray("s3cret") << int(ownerOnly | QFile::ReadOther);
    }

    void aTokenFileThatProtectsNothingIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, permissions);
        QTemporaryDir folder;
        Service service({ "--token-file", tokenFile(folder, content, QFile::Permissions(permissions)) });
        // No port was announced, so the service refused before it listened and not at the first
        // request.
        QVERIFY(!service.isServing());
        // The state is asked first because waitForFinished() returns false for a process that has
        // already ended.
        QVERIFY(service.process().state() == QProcess::NotRunning || service.process().waitForFinished(30000));
        QCOMPARE(service.process().exitCode(), 1);
        QVERIFY(!service.process().readAllStandardError().contains("s3cret"));
    }

    void aFullQueueTurnsCallersAway()
    {
        Service service({ "--queue", "1" });
        QVERIFY(service.isServing());
        // With room for one, this request fills the queue. The wait after it is needed: sent
        // straight away, the second request could arrive first and take the place.
        QNetworkReply* taken = service.startPost(slowDocument());
        QVERIFY(service.waitForQueueLength(1));
        const Answer turnedAway = service.post(onePostOfTheExample(0));
        QCOMPARE(turnedAway.status, 503);
        QCOMPARE(turnedAway.retryAfter, QByteArrayLiteral("1"));
        QVERIFY(!turnedAway.json().value(QStringLiteral("error")).toString().isEmpty());
        // Turning the second caller away must not harm the first, whose picture still comes. After
        // that the place is free again for the next call.
        QVERIFY(answerOf(taken).isPng());
        QVERIFY(service.post(onePostOfTheExample(0)).isPng());
    }

    void aRequestOverItsTimeIsAnswered504()
    {
        // With a single worker the later picture can only come from the replacement, and the
        // metrics can show exactly one replacement.
        Service service({ "--timeout", "1", "--workers", "1" });
        QVERIFY(service.isServing());
        const Answer answer = service.post(slowDocument());
        QCOMPARE(answer.status, 504);
        QCOMPARE(answer.json().value(QStringLiteral("limit")).toString(), QStringLiteral("time"));
        // Its worker was killed and replaced: the next caller is drawn by a fresh one.
        QVERIFY(service.waitForQueueLength(0));
        QVERIFY(service.post(onePostOfTheExample(0)).isPng());
        // The line break ends the number, so a count of 10 or more does not match.
        QVERIFY(service.get(QStringLiteral("/metrics")).body.contains("zimble5_worker_replacements_total{reason=\"time\"} 1\n"));
    }

    // Only the worker drawing it pays for a document that eats memory; its caller is told which limit it passed.
    void aDocumentOverTheWorkersMemoryIsAnswered413()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the workers of a sanitized build run without a memory limit");
#endif
        // The time limit is set high so that memory is the limit reached first; otherwise the
        // answer could be 504. One worker again makes the count of replacements exact.
        Service service({ "--worker-memory", "256M", "--workers", "1", "--timeout", "300" });
        QVERIFY(service.isServing());
        QNetworkReply* huge = service.startPost(manyEmptyCommentsDocument());
        // Asked while the large document is under way: reading it must not keep the service from
        // answering others.
        const Answer health = service.get(QStringLiteral("/healthz"));
        QCOMPARE(health.status, 200);
        const Answer answer = answerOf(huge);
        QCOMPARE(answer.status, 413);
        QCOMPARE(answer.json().value(QStringLiteral("limit")).toString(), QStringLiteral("memory"));
        QVERIFY(service.post(onePostOfTheExample(0)).isPng());
        QVERIFY(service.get(QStringLiteral("/metrics")).body.contains("zimble5_worker_replacements_total{reason=\"memory\"} 1\n"));
    }

    // A chain of joined emoji far longer than any real one is drawn in the time of an ordinary text.
    void aLongJoinerChainIsDrawnInTime()
    {
        // A chain that took longer than these ten seconds would be answered 504 and not with a
        // picture.
        Service service({ "--timeout", "10" });
        QVERIFY(service.isServing());
        const Answer answer = service.post(joinerChainDocument(33'333));
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.isPng());
    }

    void readinessFollowsTheQueue()
    {
        Service service({ "--queue", "1", "--workers", "1" });
        QVERIFY(service.isServing());
        QCOMPARE(service.get(QStringLiteral("/readyz")).status, 200);
        QNetworkReply* taken = service.startPost(slowDocument());
        QVERIFY(service.waitForQueueLength(1));
        // The only place is taken, so the service says it is not ready for more work, while the
        // health check below still succeeds. The two must not be mixed up: a busy service is
        // alive.
        const Answer busy = service.get(QStringLiteral("/readyz"));
        QCOMPARE(busy.status, 503);
        QCOMPARE(service.get(QStringLiteral("/healthz")).status, 200);
        QVERIFY(answerOf(taken).isPng());
        // Readiness comes back by itself once the slow post has been answered.
        QCOMPARE(service.get(QStringLiteral("/readyz")).status, 200);
    }

    void healthAndMetrics()
    {
        // A fresh service starts its counters at zero. The numbers compared below are exact, so a
        // request added to this test changes them.
        Service service;
        QVERIFY(service.isServing());
        const Answer health = service.get(QStringLiteral("/healthz"));
        QCOMPARE(health.status, 200);
        QCOMPARE(health.json().value(QStringLiteral("status")).toString(), QStringLiteral("ok"));
        QCOMPARE(service.post(onePostOfTheExample(0)).status, 200);
        // The refused post shows up in the count of 400 answers but not among the renders, which
        // stay at 1.
        QCOMPARE(service.post(postOf({ { "theme", "myspace" } })).status, 400);
        const Answer metrics = service.get(QStringLiteral("/metrics"));
        QCOMPARE(metrics.status, 200);
        // Only the beginning is compared, so that a character set may follow the version.
        QVERIFY(metrics.contentType.startsWith("text/plain; version=0.0.4"));
        // The health check, the render and this scrape.
        for (const char* line : { "zimble5_http_requests_total{status=\"200\"} 3\n",
                                  "zimble5_http_requests_total{status=\"400\"} 1\n", "zimble5_renders_total 1\n",
                                  "zimble5_render_seconds_count 1\n", "zimble5_render_seconds_bucket{le=\"+Inf\"} 1\n",
                                  "zimble5_queue_length 0\n", "# TYPE zimble5_render_seconds histogram\n" })
            QVERIFY2(metrics.body.contains(line), line);
    }

    void sigtermAnswersWhatWasTakenAndExitsZero()
    {
        // One worker, so that the second request has to wait behind the slow one and cannot be
        // drawn beside it.
        Service service({ "--workers", "1" });
        QVERIFY(service.isServing());
        QNetworkReply* first = service.startPost(slowDocument());
        QVERIFY(service.waitForQueueLength(1));
        // Behind the slow one, so that it is still waiting when the signal comes.
        QNetworkReply* second = service.startPost(onePostOfTheExample(0));
        QVERIFY(service.waitForQueueLength(2));
        // Sends SIGTERM on Unix. The queue length of 2 seen just before makes sure that both
        // requests had been taken by then.
        service.process().terminate();
        QVERIFY(answerOf(first).isPng());
        QVERIFY(answerOf(second).isPng());
        QVERIFY(service.process().waitForFinished(60000));
        // Tells an orderly end from a death by signal, since the exit code is meaningful only
        // after the former.
        QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.process().exitCode(), 0);
    }

    // Two requests sent at once on one connection are answered in the order they were sent,
    // each with its own picture, though two workers draw them side by side.
    void pipelinedRequestsAreAnsweredInOrder()
    {
        Service service({ "--workers", "2" });
        QVERIFY(service.isServing());
        const QByteArray library = fileBytes(example());
        // The slower first: its answer would come second if answers went out as they were done.
        const QByteArray first = service.post(library, QStringLiteral("post=6")).body;
        const QByteArray second = service.post(library, QStringLiteral("post=2&scale=1")).body;
        // If the two pictures were equal, a swapped order would go unnoticed.
        QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
        RawClient client(service.port());
        // Both requests leave in one write, so the second is there before the first has been
        // answered.
        client.send(renderRequest(library, "post=6") + renderRequest(library, "post=2&scale=1"));
        const std::optional<RawAnswer> one = client.next();
        const std::optional<RawAnswer> two = client.next();
        QVERIFY(one && two);
        QVERIFY(one->body == first);
        QVERIFY(two->body == second);
    }

    // What the service answers to heads no browser or curl sends, and whether it closes the connection after.
    void rawHeads_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("header"); // "name: value" the answer must carry, if any

        const QByteArray post = onePostOfTheExample(0);
        // These fields, X-Field-0 to X-Field-100, come on top of the Host line.
        QByteArray manyFields;
        for (int n = 0; n < 101; ++n)
            manyFields += "X-Field-" + QByteArray::number(n) + ": x\r\n";
        QTest::newRow("HTTP/1.0") << QByteArray("GET /healthz HTTP/1.0\r\n\r\n") << QByteArray("200") << true << QByteArray();
        // HTTP/1.1 keeps a connection open unless told otherwise, while HTTP/1.0 closes it. This
        // row and its neighbours cover both defaults and the explicit request.
        QTest::newRow("Connection: close") << QByteArray("GET /healthz HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n")
                                           << QByteArray("200") << true << QByteArray();
        QTest::newRow("kept alive") << QByteArray("GET /healthz HTTP/1.1\r\nHost: a\r\n\r\n") << QByteArray("200") << false
                                    << QByteArray();
        // A 405 has to name the methods that would work, which is what the last column checks
        // here.
        QTest::newRow("a wrong method") << QByteArray("DELETE /v1/render HTTP/1.1\r\nHost: a\r\n\r\n") << QByteArray("405") << false
                                        << QByteArray("allow: POST, OPTIONS");
        QTest::newRow("a wrong method for health") << QByteArray("POST /healthz HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n")
                                                   << QByteArray("405") << false << QByteArray("allow: GET, HEAD");
        QTest::newRow("nothing there") << QByteArray("GET /v2/render HTTP/1.1\r\nHost: a\r\n\r\n") << QByteArray("404") << false
                                       << QByteArray();
        QTest::newRow("101 header fields")
            << QByteArray("GET /healthz HTTP/1.1\r\nHost: a\r\n" + manyFields + "\r\n") << QByteArray("431") << false << QByteArray();
        // Both long heads are refused with 431, but they differ afterwards: at 71,680 bytes the
        // connection carries on, at 1,048,576 it is closed.
        QTest::newRow("a head of 70 KB")
            << QByteArray("GET /healthz HTTP/1.1\r\nHost: a\r\nX-Long: " + QByteArray(70 * 1024, 'x') + "\r\n\r\n")
            << QByteArray("431") << false << QByteArray();
        QTest::newRow("a head of 1 MB")
            << QByteArray("GET /healthz HTTP/1.1\r\nHost: a\r\nX-Long: " + QByteArray(1024 * 1024, 'x') + "\r\n\r\n")
            << QByteArray("431") << true << QByteArray();
        // With a length of 5 the body ends after "hello", with 50 it lacks 45 bytes. Where the
        // next request would begin cannot be told, so the connection has to close.
        QTest::newRow("two different lengths")
            << QByteArray("POST /v1/render HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\nContent-Length: 50\r\n\r\nhello")
            << QByteArray("400") << true << QByteArray();
        // Refused by the announced length alone. The body never comes, so the connection cannot be
        // used for another request and is closed.
        QTest::newRow("a length over the limit, no body sent")
            << QByteArray("POST /v1/render HTTP/1.1\r\nHost: a\r\nContent-Length: 999999999\r\n\r\n") << QByteArray("413") << true
            << QByteArray();
        // A request with an Origin comes from a web page, and only the origin given to the service
        // may ask. The other requests carry no such header and are not held to this.
        QTest::newRow("a web page not allowed") << renderRequest(post, {}, "Origin: https://elsewhere.example\r\n") << QByteArray("403")
                                                << false << QByteArray();
        QTest::newRow("a web page allowed") << renderRequest(post, {}, "Origin: https://pages.example\r\n") << QByteArray("200")
                                            << false << QByteArray("access-control-allow-origin: https://pages.example");
        QTest::newRow("a web page asking first")
            << QByteArray("OPTIONS /v1/render HTTP/1.1\r\nHost: a\r\nOrigin: https://pages.example\r\n\r\n") << QByteArray("204")
            << false << QByteArray("access-control-allow-headers: Authorization, Content-Type");
        // Only the head is sent. The first thing to come back is the interim 100, and the
        // connection then stays open, waiting for the body.
        QTest::newRow("continue asked for")
            << QByteArray("POST /v1/render HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: "
                          + QByteArray::number(post.size()) + "\r\n\r\n")
            << QByteArray("100") << false << QByteArray();
    }

    void rawHeads()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, status);
        QFETCH(bool, closes);
        QFETCH(QByteArray, header);
        // The same origin is allowed for all rows; it makes no difference to those without an
        // Origin header.
        Service service({ "--allow-origin", "https://pages.example" });
        QVERIFY(service.isServing());
        RawClient client(service.port());
        client.send(request);
        const std::optional<RawAnswer> answer = client.next();
        QVERIFY(answer);
        QVERIFY2(answer->statusLine.startsWith("HTTP/1.1 " + status), answer->statusLine.constData());
        if (!header.isEmpty()) {
            const qsizetype colon = header.indexOf(':');
            // The name ends at the first colon and the value starts two characters later, past the
            // space: "allow: POST, OPTIONS" is split into "allow" and "POST, OPTIONS". Later
            // colons, as in an address, stay in the value.
            QCOMPARE(answer->headers.value(header.left(colon)), header.mid(colon + 2));
        }
        // A close that is expected gets five seconds to happen. One that is not expected is
        // watched for only half a second, as that time passes in full on each such row.
        QCOMPARE(client.closedWithin(closes ? 5000 : 500), closes);
        // Nothing of it was taken as a request of its own, and the service goes on.
        QVERIFY(!client.next(200) || closes);
        QCOMPARE(service.get(QStringLiteral("/healthz")).status, 200);
    }

    // The body of a caller who may not ask is never held: one that waits for the go-ahead
    // is answered at its head and never sends it; one that sends it at once has it dropped
    // as it comes, and its answer after it, on a connection that carries on.
    void aRefusedCallersBodyIsNotHeld()
    {
        // Declared before the service, so the token file outlives the process that reads it.
        QTemporaryDir folder;
        Service service({ "--token-file", tokenFile(folder, "s3cret-token\n", ownerOnly) });
        QVERIFY(service.isServing());
        RawClient waiting(service.port());
        // Announces 15,000,000 bytes and sends none. The refusal comes in place of the interim
        // 100, so this client has no go-ahead to send them.
        waiting.send("POST /v1/render HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 15000000\r\n\r\n");
        const std::optional<RawAnswer> atHead = waiting.next();
        QVERIFY(atHead);
        QVERIFY2(atHead->statusLine.startsWith("HTTP/1.1 401"), atHead->statusLine.constData());
        QVERIFY(waiting.closedWithin(5000));

        RawClient sending(service.port());
        // The health check right behind the body tests where the service stops dropping: only if
        // it discards exactly 15,000,000 bytes does it find the second request and answer 200.
        sending.send(renderRequest(QByteArray(15'000'000, ' ')) + "GET /healthz HTTP/1.1\r\nHost: a\r\n\r\n");
        const std::optional<RawAnswer> afterBody = sending.next();
        const std::optional<RawAnswer> next = sending.next();
        QVERIFY(afterBody && next);
        QVERIFY2(afterBody->statusLine.startsWith("HTTP/1.1 401"), afterBody->statusLine.constData());
        QVERIFY2(next->statusLine.startsWith("HTTP/1.1 200"), next->statusLine.constData());
    }

    void theBearerSchemeIsNotCaseSensitive()
    {
        QTemporaryDir folder;
        Service service({ "--token-file", tokenFile(folder, "s3cret-token\n", ownerOnly) });
        QVERIFY(service.isServing());
        // Only the scheme's name is free in its case; the token itself still has to match exactly,
        // as theTokenDecides() shows.
        QVERIFY(service.post(onePostOfTheExample(0), {}, "bearer s3cret-token").isPng());
        QVERIFY(service.post(onePostOfTheExample(0), {}, "BEARER s3cret-token").isPng());
    }

    // A connection that sends its head too slowly, or nothing at all, is closed, and the
    // connections of one address are capped, so that idle callers cannot take them all.
    void slowAndIdleConnectionsAreClosed()
    {
        Service service({ "--max-connections", "16" }); // two from one address
        QVERIFY(service.isServing());
        // This client and the next take both places of the address, the first without ever sending
        // a byte.
        RawClient idle(service.port());
        RawClient slow(service.port());
        // A request line without the blank line that ends a head, so the service goes on waiting
        // for the rest.
        slow.send("POST /v1/render HTTP/1.1\r\n");
        // The connection itself may succeed before the service counts it, so the test looks for
        // the close that follows.
        RawClient third(service.port());
        QVERIFY(third.closedWithin(5000));
        // Adds one byte a second for eight seconds without ever finishing the head. If the service
        // closes the connection meanwhile, the remaining sends simply have no effect on the
        // result.
        for (int second = 0; second < 8; ++second) {
            slow.send("X");
            QTest::qWait(1000);
        }
        QVERIFY(idle.closedWithin(20000));
        QVERIFY(slow.closedWithin(20000));
        // This request needs a place of the same address, so it succeeds only if the closed
        // connections gave theirs back.
        QCOMPARE(service.get(QStringLiteral("/healthz")).status, 200);
    }
};

// Provides the application object that the processes, sockets and event loops above rely on. The
// include after it brings in the generated code for the test class declared in this source file.
QTEST_MAIN(ServeTest)
#include "tst_serve.moc"
