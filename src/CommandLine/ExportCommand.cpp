#include "CommandLine/ExportCommand.h"

#include "CommandLine/CommandOptions.h"
#include "CommandLine/CommandOutput.h"
#include "CommandLine/CommandUsage.h"
#include "CommandLine/DataFolder.h"
#include "CommandLine/InterruptGuard.h"
#include "CommandLine/PictureFolder.h"
#include "CommandLine/PostPictures.h"
#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Themes/ZBTheme.h"

#include <QFileInfo>
#include <QLockFile>

namespace {

// Why a stored post cannot be drawn: its look is none this program knows (a damaged
// store); empty when it can.
QString unknownLook(const FakePtr& fake)
{
    if (ZBTheme::ofPost(fake.get()))
        return {};
    return QStringLiteral("its look number %1 is none of the eight").arg(fake->themeId());
}

int exportPosts(const CommandRequest& options)
{
    InterruptGuard interrupt;
    QString error;
    const std::unique_ptr<QLockFile> lock = DataFolder::open(options.dataDir, DataFolder::Store::mustExist, &error);
    if (!lock)
        return CommandOutput::fail(error);
    const QList<FakePtr> stored = ZBRecord::inRecordOrder(Fake::fetchAll(ZBCoreData::shared().managedObjectContext()));
    PictureFolder folder(options.force);
    if (options.all) {
        if (!folder.makeFolder(options.out, &error))
            return CommandOutput::fail(QStringLiteral("Nothing was written: %1.").arg(error));
        // A post that cannot be drawn is left out rather than costing the others their pictures;
        // the rest keep the numbers and names they have in the list.
        QList<PostPictures::Picture> pictures;
        qsizetype skipped = 0;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            const FakePtr& fake = stored.at(i);
            if (const QString reason = unknownLook(fake); !reason.isEmpty()) {
                CommandOutput::printLine(stderr, QStringLiteral("Post %1 is skipped: %2.").arg(i + 1).arg(reason));
                ++skipped;
                continue;
            }
            pictures.append(PostPictures::inFolder(fake, int(i + 1), int(stored.size()), options.out));
        }
        const int result = PostPictures::render(pictures, options, QStringLiteral("Exporting"), folder, interrupt);
        if (result != Command::ok)
            return result;
        const QString exported
            = QStringLiteral("Exported %1 to %2").arg(CommandOutput::plural(pictures.size(), "post", "posts"), options.out);
        CommandOutput::printLine(stdout, skipped == 0 ? exported + QLatin1Char('.')
                                                      : QStringLiteral("%1; %2 of no known look skipped.")
                                                            .arg(exported, CommandOutput::plural(skipped, "post", "posts")));
        return result;
    }
    if (options.post > stored.size())
        return CommandOutput::fail(stored.isEmpty()
                                       ? QStringLiteral("There is no post %1: the store has no posts.").arg(options.post)
                                       : QStringLiteral("There is no post %1: the posts are numbered 1 to %2.")
                                             .arg(options.post)
                                             .arg(stored.size()));
    const FakePtr fake = stored.at(options.post - 1);
    if (const QString reason = unknownLook(fake); !reason.isEmpty())
        return CommandOutput::fail(QStringLiteral("Post %1 cannot be exported: %2.").arg(options.post).arg(reason));
    // Into a folder, the picture takes the name `export --all` would give it.
    const QString path = QFileInfo(options.out).isDir()
        ? PostPictures::inFolder(fake, options.post, options.post, options.out).path
        : options.out;
    const int result = PostPictures::render({ { fake, path } }, options, QStringLiteral("Exporting"), folder, interrupt);
    if (result == Command::ok)
        CommandOutput::printLine(stdout, QStringLiteral("Exported post %1 to %2.").arg(options.post).arg(path));
    return result;
}

} // namespace

Command ExportCommand::command()
{
    return { QStringLiteral("export"),
             QStringLiteral("(--all | --post N) --out PATH"),
             QStringLiteral("a picture of stored posts"),
             { CommandOptions::dataDir(), CommandOptions::scale(), CommandOptions::windowSize(), CommandOptions::out(),
               CommandOptions::all(), CommandOptions::post(), CommandOptions::force() },
             [](const CommandRequest& request, QString* error) {
                 if (!request.files.isEmpty())
                     return CommandUsage::refuse(
                         QStringLiteral("export takes no file; it uses --all or --post N and --out PATH."), error);
                 if (request.out.isEmpty())
                     return CommandUsage::refuse(QStringLiteral("export needs --out %1.").arg(request.all ? "DIR" : "FILE"),
                                                 error);
                 if (request.all == (request.post > 0))
                     return CommandUsage::refuse(QStringLiteral("export needs either --all or --post N."), error);
                 return request.picturesFit(error);
             },
             exportPosts };
}
