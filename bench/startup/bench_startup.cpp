// Measures how long the application takes from start to a written 3x screenshot of
// its first screen, against a bare Qt program that opens a window of the same size
// and writes the same kind of picture; then the same with 10,000 posts in the store.
// Each is a whole process, timed from outside, several runs; medians are printed.

#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/DataRoot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int runs = 7;
constexpr int postCount = 10000;
constexpr double scale = 3;
const QSize windowSize(390, 844);

// The bare program: a plain window with a line of text, rendered at 3x to a PNG.
int bareWindow(const QString& file)
{
    QWidget window;
    window.resize(windowSize);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Posts")));
    window.show();
    QImage image((QSizeF(windowSize) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    window.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return QImageWriter(file, "png").write(image) ? 0 : 1;
}

double medianSeconds(const QString& program, const QStringList& arguments)
{
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(stderr, "bench_startup: %s failed\n", qPrintable(program));
            std::exit(1);
        }
        if (run > 0) // the first run warms the caches
            times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void fillStore(const QString& dataDir)
{
    platform::DataRoot::setPath(dataDir);
    platform::store::ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();
    for (int i = 0; i < postCount; ++i) {
        FakePtr fake = Fake::insert(context);
        fake->setThemeId(qint16(i % 8));
        fake->setName(QStringLiteral("Post %1").arg(i));
    }
    context->save();
    ZBCoreData::resetForTesting();
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--bare") {
        QApplication app(argc, argv);
        return bareWindow(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const QString zimble = QStringLiteral(ZIMBLE_BINARY);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("shot.png"));

    const double bare = medianSeconds(QCoreApplication::applicationFilePath(), { QStringLiteral("--bare"), shot });
    const QString empty = dir.filePath(QStringLiteral("empty"));
    const double application = medianSeconds(zimble, { QStringLiteral("--data-dir"), empty, QStringLiteral("--screenshot"), shot });
    const QString full = dir.filePath(QStringLiteral("full"));
    fillStore(full);
    const double withPosts = medianSeconds(zimble, { QStringLiteral("--data-dir"), full, QStringLiteral("--screenshot"), shot });

    std::printf("bare Qt window to a 3x PNG:        %.3f s\n", bare);
    std::printf("application to a 3x screenshot:    %.3f s  (%.2fx)\n", application, application / bare);
    std::printf("the same with %d posts:        %.3f s  (%.2fx)\n", postCount, withPosts, withPosts / bare);
    return 0;
}
