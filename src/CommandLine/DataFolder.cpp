#include "CommandLine/DataFolder.h"

#include "Model/ZBCoreData.h"
#include "Platform/Services/DataRoot.h"
#include "Platform/Services/DiskSpace.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Only a lock held by a living copy means the folder is in use; a lock file that
// cannot be made or written (a full disk, a read-only folder) is said as such.
QString lockRefusal(QLockFile::LockError error, const QString& lockPath)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("The data folder %1 is in use by another copy of the application.")
            .arg(platform::DataRoot::path());
    case QLockFile::PermissionError:
        return QStringLiteral("Cannot use the data folder: the lock file %1 cannot be created there.").arg(lockPath);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    const QString cannotWrite = QStringLiteral("the lock file %1 cannot be written").arg(lockPath);
    const QString explained = platform::DiskSpace::explainWriteFailure(lockPath, cannotWrite);
    return explained == cannotWrite ? QStringLiteral("Cannot use the data folder: %1.").arg(cannotWrite)
                                    : explained + QLatin1Char('.');
}
} // namespace

std::unique_ptr<QLockFile> DataFolder::open(const QString& path, Store store, QString* error)
{
    if (!path.isEmpty())
        platform::DataRoot::setPath(path);
    if (store == Store::mustExist && !QFileInfo::exists(ZBCoreData::storePath())) {
        *error = QStringLiteral("There is no store in the data folder %1.").arg(platform::DataRoot::path());
        return nullptr;
    }
    QString reason;
    if (!platform::DataRoot::ensureWritable(&reason)) {
        *error = QStringLiteral("Cannot use the data folder: %1.").arg(reason);
        return nullptr;
    }
    const QString lockPath = QDir(platform::DataRoot::path()).filePath(QStringLiteral(".zimble5.lock"));
    auto lock = std::make_unique<QLockFile>(lockPath);
    if (!lock->tryLock(0)) {
        *error = lockRefusal(lock->error(), lockPath);
        return nullptr;
    }
    // A store that cannot be opened ends the process where it is first used, with no
    // chance to remove the lock file: it is opened here, while the lock can still go,
    // and stays open for the run.
    if (QFileInfo::exists(ZBCoreData::storePath())) {
        QString reason;
        if (!ZBCoreData::shared().open(&reason)) {
            *error = QStringLiteral("Cannot open the store %1: %2.").arg(ZBCoreData::storePath(), reason);
            return nullptr;
        }
    }
    return lock;
}
