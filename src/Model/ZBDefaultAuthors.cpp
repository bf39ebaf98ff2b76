#include "Model/ZBDefaultAuthors.h"

#include "Model/Author.h"
#include "Model/SwiftSandboxer.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/DebugLog.h"
#include "Platform/Services/ImageCatalogue.h"
#include "Platform/Services/Localization.h"
#include "Platform/Services/UserDefaults.h"

namespace {
const QString generatedFlag = QStringLiteral("com.brisko.zimble5.authors.generate");
// The same fact kept in the store: preferences that cannot be read or written
// must not add the authors to a store again.
const QString generatedMark = QStringLiteral("defaultAuthorsGenerated");
constexpr int defaultAuthorCount = 3;
// Avatars are drawn in circles of many sizes; this is enough for the largest.
constexpr QSize avatarSize(400, 400);
} // namespace

void generateDefaultAuthors()
{
    auto& defaults = platform::UserDefaults::standard();
    if (defaults.boolForKey(generatedFlag))
        return;
    platform::store::ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();
    if (context->metadata(generatedMark)) {
        defaults.setBool(true, generatedFlag);
        return;
    }
    for (int number = 1; number <= defaultAuthorCount; ++number) {
        const QString picture = QStringLiteral("im_fake_author_") + QString::number(number);
        AuthorPtr author = Author::insert(context);
        author->setName(platform::localized(QStringLiteral("t_fake_author_t_") + QString::number(number)));
        author->setSubtitle(platform::localized(QStringLiteral("t_fake_author_s_") + QString::number(number)));
        author->setAvatar(picture);
        author->setVerified(true);
        SwiftSandboxer::saveImage(platform::ImageCatalogue::image(picture, avatarSize), picture);
    }
    // The three authors and the mark are written together, or not at all.
    context->setMetadata(generatedMark, QStringLiteral("1"));
    QString error;
    if (!context->save(&error)) {
        // Left unmarked, so that the next launch tries again: a store without its
        // mark never got the authors.
        platform::DebugLog::write(QStringLiteral("Default data save error: ") + error);
        return;
    }
    defaults.setBool(true, generatedFlag);
}
