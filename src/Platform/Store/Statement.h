#pragma once

#include "Platform/Store/PropertyDescription.h"
#include "Platform/Store/StoredValue.h"

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::store {

// One prepared SQLite statement. Values are always bound, never spliced into
// the text; the text itself is built only from the model's checked names.
class Statement
{
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return m_statement != nullptr; }

    // Clears the previous run and its bound values.
    void reset();
    // Binds by 1-based index.
    void bind(int index, const StoredValue& value);
    void bindInt64(int index, qint64 value);
    void bindText(int index, const QString& value);

    // One step: true while a row is available; `done` is set when the statement finished cleanly.
    bool next(bool* done = nullptr);
    // Runs to completion; false on failure.
    bool exec();

    bool isNull(int column) const;
    qint64 int64(int column) const;
    QString text(int column) const;
    // A column read as the given attribute type; NULL reads as absent text or as zero.
    StoredValue value(int column, AttributeType type) const;

    QString errorMessage() const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace platform::store
