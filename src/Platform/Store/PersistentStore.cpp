/*
 * Opens a SQLite file as the store of one model and moves its rows in and out through cached
 * prepared statements. Opening first checks a non-empty file over a separate read-only connection,
 * then reopens it for writing, turns on write-ahead logging and creates or migrates the tables in
 * one transaction that also records the model's version. Reading and writing rows share one column
 * order, the row number and then the stored properties, so both sides must build their SQL from
 * the same list. Failures come back as false or a null pointer, with a message in the error
 * argument.
 */
#include "Platform/Store/PersistentStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <sqlite3.h>

namespace platform::store {

namespace {
// Two seconds: a lock held longer than this by another connection turns into an error for the
// caller.
constexpr int busyTimeoutMilliseconds = 2000;

// Returning false lets a caller report and leave in one expression, as in done || fail(...). A
// null error pointer just drops the message.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QString sqliteMessage(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Quoting lets an entity or field carry a name that is an SQL keyword, such as "order". Nothing
// inside is escaped, which relies on the model accepting only plain identifiers.
QString quoted(const QString& identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// Serves CREATE TABLE and ALTER TABLE alike. SQLite adds a NOT NULL column to an existing table
// only if it has a non-null default, so the numeric types carry one. Links and text stay nullable;
// in a link, null means no target.
QString columnDefinition(const PropertyDescription& property)
{
    if (property.kind == PropertyDescription::Kind::ToOne)
        return quoted(property.name) + QStringLiteral(" INTEGER");
    switch (property.type) {
    case AttributeType::String:
        return quoted(property.name) + QStringLiteral(" TEXT");
    case AttributeType::Double:
        return quoted(property.name) + QStringLiteral(" REAL NOT NULL DEFAULT 0");
    // These share SQLite's one integer storage class, so the width is known only to the model,
    // which supplies the type again when a value is read.
    case AttributeType::Int16:
    case AttributeType::Int32:
    case AttributeType::Int64:
    case AttributeType::Boolean:
        break;
    }
    return quoted(property.name) + QStringLiteral(" INTEGER NOT NULL DEFAULT %1").arg(property.defaultValue);
}

// This order decides which value belongs to which column: readRows and bindValues count through
// the same sequence.
QStringList storedColumns(const EntityDescription& entity)
{
    QStringList columns;
    for (int index : entity.storedProperties())
        columns.append(quoted(entity.property(index).name));
    return columns;
}

// A plain connection that closes itself.
struct Connection
{
    // Null after release(), and closing a null handle does nothing, so ownership can move to a
    // PersistentStore without closing twice. A failed open can also leave a handle here that still
    // has to be closed.
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
    sqlite3* release() { return std::exchange(db, nullptr); }
};

bool queryInteger(sqlite3* db, const QString& sql, qint64* value, QString* error)
{
    Statement statement(db, sql);
    if (!statement.isValid() || !statement.next())
        return fail(error, sqliteMessage(db));
    *value = statement.int64(0);
    return true;
}

// A table that does not exist yields no rows and so succeeds with an empty set, which callers read
// as "no such table". Names are lowered because SQLite ignores their case; lookups in the set must
// lower theirs as well.
bool tableColumns(sqlite3* db, const QString& table, QSet<QString>* columns, QString* error)
{
    Statement statement(db, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
    if (!statement.isValid())
        return fail(error, sqliteMessage(db));
    statement.bindText(1, table);
    bool done = false;
    while (statement.next(&done))
        columns->insert(statement.text(0).toLower());
    return done || fail(error, sqliteMessage(db));
}

// What a store file says about itself, read without writing anything.
struct Inspection
{
    bool empty = true;
    qint64 version = 0;
};

// Goes from the file's marks to its tables, so a foreign file is refused by its application id
// before its columns are compared. The error pointer must not be null, because the messages here
// wrap the text a helper left in it.
bool inspect(const QString& path, const ManagedObjectModel& model,
             const QList<std::shared_ptr<ManagedObjectModel>>& olderVersions, Inspection* result, QString* error)
{
    Connection connection;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &connection.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return fail(error, QStringLiteral("The store file cannot be opened: %1").arg(sqliteMessage(connection.db)));
    qint64 tables = 0;
    qint64 applicationId = 0;
    if (!queryInteger(connection.db, QStringLiteral("SELECT count(*) FROM sqlite_master"), &tables, error)
        || !queryInteger(connection.db, QStringLiteral("PRAGMA application_id"), &applicationId, error)
        || !queryInteger(connection.db, QStringLiteral("PRAGMA user_version"), &result->version, error))
        return fail(error, QStringLiteral("The store file cannot be read: %1").arg(*error));
    result->empty = tables == 0;
    if (result->empty)
        return true;
    // SQLite keeps this number as a signed 32-bit value. An id of 0x80000001 reads back as
    // -2147483647, and the cast restores 2147483649 before comparing.
    if (quint32(applicationId) != model.applicationId())
        return fail(error, QStringLiteral("The file is not a store of the %1 model").arg(model.name()));
    if (result->version > model.version())
        return fail(error, QStringLiteral("The store was written by version %1 of the %2 model; this application knows "
                                          "versions up to %3")
                               .arg(result->version)
                               .arg(model.name())
                               .arg(model.version()));

    // The columns are compared with the model version that wrote the file, not the current one. A
    // version 2 store opened by version 4 must have what version 2 describes; lacking a field
    // added in version 3 is not damage.
    const ManagedObjectModel* written = result->version == model.version() ? &model : nullptr;
    for (const auto& older : olderVersions) {
        if (older->version() == result->version)
            written = older.get();
    }
    if (!written)
        return fail(error, QStringLiteral("The store records an unknown version %1 of the %2 model")
                               .arg(result->version)
                               .arg(model.name()));
    for (const EntityDescription* entity : written->entities()) {
        QSet<QString> columns;
        if (!tableColumns(connection.db, entity->name(), &columns, error))
            return fail(error, QStringLiteral("The store file cannot be read: %1").arg(*error));
        // prepareSchema gives each entity's table an id column, so a set without one means that
        // the table itself was not found.
        if (!columns.contains(QStringLiteral("id")))
            return fail(error, QStringLiteral("The store is damaged: the table %1 is missing").arg(entity->name()));
        for (int index : entity->storedProperties()) {
            if (!columns.contains(entity->property(index).name.toLower()))
                return fail(error, QStringLiteral("The store is damaged: the table %1 lacks the column %2")
                                       .arg(entity->name(), entity->property(index).name));
        }
    }
    return true;
}
} // namespace

std::unique_ptr<PersistentStore> PersistentStore::open(const QString& path, const ManagedObjectModel& model,
                                                       const QList<std::shared_ptr<ManagedObjectModel>>& olderVersions,
                                                       QString* error)
{
    // A refused store leaves its folder as it was: no journal files of our making.
    const QStringList journals { path + QStringLiteral("-wal"), path + QStringLiteral("-shm") };
    // Only journals absent beforehand are listed. One that was already there may hold commits not
    // yet copied into the main file, and deleting it would lose them.
    QStringList created;
    for (const QString& journal : journals)
        if (!QFileInfo::exists(journal))
            created << journal;
    std::unique_ptr<PersistentStore> store = openFile(path, model, olderVersions, error);
    // By now openFile has returned and its connections have been closed, so the removal does not
    // pull a journal from under them.
    if (!store)
        for (const QString& journal : created)
            QFile::remove(journal);
    return store;
}

std::unique_ptr<PersistentStore> PersistentStore::openFile(const QString& path, const ManagedObjectModel& model,
                                                           const QList<std::shared_ptr<ManagedObjectModel>>& olderVersions,
                                                           QString* error)
{
    // Later steps read the message back to wrap it in a wider one, so a caller's null pointer is
    // replaced by a local string.
    QString message;
    if (!error)
        error = &message;
    const QFileInfo file(path);
    // The context that owns the store uses it from one thread.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (file.exists()) {
        if (!file.isFile()) {
            fail(error, QStringLiteral("The store path %1 is not a file").arg(path));
            return nullptr;
        }
        // An empty file is a store that was never written; anything else must be
        // this model's store before a single byte of it may change.
        Inspection inspection;
        if (file.size() > 0 && !inspect(path, model, olderVersions, &inspection, error))
            return nullptr;
    } else {
        // Without this flag SQLite refuses a missing file, so a store that disappears after the
        // check above is not silently replaced by an empty one.
        flags |= SQLITE_OPEN_CREATE;
    }

    Connection connection;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &connection.db, flags, nullptr) != SQLITE_OK) {
        fail(error, QStringLiteral("The store file cannot be opened: %1").arg(sqliteMessage(connection.db)));
        return nullptr;
    }
    sqlite3_extended_result_codes(connection.db, 1);
    // SQLite quietly opens a file it may not write for reading only; every save would fail.
    if (sqlite3_db_readonly(connection.db, "main") == 1) {
        fail(error, QStringLiteral("The store file %1 cannot be written").arg(path));
        return nullptr;
    }
    // Another process writing the store holds its lock only briefly.
    sqlite3_busy_timeout(connection.db, busyTimeoutMilliseconds);
    // From here the store owns the handle, and the early returns below close it through the
    // destructor.
    std::unique_ptr<PersistentStore> store(new PersistentStore(connection.release()));
    // Write-ahead logging with full syncing: a commit that returned is on disk and
    // a killed process leaves the file whole.
    Statement journal(store->m_db, QStringLiteral("PRAGMA journal_mode=WAL"));
    if (!journal.isValid() || !journal.next() || journal.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0
        || !store->exec(QStringLiteral("PRAGMA synchronous=FULL"), error)) {
        fail(error, QStringLiteral("The store file cannot be prepared: %1").arg(sqliteMessage(store->m_db)));
        return nullptr;
    }
    journal.reset();
    if (!store->prepareSchema(model, error))
        return nullptr;
    return store;
}

