#include "CommandLine/Subcommands.h"

#include "CommandLine/DataFolder.h"
#include "CommandLine/InterruptGuard.h"
#include "CommandLine/PictureFolder.h"
#include "CommandLine/PostRenderer.h"
#include "CommandLine/Progress.h"
#include "CommandLine/ScratchFolder.h"
#include "Library/LibraryImporter.h"
#include "Library/LibraryReader.h"
#include "Library/LibraryWriter.h"
#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/DataRoot.h"
#include "Platform/UI/Screens/Window.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

const QString renderCommand = QStringLiteral("render");
const QString exportCommand = QStringLiteral("export");
const QString importCommand = QStringLiteral("import");
const QString backupCommand = QStringLiteral("backup");

void printLine(FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stream);
}

int fail(const QString& message)
{
    printLine(stderr, message);
    return Subcommands::failure;
}

QString plural(qsizetype count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

// How messages name a library file: "-" is standard input.
QString fileLabel(const QString& file)
{
    return file == QLatin1String("-") ? QStringLiteral("standard input") : file;
}

// A run stopped by a signal has undone its work by the time this is returned.
int stopped(int signal)
{
    printLine(stderr, QStringLiteral("Stopped by %1: nothing was written.").arg(QString::fromLocal8Bit(strsignal(signal))));
    return InterruptGuard::exitStatus(signal);
}

struct Picture
{
    FakePtr fake;
    QString path;
};

// Renders every post to its path; all of them are in place afterwards, or none.
int renderPictures(const QList<Picture>& pictures, const SubcommandOptions& options, const QString& verb,
                   PictureFolder& folder, InterruptGuard& interrupt)
{
    QStringList paths;
    for (const Picture& picture : pictures)
        paths.append(picture.path);
    if (!paths.isEmpty())
        PictureFolder::sweepAbandoned(QFileInfo(paths.first()).absolutePath());
    QString error;
    if (!folder.checkFree(paths, &error))
        return fail(QStringLiteral("Nothing was written: %1.").arg(error));
    {
        PostRenderer renderer(options.windowSize.isValid() ? options.windowSize : platform::Window::defaultSize,
                              options.scale);
        Progress progress(verb, int(pictures.size()));
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            if (const int signal = interrupt.caughtSignal())
                return stopped(signal);
            const Picture& picture = pictures.at(i);
            if (!folder.write(renderer.render(picture.fake), picture.path, &error))
                return fail(QStringLiteral("Nothing was written: %1.").arg(error));
            progress.step(int(i + 1), QFileInfo(picture.path).fileName());
        }
    }
    // Once the pictures go into place the run is as good as done: it finishes.
    if (const int signal = interrupt.caughtSignal())
        return stopped(signal);
    if (!folder.commit(&error))
        return fail(QStringLiteral("Nothing was written: %1.").arg(error));
    return Subcommands::ok;
}

// Where a post goes in `folder`: named by its number among `largest` and by its look.
Picture pictureInFolder(const FakePtr& fake, int number, int largest, const QString& folder)
{
    const ZBTheme theme = ZBTheme::ofPost(fake.get()).value_or(ZBTheme::facebook);
    return { fake, QDir(folder).filePath(PictureFolder::fileName(number, largest, theme, fake->name())) };
}

// The posts numbered from `firstNumber` on, as the file or the posts list numbers them.
QList<Picture> picturesInFolder(const QList<FakePtr>& posts, int firstNumber, const QString& folder)
{
    const int largest = firstNumber + int(posts.size()) - 1;
    QList<Picture> pictures;
    for (qsizetype i = 0; i < posts.size(); ++i)
        pictures.append(pictureInFolder(posts.at(i), firstNumber + int(i), largest, folder));
    return pictures;
}

// Why a stored post cannot be drawn: its look is none this program knows (a damaged
// store); empty when it can.
QString unknownLook(const FakePtr& fake)
{
    if (ZBTheme::ofPost(fake.get()))
        return {};
    return QStringLiteral("its look number %1 is none of the eight").arg(fake->themeId());
}

