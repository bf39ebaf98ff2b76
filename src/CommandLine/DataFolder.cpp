#include "CommandLine/DataFolder.h"

#include "Model/ZBCoreData.h"
#include "Platform/Services/DataRoot.h"

#include <QDir>
#include <QFileInfo>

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
    auto lock = std::make_unique<QLockFile>(QDir(platform::DataRoot::path()).filePath(QStringLiteral(".zimble5.lock")));
    if (!lock->tryLock(0)) {
        *error = QStringLiteral("The data folder %1 is in use by another copy of the application.")
                     .arg(platform::DataRoot::path());
        return nullptr;
    }
    return lock;
}
