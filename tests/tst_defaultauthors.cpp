/*
 * Checks that three default authors with avatar pictures are created at the first launch and not a
 * second time, including when saving or the preferences fail. Each test sets up its own
 * TestEnvironment, runs generateDefaultAuthors() and then inspects the store, the preference flag,
 * the log or the saved pictures. A new launch is imitated by dropping the shared store and, where
 * the flag matters, the loaded preferences. Two tests make saving fail by holding the database's
 * write lock from a second SQLite connection.
 */
#include "TestEnvironment.h"

#include "Model/Author.h"
#include "Model/SwiftSandboxer.h"
#include "Model/ZBCoreData.h"
#include "Model/ZBDefaultAuthors.h"
#include "Platform/Services/ImageCatalogue.h"
#include "Platform/Services/Localization.h"
#include "Platform/Services/UserDefaults.h"

#include <QDir>
#include <QtTest>

#include <sqlite3.h>

namespace {
const QString generatedFlag = "com.brisko.zimble5.authors.generate";

// Sorts by record number so that the tests do not depend on the order of the fetch. Calling
// shared() opens the store if need be, so after resetForTesting() the result comes from what was
// saved.
QList<AuthorPtr> authorsInCreationOrder()
{
    QList<AuthorPtr> authors = Author::fetchAll(ZBCoreData::shared().managedObjectContext());
    std::sort(authors.begin(), authors.end(),
              [](const AuthorPtr& a, const AuthorPtr& b) { return a->recordNumber() < b->recordNumber(); });
    return authors;
}

// Samples every fourth pixel in both directions, 100 by 100 points for a 400 by 400 picture, so
// the result is a lower bound on the colours present.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}
} // namespace

class DefaultAuthorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { platform::Localization::install(); }
    // The shared store outlives the test's local TestEnvironment, so it is dropped here to keep it
    // from the next test.
    void cleanup() { ZBCoreData::resetForTesting(); }

    void theFirstLaunchCreatesThreeVerifiedAuthors()
    {
        TestEnvironment env;
        generateDefaultAuthors();
        QVERIFY(platform::UserDefaults::standard().boolForKey(generatedFlag));

        const QList<AuthorPtr> authors = authorsInCreationOrder();
        QCOMPARE(authors.size(), 3);
        for (int n = 1; n <= 3; ++n) {
            // Record numbers and keys count from 1, list positions from 0.
            const AuthorPtr& author = authors.at(n - 1);
            const QString nameKey = QString("t_fake_author_t_%1").arg(n);
            const QString subtitleKey = QString("t_fake_author_s_%1").arg(n);
            QCOMPARE(author->recordNumber(), n);
            QCOMPARE(author->name(), platform::localized(nameKey));
            QCOMPARE(author->subtitle(), platform::localized(subtitleKey));
            // The texts are written, not the keys showing through.
            QVERIFY(author->name() != nameKey);
            QVERIFY(author->subtitle() != subtitleKey);
            QCOMPARE(author->avatar(), QString("im_fake_author_%1").arg(n));
            QVERIFY(author->verified());
            QCOMPARE(author->timestamp(), 0.0);
            QCOMPARE(author->statusId(), qint16(0));
            // The avatar is optional; the comparison above has already returned if it was empty.
            QVERIFY(SwiftSandboxer::imageExists(*author->avatar()));
        }
        // Compares the whole log, so an additional line such as a save error fails the test as
        // well.
        QCOMPARE(env.logLines(), QStringList({"Image saved [im_fake_author_1]!", "Image saved [im_fake_author_2]!",
                                              "Image saved [im_fake_author_3]!"}));
        // No pending changes means the authors were really saved and do not exist only in memory.
        QVERIFY(!ZBCoreData::shared().managedObjectContext()->hasChanges());
    }

    void laterLaunchesAddNoAuthorsEvenAfterAllAreDeleted()
    {
        TestEnvironment env;
        generateDefaultAuthors();
        for (const AuthorPtr& author : authorsInCreationOrder())
            ZBCoreData::deleteAndSave(author, ZBCoreData::shared().managedObjectContext());
        // Both resets are needed for a true second launch: the flag has to come back from the
        // saved preferences, and the store opens empty. An empty store alone must not bring the
        // authors back.
        ZBCoreData::resetForTesting();
        platform::UserDefaults::reset();

        generateDefaultAuthors();
        QVERIFY(authorsInCreationOrder().isEmpty());
    }

    void aSetFlagLeavesTheStoreClosed()
    {
        TestEnvironment env;
        platform::UserDefaults::standard().setBool(true, generatedFlag);
        generateDefaultAuthors();
        // Uses sharedIfCreated() because shared() would itself open the store and spoil the check.
        QVERIFY(!ZBCoreData::sharedIfCreated());
        QVERIFY(!QFile::exists(ZBCoreData::storePath()));
        QVERIFY(!QFileInfo::exists(SwiftSandboxer::photosDirectory() + "/im_fake_author_1.png"));
    }

    void failedSavesAreLoggedAndTheAuthorsWrittenLater()
    {
        TestEnvironment env;
        // Opens the store before the lock is taken, so that the file exists and only the later
        // save runs into the lock.
        platform::store::ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(ZBCoreData::storePath()).constData(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, without writing anything. Until the COMMIT
        // below, writes from other connections fail as locked.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        generateDefaultAuthors();
        // The three authors are saved together, after the store waited a moment for the lock.
        QCOMPARE(env.logLines().filter("Default data save error: database is locked").size(), 1);
        // A failed save must leave the flag unset, or the next launch would skip creating the
        // authors.
        QVERIFY(!platform::UserDefaults::standard().boolForKey(generatedFlag));
        // The unsaved authors are still in the context, so a fetch finds them even though the file
        // does not have them.
        QCOMPARE(Author::fetchAll(context).size(), 3);

        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        // With the lock gone, an ordinary save writes the pending authors. The reset that follows
        // makes the next fetch read them from the file.
        QVERIFY(context->save());
        ZBCoreData::resetForTesting();
        QCOMPARE(authorsInCreationOrder().size(), 3);
        QCOMPARE(authorsInCreationOrder().first()->name(), platform::localized("t_fake_author_t_1"));
    }

    // Starts like the test above, but the context is dropped without another save, so the pending
    // authors are lost and the second launch has to create them anew.
    void aFailedFirstSaveIsTriedAgainAtTheNextLaunch()
    {
        TestEnvironment env;
        ZBCoreData::shared().managedObjectContext();
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(ZBCoreData::storePath()).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        generateDefaultAuthors();
        QCOMPARE(env.logLines().filter("Default data save error").size(), 1);
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);

        // The process ends without another save; the next launch finds a store without them.
        ZBCoreData::resetForTesting();
        platform::UserDefaults::reset();
        QVERIFY(authorsInCreationOrder().isEmpty());
        // The emptiness check opened the store again; closing it lets the next launch start from
        // scratch.
        ZBCoreData::resetForTesting();
        generateDefaultAuthors();
        QCOMPARE(authorsInCreationOrder().size(), 3);
        QVERIFY(platform::UserDefaults::standard().boolForKey(generatedFlag));
    }

    void unusablePreferencesNeverAddTheAuthorsTwice()
    {
        TestEnvironment env;
        // A folder where the preferences file should be: nothing can be read or written.
        const QString preferences = env.root() + "/Preferences/defaults.ini";
        QVERIFY(QDir().mkpath(preferences));
        // Drops the loaded preferences, so the next use meets the folder.
        platform::UserDefaults::reset();
        // The flag cannot be kept between these launches, so something other than the flag has to
        // prevent duplicates; otherwise three launches would leave nine authors.
        for (int launch = 0; launch < 3; ++launch) {
            generateDefaultAuthors();
            ZBCoreData::resetForTesting();
            platform::UserDefaults::reset();
        }
        QCOMPARE(authorsInCreationOrder().size(), 3);
        // Only the presence of the warning matters, as its number may vary with how often a write
        // is tried.
        QVERIFY(env.logLines().filter("The settings cannot be written").size() >= 1);
    }

    void theAvatarsAreDistinctDetailedPictures()
    {
        TestEnvironment env;
        generateDefaultAuthors();
        QList<QImage> saved;
        for (int n = 1; n <= 3; ++n) {
            const QString name = QString("im_fake_author_%1").arg(n);
            QVERIFY(platform::ImageCatalogue::contains(name));
            // The source has to be at least as wide as the 400 pixel copy checked below.
            QVERIFY(platform::ImageCatalogue::naturalSize(name).width() >= 400);
            const QImage image = SwiftSandboxer::loadImage(name);
            QCOMPARE(image.size(), QSize(400, 400));
            // Opaque all over, so the circle that shows it has no holes; drawn, not flat.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
            QCOMPARE(qAlpha(image.pixel(200, 399)), 255);
            QVERIFY(distinctColours(image) > 12);
            // Brings all three to one format without alpha, so that the comparisons below are
            // about colour alone.
            saved.append(image.convertToFormat(QImage::Format_RGB32));
        }
        QVERIFY(saved.at(0) != saved.at(1));
        QVERIFY(saved.at(1) != saved.at(2));
        QVERIFY(saved.at(0) != saved.at(2));
        // A point near the corner, to show that the first two differ in their background too and
        // not just in the figure.
        QVERIFY(saved.at(0).pixel(10, 10) != saved.at(1).pixel(10, 10));
    }
};

QTEST_MAIN(DefaultAuthorsTest)
#include "tst_defaultauthors.moc"
