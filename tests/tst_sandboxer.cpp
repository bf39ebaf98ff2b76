/*
 * Checks the saving, loading, finding and removing of pictures kept as PNG files in the
 * Documents/Photos folder of a test root. Saving and removing return nothing, so the log lines
 * gathered by TestEnvironment are how a test sees their failures, and many tests count them
 * exactly. Every test makes its own environment before touching the store, which gives it an empty
 * folder and an empty log. Other tests place links, broken files or odd names on the disk and
 * check that nothing outside the folder is read or changed.
 */
#include "TestEnvironment.h"

#include "Model/SwiftSandboxer.h"
#include "Platform/Services/DiskSpace.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The sides differ and the two odd pixels sit off centre, so a flipped or turned picture does not
// compare equal. The pixel with alpha 128 shows whether transparency survives the round trip.
QImage sample(const QColor& colour)
{
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixelColor(1, 2, Qt::black);
    image.setPixelColor(5, 0, QColor(10, 20, 30, 128));
    return image;
}

// Every file and folder under `root`, relative to it.
QStringList entriesUnder(const QString& root)
{
    QStringList entries;
    // Hidden entries are included so that a temporary file left behind by a save shows up in the
    // comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order, and the lists are compared element by element.
    entries.sort();
    return entries;
}
// A file that cannot be opened gives empty bytes, which fails a comparison with any expected
// content.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class SandboxerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savedPictureLoadsBack()
    {
        TestEnvironment env;
        const QImage image = sample(Qt::red);
        SwiftSandboxer::saveImage(image, "03151_093000");
        QCOMPARE(env.logLines(), QStringList({"Image saved [03151_093000]!"}));
        const QString file = env.root() + "/Documents/Photos/03151_093000.png";
        QVERIFY(QFile::exists(file));
        QCOMPARE(QImageReader(file).format(), QByteArray("png"));
        QVERIFY(SwiftSandboxer::imageExists("03151_093000"));
        // The decoder may choose another pixel format, and images are compared in one format,
        // hence the conversion.
        QCOMPARE(SwiftSandboxer::loadImage("03151_093000").convertToFormat(QImage::Format_ARGB32), image);
        // Exactly one entry: the save must leave no helper file beside the picture.
        QCOMPARE(entriesUnder(env.root() + "/Documents/Photos"), QStringList({"03151_093000.png"}));
    }

    void aLinkNamedLikeAPictureIsReplacedNotFollowed()
    {
        TestEnvironment env;
        QTemporaryDir outside;
        const QString target = outside.filePath("precious.txt");
        QFile precious(target);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("do not touch");
        precious.close();
        // photosDirectory() also creates the folder, which must exist before a link can be put in
        // it.
        const QString link = SwiftSandboxer::photosDirectory() + "/im_fake_author_1.png";
        QVERIFY(QFile::link(target, link));

        SwiftSandboxer::saveImage(sample(Qt::blue), "im_fake_author_1");
        // Writing through the link would have replaced this text with PNG data. The save must
        // instead put a plain file where the link was.
        QCOMPARE(fileBytes(target), QByteArray("do not touch"));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(QImageReader(link).format(), QByteArray("png"));
    }

    void aStoredPictureThatIsALinkLoadsAsMissing_data()
    {
        QTest::addColumn<bool>("targetInPhotos");
        QTest::newRow("to a picture elsewhere on the disk") << false;
        QTest::newRow("to another stored picture") << true;
    }

    void aStoredPictureThatIsALinkLoadsAsMissing()
    {
        QFETCH(bool, targetInPhotos);
        TestEnvironment env;
        QTemporaryDir outside;
        SwiftSandboxer::saveImage(sample(Qt::green), "kept");
        // Both targets are real, readable pictures, so a null result can only come from the link
        // itself and not from a bad file behind it.
        const QString target = targetInPhotos ? SwiftSandboxer::photosDirectory() + "/kept.png" : outside.filePath("private.png");
        QVERIFY(targetInPhotos || sample(Qt::red).save(target, "PNG"));
        const QString link = SwiftSandboxer::photosDirectory() + "/linked.png";
        QVERIFY(QFile::link(target, link));
        // Saving "kept" has already logged a line, so only the lines after this point are
        // compared.
        const qsizetype linesBefore = env.logLines().size();

        // Drawn twice, as a screen redraws it: nothing either time, and one line in the log.
        QVERIFY(SwiftSandboxer::loadImage("linked").isNull());
        QVERIFY(SwiftSandboxer::loadImage("linked").isNull());
        QCOMPARE(env.logLines().mid(linesBefore), QStringList { "Image load error: " + link + " is a link" });
        // The picture it leads to is still there, and one stored as a plain file still loads.
        QVERIFY(QFileInfo(target).isFile());
        QCOMPARE(SwiftSandboxer::loadImage("kept").convertToFormat(QImage::Format_ARGB32), sample(Qt::green));
    }

    void aFullDiskIsNamedAsTheCause()
    {
        TestEnvironment env;
        // A folder where no file can be made, on a disk the test declares full.
        const QString photos = SwiftSandboxer::photosDirectory();
        QVERIFY(QDir(photos).removeRecursively());
        // The link makes the path look like an existing folder, but /proc accepts no new files
        // whoever runs the test. This needs a Linux system.
        QVERIFY(QFile::link("/proc", photos));
        // Reports 4096 free bytes whatever the path, so the failed write is blamed on a full disk.
        platform::DiskSpace::setFreeSpace([](const QString&) { return qint64(4096); });
        SwiftSandboxer::saveImage(sample(Qt::blue), "full");
        QCOMPARE(env.logLines().size(), 1);
        QVERIFY2(env.logLines().first().startsWith("Image save error: The disk is full: no room to write in "),
                 qPrintable(env.logLines().first()));

        // With room to spare, the file system's own words stand.
        env.clearLog();
        // 1 << 40 bytes is one tebibyte, so the same failure must now be reported without blaming
        // the disk.
        platform::DiskSpace::setFreeSpace([](const QString&) { return qint64(1) << 40; });
        SwiftSandboxer::saveImage(sample(Qt::blue), "full");
        // The replaced reading is static and outlives this test, so it is taken out before the
        // last checks, which return at once when they fail.
        platform::DiskSpace::setFreeSpace({});
        QCOMPARE(env.logLines().size(), 1);
        QVERIFY(!env.logLines().first().contains("disk is full"));
    }

    void savingTwiceKeepsTheSecondPicture()
    {
        TestEnvironment env;
        SwiftSandboxer::saveImage(sample(Qt::red), "same");
        SwiftSandboxer::saveImage(sample(Qt::blue), "same");
        QCOMPARE(SwiftSandboxer::loadImage("same").convertToFormat(QImage::Format_ARGB32), sample(Qt::blue));
        // The second save must overwrite the first under the same name, with no numbered copy or
        // backup next to it.
        QCOMPARE(entriesUnder(env.root() + "/Documents/Photos"), QStringList({"same.png"}));
    }

    void aPictureNeverSavedIsNotThere()
    {
        TestEnvironment env;
        QVERIFY(!SwiftSandboxer::imageExists("never"));
        QVERIFY(SwiftSandboxer::loadImage("never").isNull());
        SwiftSandboxer::removeImage("never");
        // Three calls but one line: asking for or loading a picture that is not there is silent,
        // and only removing it is logged as an error.
        QCOMPARE(env.logLines().size(), 1);
        QVERIFY(env.logLines().first().startsWith("Remove file error: "));
    }

    void removedPictureIsGone()
    {
        TestEnvironment env;
        SwiftSandboxer::saveImage(sample(Qt::green), "gone");
        // The save logged its own success line, so the log is emptied to show that a removal that
        // works says nothing.
        env.clearLog();
        SwiftSandboxer::removeImage("gone");
        QVERIFY(env.logLines().isEmpty());
        QVERIFY(!SwiftSandboxer::imageExists("gone"));
        QVERIFY(!QFile::exists(env.root() + "/Documents/Photos/gone.png"));
    }

    void anUndecodableFileLoadsAsNothing()
    {
        TestEnvironment env;
        QFile file(SwiftSandboxer::photosDirectory() + "/broken.png");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        // Existence is judged by the file alone and not by its content, so a broken picture exists
        // and yet loads as null.
        QVERIFY(SwiftSandboxer::imageExists("broken"));
        QVERIFY(SwiftSandboxer::loadImage("broken").isNull());
    }

    void theFolderIsCreatedOnFirstUse()
    {
        TestEnvironment env;
        const QString folder = env.root() + "/Documents/Photos";
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(SwiftSandboxer::photosDirectory(), folder);
        QVERIFY(QFileInfo(folder).isDir());
        // The marker shows that a second call keeps the folder and its content instead of making
        // it anew.
        QFile marker(folder + "/marker");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QCOMPARE(SwiftSandboxer::photosDirectory(), folder);
        QVERIFY(QFile::exists(folder + "/marker"));
        QVERIFY(env.logLines().isEmpty());
    }

    void aFolderThatCannotBeMadeIsLogged()
    {
        TestEnvironment env;
        // A file where the documents folder should be.
        QFile blocker(env.root() + "/Documents");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SwiftSandboxer::saveImage(sample(Qt::red), "blocked");
        // Two lines in this order: first the folder that could not be made, then the save that
        // failed because of it.
        QCOMPARE(env.logLines().size(), 2);
        QVERIFY(env.logLines().at(0).startsWith("Unable to create directory: "));
        QVERIFY(env.logLines().at(1).startsWith("Image save error: "));
        QVERIFY(QFileInfo(env.root() + "/Documents").isFile());
    }

    void aNullPictureIsNotSaved()
    {
        TestEnvironment env;
        SwiftSandboxer::saveImage(QImage(), "empty");
        // The single line is the save error, so the missing picture is reported without a
        // complaint about the folder.
        QCOMPARE(env.logLines().size(), 1);
        QVERIFY(env.logLines().first().startsWith("Image save error: "));
        QVERIFY(!SwiftSandboxer::imageExists("empty"));
    }

    void namesThatAreNotPlainFileNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << QString(".");
        QTest::newRow("dot dot") << QString("..");
        QTest::newRow("parent folder") << QString("../escape");
        QTest::newRow("sub folder") << QString("a/b");
        QTest::newRow("absolute") << QString("/tmp/escape");
        // A backslash is an ordinary character in Linux file names, but it is refused here as
        // well.
        QTest::newRow("backslash") << QString("a\\b");
        // Gives "esc", a zero character and "ape". System calls that take C strings would stop at
        // the zero and see only "esc".
        QTest::newRow("nul") << QString("escape").insert(3, QChar(0));
    }

    void namesThatAreNotPlainFileNamesAreRefused()
    {
        QFETCH(QString, name);
        TestEnvironment env;
        // A picture just outside the folder, where "../escape" would lead.
        QVERIFY(QDir().mkpath(env.root() + "/Documents"));
        // From Photos, "../escape" plus ".png" leads to this very file, so a name let through
        // would overwrite, find, load or remove it.
        QFile outside(env.root() + "/Documents/escape.png");
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("outside");
        outside.close();
        // Taken before any call and without a Photos folder in it, so a refused name must not even
        // cause that folder to be created.
        const QStringList before = entriesUnder(env.root());

        SwiftSandboxer::saveImage(sample(Qt::red), name);
        SwiftSandboxer::removeImage(name);
        QVERIFY(!SwiftSandboxer::imageExists(name));
        QVERIFY(SwiftSandboxer::loadImage(name).isNull());

        // Of the four calls only the save and the removal log a line; the other two just answer
        // false and a null image.
        QCOMPARE(env.logLines().size(), 2);
        QVERIFY(env.logLines().at(0).startsWith("Image save error: "));
        QVERIFY(env.logLines().at(1).startsWith("Remove file error: "));
        QCOMPARE(entriesUnder(env.root()), before);
        // "outside" is 7 bytes long. The size catches a file overwritten in place, which the list
        // of names would miss.
        QCOMPARE(outside.size(), qint64(7));
    }
};

QTEST_MAIN(SandboxerTest)
#include "tst_sandboxer.moc"