PersistentStore::PersistentStore(sqlite3* db)
    : m_db(db)
{
}

PersistentStore::~PersistentStore()
{
    // Statements must go before the connection. Members are destroyed only after this body, and
    // sqlite3_close_v2 keeps a connection alive until its last statement is finalized.
    m_statements.clear();
    sqlite3_close_v2(m_db);
}

// Brings the tables to the model's version inside one transaction: either the whole change and the
// new version number are committed, or the file keeps its former schema. The error pointer must
// not be null, as a failure message is built from its text.
bool PersistentStore::prepareSchema(const ManagedObjectModel& model, QString* error)
{
    if (!beginTransaction(error))
        return false;
    qint64 version = 0;
    qint64 tables = 0;
    // Read again although openFile has inspected the file: another process may have created or
    // migrated the store in between, and only now does the write lock keep these numbers from
    // changing.
    if (!queryInteger(m_db, QStringLiteral("PRAGMA user_version"), &version, error)
        || !queryInteger(m_db, QStringLiteral("SELECT count(*) FROM sqlite_master"), &tables, error)) {
        rollback();
        return false;
    }
    // Nothing to change, but the transaction is open and has to be ended. The table count matters
    // because an unwritten file reports version 0 and has no tables.
    if (tables > 0 && version == model.version())
        return commit(error);
    if (version > model.version()) {
        rollback();
        return fail(error, QStringLiteral("The store was written by a newer version of the %1 model").arg(model.name()));
    }

    // A new store gets every table; an older one gets what its version lacked.
    // Fields are only ever added between versions, so the mapping is inferred.
    for (const EntityDescription* entity : model.entities()) {
        QSet<QString> existing;
        if (!tableColumns(m_db, entity->name(), &existing, error)) {
            rollback();
            return false;
        }
        // AUTOINCREMENT keeps SQLite from handing out a deleted row's number again, and it
        // maintains the sqlite_sequence table that lastRowId reads.
        QStringList definitions = {QStringLiteral("\"id\" INTEGER PRIMARY KEY AUTOINCREMENT")};
        for (int index : entity->storedProperties())
            definitions.append(columnDefinition(entity->property(index)));
        bool ok = true;
        if (existing.isEmpty()) {
            ok = exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(entity->name()), definitions.join(u", ")), error);
        } else {
            ok = addMissingColumns(*entity, existing, error);
        }
        // Runs after the columns exist, since an index cannot name a missing one. These indexes
        // serve fetchRelated; a link "post" of an entity "Comment" gets "Comment_post".
        for (int index : entity->storedProperties()) {
            const PropertyDescription& property = entity->property(index);
            if (ok && property.kind == PropertyDescription::Kind::ToOne)
                ok = exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                              .arg(quoted(entity->name() + QLatin1Char('_') + property.name), quoted(entity->name()),
                                   quoted(property.name)),
                          error);
        }
        if (!ok) {
            rollback();
            return fail(error, QStringLiteral("The store cannot be brought to version %1: %2").arg(model.version()).arg(*error));
        }
    }
    // Pragmas take no bound values; these are numbers of our own model.
    const bool marked = exec(QStringLiteral("PRAGMA application_id=%1").arg(qint32(model.applicationId())), error)
        && exec(QStringLiteral("PRAGMA user_version=%1").arg(model.version()), error);
    // Both marks belong to the same transaction as the tables, so a process killed midway leaves
    // the old version number together with the old columns.
    if (!marked) {
        rollback();
        return false;
    }
    return commit(error);
}

