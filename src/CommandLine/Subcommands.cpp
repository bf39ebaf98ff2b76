/*
 * Carries out the render, export, import and backup commands and describes each one as a Command:
 * its usage, its options, a check of the request and the function that runs it. The run functions
 * lean on the checks, for instance when they take the first file without looking whether there is
 * one. Render and export meet in one routine that draws the pictures, writes them through a
 * PictureFolder and commits them at the end, looking for a caught signal on the way. A failed step
 * hands back a reason, which becomes one line on standard error and a failure status.
 */
#include "CommandLine/Subcommands.h"

#include "CommandLine/CommandOptions.h"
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

// The flush after each line keeps standard output and standard error in the order they were
// written, even when both go to one file or pipe.
void printLine(FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stream);
}

// Returns the failure status so that a run function can report and leave in a single return
// statement.
int fail(const QString& message)
{
    printLine(stderr, message);
    return Command::failure;
}

// Only a count of exactly 1 takes the singular: "1 post", but "0 posts" and "2 posts".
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

// A post and the full path its picture goes to. The paths are settled before any drawing starts,
// so that they can be checked together first.
struct Picture
{
    FakePtr fake;
    QString path;
};

// Renders every post to its path; all of them are in place afterwards, or none.
int renderPictures(const QList<Picture>& pictures, const CommandRequest& options, const QString& verb,
                   PictureFolder& folder, InterruptGuard& interrupt)
{
    // The paths are gathered and checked before the first render, so that a refused name costs no
    // drawing time.
    QStringList paths;
    for (const Picture& picture : pictures)
        paths.append(picture.path);
    // Looking at the first path is enough, since the callers put the pictures of one run into one
    // folder. An empty list, as from an empty store, names no folder to sweep.
    if (!paths.isEmpty())
        PictureFolder::sweepAbandoned(QFileInfo(paths.first()).absolutePath());
    QString error;
    if (!folder.checkFree(paths, &error))
        return fail(QStringLiteral("Nothing was written: %1.").arg(error));
    {
        // An invalid size means the default window. The enclosing block ends the renderer and the
        // progress display before the pictures are committed.
        PostRenderer renderer(options.windowSize.isValid() ? options.windowSize : platform::Window::defaultSize,
                              options.scale);
        Progress progress(verb, int(pictures.size()));
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            // Signals are looked at between posts, so a post being drawn is finished before the
            // run stops.
            if (const int signal = interrupt.caughtSignal())
                return stopped(signal);
            const Picture& picture = pictures.at(i);
            // A failure at any post returns before the commit, so the pictures written earlier in
            // the run do not go into place either.
            if (!folder.write(renderer.render(picture.fake), picture.path, &error))
                return fail(QStringLiteral("Nothing was written: %1.").arg(error));
            progress.step(int(i + 1), QFileInfo(picture.path).fileName());
        }
    }
    // Once the pictures go into place the run is as good as done: it finishes.
    if (const int signal = interrupt.caughtSignal())
        return stopped(signal);
    // Reached with an empty list too; exporting a store without posts ends as a success with 0
    // posts.
    if (!folder.commit(&error))
        return fail(QStringLiteral("Nothing was written: %1.").arg(error));
    return Command::ok;
}

// Where a post goes in `folder`: named by its number among `largest` and by its look.
Picture pictureInFolder(const FakePtr& fake, int number, int largest, const QString& folder)
{
    // The fallback only gives the file name a look to use. Export turns away a post of unknown
    // look before it asks for a name here.
    const ZBTheme theme = ZBTheme::ofPost(fake.get()).value_or(ZBTheme::facebook);
    return { fake, QDir(folder).filePath(PictureFolder::fileName(number, largest, theme, fake->name())) };
}

// The posts numbered from `firstNumber` on, as the file or the posts list numbers them.
QList<Picture> picturesInFolder(const QList<FakePtr>& posts, int firstNumber, const QString& folder)
{
    // Each name is made with the same largest number. With firstNumber 1 and 12 posts that is 1 +
    // 12 - 1 = 12, and the posts are numbered 1 to 12.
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
    // The reason is a fragment without a full stop, because the callers set it after "Post N is
    // skipped:" or "Post N cannot be exported:" and end the sentence themselves.
    if (ZBTheme::ofPost(fake.get()))
        return {};
    return QStringLiteral("its look number %1 is none of the eight").arg(fake->themeId());
}

