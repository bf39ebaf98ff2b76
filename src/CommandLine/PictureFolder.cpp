#include "CommandLine/PictureFolder.h"

#include "Library/LibraryDocument.h"
#include "Platform/Services/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {
// File names end at 255 bytes: a title of letters from any script stays well inside that.
constexpr int longestTitle = 60;
constexpr int longestTitleBytes = 120;
} // namespace

PictureFolder::~PictureFolder()
{
    QString ignored;
    while (!m_writing.empty())
        finishOldest(&ignored);
    for (const Written& written : std::as_const(m_written))
        QFile::remove(written.temporary);
}

QString PictureFolder::fileName(int number, int largestNumber, ZBTheme theme, const std::optional<QString>& title)
{
    const int digits = std::max(3, int(QString::number(largestNumber).size()));
    QString name = QStringLiteral("%1-%2").arg(number, digits, 10, QLatin1Char('0')).arg(LibraryDocument::themeKey(theme));
    // Letters and digits of any script are kept; everything else, path separators
    // included, becomes one dash.
    QString slug;
    qsizetype bytes = 0;
    for (const QChar c : title.value_or(QString()).toLower()) {
        if (slug.size() >= longestTitle)
            break;
        if (c.isLetterOrNumber() || c.isMark()) {
            bytes += QString(c).toUtf8().size();
            if (bytes > longestTitleBytes)
                break;
            slug += c;
        } else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-')))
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

PictureFolder::Written PictureFolder::encode(const QImage& picture, const QString& path)
{
    const QFileInfo info(path);
    QTemporaryFile target(info.absoluteDir().filePath(QStringLiteral(".%1-XXXXXX").arg(info.fileName())));
    target.setAutoRemove(false);
    if (!target.open())
        return { {}, path, platform::DiskSpace::explainWriteFailure(path, target.errorString()) };
    QImageWriter writer(&target, "png");
    if (!writer.write(picture) || !target.flush()) {
        return { target.fileName(), path,
                 platform::DiskSpace::explainWriteFailure(
                     path, writer.error() != QImageWriter::UnknownError ? writer.errorString() : target.errorString()) };
    }
    target.close();
    // Pictures are for sharing: the permissions any new file gets, not a temporary file's own.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(target.fileName()).constData(), 0666 & ~mask);
    return { target.fileName(), path, {} };
}

bool PictureFolder::finishOldest(QString* error)
{
    Written written = m_writing.front().get();
    m_writing.pop_front();
    if (!written.temporary.isEmpty())
        m_written.append(written);
    if (written.error.isEmpty())
        return true;
    *error = written.error;
    return false;
}

bool PictureFolder::write(const QImage& picture, const QString& path, QString* error)
{
    if (picture.isNull()) {
        *error = QStringLiteral("the screen of %1 could not be rendered").arg(path);
        return false;
    }
    // Encoding takes longer than drawing: one picture per core is encoded while the
    // next is drawn, and no more wait in memory.
    const size_t encoders = size_t(std::max(1, QThread::idealThreadCount()));
    while (m_writing.size() >= encoders)
        if (!finishOldest(error))
            return false;
    m_writing.push_back(std::async(std::launch::async, &PictureFolder::encode, picture, path));
    return true;
}

bool PictureFolder::commit(QString* error)
{
    while (!m_writing.empty())
        if (!finishOldest(error))
            return false;
    while (!m_written.isEmpty()) {
        const Written written = m_written.first();
        // rename() replaces a file in one step: the old picture or the new one, never neither.
        if (std::rename(QFile::encodeName(written.temporary).constData(), QFile::encodeName(written.path).constData())
            != 0) {
            *error = QStringLiteral("cannot put %1 in place: %2")
                         .arg(written.path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_written.removeFirst();
    }
    return true;
}