bool PersistentStore::addMissingColumns(const EntityDescription& entity, const QSet<QString>& existing, QString* error)
{
    QList<const PropertyDescription*> added;
    for (int index : entity.storedProperties()) {
        const PropertyDescription& property = entity.property(index);
        if (existing.contains(property.name.toLower()))
            continue;
        if (!exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(entity.name()), columnDefinition(property)), error))
            return false;
        added.append(&property);
    }
    // Filled once every column is there, so a field may replace one added with it.
    for (const PropertyDescription* property : std::as_const(added)) {
        // A field "title" migrated from "name" copies "name" into "title" for all rows, replacing
        // the default they got when the column was added. The old column stays in the table.
        if (!property->migratedFrom.isEmpty()
            && !exec(QStringLiteral("UPDATE %1 SET %2 = %3")
                         .arg(quoted(entity.name()), quoted(property->name), quoted(property->migratedFrom)),
                     error))
            return false;
    }
    return true;
}

// Hands out one cached statement per SQL text; the cache owns it, so callers must not delete it.
// Two uses of the same text share one cursor, so a walk must finish before the same query is
// started again.
Statement* PersistentStore::statement(const QString& sql, QString* error)
{
    auto found = m_statements.constFind(sql);
    if (found != m_statements.constEnd()) {
        // Rewinds whatever the last use left behind, so that the statement can be bound and
        // stepped afresh.
        found.value()->reset();
        return found.value().get();
    }
    auto statement = std::make_shared<Statement>(m_db, sql);
    if (!statement->isValid()) {
        fail(error, sqliteMessage(m_db));
        return nullptr;
    }
    m_statements.insert(sql, statement);
    return statement.get();
}

