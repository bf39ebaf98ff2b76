#include "CommandLine/ApplicationCommand.h"

#include "CommandLine/CommandOptions.h"
#include "CommandLine/DataFolder.h"
#include "Controllers/App/AppDelegate.h"
#include "Controllers/App/ZBTabBarController.h"
#include "Platform/Services/DiskSpace.h"
#include "Platform/Services/PictureHeap.h"
#include "Platform/Services/PngEncoder.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/Window.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>

#include <array>
#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace {

void printLine(FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

// Tried for real, before anything else is written, the way the screenshot will be
// written: permissions alone do not tell (a root user, a read-only mount, a special
// file system), nor does the folder tell whether a name is too long for it.
bool screenshotTargetWritable(const QString& file, QString* reason)
{
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        *reason = QStringLiteral("it is not a file");
        return false;
    }
    // The picture is made without a name and linked to its name only when complete, so
    // the name has to be checked on its own.
    const long longestName = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (longestName > 0 && QFile::encodeName(info.fileName()).size() > longestName) {
        *reason = QStringLiteral("the name is too long; this folder takes names of up to %1 bytes").arg(longestName);
        return false;
    }
    QSaveFile probe(file);
    if (!probe.open(QIODevice::WriteOnly)) {
        *reason = probe.errorString();
        return false;
    }
    return true; // never committed: the file is left as it was
}

// The pictures drawing the first screen takes at once: two bands, card layers and their
// shadows at 3x, with room to spare.
constexpr std::size_t startPictureBytes = 24 * 1024 * 1024;

// Drawn and written a band of the window at a time: the whole picture at 3x would be
// 12 MB held at the very end of the start, more than any other part of it needs.
constexpr int bandPoints = 100;

bool writePicture(platform::Window* window, double scale, QIODevice* device, QString* error)
{
    const double bandRows = bandPoints * scale;
    const double rows = window->height() * scale;
    // Bands join up pixel for pixel only where their edges fall on whole pixels.
    if (bandRows != std::floor(bandRows) || rows != std::floor(rows))
        return platform::PngEncoder::write(window->renderImage(scale), device, error);
    const QSize size = (QSizeF(window->size()) * scale).toSize();
    // The encoder packs one band while the next is drawn: two bands take turns, their
    // memory drawn into again rather than taken afresh from the system for every band.
    std::array<QImage, 2> bands;
    return platform::PngEncoder::writeOpaque(
        size, int(bandRows),
        [&](int top, int count) {
            QImage& band = bands[size_t(top / int(bandRows) % 2)];
            window->renderInto(band, scale, QRect(0, qRound(top / scale), window->width(), qRound(count / scale)));
            return band;
        },
        device, error);
}

int writeScreenshot(const QString& file, double scale)
{
    platform::Animator::waitUntilIdle();
    platform::Window* window = platform::Window::keyWindow();
    if (!window) {
        printLine(stderr, QStringLiteral("No window to render."));
        return Command::failure;
    }
    // Written under a temporary name and renamed when complete: a full disk never
    // leaves a cut-off picture, nor destroys one already there.
    QSaveFile target(file);
    QString encoding;
    if (!target.open(QIODevice::WriteOnly) || !writePicture(window, scale, &target, &encoding)
        || !target.commit()) {
        const QString reason = platform::DiskSpace::explainWriteFailure(file, encoding.isEmpty() ? target.errorString() : encoding);
        printLine(stderr, QStringLiteral("Cannot write the screenshot %1: %2").arg(file, reason));
        return Command::failure;
    }
    return Command::ok;
}

int runApplication(const CommandRequest& request)
{
    QString reason;
    if (!request.screenshot.isEmpty() && !screenshotTargetWritable(request.screenshot, &reason)) {
        printLine(stderr, QStringLiteral("Cannot write the screenshot %1: %2.").arg(request.screenshot, reason));
        return Command::failure;
    }
    QString error;
    const std::unique_ptr<QLockFile> folderLock = DataFolder::open(request.dataDir, DataFolder::Store::madeWhenMissing, &error);
    if (!folderLock) {
        printLine(stderr, error);
        return Command::failure;
    }

    platform::PictureHeap::prepare(startPictureBytes);
    AppDelegate delegate;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    // A screenshot shows where start-up settles; its animations need not be waited out.
    if (!request.screenshot.isEmpty())
        platform::Animator::setTimeScale(0);
    delegate.setInitialTab(request.tab);
    delegate.setShownOnScreen(request.screenshot.isEmpty());
    delegate.didFinishLaunching();
    if (platform::Window* window = delegate.window()) {
        window->setExportScale(request.scale);
        if (request.windowSize.isValid())
            window->resize(request.windowSize);
    }

    if (!request.screenshot.isEmpty()) {
        const int result = writeScreenshot(request.screenshot, request.scale);
        delegate.applicationWillTerminate();
        return result;
    }
    return QApplication::exec();
}

} // namespace

Command ApplicationCommand::command()
{
    return { {},
             {},
             {},
             { CommandOptions::dataDir(), CommandOptions::screenshot(), CommandOptions::scale(), CommandOptions::windowSize(),
               CommandOptions::tab() },
             [](const CommandRequest& request, QString* error) {
                 return request.screenshot.isEmpty() || request.picturesFit(error);
             },
             runApplication };
}

std::optional<int> ApplicationCommand::tabNamed(const QString& name)
{
    static const QHash<QString, int> tabs { { QStringLiteral("posts"), ZBTabBarController::postsTab },
                                            { QStringLiteral("authors"), ZBTabBarController::authorsTab },
                                            { QStringLiteral("settings"), ZBTabBarController::settingsTab } };
    const auto found = tabs.constFind(name);
    return found == tabs.constEnd() ? std::nullopt : std::optional<int>(*found);
}