int renderLibrary(const SubcommandOptions& options)
{
    const QString file = options.files.first();
    const QString label = fileLabel(file);
    QString error;
    const std::optional<LibraryDocument> document = LibraryReader::read(file, &error);
    if (!document)
        return fail(QStringLiteral("Cannot read %1: %2.").arg(label, error));
    InterruptGuard interrupt;
    PictureFolder folder(options.force);
    if (!folder.makeFolder(options.out, &error))
        return fail(QStringLiteral("Nothing was written: %1.").arg(error));

    // The posts live in a store of their own for the length of the run, so that the
    // person's own store and data folder are never touched.
    ScratchFolder::sweepAbandoned();
    ScratchFolder scratch;
    if (!scratch.isValid())
        return fail(QStringLiteral("Cannot make a temporary folder: %1.").arg(scratch.errorString()));
    platform::DataRoot::setPath(scratch.path());
    // Closed before its folder goes, once its records have gone (declared before them).
    struct ScratchStore
    {
        ~ScratchStore() { ZBCoreData::close(); }
    } scratchStore;
    const std::optional<LibraryImporter::Summary> imported
        = LibraryImporter::import(*document, ZBCoreData::shared().managedObjectContext(), &error);
    if (!imported)
        return fail(QStringLiteral("Cannot render %1: %2.").arg(label, error));
    if (const int signal = interrupt.caughtSignal())
        return stopped(signal);

    const int result = renderPictures(picturesInFolder(imported->posts, 1, options.out), options,
                                      QStringLiteral("Rendering"), folder, interrupt);
    if (result == Subcommands::ok)
        printLine(stdout, QStringLiteral("Rendered %1 from %2 to %3.")
                              .arg(plural(imported->posts.size(), "post", "posts"), label, options.out));
    return result;
}

int exportPosts(const SubcommandOptions& options)
{
    InterruptGuard interrupt;
    QString error;
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::mustExist, &error);
    if (!lock)
        return fail(error);
    const QList<FakePtr> stored = ZBRecord::inRecordOrder(Fake::fetchAll(ZBCoreData::shared().managedObjectContext()));
    PictureFolder folder(options.force);
    if (options.all) {
        if (!folder.makeFolder(options.out, &error))
            return fail(QStringLiteral("Nothing was written: %1.").arg(error));
        // A post that cannot be drawn is left out rather than costing the others their pictures;
        // the rest keep the numbers and names they have in the list.
        QList<Picture> pictures;
        qsizetype skipped = 0;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            const FakePtr& fake = stored.at(i);
            if (const QString reason = unknownLook(fake); !reason.isEmpty()) {
                printLine(stderr, QStringLiteral("Post %1 is skipped: %2.").arg(i + 1).arg(reason));
                ++skipped;
                continue;
            }
            pictures.append(pictureInFolder(fake, int(i + 1), int(stored.size()), options.out));
        }
        const int result = renderPictures(pictures, options, QStringLiteral("Exporting"), folder, interrupt);
        if (result != Subcommands::ok)
            return result;
        const QString exported = QStringLiteral("Exported %1 to %2").arg(plural(pictures.size(), "post", "posts"), options.out);
        printLine(stdout, skipped == 0 ? exported + QLatin1Char('.')
                                       : QStringLiteral("%1; %2 of no known look skipped.")
                                             .arg(exported, plural(skipped, "post", "posts")));
        return result;
    }
    if (options.post > stored.size())
        return fail(stored.isEmpty() ? QStringLiteral("There is no post %1: the store has no posts.").arg(options.post)
                                     : QStringLiteral("There is no post %1: the posts are numbered 1 to %2.")
                                           .arg(options.post)
                                           .arg(stored.size()));
    const FakePtr fake = stored.at(options.post - 1);
    if (const QString reason = unknownLook(fake); !reason.isEmpty())
        return fail(QStringLiteral("Post %1 cannot be exported: %2.").arg(options.post).arg(reason));
    // Into a folder, the picture takes the name `export --all` would give it.
    const QString path = QFileInfo(options.out).isDir()
        ? pictureInFolder(fake, options.post, options.post, options.out).path
        : options.out;
    const int result = renderPictures({ { fake, path } }, options, QStringLiteral("Exporting"), folder, interrupt);
    if (result == Subcommands::ok)
        printLine(stdout, QStringLiteral("Exported post %1 to %2.").arg(options.post).arg(path));
    return result;
}

