#pragma once

#include "Library/LibraryDocument.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>

// Reads a library file and checks all of it before anything uses it: every field's
// name, type and range, every author reference and every picture. The first fault
// found is reported with where it is, as in
//   posts[3].comments[0].author: no author "Ana"
class LibraryReader
{
public:
    // The document in the file at `path` ("-" for standard input), or nullopt and `error`.
    static std::optional<LibraryDocument> read(const QString& path, QString* error);
    // The document in `json`, whose picture paths are relative to `base`.
    static std::optional<LibraryDocument> parse(const QByteArray& json, const QDir& base, QString* error);
};
