#include "CommandLine/PictureFolder.h"

#include "Library/LibraryDocument.h"
#include "Platform/Services/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {
constexpr int longestTitle = 60;
}

PictureFolder::~PictureFolder()
{
    for (const Pending& pending : std::as_const(m_pending))
        QFile::remove(pending.temporary);
}

QString PictureFolder::fileName(int number, int largestNumber, ZBTheme theme, const std::optional<QString>& title)
{
    const int digits = std::max(3, int(QString::number(largestNumber).size()));
    QString name = QStringLiteral("%1-%2").arg(number, digits, 10, QLatin1Char('0')).arg(LibraryDocument::themeKey(theme));
    // Letters and digits of any script are kept; everything else, path separators
    // included, becomes one dash.
    QString slug;
    for (const QChar c : title.value_or(QString()).toLower()) {
        if (slug.size() >= longestTitle)
            break;
        if (c.isLetterOrNumber() || c.isMark())
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-')))
            slug += QLatin1Char('-');
    }
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    if (!slug.isEmpty())
        name += QLatin1Char('-') + slug;
    return name + QStringLiteral(".png");
}

bool PictureFolder::makeFolder(const QString& folder, QString* error)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        *error = QStringLiteral("%1 is not a folder").arg(folder);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create the folder %1").arg(folder);
        return false;
    }
    return true;
}

bool PictureFolder::checkFree(const QStringList& paths, QString* error) const
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists() && (!m_replaceExisting || !info.isFile())) {
            *error = info.isFile() ? QStringLiteral("%1 exists; --force replaces it").arg(path)
                                   : QStringLiteral("%1 exists and is not a file").arg(path);
            return false;
        }
    }
    return true;
}

bool PictureFolder::write(const QImage& picture, const QString& path, QString* error)
{
    const QFileInfo info(path);
    QTemporaryFile target(info.absoluteDir().filePath(QStringLiteral(".%1-XXXXXX").arg(info.fileName())));
    target.setAutoRemove(false);
    QImageWriter writer(&target, "png");
    const bool opened = target.open();
    if (opened)
        m_pending.append({ target.fileName(), path });
    if (picture.isNull() || !opened || !writer.write(picture) || !target.flush()) {
        *error = picture.isNull() ? QStringLiteral("the screen could not be rendered")
                                  : platform::DiskSpace::explainWriteFailure(
                                        path, writer.error() != QImageWriter::UnknownError ? writer.errorString()
                                                                                           : target.errorString());
        return false;
    }
    target.close();
    // Pictures are for sharing: the permissions any new file gets, not a temporary file's own.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(target.fileName()).constData(), 0666 & ~mask);
    return true;
}

bool PictureFolder::commit(QString* error)
{
    while (!m_pending.isEmpty()) {
        const Pending pending = m_pending.first();
        // rename() replaces a file in one step: the old picture or the new one, never neither.
        if (std::rename(QFile::encodeName(pending.temporary).constData(), QFile::encodeName(pending.path).constData())
            != 0) {
            *error = QStringLiteral("cannot put %1 in place: %2").arg(pending.path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_pending.removeFirst();
    }
    return true;
}