bool PersistentStore::exec(const QString& sql, QString* error)
{
    Statement* prepared = statement(sql, error);
    if (!prepared)
        return false;
    // The message is fetched before the reset, while the connection's last error is still the one
    // from this run.
    const bool ok = prepared->exec();
    if (!ok)
        fail(error, sqliteMessage(m_db));
    prepared->reset();
    return ok;
}

// Expects a query that selects the id first and then the columns from storedColumns, with its
// parameters already bound. Rows are handed over one at a time, so after a failure the handler may
// already have seen some of them.
bool PersistentStore::readRows(Statement* statement, const EntityDescription& entity, const RowHandler& handler,
                               QString* error)
{
    const QList<int>& stored = entity.storedProperties();
    bool done = false;
    while (statement->next(&done)) {
        std::vector<StoredValue> values;
        values.reserve(stored.size());
        for (int column = 0; column < stored.size(); ++column) {
            const PropertyDescription& property = entity.property(stored.at(column));
            // Column 0 holds the id, so the property at position 0 is read from column 1. A link
            // is read as a row number, and a null one becomes an empty value, not 0.
            if (property.kind != PropertyDescription::Kind::ToOne)
                values.push_back(statement->value(column + 1, property.type));
            else if (statement->isNull(column + 1))
                values.emplace_back();
            else
                values.emplace_back(statement->int64(column + 1));
        }
        handler(statement->int64(0), std::move(values));
    }
    // The loop ends both when the rows run out and when a step fails; only the first sets done.
    const bool ok = done || fail(error, sqliteMessage(m_db));
    statement->reset();
    return ok;
}

