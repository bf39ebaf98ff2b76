/*
 * Wraps a SQLite statement from preparation to finalisation: parameters go in through the bind
 * methods, and columns come out through the typed readers. To run a statement again, call reset,
 * bind the values and then step with next or exec. The column readers have a row to read only
 * after next has returned true. Text crosses as UTF-8 in both directions.
 */
#include "Platform/Store/Statement.h"

#include <sqlite3.h>

namespace platform::store {

Statement::Statement(sqlite3* db, const QString& sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr)
        != SQLITE_OK) {
        // isValid() tests this pointer, so a failed prepare has to leave it null; finalising a
        // null statement does nothing.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void Statement::reset()
{
    sqlite3_reset(m_statement);
    // sqlite3_reset keeps the bindings, so without this a parameter that is not bound again would
    // carry the last run's value.
    sqlite3_clear_bindings(m_statement);
}

void Statement::bind(int index, const StoredValue& value)
{
    if (const auto* integer = std::get_if<qint64>(&value))
        sqlite3_bind_int64(m_statement, index, *integer);
    else if (const auto* real = std::get_if<double>(&value))
        sqlite3_bind_double(m_statement, index, *real);
    else if (const auto* text = std::get_if<QString>(&value))
        bindText(index, *text);
    else
        sqlite3_bind_null(m_statement, index);
}

void Statement::bindInt64(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void Statement::bindText(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as the local buffer is gone when this returns.
    sqlite3_bind_text64(m_statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool Statement::next(bool* done)
{
    // An error returns false with `done` false as well, which is how exec tells it from a normal
    // end.
    const int result = sqlite3_step(m_statement);
    if (done)
        *done = result == SQLITE_DONE;
    return result == SQLITE_ROW;
}

bool Statement::exec()
{
    bool done = false;
    while (next(&done)) {
    }
    return done;
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QString Statement::text(int column) const
{
    // The text is fetched first because that call may convert the column, and the byte count must
    // be that of the converted form.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

StoredValue Statement::value(int column, AttributeType type) const
{
    // Integers are cut to the width of their type: a stored 40000 read as Int16 gives -25536. Any
    // non-zero Boolean becomes 1.
    switch (type) {
    case AttributeType::String:
        return isNull(column) ? StoredValue() : StoredValue(text(column));
    case AttributeType::Double:
        return sqlite3_column_double(m_statement, column);
    case AttributeType::Boolean:
        return qint64(sqlite3_column_int64(m_statement, column) != 0);
    case AttributeType::Int16:
        return qint64(qint16(sqlite3_column_int64(m_statement, column)));
    case AttributeType::Int32:
        return qint64(qint32(sqlite3_column_int64(m_statement, column)));
    case AttributeType::Int64:
        break;
    }
    return qint64(sqlite3_column_int64(m_statement, column));
}

QString Statement::errorMessage() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

} // namespace platform::store
