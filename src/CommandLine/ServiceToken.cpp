#include "CommandLine/ServiceToken.h"

#include "Platform/Services/EscapedText.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr qint64 longestTokenFile = 4096;
const QByteArray bearer = QByteArrayLiteral("Bearer ");

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What a file that is not a regular one is, for a refusal; empty for a regular file.
QString kindOtherThanFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

// The POSIX access ACL as Linux stores it in the extended attribute
// "system.posix_acl_access": a little-endian version word, then entries of a tag, the
// permission bits and the user or group they name.
namespace acl {
constexpr quint32 version = 2;
constexpr quint16 namedUser = 0x02, owningGroup = 0x04, namedGroup = 0x08, mask = 0x10;
constexpr qsizetype headerBytes = 4, entryBytes = 8;

struct Entry
{
    quint16 tag;
    quint16 permissions;
    quint32 id;
};

// The entries of the file's access ACL; empty when it has none beyond its mode.
QList<Entry> entriesOf(int fd)
{
    char bytes[1024];
    const ssize_t size = fgetxattr(fd, "system.posix_acl_access", bytes, sizeof bytes);
    if (size < headerBytes || qFromLittleEndian<quint32>(bytes) != version)
        return {};
    QList<Entry> entries;
    for (qsizetype at = headerBytes; at + entryBytes <= size; at += entryBytes)
        entries.append({ qFromLittleEndian<quint16>(bytes + at), qFromLittleEndian<quint16>(bytes + at + 2),
                         qFromLittleEndian<quint32>(bytes + at + 4) });
    return entries;
}

// Whether the ACL lets anyone but this process's user (and the file's owner) read or
// write the file. With an ACL the mode's group bits are the ACL's mask, not a group's
// permissions: systemd hands a service its credential as a file of its own user's, mode
// 0400, with the service's user let read it by an ACL entry, which shows as mode 0440.
bool letsOthersIn(const QList<Entry>& entries)
{
    quint16 granted = 07;
    for (const Entry& entry : entries)
        if (entry.tag == mask)
            granted = entry.permissions;
    for (const Entry& entry : entries) {
        const bool someoneElse = entry.tag == owningGroup || entry.tag == namedGroup
            || (entry.tag == namedUser && entry.id != geteuid());
        if (someoneElse && (entry.permissions & granted) != 0)
            return true;
    }
    return false;
}
} // namespace acl

// Whether users other than the file's owner may read or change it.
bool othersMayUse(int fd, mode_t mode)
{
    if ((mode & S_IRWXO) != 0)
        return true;
    if ((mode & S_IRWXG) == 0)
        return false;
    const QList<acl::Entry> entries = acl::entriesOf(fd);
    return entries.isEmpty() || acl::letsOthersIn(entries);
}

// The file's first `longest` + 1 bytes, or nullopt and errno set.
std::optional<QByteArray> readStart(int fd, qint64 longest)
{
    QByteArray bytes(longest + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

// A descriptor that closes itself.
struct OpenFile
{
    int fd;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<ServiceToken> ServiceToken::read(const QString& file, QString* error)
{
    const QString named = platform::withControlsEscaped(file);
    const auto refuse = [error, &named](const QString& why) {
        *error = QStringLiteral("the token file %1 %2").arg(named, why);
        return std::nullopt;
    };
    const QByteArray path = file.toLocal8Bit();
    // A named pipe or a device is refused before it is opened: opening one may wait for
    // a writer forever, or do something to the device.
    struct stat status;
    if (::stat(path.constData(), &status) != 0)
        return refuse(QStringLiteral("cannot be read: %1").arg(systemError()));
    if (const QString kind = kindOtherThanFile(status.st_mode); !kind.isEmpty())
        return refuse(QStringLiteral("is %1, not a file").arg(kind));
    // Without waiting, should the name have been moved onto a pipe since.
    const OpenFile source { ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY) };
    if (source.fd < 0)
        return refuse(QStringLiteral("cannot be read: %1").arg(systemError()));
    if (::fstat(source.fd, &status) != 0)
        return refuse(QStringLiteral("cannot be read: %1").arg(systemError()));
    if (const QString kind = kindOtherThanFile(status.st_mode); !kind.isEmpty())
        return refuse(QStringLiteral("is %1, not a file").arg(kind));
    if (othersMayUse(source.fd, status.st_mode))
        return refuse(QStringLiteral("can be read or changed by users other than its owner (mode %1); "
                                     "make it its owner's alone (chmod 600)")
                          .arg(uint(status.st_mode & 07777), 4, 8, QLatin1Char('0')));
    const std::optional<QByteArray> start = readStart(source.fd, longestTokenFile);
    if (!start)
        return refuse(QStringLiteral("cannot be read: %1").arg(systemError()));
    const QByteArray token = start->trimmed();
    if (token.isEmpty())
        return refuse(QStringLiteral("is empty: every caller would be let in"));
    if (start->size() > longestTokenFile)
        return refuse(QStringLiteral("is larger than %1 bytes").arg(longestTokenFile));
    return ServiceToken(digestOf(token));
}

bool ServiceToken::admits(const QByteArray& authorization) const
{
    const bool isBearer = authorization.startsWith(bearer);
    // Digests are as long whatever was sent: the loop takes the same time for any value.
    const QByteArray given = digestOf(isBearer ? authorization.mid(bearer.size()).trimmed() : QByteArray());
    unsigned char difference = isBearer ? 0 : 1;
    for (qsizetype i = 0; i < m_digest.size(); ++i)
        difference |= static_cast<unsigned char>(m_digest.at(i) ^ given.at(i));
    return difference == 0;
}

QByteArray ServiceToken::digestOf(const QByteArray& token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}
