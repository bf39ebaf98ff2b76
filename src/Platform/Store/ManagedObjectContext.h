#pragma once

#include "Platform/Store/ManagedObject.h"
#include "Platform/Store/ManagedObjectModel.h"
#include "Platform/Store/PersistentStore.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcStore)

namespace platform::store {

// The records of one store file, held for the life of the context: one object per
// stored record, the changes not yet saved, and the save that writes all of them
// in one transaction. Used from one thread.
class ManagedObjectContext
{
public:
    // Opens (creating or migrating as needed) the store at `path`; nullptr and
    // `error` when it cannot be opened, in which case the file is left as it was.
    static std::unique_ptr<ManagedObjectContext> open(const QString& path,
                                                      std::shared_ptr<const ManagedObjectModel> model,
                                                      const QList<std::shared_ptr<ManagedObjectModel>>& olderVersions,
                                                      QString* error);
    ~ManagedObjectContext();
    ManagedObjectContext(const ManagedObjectContext&) = delete;
    ManagedObjectContext& operator=(const ManagedObjectContext&) = delete;

    // A new record of the entity with every number zero and every text and link
    // absent; it is written by the next save.
    std::shared_ptr<ManagedObject> insertNewObject(const QString& entityName);
    // Every record of the entity: the stored ones (fully loaded, their links not)
    // and the inserted ones, without those deleted. No defined order.
    QList<std::shared_ptr<ManagedObject>> fetchAll(const QString& entityName, QString* error = nullptr);
    // The identifiers of every record of the entity, without reading a record: the
    // stored ones in row order, then the inserted ones, without those deleted.
    QList<ObjectID> fetchObjectIDs(const QString& entityName, QString* error = nullptr);
    // The record `id` names, read from the store when it is not in memory yet;
    // nullptr for a record deleted, unknown, or of another store.
    std::shared_ptr<ManagedObject> existingObject(const ObjectID& id);
    // Marks the record deleted and lets go of every link to and from it.
    void deleteObject(const std::shared_ptr<ManagedObject>& object);

    bool hasChanges() const;

    // Values about the store itself rather than its records (what it was given once,
    // say); written with the next save, in the same transaction as the records.
    std::optional<QString> metadata(const QString& key) const;
    void setMetadata(const QString& key, const QString& value);
    // Writes every pending change in one transaction and returns once it is on
    // disk. On failure nothing is written and the changes stay pending.
    bool save(QString* error = nullptr);

    // How many records the context holds in memory.
    int registeredObjectCount() const;

private:
    friend class ManagedObject;

    ManagedObjectContext(std::shared_ptr<const ManagedObjectModel> model, std::unique_ptr<PersistentStore> store);
    ManagedObject* registeredObject(const EntityDescription& entity, qint64 rowId) const;
    ManagedObject* objectForRow(const EntityDescription& entity, qint64 rowId);
    ManagedObject* materialize(QHash<qint64, std::shared_ptr<ManagedObject>>& registered, const EntityDescription& entity,
                               qint64 rowId, std::vector<StoredValue>&& values);
    void loadMembers(ManagedObject* owner, const PropertyDescription& link);
    std::vector<StoredValue> valuesToStore(const ManagedObject* object,
                                        const QHash<const ManagedObject*, qint64>& assigned) const;
    bool writeChanges(QHash<const ManagedObject*, qint64>* assigned, QString* error);

    std::shared_ptr<const ManagedObjectModel> m_model;
    std::unique_ptr<PersistentStore> m_store;
    QHash<QString, QString> m_pendingMetadata;
    QHash<const EntityDescription*, QHash<qint64, std::shared_ptr<ManagedObject>>> m_registered;
    std::vector<std::shared_ptr<ManagedObject>> m_inserted;
    QSet<ManagedObject*> m_updated;
    std::vector<std::shared_ptr<ManagedObject>> m_deleted;
    QString m_temporaryPrefix;
    quint64 m_nextTemporary = 1;
};

} // namespace platform::store
