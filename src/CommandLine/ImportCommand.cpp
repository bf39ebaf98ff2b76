#include "CommandLine/ImportCommand.h"

#include "CommandLine/CommandOptions.h"
#include "CommandLine/CommandOutput.h"
#include "CommandLine/CommandUsage.h"
#include "CommandLine/DataFolder.h"
#include "Library/LibraryImporter.h"
#include "Library/LibraryReader.h"
#include "Model/ZBCoreData.h"

#include <QLockFile>

namespace {

int importLibrary(const CommandRequest& options)
{
    const QString file = options.files.first();
    const QString label = CommandOutput::fileLabel(file);
    QString error;
    // The whole file is checked before the store is opened.
    const std::optional<LibraryDocument> document = LibraryReader::read(file, &error);
    if (!document)
        return CommandOutput::fail(QStringLiteral("Nothing was imported from %1: %2.").arg(label, error));
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::madeWhenMissing, &error);
    if (!lock)
        return CommandOutput::fail(error);
    const std::optional<LibraryImporter::Summary> imported
        = LibraryImporter::import(*document, ZBCoreData::shared().managedObjectContext(), &error);
    if (!imported)
        return CommandOutput::fail(QStringLiteral("Nothing was imported from %1: %2.").arg(label, error));
    if (imported->postsAlreadyStored > 0)
        CommandOutput::printLine(
            stderr, QStringLiteral("%1 already stored; the store now holds %2 twice.")
                        .arg(CommandOutput::plural(imported->postsAlreadyStored, "post of the file was", "posts of the file were"),
                             imported->postsAlreadyStored == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    CommandOutput::printLine(stdout, QStringLiteral("Imported %1, %2, %3 (%4 already stored) and %5 from %6.")
                                         .arg(CommandOutput::plural(imported->posts.size(), "post", "posts"),
                                              CommandOutput::plural(imported->comments, "comment", "comments"),
                                              CommandOutput::plural(imported->authorsAdded, "new author", "new authors"),
                                              QString::number(imported->authorsMatched),
                                              CommandOutput::plural(imported->pictures, "picture", "pictures"), label));
    return Command::ok;
}

} // namespace

Command ImportCommand::command()
{
    const QString name = QStringLiteral("import");
    return { name,
             QStringLiteral("FILE.json"),
             QStringLiteral("add the posts of a library file to the store"),
             { CommandOptions::dataDir() },
             [name](const CommandRequest& request, QString* error) {
                 return CommandUsage::oneFile(name, request, error) && CommandUsage::noPictureOptions(request, error)
                     && request.picturesFit(error);
             },
             importLibrary };
}
