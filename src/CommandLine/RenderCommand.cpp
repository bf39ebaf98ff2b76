#include "CommandLine/RenderCommand.h"

#include "CommandLine/CommandOptions.h"
#include "CommandLine/CommandOutput.h"
#include "CommandLine/CommandUsage.h"
#include "CommandLine/InterruptGuard.h"
#include "CommandLine/PictureFolder.h"
#include "CommandLine/PostPictures.h"
#include "CommandLine/ScratchFolder.h"
#include "Library/LibraryImporter.h"
#include "Library/LibraryReader.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/DataRoot.h"

namespace {

int renderLibrary(const CommandRequest& options)
{
    const QString file = options.files.first();
    const QString label = CommandOutput::fileLabel(file);
    PostPictures::returnLargeBlocksToTheSystem();
    QString error;
    const std::optional<LibraryDocument> document = LibraryReader::read(file, &error);
    if (!document)
        return CommandOutput::fail(QStringLiteral("Cannot read %1: %2.").arg(label, error));
    InterruptGuard interrupt;
    PictureFolder folder(options.force);
    if (!folder.makeFolder(options.out, &error))
        return CommandOutput::fail(QStringLiteral("Nothing was written: %1.").arg(error));

    // The posts live in a store of their own for the length of the run, so that the
    // person's own store and data folder are never touched.
    ScratchFolder::sweepAbandoned();
    ScratchFolder scratch;
    if (!scratch.isValid())
        return CommandOutput::fail(QStringLiteral("Cannot make a temporary folder: %1.").arg(scratch.errorString()));
    platform::DataRoot::setPath(scratch.path());
    // Closed before its folder goes, once its records have gone (declared before them).
    struct ScratchStore
    {
        ~ScratchStore() { ZBCoreData::close(); }
    } scratchStore;
    const std::optional<LibraryImporter::Summary> imported
        = LibraryImporter::import(*document, ZBCoreData::shared().managedObjectContext(), &error, {},
                                  LibraryImporter::PictureForm::asGiven);
    if (!imported)
        return CommandOutput::fail(QStringLiteral("Cannot render %1: %2.").arg(label, error));
    if (const int signal = interrupt.caughtSignal())
        return CommandOutput::stopped(signal);

    const int result = PostPictures::render(PostPictures::numberedInFolder(imported->posts, 1, options.out), options,
                                            QStringLiteral("Rendering"), folder, interrupt);
    if (result == Command::ok) {
        const QString posts = CommandOutput::plural(imported->posts.size(), "post", "posts");
        CommandOutput::printLine(stdout, QStringLiteral("Rendered %1 from %2 to %3.").arg(posts, label, options.out));
    }
    return result;
}

} // namespace

Command RenderCommand::command()
{
    const QString name = QStringLiteral("render");
    return { name,
             QStringLiteral("FILE.json --out DIR"),
             QStringLiteral("a picture of each post of a library file"),
             { CommandOptions::dataDir(), CommandOptions::scale(), CommandOptions::windowSize(), CommandOptions::out(),
               CommandOptions::force() },
             [name](const CommandRequest& request, QString* error) {
                 if (!CommandUsage::oneFile(name, request, error))
                     return false;
                 if (request.out.isEmpty())
                     return CommandUsage::refuse(QStringLiteral("render needs --out DIR."), error);
                 return CommandUsage::noExportChoice(request, error) && request.picturesFit(error);
             },
             renderLibrary };
}
