#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The secret a caller of the service proves itself with, as "Authorization: Bearer
// TOKEN". It is never printed, logged or sent back.
class ServiceToken
{
public:
    // The token in `file`, without the line break an editor leaves; nullopt and `error`
    // when the file cannot be read, is not a regular file (a named pipe, a device, a
    // folder: refused without waiting on it), is empty, or gives its group or other
    // users any permission.
    static std::optional<ServiceToken> read(const QString& file, QString* error);

    // Whether the header's value carries this token. Compares in the same time whatever
    // the value holds, so that a caller cannot guess the token a byte at a time.
    bool admits(const QByteArray& authorization) const;

private:
    explicit ServiceToken(const QByteArray& digest) : m_digest(digest) { }

    static QByteArray digestOf(const QByteArray& token);

    QByteArray m_digest; // of the token, never the token itself
};
