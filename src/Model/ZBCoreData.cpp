#include "Model/ZBCoreData.h"

#include "Model/Author.h"
#include "Model/Comment.h"
#include "Model/Fake.h"
#include "Platform/Services/DataRoot.h"
#include "Platform/Services/DebugLog.h"
#include "Platform/Services/DiskSpace.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
const QString groupIdentifier = QStringLiteral("group.brisko.zimble5");
const QString storeFileName = QStringLiteral("Zimble5.sqlite");
const QString modelDirectory = QStringLiteral(":/Model");
const QString modelName = QStringLiteral("Zimble5");

std::mutex& sharedMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<ZBCoreData>& sharedInstance()
{
    static std::unique_ptr<ZBCoreData> instance;
    return instance;
}

template <class Record>
void makeRecordsOf(platform::store::ManagedObjectModel& model)
{
    model.entity(Record::entityName)->setInstanceFactory([] { return std::make_shared<Record>(); });
}

[[noreturn]] void endProcess(const QString& reason)
{
    platform::DebugLog::write(QStringLiteral("Ops there was an error ") + reason);
    std::fflush(stderr);
    // Nothing else runs: no exit handler may write to the store the process could not open.
    std::_Exit(EXIT_FAILURE);
}
} // namespace

ZBCoreData& ZBCoreData::shared()
{
    std::lock_guard lock(sharedMutex());
    if (!sharedInstance())
        sharedInstance().reset(new ZBCoreData);
    return *sharedInstance();
}

ZBCoreData* ZBCoreData::sharedIfCreated()
{
    std::lock_guard lock(sharedMutex());
    return sharedInstance().get();
}

void ZBCoreData::close()
{
    std::lock_guard lock(sharedMutex());
    sharedInstance().reset();
}

QString ZBCoreData::storePath()
{
    return platform::DataRoot::groupContainerPath(groupIdentifier) + QLatin1Char('/') + storeFileName;
}

std::unique_ptr<platform::store::ManagedObjectContext> ZBCoreData::openContext(const QString& path, QString* error)
{
    auto versions = platform::store::ManagedObjectModel::versions(modelDirectory, modelName, error);
    if (versions.isEmpty())
        return nullptr;
    std::shared_ptr<platform::store::ManagedObjectModel> current = versions.takeLast();
    for (const QString& entity : {Fake::entityName, Comment::entityName, Author::entityName}) {
        if (!current->entity(entity)) {
            if (error)
                *error = QStringLiteral("The model lacks the entity %1").arg(entity);
            return nullptr;
        }
    }
    makeRecordsOf<Fake>(*current);
    makeRecordsOf<Comment>(*current);
    makeRecordsOf<Author>(*current);
    return platform::store::ManagedObjectContext::open(path, std::move(current), versions, error);
}

bool ZBCoreData::open(QString* error)
{
    if (m_context)
        return true;
    const QString folder = QFileInfo(storePath()).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("The folder %1 cannot be created").arg(folder);
        return false;
    }
    m_context = openContext(storePath(), error);
    return m_context != nullptr;
}

platform::store::ManagedObjectContext* ZBCoreData::managedObjectContext()
{
    QString error;
    if (!open(&error))
        endProcess(error);
    return m_context.get();
}

void ZBCoreData::deleteAndSave(const std::shared_ptr<platform::store::ManagedObject>& record,
                               platform::store::ManagedObjectContext* context)
{
    if (!context)
        return;
    context->deleteObject(record);
    QString error;
    if (!context->save(&error))
        platform::DebugLog::write(QStringLiteral("Failed to delete object: ")
                                  + platform::DiskSpace::explainWriteFailure(storePath(), error));
}
