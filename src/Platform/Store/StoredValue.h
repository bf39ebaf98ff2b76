#pragma once

#include <QString>

#include <variant>

namespace platform::store {

// One column as SQLite keeps it: NULL, an integer, a real or a text. Records hold
// their fields in this form, which is cheaper to make and drop than QVariant for
// the thousands of records a list fetches.
using StoredValue = std::variant<std::monostate, qint64, double, QString>;

} // namespace platform::store