bool PersistentStore::fetchAll(const EntityDescription& entity, const RowHandler& handler, QString* error)
{
    Statement* select = statement(QStringLiteral("SELECT \"id\", %1 FROM %2")
                                      .arg(storedColumns(entity).join(u", "), quoted(entity.name())),
                                  error);
    return select && readRows(select, entity, handler, error);
}

bool PersistentStore::fetchRowIds(const EntityDescription& entity, QList<qint64>* rowIds, QString* error)
{
    Statement* select = statement(QStringLiteral("SELECT \"id\" FROM %1 ORDER BY \"id\"").arg(quoted(entity.name())), error);
    if (!select)
        return false;
    // Row numbers are added to what the list already holds, and a failure partway leaves those
    // read so far.
    bool done = false;
    while (select->next(&done))
        rowIds->append(select->int64(0));
    const bool ok = done || fail(error, sqliteMessage(m_db));
    select->reset();
    return ok;
}

// A row number that is not in the table is no error: the handler is simply not called and the
// result is true. Callers that need the row must note whether the handler ran.
bool PersistentStore::fetchRow(const EntityDescription& entity, qint64 rowId, const RowHandler& handler, QString* error)
{
    Statement* select = statement(QStringLiteral("SELECT \"id\", %1 FROM %2 WHERE \"id\" = ?1")
                                      .arg(storedColumns(entity).join(u", "), quoted(entity.name())),
                                  error);
    if (!select)
        return false;
    select->bindInt64(1, rowId);
    return readRows(select, entity, handler, error);
}

// The link must belong to the entity, as its name becomes the column in the WHERE clause. No order
// is requested, so callers that need one must sort.
bool PersistentStore::fetchRelated(const EntityDescription& entity, const PropertyDescription& link, qint64 target,
                                   const RowHandler& handler, QString* error)
{
    Statement* select = statement(QStringLiteral("SELECT \"id\", %1 FROM %2 WHERE %3 = ?1")
                                      .arg(storedColumns(entity).join(u", "), quoted(entity.name()), quoted(link.name)),
                                  error);
    if (!select)
        return false;
    select->bindInt64(1, target);
    return readRows(select, entity, handler, error);
}

// IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and not
// halfway through the changes. SQLite does not nest transactions, so one must end before the next
// begins.
bool PersistentStore::beginTransaction(QString* error)
{
    return exec(QStringLiteral("BEGIN IMMEDIATE"), error);
}

// A COMMIT that fails, for instance because the file is busy, can leave the transaction open.
// Rolling back ends it, so a later beginTransaction can succeed; the changes then have to be
// written again.
bool PersistentStore::commit(QString* error)
{
    if (exec(QStringLiteral("COMMIT"), error))
        return true;
    rollback();
    return false;
}

void PersistentStore::rollback()
{
    // SQLite ends the transaction by itself after some errors, such as a full disk. Autocommit is
    // then back on, and a ROLLBACK would itself fail.
    if (!sqlite3_get_autocommit(m_db))
        exec(QStringLiteral("ROLLBACK"), nullptr);
}

// Takes the larger of the recorded sequence and the highest id present. If row 12 was deleted and
// 9 is now the highest, the sequence still says 12, so the next row is 13. The coalesce calls turn
// a missing entry or an empty table into 0, because max() with a null argument gives null.
bool PersistentStore::lastRowId(const EntityDescription& entity, qint64* rowId, QString* error)
{
    Statement* select = statement(
        QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
                       "coalesce((SELECT max(\"id\") FROM %1), 0))")
            .arg(quoted(entity.name())),
        error);
    if (!select)
        return false;
    select->bindText(1, entity.name());
    const bool ok = select->next() || fail(error, sqliteMessage(m_db));
    if (ok)
        *rowId = select->int64(0);
    select->reset();
    return ok;
}

// Parameter 1 is the row number in both INSERT and UPDATE, so the value at index 0 goes to ?2. The
// values must follow the entity's stored property order.
void PersistentStore::bindValues(Statement* statement, const std::vector<StoredValue>& values)
{
    for (size_t column = 0; column < values.size(); ++column)
        statement->bind(int(column) + 2, values[column]);
}