// Reads the library file, imports it into a temporary store and draws the posts from there. The
// file is read first, so that an unreadable one is refused before any folder is made.
int renderLibrary(const CommandRequest& options)
{
    const QString file = options.files.first();
    const QString label = fileLabel(file);
    QString error;
    const std::optional<LibraryDocument> document = LibraryReader::read(file, &error);
    if (!document)
        return fail(QStringLiteral("Cannot read %1: %2.").arg(label, error));
    // Declared before the output and scratch folders, the guard is destroyed after them, so it is
    // still there while they clean up on an early return.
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
    // This has to come before the first use of ZBCoreData below, so that the store is opened in
    // the scratch folder and not in the person's own data folder.
    platform::DataRoot::setPath(scratch.path());
    // Closed before its folder goes, once its records have gone (declared before them).
    struct ScratchStore
    {
        // Each return from here on passes through this, including those after a failed import or a
        // caught signal.
        ~ScratchStore() { ZBCoreData::close(); }
    } scratchStore;
    const std::optional<LibraryImporter::Summary> imported
        = LibraryImporter::import(*document, ZBCoreData::shared().managedObjectContext(), &error);
    if (!imported)
        return fail(QStringLiteral("Cannot render %1: %2.").arg(label, error));
    // A signal that came during the import is acted on here, before the output folder is swept or
    // any post drawn.
    if (const int signal = interrupt.caughtSignal())
        return stopped(signal);

    const int result = renderPictures(picturesInFolder(imported->posts, 1, options.out), options,
                                      QStringLiteral("Rendering"), folder, interrupt);
    // When the result is not ok, renderPictures has already printed why, so only the status is
    // passed on.
    if (result == Command::ok)
        printLine(stdout, QStringLiteral("Rendered %1 from %2 to %3.")
                              .arg(plural(imported->posts.size(), "post", "posts"), label, options.out));
    return result;
}

// Draws posts from the person's own store: with --all each one whose look is known, otherwise the
// single post asked for by number.
int exportPosts(const CommandRequest& options)
{
    InterruptGuard interrupt;
    QString error;
    // The lock is held by this pointer until the function returns. Dropping it earlier would let
    // another process at the data folder while its posts are still being drawn.
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::mustExist, &error);
    if (!lock)
        return fail(error);
    // A post's number is its place in this list plus one. Both --all and --post count from it, so
    // a number means the same post in either.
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
            // Number and largest come from the stored list, not from the pictures gathered so far.
            // With three posts of which the second is skipped, the pictures are numbered 1 and 3,
            // and the largest stays 3.
            pictures.append(pictureInFolder(fake, int(i + 1), int(stored.size()), options.out));
        }
        const int result = renderPictures(pictures, options, QStringLiteral("Exporting"), folder, interrupt);
        if (result != Command::ok)
            return result;
        const QString exported = QStringLiteral("Exported %1 to %2").arg(plural(pictures.size(), "post", "posts"), options.out);
        // Skipped posts do not make the run fail: it still returns ok and says so here, as in
        // "Exported 2 posts to DIR; 1 post of no known look skipped."
        printLine(stdout, skipped == 0 ? exported + QLatin1Char('.')
                                       : QStringLiteral("%1; %2 of no known look skipped.")
                                             .arg(exported, plural(skipped, "post", "posts")));
        return result;
    }
    // The usage check has made sure the number is above 0, and this keeps it within the list: of
    // five posts, --post 5 reads index 4 and --post 6 is refused. An empty store has a message of
    // its own, as "1 to 0" would make no sense.
    if (options.post > stored.size())
        return fail(stored.isEmpty() ? QStringLiteral("There is no post %1: the store has no posts.").arg(options.post)
                                     : QStringLiteral("There is no post %1: the posts are numbered 1 to %2.")
                                           .arg(options.post)
                                           .arg(stored.size()));
    const FakePtr fake = stored.at(options.post - 1);
    // Unlike with --all, an unknown look is a failure here, since no other post is left to export.
    if (const QString reason = unknownLook(fake); !reason.isEmpty())
        return fail(QStringLiteral("Post %1 cannot be exported: %2.").arg(options.post).arg(reason));
    // Into a folder, the picture takes the name `export --all` would give it.
    const QString path = QFileInfo(options.out).isDir()
        ? pictureInFolder(fake, options.post, options.post, options.out).path
        : options.out;
    // A single picture goes the same way as many: path checked, picture written, then committed.
    const int result = renderPictures({ { fake, path } }, options, QStringLiteral("Exporting"), folder, interrupt);
    if (result == Command::ok)
        printLine(stdout, QStringLiteral("Exported post %1 to %2.").arg(options.post).arg(path));
    return result;
}

