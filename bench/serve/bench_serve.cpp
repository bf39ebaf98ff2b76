// Loads `zimble5 serve` as callers would: several clients, each with a connection of its
// own, post the example library's posts one after another for a fixed time, to a service
// drawing with one worker and to one drawing with two, and then again to the second with
// one document in three hostile. Prints the throughput (and two workers' against one),
// the latency of the pictures (median and 99th percentile), the peak resident memory of
// the service's whole process tree as sampled while it works, and whether every answer
// was what it must be: the very bytes of that post's picture, or a "try again" (429, 503;
// the client then waits as Retry-After says); for a hostile document a refusal naming
// why (400, 413, 504) or, for one that is only odd, its picture. A hostile document must
// never change a good answer nor stop the service.
//
// ZIMBLE_BENCH_SECONDS sets each round's length (default 60), ZIMBLE_BENCH_CLIENTS the
// number of clients (default 12, more than the queue holds), ZIMBLE_BENCH_BINARY
// another build to measure.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

[[noreturn]] void giveUp(const QString& why)
{
    std::fprintf(stderr, "bench_serve: %s\n", qPrintable(why));
    std::exit(1);
}

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Each post of the example library alone in a document, as a caller sends one.
QList<QByteArray> examplePosts()
{
    QFile file(QStringLiteral(ZIMBLE_SOURCE_DIR "/examples/library.json"));
    if (!file.open(QIODevice::ReadOnly))
        giveUp(QStringLiteral("cannot read the example library"));
    const QJsonObject library = QJsonDocument::fromJson(file.readAll()).object();
    QList<QByteArray> documents;
    for (const QJsonValue& post : library.value(QStringLiteral("posts")).toArray()) {
        QJsonObject one = library;
        one.insert(QStringLiteral("posts"), QJsonArray { post });
        documents.append(compact(one));
    }
    return documents;
}

QByteArray documentOf(const QJsonObject& post)
{
    return compact(QJsonObject { { "format", "zimble-library" }, { "version", 2 }, { "posts", QJsonArray { post } } });
}

// 3,000,000 empty comments: nine megabytes that take gigabytes to read and store.
QByteArray manyEmptyComments()
{
    QByteArray comments;
    for (int n = 0; n < 3'000'000; ++n)
        comments += n == 0 ? "{}" : ",{}";
    return R"({"format":"zimble-library","version":3,"posts":[{"theme":"twitter","comments":[)" + comments + "]}]}";
}