int importLibrary(const SubcommandOptions& options)
{
    const QString file = options.files.first();
    const QString label = fileLabel(file);
    QString error;
    // The whole file is checked before the store is opened.
    const std::optional<LibraryDocument> document = LibraryReader::read(file, &error);
    if (!document)
        return fail(QStringLiteral("Nothing was imported from %1: %2.").arg(label, error));
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::madeWhenMissing, &error);
    if (!lock)
        return fail(error);
    const std::optional<LibraryImporter::Summary> imported
        = LibraryImporter::import(*document, ZBCoreData::shared().managedObjectContext(), &error);
    if (!imported)
        return fail(QStringLiteral("Nothing was imported from %1: %2.").arg(label, error));
    if (imported->postsAlreadyStored > 0)
        printLine(stderr, QStringLiteral("%1 already stored; the store now holds %2 twice.")
                              .arg(plural(imported->postsAlreadyStored, "post of the file was", "posts of the file were"),
                                   imported->postsAlreadyStored == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    printLine(stdout, QStringLiteral("Imported %1, %2, %3 (%4 already stored) and %5 from %6.")
                          .arg(plural(imported->posts.size(), "post", "posts"),
                               plural(imported->comments, "comment", "comments"),
                               plural(imported->authorsAdded, "new author", "new authors"),
                               QString::number(imported->authorsMatched),
                               plural(imported->pictures, "picture", "pictures"), label));
    return Subcommands::ok;
}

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

int backupStore(const SubcommandOptions& options)
{
    const QString file = options.files.first();
    QString error;
    if (QFileInfo(file).isDir())
        return fail(QStringLiteral("Cannot write %1: it is a folder.").arg(file));
    // A mistyped folder must not turn into an empty backup written over a good one.
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::mustExist, &error);
    if (!lock)
        return fail(error);
    if (const QString storeFile = storeFileAt(file, *lock); !storeFile.isEmpty())
        return fail(QStringLiteral("Cannot write %1: it is the data folder's own file %2.").arg(file, storeFile));
    const std::optional<LibraryWriter::Summary> written
        = LibraryWriter::backup(ZBCoreData::shared().managedObjectContext(), file, &error);
    if (!written)
        return fail(QStringLiteral("Cannot write %1: %2.").arg(file, error));
    for (const QString& name : written->missingPictures)
        printLine(stderr, QStringLiteral("The picture file %1 is missing; the record is written without it.").arg(name));
    if (written->postsLeftOut > 0)
        printLine(stderr, QStringLiteral("%1 of no known look left out.").arg(plural(written->postsLeftOut, "post", "posts")));
    printLine(stdout, QStringLiteral("Backed up %1, %2, %3 and %4 to %5.")
                          .arg(plural(written->posts, "post", "posts"), plural(written->comments, "comment", "comments"),
                               plural(written->authors, "author", "authors"),
                               plural(written->pictures, "picture", "pictures"), file));
    return Subcommands::ok;
}

} // namespace

bool Subcommands::isCommand(const QString& word)
{
    return word == renderCommand || word == exportCommand || word == importCommand || word == backupCommand;
}

bool Subcommands::checkUsage(const SubcommandOptions& options, QString* error)
{
    const auto refuse = [error](const QString& message) {
        *error = message;
        return false;
    };
    const bool isExport = options.command == exportCommand;
    const bool makesPictures = isExport || options.command == renderCommand;
    const int expectedFiles = isExport ? 0 : 1;
    if (options.files.size() != expectedFiles)
        return refuse(expectedFiles == 0
                          ? QStringLiteral("export takes no file; it uses --all or --post N and --out PATH.")
                          : QStringLiteral("%1 takes one library file: zimble5 %1 FILE.json.").arg(options.command));
    if (!makesPictures && (!options.out.isEmpty() || options.force))
        return refuse(QStringLiteral("--out and --force are for render and export."));
    if (makesPictures && options.out.isEmpty())
        return refuse(QStringLiteral("%1 needs --out %2.").arg(options.command, isExport && !options.all ? "FILE" : "DIR"));
    if (!isExport && (options.all || options.post > 0))
        return refuse(QStringLiteral("--all and --post are for export."));
    if (isExport && options.all == (options.post > 0))
        return refuse(QStringLiteral("export needs either --all or --post N."));
    return true;
}

int Subcommands::run(const SubcommandOptions& options)
{
    if (options.command == renderCommand)
        return renderLibrary(options);
    if (options.command == exportCommand)
        return exportPosts(options);
    if (options.command == importCommand)
        return importLibrary(options);
    return backupStore(options);
}