// Adds the posts of a library file to the person's store and reports what was added, what was
// matched and what is now there twice.
int importLibrary(const CommandRequest& options)
{
    const QString file = options.files.first();
    const QString label = fileLabel(file);
    QString error;
    // The whole file is checked before the store is opened.
    const std::optional<LibraryDocument> document = LibraryReader::read(file, &error);
    if (!document)
        return fail(QStringLiteral("Nothing was imported from %1: %2.").arg(label, error));
    // Import may be the first command ever run on a data folder, so a missing store is made here,
    // where export and backup insist on one.
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::madeWhenMissing, &error);
    if (!lock)
        return fail(error);
    const std::optional<LibraryImporter::Summary> imported
        = LibraryImporter::import(*document, ZBCoreData::shared().managedObjectContext(), &error);
    if (!imported)
        return fail(QStringLiteral("Nothing was imported from %1: %2.").arg(label, error));
    // Posts that were already there are imported again, not left out. This is a warning only, and
    // the run still ends with ok.
    if (imported->postsAlreadyStored > 0)
        printLine(stderr, QStringLiteral("%1 already stored; the store now holds %2 twice.")
                              .arg(plural(imported->postsAlreadyStored, "post of the file was", "posts of the file were"),
                                   imported->postsAlreadyStored == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    // The values are filled in by one arg call, so a percent sign in the file's name is not taken
    // for a placeholder. That form takes strings only, hence the conversion of the matched count.
    printLine(stdout, QStringLiteral("Imported %1, %2, %3 (%4 already stored) and %5 from %6.")
                          .arg(plural(imported->posts.size(), "post", "posts"),
                               plural(imported->comments, "comment", "comments"),
                               plural(imported->authorsAdded, "new author", "new authors"),
                               QString::number(imported->authorsMatched),
                               plural(imported->pictures, "picture", "pictures"), label));
    return Command::ok;
}

// The file `path` names, or would name once made, with links and ".." resolved. A link
// to a file not there yet is followed as the backup's write would follow it.
QString resolvedPath(const QString& path)
{
    QFileInfo info(path);
    // The canonical path is empty when the file does not exist, and also when a link leads
    // nowhere; the steps below are for those cases.
    if (const QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    // The limit ends the loop when links point at each other in a circle.
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    // The file is not there, so its folder is resolved and the name put back: with /data as the
    // current folder and an existing folder backups in it, "backups/../new.json" becomes
    // "/data/new.json". If the folder is missing too, the plain absolute path has to do.
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

bool isSameFile(const QString& one, const QString& other)
{
    // Comparing paths comes first because it also works for files that do not exist yet, which
    // stat cannot tell anything about.
    if (resolvedPath(one) == resolvedPath(other))
        return true;
    // A second hard link to a file has a path of its own.
    struct stat first {};
    struct stat second {};
    // Device and inode are compared only once both calls have succeeded, so the zeroed structures
    // never count as a match. Both are needed, since an inode number is unique only within its
    // device.
    return ::stat(QFile::encodeName(one).constData(), &first) == 0
        && ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// The store's file, its write-ahead log and index, or the data folder's lock, when
// `path` is one of them: a backup written there would replace the store it is read from.
QString storeFileAt(const QString& path, const QLockFile& lock)
{
    const QString store = ZBCoreData::storePath();
    // A file in this list need not exist at the moment: the log and index may be absent, and are
    // then matched by path. The result is the store's own name for the file, so that the message
    // can give both names.
    for (const QString& file : { store, store + QStringLiteral("-wal"), store + QStringLiteral("-shm"), lock.fileName() })
        if (isSameFile(path, file))
            return file;
    return {};
}

// Writes the store to a library file. A target that is a folder is refused before the data folder
// is opened and locked.
int backupStore(const CommandRequest& options)
{
    const QString file = options.files.first();
    QString error;
    if (QFileInfo(file).isDir())
        return fail(QStringLiteral("Cannot write %1: it is a folder.").arg(file));
    // A mistyped folder must not turn into an empty backup written over a good one.
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::mustExist, &error);
    if (!lock)
        return fail(error);
    // This check needs the lock's file name, so it follows the opening of the data folder, and it
    // has to stay ahead of the backup, which writes to the file.
    if (const QString storeFile = storeFileAt(file, *lock); !storeFile.isEmpty())
        return fail(QStringLiteral("Cannot write %1: it is the data folder's own file %2.").arg(file, storeFile));
    const std::optional<LibraryWriter::Summary> written
        = LibraryWriter::backup(ZBCoreData::shared().managedObjectContext(), file, &error);
    if (!written)
        return fail(QStringLiteral("Cannot write %1: %2.").arg(file, error));
    // Missing picture files and posts left out are reported on standard error, but the backup
    // still counts as done and returns ok.
    for (const QString& name : written->missingPictures)
        printLine(stderr, QStringLiteral("The picture file %1 is missing; the record is written without it.").arg(name));
    if (written->postsLeftOut > 0)
        printLine(stderr, QStringLiteral("%1 of no known look left out.").arg(plural(written->postsLeftOut, "post", "posts")));
    printLine(stdout, QStringLiteral("Backed up %1, %2, %3 and %4 to %5.")
                          .arg(plural(written->posts, "post", "posts"), plural(written->comments, "comment", "comments"),
                               plural(written->authors, "author", "authors"),
                               plural(written->pictures, "picture", "pictures"), file));
    return Command::ok;
}

// The usage every command that reads one library file has in common.
bool checkOneFile(const QString& command, const CommandRequest& request, QString* error)
{
    // No file and several files are refused alike. The command's name fills both places in the
    // message: "backup takes one library file: zimble5 backup FILE.json."
    if (request.files.size() == 1)
        return true;
    *error = QStringLiteral("%1 takes one library file: zimble5 %1 FILE.json.").arg(command);
    return false;
}

// Sets the reason and returns false, so that a check can refuse in a single return statement.
bool refuse(const QString& message, QString* error)
{
    *error = message;
    return false;
}

// A post number of 0 or below is treated as --post not given.
bool checkNoExportChoice(const CommandRequest& request, QString* error)
{
    if (request.all || request.post > 0)
        return refuse(QStringLiteral("--all and --post are for export."), error);
    return true;
}

// For the commands that make no pictures. Options of render and export are refused first, then
// those of export alone, so the error holds the first reason found.
bool checkNoPictureOptions(const CommandRequest& request, QString* error)
{
    if (!request.out.isEmpty() || request.force)
        return refuse(QStringLiteral("--out and --force are for render and export."), error);
    return checkNoExportChoice(request, error);
}

} // namespace

Command Subcommands::renderCommand()
{
    // The check below keeps its own copy of the name, because it is called after this function has
    // returned.
    const QString name = QStringLiteral("render");
    return { name,
             QStringLiteral("FILE.json --out DIR"),
             QStringLiteral("a picture of each post of a library file"),
             { CommandOptions::dataDir(), CommandOptions::scale(), CommandOptions::windowSize(), CommandOptions::out(),
               CommandOptions::force() },
             [name](const CommandRequest& request, QString* error) {
                 if (!checkOneFile(name, request, error))
                     return false;
                 if (request.out.isEmpty())
                     return refuse(QStringLiteral("render needs --out DIR."), error);
                 // The chain stops at the first refusal, so a later check cannot write over the
                 // reason already set.
                 return checkNoExportChoice(request, error) && request.picturesFit(error);
             },
             renderLibrary };
}

Command Subcommands::exportCommand()
{
    return { QStringLiteral("export"),
             QStringLiteral("(--all | --post N) --out PATH"),
             QStringLiteral("a picture of stored posts"),
             { CommandOptions::dataDir(), CommandOptions::scale(), CommandOptions::windowSize(), CommandOptions::out(),
               CommandOptions::all(), CommandOptions::post(), CommandOptions::force() },
             [](const CommandRequest& request, QString* error) {
                 if (!request.files.isEmpty())
                     return refuse(QStringLiteral("export takes no file; it uses --all or --post N and --out PATH."), error);
                 // The hint follows the choice made: a folder for --all, a file otherwise.
                 if (request.out.isEmpty())
                     return refuse(QStringLiteral("export needs --out %1.").arg(request.all ? "DIR" : "FILE"), error);
                 // The two sides are equal when both options are given or neither is, so one
                 // comparison refuses both cases: "--all --post 3" compares true with true, and a
                 // bare export compares false with false.
                 if (request.all == (request.post > 0))
                     return refuse(QStringLiteral("export needs either --all or --post N."), error);
                 return request.picturesFit(error);
             },
             exportPosts };
}

Command Subcommands::importCommand()
{
    const QString name = QStringLiteral("import");
    return { name,
             QStringLiteral("FILE.json"),
             QStringLiteral("add the posts of a library file to the store"),
             { CommandOptions::dataDir() },
             [name](const CommandRequest& request, QString* error) {
                 // The library file itself is not looked at here; reading it and judging its
                 // contents is left to importLibrary.
                 return checkOneFile(name, request, error) && checkNoPictureOptions(request, error)
                     && request.picturesFit(error);
             },
             importLibrary };
}

Command Subcommands::backupCommand()
{
    const QString name = QStringLiteral("backup");
    return { name,
             QStringLiteral("FILE.json"),
             QStringLiteral("write the whole store to a library file"),
             { CommandOptions::dataDir() },
             [name](const CommandRequest& request, QString* error) {
                 // This settles the usage only. Whether the file may be written, for instance that
                 // it is no folder and none of the store's own files, is decided in backupStore,
                 // where the data folder is open.
                 return checkOneFile(name, request, error) && checkNoPictureOptions(request, error)
                     && request.picturesFit(error);
             },
             backupStore };
}