// Documents a careless or hostile caller sends: refused by the reader (400), too large to
// draw in a worker's memory (413), or one of text no real post holds, which is drawn.
QList<QByteArray> hostileDocuments()
{
    const QString joinerChain = QStringList(33'333, QStringLiteral("\U0001F468")).join(QChar(0x200D));
    return { documentOf({ { "theme", "myspace" } }),
             documentOf({ { "theme", "twitter" }, { "picture", "/etc/hostname" } }),
             manyEmptyComments(),
             documentOf({ { "theme", "twitter" }, { "counts", QJsonObject { { "likes", -5 } } } }),
             documentOf({ { "theme", "twitter" }, { "text", joinerChain } }),
             documentOf({ { "theme", "twitter" }, { "picture", "data:image/png;base64,AAAA" } }),
             QByteArray("{\"format\": \"zimble-library\", \"posts\": [") };
}

struct Round
{
    qint64 pictures = 0;
    qint64 busy = 0;     // 429 or 503
    qint64 refused = 0;  // 400, 413 or 504 for a hostile document, or its picture
    qint64 wrong = 0;    // anything else
    std::vector<double> latencies; // of the pictures, in seconds
    double seconds = 0;
};

class Load
{
public:
    Load(int port, const QList<QByteArray>& good, const QList<QByteArray>& expected, const QList<QByteArray>& bad, int clients)
        : m_port(port)
        , m_good(good)
        , m_expected(expected)
        , m_bad(bad)
    {
        for (int i = 0; i < clients; ++i)
            m_clients.push_back(std::make_unique<QNetworkAccessManager>());
    }

    Round run(int seconds, bool mixBad)
    {
        m_round = {};
        m_mixBad = mixBad;
        m_stopping = false;
        m_outstanding = 0;
        QElapsedTimer clock;
        clock.start();
        for (size_t i = 0; i < m_clients.size(); ++i)
            send(i);
        QEventLoop loop;
        m_loop = &loop;
        QTimer::singleShot(seconds * 1000, &loop, [this] { m_stopping = true; });
        loop.exec();
        m_round.seconds = clock.nsecsElapsed() / 1e9;
        return m_round;
    }

private:
    void send(size_t client)
    {
        const qint64 number = m_sent++;
        // One request in three is bad in the mixed round.
        const bool bad = m_mixBad && number % 3 == 2;
        const qsizetype index = bad ? number % m_bad.size() : number % m_good.size();
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/v1/render").arg(m_port)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QNetworkReply* reply = m_clients[client]->post(request, bad ? m_bad.at(index) : m_good.at(index));
        ++m_outstanding;
        QObject::connect(reply, &QNetworkReply::finished, reply, [=, this] {
            // A client turned away waits as long as it is told to, as a well-behaved one does.
            const int waitMilliseconds = reply->rawHeader("Retry-After").toInt() * 1000;
            judge(reply, bad, index, clock->nsecsElapsed() / 1e9);
            reply->deleteLater();
            QTimer::singleShot(waitMilliseconds, [this, client] {
                --m_outstanding;
                if (!m_stopping)
                    send(client);
                else if (m_outstanding == 0)
                    m_loop->quit();
            });
        });
    }

    void judge(QNetworkReply* reply, bool bad, qsizetype index, double seconds)
    {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        if (status == 429 || status == 503)
            ++m_round.busy;
        else if (bad && (status == 400 || status == 413 || status == 504)
                 && QJsonDocument::fromJson(body).object().contains(QStringLiteral("error")))
            ++m_round.refused;
        else if (bad && status == 200 && !QImage::fromData(body, "PNG").isNull())
            ++m_round.refused;
        else if (!bad && status == 200 && body == m_expected.at(index)) {
            ++m_round.pictures;
            m_round.latencies.push_back(seconds);
        } else {
            ++m_round.wrong;
            std::fprintf(stderr, "bench_serve: a %s document was answered %d (%lld bytes)\n", bad ? "bad" : "good", status,
                         static_cast<long long>(body.size()));
        }
    }

    int m_port;
    QList<QByteArray> m_good;
    QList<QByteArray> m_expected;
    QList<QByteArray> m_bad;
    std::vector<std::unique_ptr<QNetworkAccessManager>> m_clients;
    Round m_round;
    bool m_mixBad = false;
    bool m_stopping = false;
    int m_outstanding = 0;
    qint64 m_sent = 0;
    QEventLoop* m_loop = nullptr;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// The resident memory of a process, in MiB, as the system counts it now.
double residentMemory(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "VmRSS:")
            return words[1].toDouble() / 1024;
    }
    return 0;
}

// The resident memory of a process and its children (the service's workers), in MiB.
double treeMemory(qint64 pid)
{
    double total = residentMemory(pid);
    // A child is listed under the thread that started it: the service starts its workers
    // from threads of its own.
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().simplified().split(' '))
                if (!child.isEmpty())
                    total += treeMemory(child.toLongLong());
    }
    return total;
}

// Samples the memory of a process tree while it works, for its peak: the processes of a
// tree peak at different times, so the sum of their own peaks would overstate it.
class TreeMemory
{
public:
    explicit TreeMemory(qint64 pid)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, pid] { m_peak = std::max(m_peak, treeMemory(pid)); });
        m_timer.start(100);
    }
    double takePeak()
    {
        return std::exchange(m_peak, 0.0);
    }

private:
    QTimer m_timer;
    double m_peak = 0;
};

