#include "Platform/Services/DiskSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace platform {

namespace {
// The nearest folder of `path` that exists: a failed write may have left none below it.
QString existingFolder(const QString& path)
{
    QFileInfo info(path);
    QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

qint64 systemFreeSpace(const QString& path)
{
    const QStorageInfo volume(path);
    return volume.isValid() ? volume.bytesAvailable() : -1;
}

DiskSpace::FreeSpace& installed()
{
    static DiskSpace::FreeSpace query = &systemFreeSpace;
    return query;
}
} // namespace

QString DiskSpace::explainWriteFailure(const QString& path, const QString& error)
{
    const QString folder = existingFolder(path);
    const qint64 free = installed()(folder);
    if (free < 0 || free >= nearlyFull)
        return error;
    return QStringLiteral("The disk is full: no room to write in %1 (%2)").arg(folder, error);
}

void DiskSpace::setFreeSpace(FreeSpace query)
{
    installed() = query ? std::move(query) : FreeSpace(&systemFreeSpace);
}

} // namespace platform
