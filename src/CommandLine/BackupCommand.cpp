#include "CommandLine/BackupCommand.h"

#include "CommandLine/CommandOptions.h"
#include "CommandLine/CommandOutput.h"
#include "CommandLine/CommandUsage.h"
#include "CommandLine/DataFolder.h"
#include "Library/LibraryWriter.h"
#include "Model/ZBCoreData.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <sys/stat.h>

namespace {

// The file `path` names, or would name once made, with links and ".." resolved. A link
// to a file not there yet is followed as the backup's write would follow it.
QString resolvedPath(const QString& path)
{
    QFileInfo info(path);
    if (const QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

bool isSameFile(const QString& one, const QString& other)
{
    if (resolvedPath(one) == resolvedPath(other))
        return true;
    // A second hard link to a file has a path of its own.
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0
        && ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// The store's file, its write-ahead log and index, or the data folder's lock, when
// `path` is one of them: a backup written there would replace the store it is read from.
QString storeFileAt(const QString& path, const QLockFile& lock)
{
    const QString store = ZBCoreData::storePath();
    for (const QString& file : { store, store + QStringLiteral("-wal"), store + QStringLiteral("-shm"), lock.fileName() })
        if (isSameFile(path, file))
            return file;
    return {};
}

int backupStore(const CommandRequest& options)
{
    const QString file = options.files.first();
    QString error;
    if (QFileInfo(file).isDir())
        return CommandOutput::fail(QStringLiteral("Cannot write %1: it is a folder.").arg(file));
    // A mistyped folder must not turn into an empty backup written over a good one.
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::mustExist, &error);
    if (!lock)
        return CommandOutput::fail(error);
    if (const QString storeFile = storeFileAt(file, *lock); !storeFile.isEmpty())
        return CommandOutput::fail(QStringLiteral("Cannot write %1: it is the data folder's own file %2.").arg(file, storeFile));
    const std::optional<LibraryWriter::Summary> written
        = LibraryWriter::backup(ZBCoreData::shared().managedObjectContext(), file, &error);
    if (!written)
        return CommandOutput::fail(QStringLiteral("Cannot write %1: %2.").arg(file, error));
    for (const QString& name : written->missingPictures)
        CommandOutput::printLine(
            stderr, QStringLiteral("The picture file %1 is missing; the record is written without it.").arg(name));
    if (written->postsLeftOut > 0)
        CommandOutput::printLine(stderr, QStringLiteral("%1 of no known look left out.")
                                             .arg(CommandOutput::plural(written->postsLeftOut, "post", "posts")));
    CommandOutput::printLine(stdout, QStringLiteral("Backed up %1, %2, %3 and %4 to %5.")
                                         .arg(CommandOutput::plural(written->posts, "post", "posts"),
                                              CommandOutput::plural(written->comments, "comment", "comments"),
                                              CommandOutput::plural(written->authors, "author", "authors"),
                                              CommandOutput::plural(written->pictures, "picture", "pictures"), file));
    return Command::ok;
}

} // namespace

Command BackupCommand::command()
{
    const QString name = QStringLiteral("backup");
    return { name,
             QStringLiteral("FILE.json"),
             QStringLiteral("write the whole store to a library file"),
             { CommandOptions::dataDir() },
             [name](const CommandRequest& request, QString* error) {
                 return CommandUsage::oneFile(name, request, error) && CommandUsage::noPictureOptions(request, error)
                     && request.picturesFit(error);
             },
             backupStore };
}