void report(const char* name, const Round& round, qint64 pid, TreeMemory& memory)
{
    const double peak = memory.takePeak();
    const double now = treeMemory(pid);
    std::printf("%s, %.0f s:\n", name, round.seconds);
    std::printf("  %lld pictures (%.2f a second), %lld busy (503), %lld hostile documents answered as they must be, %lld wrong answers\n",
                static_cast<long long>(round.pictures), round.pictures / round.seconds, static_cast<long long>(round.busy),
                static_cast<long long>(round.refused), static_cast<long long>(round.wrong));
    std::printf("  picture latency: median %.3f s, 99th percentile %.3f s\n", percentile(round.latencies, 0.5),
                percentile(round.latencies, 0.99));
    std::printf("  service memory, its workers included: peak %.0f MiB in the round, %.0f MiB now\n", peak, now);
    std::fflush(stdout);
}

// A `zimble5 serve` drawing with `workers` processes, stopped and judged with the bench.
class Service
{
public:
    Service(const QString& binary, int workers)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_scratch.path());
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(binary, { "serve", "--listen", "127.0.0.1:0", "--workers", QString::number(workers) });
        static const QRegularExpression portLine(QStringLiteral("port (\\d+) "));
        QByteArray out;
        while (!portLine.match(QString::fromUtf8(out)).hasMatch() && m_process.waitForReadyRead(30000))
            out += m_process.readAllStandardOutput();
        m_port = portLine.match(QString::fromUtf8(out)).captured(1).toInt();
        if (m_port == 0)
            giveUp(QStringLiteral("the service did not start"));
    }

    int port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }

    // Whether it stopped on SIGTERM with status 0.
    bool stop()
    {
        m_process.terminate();
        return m_process.waitForFinished(120000) && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    QTemporaryDir m_scratch;
    QProcess m_process;
    int m_port = 0;
};

// Each post's picture, asked for alone: what every later answer must equal.
QList<QByteArray> picturesOf(const QList<QByteArray>& documents, int port)
{
    QList<QByteArray> pictures;
    QNetworkAccessManager network;
    for (const QByteArray& document : documents) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/v1/render").arg(port)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply* reply = network.post(request, document);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray picture = reply->readAll();
        if (QImage::fromData(picture, "PNG").isNull())
            giveUp(QStringLiteral("a post of the example library did not come back as a PNG"));
        pictures.append(picture);
        reply->deleteLater();
    }
    return pictures;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = environmentNumber("ZIMBLE_BENCH_SECONDS", 60);
    const int clients = environmentNumber("ZIMBLE_BENCH_CLIENTS", 12);
    const QString binary = qEnvironmentVariable("ZIMBLE_BENCH_BINARY", QStringLiteral(ZIMBLE_BINARY));
    const QList<QByteArray> good = examplePosts();
    std::printf("bench_serve: %d clients posting the %lld example posts to one service, scale 3\n", clients,
                static_cast<long long>(good.size()));

    Service oneWorker(binary, 1);
    const QList<QByteArray> expected = picturesOf(good, oneWorker.port());
    TreeMemory oneWorkersMemory(oneWorker.pid());
    const Round alone = Load(oneWorker.port(), good, expected, hostileDocuments(), clients).run(seconds, false);
    report("one worker, good documents only", alone, oneWorker.pid(), oneWorkersMemory);
    bool stopped = oneWorker.stop();

    Service twoWorkers(binary, 2);
    // The same bytes from any worker of any service.
    if (picturesOf(good, twoWorkers.port()) != expected)
        giveUp(QStringLiteral("two workers drew other pictures than one"));
    TreeMemory twoWorkersMemory(twoWorkers.pid());
    Load load(twoWorkers.port(), good, expected, hostileDocuments(), clients);
    const Round together = load.run(seconds, false);
    report("two workers, good documents only", together, twoWorkers.pid(), twoWorkersMemory);
    const Round hostile = load.run(seconds, true);
    report("two workers, one document in three hostile", hostile, twoWorkers.pid(), twoWorkersMemory);
    stopped = twoWorkers.stop() && stopped;

    const double ratio = (together.pictures / together.seconds) / std::max(alone.pictures / alone.seconds, 1e-9);
    std::printf("pictures a second, two workers against one: %.2fx (goal: at least 1.7x)\n", ratio);
    std::printf("  the services %s\n", stopped ? "stopped on SIGTERM with status 0" : "did not stop cleanly");
    return alone.wrong + together.wrong + hostile.wrong == 0 && together.pictures > 0 && hostile.pictures > 0 && stopped ? 0 : 1;
}