// The caller chooses the row number, normally counting on from lastRowId; one already in use
// breaks the primary key and fails. With two stored columns the placeholders are ?2 and ?3, after
// ?1 for the id.
bool PersistentStore::insertRow(const EntityDescription& entity, qint64 rowId, const std::vector<StoredValue>& values,
                                QString* error)
{
    const QStringList columns = storedColumns(entity);
    QStringList placeholders;
    for (int column = 0; column < columns.size(); ++column)
        placeholders.append(QLatin1Char('?') + QString::number(column + 2));
    Statement* insert = statement(QStringLiteral("INSERT INTO %1 (\"id\", %2) VALUES (?1, %3)")
                                      .arg(quoted(entity.name()), columns.join(u", "), placeholders.join(u", ")),
                                  error);
    if (!insert)
        return false;
    insert->bindInt64(1, rowId);
    bindValues(insert, values);
    const bool ok = insert->exec() || fail(error, sqliteMessage(m_db));
    insert->reset();
    return ok;
}

// Rewrites all stored columns, changed or not, so the caller must pass the full set of values. The
// SQL text is therefore the same for each row of an entity, and one cached statement serves them
// all.
bool PersistentStore::updateRow(const EntityDescription& entity, qint64 rowId, const std::vector<StoredValue>& values,
                                QString* error)
{
    QStringList assignments;
    const QStringList columns = storedColumns(entity);
    for (int column = 0; column < columns.size(); ++column)
        assignments.append(columns.at(column) + QStringLiteral(" = ?") + QString::number(column + 2));
    Statement* update = statement(QStringLiteral("UPDATE %1 SET %2 WHERE \"id\" = ?1")
                                      .arg(quoted(entity.name()), assignments.join(u", ")),
                                  error);
    if (!update)
        return false;
    update->bindInt64(1, rowId);
    bindValues(update, values);
    const bool ok = update->exec() || fail(error, sqliteMessage(m_db));
    update->reset();
    return ok;
}

// Removes just this row. The schema declares no foreign keys, so links in other tables that hold
// this number keep it until the caller updates them.
bool PersistentStore::deleteRow(const EntityDescription& entity, qint64 rowId, QString* error)
{
    Statement* remove = statement(QStringLiteral("DELETE FROM %1 WHERE \"id\" = ?1").arg(quoted(entity.name())), error);
    if (!remove)
        return false;
    remove->bindInt64(1, rowId);
    const bool ok = remove->exec() || fail(error, sqliteMessage(m_db));
    remove->reset();
    return ok;
}

namespace {
// Created by the first writeMetadata and not by prepareSchema, so a store may well be without it.
const QString metadataTable = QStringLiteral("Z_METADATA");
} // namespace

// An empty value with a true result means that the key, or the whole table, is not there; false
// means that the read failed. Looking for the table first keeps a read from failing on a store
// that has no metadata yet.
bool PersistentStore::readMetadata(const QString& key, std::optional<QString>* value, QString* error)
{
    value->reset();
    qint64 tables = 0;
    if (!queryInteger(m_db,
                      QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                          .arg(metadataTable),
                      &tables, error))
        return false;
    if (tables == 0)
        return true;
    Statement* select = statement(QStringLiteral("SELECT value FROM %1 WHERE key = ?1").arg(metadataTable), error);
    if (!select)
        return false;
    select->bindText(1, key);
    bool done = false;
    const bool row = select->next(&done);
    if (row)
        *value = select->text(0);
    // Taken before the reset, and used only when the step gave neither a row nor a normal end.
    const QString message = select->errorMessage();
    select->reset();
    return row || done || fail(error, message);
}

// Creates the table when needed and then replaces any earlier value of the key. Inside the
// caller's transaction both steps are undone together by a rollback.
bool PersistentStore::writeMetadata(const QString& key, const QString& value, QString* error)
{
    if (!exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (key TEXT PRIMARY KEY, value TEXT)").arg(metadataTable), error))
        return false;
    Statement* upsert = statement(QStringLiteral("INSERT OR REPLACE INTO %1 (key, value) VALUES (?1, ?2)").arg(metadataTable),
                                  error);
    if (!upsert)
        return false;
    upsert->bindText(1, key);
    upsert->bindText(2, value);
    const bool ok = upsert->exec();
    const QString message = upsert->errorMessage();
    upsert->reset();
    return ok || fail(error, message);
}

} // namespace platform::store
