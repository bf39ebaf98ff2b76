// Measures `zimble5 render` of a library of 100 posts at scale 3 against encoding the
// same 100 pictures as PNG files and nothing else, the least any renderer that writes
// them must spend. The render is a whole process timed from outside; the encoding is
// timed in this process with the pictures already in memory. The two take turns, and
// the ratio is taken pair by pair, so that a machine whose speed drifts still compares
// like with like; the median of the pairs is printed.

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int runs = 5;
constexpr int postCount = 100;

// A picture of its own for each post, as in a real library: none is checked only once.
QString pictureDataUrl(int post)
{
    QImage picture(1200, 900, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 900);
    sky.setColorAt(0, QColor(255, 150, 90));
    sky.setColorAt(1, QColor(40, 60, 140));
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor(255, 220, 120));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(200 + 8 * post, 500), 120, 120);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QByteArray library()
{
    const QStringList themes { "facebook", "twitter", "instagram", "linkedin", "tiktok", "tiktok-comments", "dribbble", "pinterest" };
    QJsonArray posts;
    for (int i = 0; i < postCount; ++i) {
        QJsonArray comments;
        for (int c = 0; c < 3; ++c)
            comments.append(QJsonObject { { "author", "ana" }, { "text", QStringLiteral("Comment %1 on this, with a few more words 👏").arg(c) },
                                          { "date", "2024-03-15T16:00:00+01:00" }, { "likes", 12 } });
        posts.append(QJsonObject { { "theme", themes.at(i % themes.size()) },
                                   { "title", QStringLiteral("Post %1").arg(i) },
                                   { "date", "2024-03-15T15:45:00+01:00" },
                                   { "text", "We shipped it 🎉 Thank you all for the support! #launch @ana" },
                                   { "picture", pictureDataUrl(i) },
                                   { "author", "ana" },
                                   { "counts", QJsonObject { { "likes", 1234 }, { "shares", 56 }, { "comments", 3 } } },
                                   { "comments", comments } });
    }
    return QJsonDocument(QJsonObject { { "format", "zimble-library" },
                                       { "version", 1 },
                                       { "authors", QJsonArray { QJsonObject { { "id", "ana" }, { "name", "Ana Silva" },
                                                                               { "subtitle", "@ana" }, { "verified", true } } } },
                                       { "posts", posts } })
        .toJson(QJsonDocument::Compact);
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double renderSeconds(const QString& file, const QString& out)
{
    QDir(out).removeRecursively();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(ZIMBLE_BINARY), { "render", file, "--out", out, "--scale", "3" });
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "bench_render: the render failed\n");
        std::exit(1);
    }
    return timer.nsecsElapsed() / 1e9;
}

double encodeSeconds(const std::vector<QImage>& pictures, const QString& out)
{
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < pictures.size(); ++i)
        QImageWriter(QDir(out).filePath(QStringLiteral("%1.png").arg(i)), "png").write(pictures[i]);
    return timer.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.filePath("library.json");
    QFile json(file);
    json.open(QIODevice::WriteOnly);
    json.write(library());
    json.close();

    const QString rendered = dir.filePath("rendered");
    renderSeconds(file, rendered); // a first run, to have the pictures and warm the caches
    std::vector<QImage> pictures;
    for (const QString& name : QDir(rendered).entryList(QDir::Files, QDir::Name))
        pictures.push_back(QImage(QDir(rendered).filePath(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied));

    std::vector<double> renderTimes;
    std::vector<double> encodeTimes;
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run) {
        renderTimes.push_back(renderSeconds(file, rendered));
        encodeTimes.push_back(encodeSeconds(pictures, dir.filePath("encoded")));
        ratios.push_back(renderTimes.back() / encodeTimes.back());
    }
    std::printf("render of %d posts at scale 3 (%zu pictures): %.2f s; encoding the same pictures alone: %.2f s; "
                "ratio %.2f (pairs from %.2f to %.2f; goal: at most 1.30)\n",
                postCount, pictures.size(), median(renderTimes), median(encodeTimes), median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
