#pragma once

#include <QString>

namespace platform {

// Texts by key from the embedded id-based translation tables. A key the tables
// lack shows as the key itself, so a missing text is visible rather than blank.
class Localization
{
public:
    // Loads the table of the user's language, falling back to English. Idempotent.
    static void install();
};

QString localized(const char* key);
QString localized(const QString& key);
// A key whose text holds %n: the count picks the plural form and is printed in place.
QString localizedCount(const char* key, int count);
// A key whose text holds %1: the argument is put in place, as plain text.
QString localizedFormat(const char* key, const QString& argument);

} // namespace platform
