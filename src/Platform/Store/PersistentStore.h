#pragma once

#include "Platform/Store/ManagedObjectModel.h"
#include "Platform/Store/Statement.h"
#include "Platform/Store/StoredValue.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <memory>
#include <vector>

struct sqlite3;

namespace platform::store {

// The SQLite file under a context: one table per entity, one row per record,
// with a column per attribute and per to-one link. The file records the model's
// application id and version; opening checks both before anything is written.
class PersistentStore
{
public:
    // Row number and the stored values in the entity's column order (to-one
    // links as the target's row number, or null).
    using RowHandler = std::function<void(qint64 rowId, std::vector<StoredValue>&& values)>;

    // Opens the store at `path` for `model`, creating the file when there is none
    // and migrating in place a store written by one of `olderVersions`. A file that
    // is no store of this model, is damaged, or was written by a newer version is
    // refused (nullptr and `error`) before anything writes to it.
    static std::unique_ptr<PersistentStore> open(const QString& path, const ManagedObjectModel& model,
                                                 const QList<std::shared_ptr<ManagedObjectModel>>& olderVersions,
                                                 QString* error);
    ~PersistentStore();
    PersistentStore(const PersistentStore&) = delete;
    PersistentStore& operator=(const PersistentStore&) = delete;

    bool fetchAll(const EntityDescription& entity, const RowHandler& handler, QString* error);
    // The row numbers of the entity in ascending order, read from the key alone.
    bool fetchRowIds(const EntityDescription& entity, QList<qint64>* rowIds, QString* error);
    bool fetchRow(const EntityDescription& entity, qint64 rowId, const RowHandler& handler, QString* error);
    // The rows whose to-one link `link` points at row `target`.
    bool fetchRelated(const EntityDescription& entity, const PropertyDescription& link, qint64 target,
                      const RowHandler& handler, QString* error);

    // Writes happen inside one immediate transaction.
    bool beginTransaction(QString* error);
    bool commit(QString* error);
    void rollback();
    // The highest row number the entity ever used; new rows take the next ones.
    bool lastRowId(const EntityDescription& entity, qint64* rowId, QString* error);
    bool insertRow(const EntityDescription& entity, qint64 rowId, const std::vector<StoredValue>& values, QString* error);
    bool updateRow(const EntityDescription& entity, qint64 rowId, const std::vector<StoredValue>& values, QString* error);
    bool deleteRow(const EntityDescription& entity, qint64 rowId, QString* error);

    // A few values about the store itself, kept in the file beside the records.
    // Reading a key never written gives no value; writing belongs in a transaction.
    bool readMetadata(const QString& key, std::optional<QString>* value, QString* error);
    bool writeMetadata(const QString& key, const QString& value, QString* error);

private:
    explicit PersistentStore(sqlite3* db);
    static std::unique_ptr<PersistentStore> openFile(const QString& path, const ManagedObjectModel& model,
                                                     const QList<std::shared_ptr<ManagedObjectModel>>& olderVersions,
                                                     QString* error);
    Statement* statement(const QString& sql, QString* error);
    bool exec(const QString& sql, QString* error);
    bool prepareSchema(const ManagedObjectModel& model, QString* error);
    // The columns of `entity` that a store of an older version lacks, filled with
    // their default or the value of the field they replace.
    bool addMissingColumns(const EntityDescription& entity, const QSet<QString>& existing, QString* error);
    bool readRows(Statement* statement, const EntityDescription& entity, const RowHandler& handler, QString* error);
    void bindValues(Statement* statement, const std::vector<StoredValue>& values);

    sqlite3* m_db;
    QHash<QString, std::shared_ptr<Statement>> m_statements;
};

} // namespace platform::store
