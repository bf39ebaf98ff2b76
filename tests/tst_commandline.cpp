/*
 * Runs the built program as a separate process and judges it by what a shell can see: the exit
 * code, the two output streams and the files left behind. Plain cases go through run(), mostly
 * with a temporary data folder; tests that must signal, kill or overlap a process, or put it on a
 * mounted file system, start their own. The expected exit codes follow one scheme: 2 for arguments
 * that make no sense, 1 for work that could not be done, and 128 plus the signal's number after an
 * interruption. Stores are damaged through SQLite between runs, and the next run must notice. Many
 * tests compare folder listings before and after, since a refusal must leave nothing changed.
 */
#include "TestFiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A library of many plain posts, so that rendering it takes a while.
bool writeLongLibrary(const QString& path, int posts)
{
    QJsonArray list;
    // The titles differ so that the picture names do; the first of 1000 posts becomes
    // 0001-twitter-post-0.png, a name that the interruption test relies on.
    for (int n = 0; n < posts; ++n)
        list.append(QJsonObject { { "theme", "twitter" }, { "title", QString("Post %1").arg(n) }, { "text", "Hello" } });
    const QJsonObject library { { "format", "zimble-library" }, { "version", 1 }, { "posts", list } };
    return writeFileBytes(path, QJsonDocument(library).toJson(QJsonDocument::Compact));
}

// The posts with each text twelve times over, so that it runs past the window: a long text
// draws many glyphs, and what they left in the toolkit's font state once showed in the
// pictures drawn after them.
QJsonArray withTextsPastTheWindow(QJsonArray posts)
{
    // The array is a copy of the caller's, and at() gives a copy of the post, so the changed
    // object has to be put back into its place.
    for (qsizetype n = 0; n < posts.size(); ++n) {
        QJsonObject post = posts.at(n).toObject();
        // Twelve copies joined by spaces. A post without a text gets a text of eleven spaces.
        post["text"] = QStringList(12, post.value("text").toString()).join(' ');
        posts[n] = post;
    }
    return posts;
}

// The whole listing of a folder, hidden entries included; empty when there is no folder.
QStringList everythingIn(const QString& folder)
{
    // Sorted by name, so that two listings can be compared directly. Only the folder's own entries
    // are listed, not those of folders inside it; the System filter adds broken links and special
    // files.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Reads standard error until `text` shows there; what was read stays in `err`.
bool waitForStandardError(QProcess& process, const QByteArray& text, QByteArray& err)
{
    // waitForReadyRead() heeds only the current read channel; without this it would wait for
    // standard output.
    process.setReadChannel(QProcess::StandardError);
    // The search covers all that was gathered so far, so a text split between two reads is still
    // found.
    while (!err.contains(text)) {
        // The limit of 60 seconds holds for each wait, not for the whole. The wait also fails when
        // the process ends without saying more.
        if (!process.waitForReadyRead(60000))
            return false;
        err += process.readAllStandardError();
    }
    return true;
}

// The environment of a run whose temporary folder is `temporary`.
QProcessEnvironment environmentWithTemporaryFolder(const QString& runtimeDir, const QString& temporary)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // Qt takes its temporary folder from this variable on Unix, so a test can look in one known
    // place for scratch files left behind.
    env.insert(QStringLiteral("TMPDIR"), temporary);
    return env;
}

// Runs `command` in a mount namespace of its own where `setup` (a shell script given
// the mount point as $1) has mounted a small file system; nothing is left mounted after.
// `staged` is false when this machine lets no such file system be mounted.
struct MountedRun
{
    // Tells a machine that cannot stage the test, where the caller skips, from a program that ran
    // and failed.
    bool staged = false;
    // Stays -1 when the command never ran to its end.
    int exitCode = -1;
    QString err;
};

// The shell's arguments are laid out as sh -c script sh mountPoint command. The second "sh"
// becomes $0, so the mount point is $1 for the setup; after the shift, "$@" is the command alone.
// The exec puts the program in the shell's place, so the exit code reported is the program's own.
MountedRun runOnAMount(const QString& setup, const QString& mountPoint, const QStringList& command,
                       const QProcessEnvironment& env)
{
    // Printed on standard error once the setup is through. A setup that leaves by "exit 1" never
    // gets here, and finding the line is how staged is decided.
    const QString ready = QStringLiteral("the file system is ready");
    const QString script = setup + QStringLiteral("\necho '%1' >&2\nshift\nexec \"$@\"\n").arg(ready);
    QProcess process;
    process.setProcessEnvironment(env);
    // Mapping the user to root in a user namespace of its own permits the mount without real root
    // rights, where the system allows such namespaces. The mount belongs to the new mount
    // namespace and goes when the last process in it ends.
    process.start(QStringLiteral("unshare"),
                  QStringList { "--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", mountPoint } + command);
    // Also taken when there is no unshare program on this machine: the default result has staged
    // false, and the caller skips its test.
    if (!process.waitForStarted() || !process.waitForFinished(60000))
        return {};
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // The text returned still holds the ready line and anything the setup printed, so callers
    // search it and do not compare it whole.
    return { err.contains(ready), process.exitCode(), err };
}

// Gives `uid` read access to `path` by a POSIX ACL entry, as systemd does to hand a
// service its credential; the mode's group bits then show the ACL's mask. False when
// the file system keeps no ACLs.
bool letReadByAcl(const QString& path, uid_t uid)
{
    // The id written into the entries that name no particular user.
    constexpr quint32 anyone = 0xffffffff;
    // One entry takes eight bytes, little-endian whatever the machine: the tag at 0, the
    // permissions at 2 and the id at 4.
    const auto entry = [](quint16 tag, quint16 permissions, quint32 id) {
        QByteArray bytes(8, 0);
        qToLittleEndian(tag, bytes.data());
        qToLittleEndian(permissions, bytes.data() + 2);
        qToLittleEndian(id, bytes.data() + 4);
        return bytes;
    };
    // A header of four bytes comes before the five entries, 4 + 5 * 8 = 44 bytes in all.
    QByteArray acl(4, 0);
    qToLittleEndian(quint32(2), acl.data());
    // Permission 4 is reading. The owner, the named user and the mask get it; the owning group and
    // everyone else get 0. The mode shows the mask in its group bits, so a file of mode 0400 now
    // reads 0440. The kernel takes the entries only in this order of tags.
    acl += entry(0x01, 4, anyone) + entry(0x02, 4, uid) + entry(0x04, 0, anyone) + entry(0x10, 4, anyone)
        + entry(0x20, 0, anyone);
    const QByteArray name = QFile::encodeName(path);
    // Flags of 0 create the attribute or replace one already there. Any failure gives false, and
    // the callers then skip.
    return setxattr(name.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) == 0;
}

} // namespace

// Runs the application as a person would from a shell.
class CommandLineTest : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Kept when the program does not end in time. No test expects -1, so a program that hangs
        // fails the comparison of exit codes.
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Made at the first use, shared by the runs of this test program and removed when it ends.
    static QTemporaryDir& runtimeDir()
    {
        static QTemporaryDir dir; // private to the user, as the toolkit expects
        return dir;
    }

    // Starts the program, feeds it `input`, waits up to 60 seconds and gives back all it said. An
    // empty `home` leaves the caller's home and XDG folders in force; a given one replaces them
    // for this run.
    static Run run(const QStringList& arguments, const QString& home = QString(), const QByteArray& input = {},
                   const QString& loggingRules = QString())
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir().path());
        // Rules set in the shell that runs the tests would add or hide log lines, and some tests
        // check standard error line by line.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!loggingRules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        if (!home.isEmpty()) {
            env.insert(QStringLiteral("HOME"), home);
            // The XDG variables win over HOME when Qt looks for its folders; left in place, they
            // would lead the program past the home given here.
            env.remove(QStringLiteral("XDG_DATA_HOME"));
            env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        }
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZIMBLE_BINARY), arguments);
        // QProcess keeps these bytes until the child has started. Closing the channel afterwards
        // gives the program an end of input, without which "import -" would go on waiting for
        // more.
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            return {};
        // Both streams were collected by QProcess during the wait, so a program with much to say
        // does not block on a full pipe.
        return { process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                 QString::fromLocal8Bit(process.readAllStandardError()) };
    }

    // Counts expected further down, such as 13 posts, 36 comments and 5 new authors, and the names
    // of the pictures come from this file; a change to it changes them.
    static QString example() { return QStringLiteral(ZIMBLE_SOURCE_DIR "/examples/library.json"); }

    // Files alone, folders left out. Hidden ones are included, so an unfinished picture left under
    // a hidden name would upset the counts.
    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A cheap test that a picture is not blank. Only every 13th column of every 17th row is looked
    // at: for 390 by 844 pixels that is 30 * 50 = 1500 samples.
    static int countDistinctColours(const QImage& image)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 17)
            for (int x = 0; x < image.width(); x += 13)
                colours.insert(image.pixel(x, y));
        return int(colours.size());
    }

private Q_SLOTS:
    void screenshotOfTheTabsAtEachScale_data()
    {
        QTest::addColumn<QStringList>("sizeArguments");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<double>("scale");
        // The picture is the window times the scale: the usual 390 by 844 window at the usual
        // scale of 3 gives 1170 by 2532.
        QTest::newRow("default scale") << QStringList() << QSize(1170, 2532) << 3.0;
        QTest::newRow("scale 1") << QStringList({ "--scale", "1" }) << QSize(390, 844) << 1.0;
        QTest::newRow("narrow window") << QStringList({ "--scale", "2", "--window-size", "320x568" }) << QSize(640, 1136) << 2.0;
        QTest::newRow("wide window") << QStringList({ "--scale", "1", "--window-size", "768x1024" }) << QSize(768, 1024) << 1.0;
    }

    void screenshotOfTheTabsAtEachScale()
    {
        QFETCH(QStringList, sizeArguments);
        QFETCH(QSize, expectedSize);
        QFETCH(double, scale);
        QTemporaryDir dir;
        const QString shot = dir.filePath("shot.png");
        const Run result = run(QStringList({ "--data-dir", dir.filePath("data"), "--screenshot", shot }) + sizeArguments);
        QCOMPARE(result.exitCode, 0);
        QImage image(shot);
        QCOMPARE(image.size(), expectedSize);
        // A blank or nearly blank picture has fewer colours than this.
        QVERIFY(countDistinctColours(image) > 4);
        // The navigation bar under the status bar is the accent colour, the content below it white.
        QCOMPARE(QColor(image.pixel(int(200 * scale), int(85 * scale))), QColor(255, 71, 87));
        // The points are given in the window's own units and scaled up: at scale 3 the point (200,
        // 400) is pixel (600, 1200).
        QCOMPARE(QColor(image.pixel(int(200 * scale), int(400 * scale))), QColor(Qt::white));
        // State went under the data folder given.
        QVERIFY(QFile::exists(dir.filePath("data/group.brisko.zimble5/Zimble5.sqlite")));
    }

    // Code 2 is expected where the command line alone shows the mistake. The two rows with code 1
    // can only be refused once the program has looked at the file system.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("unknown option") << QStringList({ "--no-such-option" }) << 2;
        QTest::newRow("stray argument") << QStringList({ "stray" }) << 2;
        QTest::newRow("bad scale") << QStringList({ "--scale", "zero" }) << 2;
        QTest::newRow("bad window size") << QStringList({ "--window-size", "wide" }) << 2;
        QTest::newRow("unknown tab") << QStringList({ "--tab", "drafts" }) << 2;
        QTest::newRow("scale not a number") << QStringList({ "--scale", "nan" }) << 2;
        QTest::newRow("empty data folder") << QStringList({ "--data-dir", "" }) << 2;
        QTest::newRow("empty screenshot") << QStringList({ "--screenshot", "" }) << 2;
        // Each number is acceptable alone; it is the product that is refused, 16000 by 24000
        // pixels or 384 million in all.
        QTest::newRow("picture too large")
            << QStringList({ "--scale", "8", "--window-size", "2000x3000", "--screenshot", "/tmp/never.png" }) << 2;
        // /proc/version is a file, so no folder can be made under it, not even by root.
        QTest::newRow("data folder under a file") << QStringList({ "--data-dir", "/proc/version/data" }) << 1;
        QTest::newRow("render without --out") << QStringList({ "render", example() }) << 2;
        QTest::newRow("render without a file") << QStringList({ "render", "--out", "/tmp/never" }) << 2;
        QTest::newRow("export of nothing") << QStringList({ "export", "--out", "/tmp/never" }) << 2;
        QTest::newRow("export of both") << QStringList({ "export", "--all", "--post", "1", "--out", "/tmp/never" }) << 2;
        QTest::newRow("post zero") << QStringList({ "export", "--post", "0", "--out", "/tmp/never.png" }) << 2;
        QTest::newRow("--out for import") << QStringList({ "import", example(), "--out", "/tmp/never" }) << 2;
        QTest::newRow("--all without export") << QStringList({ "--all" }) << 2;
        QTest::newRow("--tab for a command") << QStringList({ "backup", "/tmp/never.json", "--tab", "posts" }) << 2;
        // Shares are numbered from 0, so the last of three is 2/3 and 3/3 is one too far.
        QTest::newRow("shard past its count") << QStringList({ "render", example(), "--out", "/tmp/never", "--shard", "3/3" }) << 2;
        QTest::newRow("shard of no shares") << QStringList({ "render", example(), "--out", "/tmp/never", "--shard", "0/0" }) << 2;
        QTest::newRow("shard without a count") << QStringList({ "render", example(), "--out", "/tmp/never", "--shard", "1" }) << 2;
        QTest::newRow("shard for export") << QStringList({ "export", "--all", "--out", "/tmp/never", "--shard", "0/2" }) << 2;
        QTest::newRow("import of a missing file") << QStringList({ "import", "/tmp/no/such.json", "--data-dir", "/tmp/never" }) << 1;
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        // Only that something is said is checked here; the wording has tests of its own further
        // down.
        QVERIFY(!result.err.trimmed().isEmpty());
    }

    void unwritableScreenshotWritesNothing_data()
    {
        QTest::addColumn<QString>("target");
        // A relative target is placed in the test's temporary folder, where the folders named here
        // do not exist.
        QTest::newRow("missing folder") << "missing/folder/shot.png";
        // Writable by its permissions for root, but no file can be made there.
        QTest::newRow("special file system") << "/proc/shot.png";
    }

    void unwritableScreenshotWritesNothing()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        const QString shot = target.startsWith('/') ? target : dir.filePath(target);
        const Run result = run({ "--data-dir", data, "--screenshot", shot });
        QCOMPARE(result.exitCode, 1);
        // No line break inside the trimmed text means that the message is exactly one line or
        // empty.
        QCOMPARE(result.err.trimmed().count('\n'), 0);
        // The target has to be found unusable before the store is opened, or the data folder would
        // already have been made.
        QVERIFY(!QDir(data).exists());
    }

    void aScreenshotReplacesAnOldOneWhole()
    {
        QTemporaryDir dir;
        const QString shot = dir.filePath("shot.png");
        // Not a picture at all, so the size read back below can only come from the new file.
        QVERIFY(writeFileBytes(shot, "an older picture"));
        const Run result = run({ "--data-dir", dir.filePath("data"), "--scale", "1", "--screenshot", shot });
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(QImage(shot).size(), QSize(390, 844));
        // Only the picture: no temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "shot.png" });
    }

    void aSecondCopyOnTheSameDataFolderStops()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir().path());
        first.setProcessEnvironment(env);
        // Without a screenshot to take, this copy stays open and keeps hold of the data folder.
        first.start(QStringLiteral(ZIMBLE_BINARY), { "--data-dir", data });
        QVERIFY(first.waitForStarted());
        // The lock file shows that the first copy has the folder. Starting the second copy any
        // sooner would leave open which of them comes first.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + "/.zimble5.lock"), 30000);

        const Run second = run({ "--data-dir", data, "--screenshot", dir.filePath("shot.png") });
        QCOMPARE(second.exitCode, 1);
        QVERIFY(second.err.contains("in use"));
        QVERIFY(!QFileInfo::exists(dir.filePath("shot.png")));
        first.kill();
        // Waited for, so that the process is gone before the temporary folder is removed.
        first.waitForFinished();
    }

    void renderMakesAPicturePerPostAndLeavesTheDataFolderAlone_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QSize>("expectedSize");
        QTest::newRow("scale 1") << "1" << QSize(390, 844);
        QTest::newRow("scale 3") << "3" << QSize(1170, 2532);
    }

    void renderMakesAPicturePerPostAndLeavesTheDataFolderAlone()
    {
        QFETCH(QString, scale);
        QFETCH(QSize, expectedSize);
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        const QString home = dir.filePath("home");
        QVERIFY(QDir().mkpath(data));
        // Both folders are made beforehand and empty, so a single entry in either one afterwards
        // gives a write away.
        QVERIFY(QDir().mkpath(home));
        const Run result = run({ "render", example(), "--out", dir.filePath("pictures"), "--scale", scale, "--data-dir", data },
                               home);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith("Rendered 13 posts"), qPrintable(result.out));
        // Neither the data folder given nor the user's own is touched.
        for (const QString& folder : { data, home })
            QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        const QStringList pictures = filesIn(dir.filePath("pictures"));
        QCOMPARE(pictures.size(), 13);
        // The name is the post's number in the file padded with zeros, then its look, then its
        // title in lower case with hyphens.
        QCOMPARE(pictures.first(), QStringLiteral("001-facebook-launch-day-on-facebook.png"));
        for (const QString& name : pictures) {
            const QImage picture(dir.filePath("pictures/" + name));
            QCOMPARE(picture.size(), expectedSize);
            QVERIFY2(countDistinctColours(picture) > 4, qPrintable(name));
        }
    }

    void aPostIsDrawnAlikeWhateverWasDrawnBefore_data()
    {
        // The index counts from 0 and the row's name from 1, as the program numbers posts. The
        // rows are read from the example file, so a post added there is tested too.
        QTest::addColumn<int>("post");
        const QJsonArray posts = QJsonDocument::fromJson(fileBytes(example())).object().value("posts").toArray();
        for (int post = 0; post < posts.size(); ++post)
            QTest::addRow("%d %s", post + 1, qPrintable(posts.at(post).toObject().value("theme").toString())) << post;
    }

    // One run draws the post first and then again after each other post of the example
    // file: every picture of it has the same bytes, so that shares of a file and the
    // service draw what one run draws.
    void aPostIsDrawnAlikeWhateverWasDrawnBefore()
    {
        QFETCH(int, post);
        QJsonObject library = QJsonDocument::fromJson(fileBytes(example())).object();
        const QJsonArray examples = withTextsPastTheWindow(library.value("posts").toArray());
        // For post P and the others A, B, C the file becomes P A P B P C P. With 13 posts that
        // makes 1 + 2 * 12 = 25 pictures, and P is at each even index.
        QJsonArray posts { examples.at(post) };
        for (int other = 0; other < examples.size(); ++other)
            if (other != post)
                posts << examples.at(other) << examples.at(post);
        library["posts"] = posts;
        QTemporaryDir dir;
        const QString file = dir.filePath("library.json");
        QVERIFY(writeFileBytes(file, QJsonDocument(library).toJson(QJsonDocument::Compact)));
        const QString folder = dir.filePath("pictures");
        const Run result = run({ "render", file, "--out", folder });
        QCOMPARE(result.exitCode, 0);
        const QStringList pictures = filesIn(folder);
        QCOMPARE(pictures.size(), posts.size());
        const QByteArray first = fileBytes(folder + "/" + pictures.first());
        // Two files that could not be read would compare as equal, so the first must have content.
        QVERIFY(!first.isEmpty());
        // Steps through the repeats of the post at 2, 4 and so on up to 24. The picture at again -
        // 1 is the one drawn just before, which the message names as the likely influence. This
        // relies on the number at the start of each name keeping the listing in drawing order.
        for (qsizetype again = 2; again < pictures.size(); again += 2)
            QVERIFY2(fileBytes(folder + "/" + pictures.at(again)) == first,
                     qPrintable(QStringLiteral("%1 differs from %2, drawn after %3")
                                    .arg(pictures.at(again), pictures.first(), pictures.at(again - 1))));
    }

    void exportReplacesNothingUnlessForced()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QCOMPARE(run({ "import", example(), "--data-dir", data }).exitCode, 0);
        const QString single = dir.filePath("post2.png");
        QCOMPARE(run({ "export", "--post", "2", "--out", single, "--scale", "1", "--data-dir", data }).exitCode, 0);
        QCOMPARE(QImage(single).size(), QSize(390, 844));
        // The picture is swapped for plain text, so both an unwanted replacement and the forced
        // one below show at once.
        QVERIFY(writeFileBytes(single, "kept"));
        const Run refused = run({ "export", "--post", "2", "--out", single, "--scale", "1", "--data-dir", data });
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("--force"), qPrintable(refused.err));
        QCOMPARE(fileBytes(single), QByteArray("kept"));
        QCOMPARE(run({ "export", "--post", "2", "--out", single, "--force", "--scale", "1", "--data-dir", data }).exitCode, 0);
        QCOMPARE(QImage(single).size(), QSize(390, 844));

        // One picture of thirteen in the way: none of the others is written either.
        const QString folder = dir.filePath("all");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFileBytes(folder + "/005-tiktok-launch-day-on-tiktok.png", {}));
        // The name taken belongs to the fifth post. The whole set has to be checked first, or
        // pictures 1 to 4 would be in the folder by now.
        QCOMPARE(run({ "export", "--all", "--out", folder, "--scale", "1", "--data-dir", data }).exitCode, 1);
        QCOMPARE(filesIn(folder), QStringList { "005-tiktok-launch-day-on-tiktok.png" });
        const Run forced = run({ "export", "--all", "--out", folder, "--scale", "1", "--force", "--data-dir", data });
        QCOMPARE(forced.exitCode, 0);
        QCOMPARE(filesIn(folder).size(), 13);
        // Posts are numbered from 1, so 14 is the first number past the end.
        const Run missing = run({ "export", "--post", "14", "--out", single, "--data-dir", data });
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains("numbered 1 to 13"), qPrintable(missing.err));
    }

    void aBadRecordAtTheEndImportsNothing()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QCOMPARE(run({ "import", example(), "--data-dir", data }).exitCode, 0);
        QCOMPARE(run({ "backup", dir.filePath("before.json"), "--data-dir", data }).exitCode, 0);
        // The backup covers the records; this list covers the picture files, which an import
        // abandoned halfway could leave behind.
        const QStringList picturesBefore = filesIn(data + "/Documents/Photos");

        QByteArray bad = fileBytes(example());
        // The last bracket of the file closes the array of posts, so the text put in front of it
        // becomes one more post at the end.
        const qsizetype end = bad.lastIndexOf(']');
        bad.insert(end, R"(, {"theme": "twitter", "comments": [{"author": "Ana"}]})");
        QVERIFY(writeFileBytes(dir.filePath("bad.json"), bad));
        const Run refused = run({ "import", dir.filePath("bad.json"), "--data-dir", data });
        QCOMPARE(refused.exitCode, 1);
        // The thirteen good posts are numbers 0 to 12, so the added one is posts[13]. The message
        // counts from 0 because it gives a path into the JSON.
        QVERIFY2(refused.err.contains(R"(posts[13].comments[0].author: no author "Ana")"), qPrintable(refused.err));

        // Read back by a new process: the store and its pictures are as they were.
        QCOMPARE(run({ "backup", dir.filePath("after.json"), "--data-dir", data }).exitCode, 0);
        // Compared byte for byte, which also requires that two backups of an unchanged store come
        // out the same.
        QCOMPARE(fileBytes(dir.filePath("after.json")), fileBytes(dir.filePath("before.json")));
        QCOMPARE(filesIn(data + "/Documents/Photos"), picturesBefore);
    }

    void aMistypedDataFolderNeverReplacesABackup()
    {
        QTemporaryDir dir;
        const QString backup = dir.filePath("good.json");
        QVERIFY(writeFileBytes(backup, "a good backup"));
        const QString typo = dir.filePath("dta");
        // Both commands only read a store, so neither has a reason to make a missing one.
        for (const QStringList& arguments : { QStringList { "backup", backup }, QStringList { "export", "--all", "--out", dir.filePath("pictures") } }) {
            const Run refused = run(arguments + QStringList { "--data-dir", typo });
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(refused.err.contains("There is no store in the data folder"), qPrintable(refused.err));
        }
        QCOMPARE(fileBytes(backup), QByteArray("a good backup"));
        // Creating the mistyped folder would be harmful too: the next run would find an empty
        // store there and work with it.
        QVERIFY(!QFileInfo::exists(typo));
        QVERIFY(!QFileInfo::exists(dir.filePath("pictures")));
    }

    void aDamagedDataFolderIsNotBackedUp_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("a stored picture that is a link elsewhere") << "link";
        QTest::newRow("a comment and its reply, each the other's parent") << "circle";
    }

    void aDamagedDataFolderIsNotBackedUp()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QCOMPARE(run({ "import", example(), "--data-dir", data }).exitCode, 0);
        QString expected;
        if (damage == "link") {
            // What a copied data folder can hold: a link to a file of whoever backs it up.
            const QString secret = dir.filePath("secret");
            QVERIFY(writeFileBytes(secret, "a private key\n"));
            const QString photos = data + "/Documents/Photos";
            const QString stored = photos + '/' + filesIn(photos).first();
            // Removed first, because a link cannot be made over a file that exists.
            QVERIFY(QFile::remove(stored));
            QVERIFY(QFile::link(secret, stored));
            expected = stored + " is a link";
        } else {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(data + "/group.brisko.zimble5/Zimble5.sqlite").constData(), &db), SQLITE_OK);
            sqlite3_stmt* reply = nullptr;
            // Takes the lowest-numbered comment that is a reply, so that the same pair is picked
            // each time.
            QCOMPARE(sqlite3_prepare_v2(db, "SELECT id, parent FROM Comment WHERE parent IS NOT NULL ORDER BY id LIMIT 1", -1, &reply, nullptr),
                     SQLITE_OK);
            QCOMPARE(sqlite3_step(reply), SQLITE_ROW);
            const qint64 replyNumber = sqlite3_column_int64(reply, 0);
            const qint64 parentNumber = sqlite3_column_int64(reply, 1);
            sqlite3_finalize(reply);
            // The reply already points to its parent; now the parent points back. With reply 7 of
            // comment 4, comment 4 gets the parent 7, and following the parents never ends.
            const QByteArray circle = QStringLiteral("UPDATE Comment SET parent = %1 WHERE id = %2").arg(replyNumber).arg(parentNumber).toUtf8();
            QCOMPARE(sqlite3_exec(db, circle.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            // Closed before the program runs, so that no connection of the test's stands in its
            // way.
            sqlite3_close(db);
            expected = QStringLiteral("comment records %1 and %2 are replies to each other").arg(parentNumber).arg(replyNumber);
        }

        const QString backup = dir.filePath("backup.json");
        const Run refused = run({ "backup", backup, "--data-dir", data });
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(expected), qPrintable(refused.err));
        // No word of success may have been printed before the damage was found.
        QVERIFY(refused.out.isEmpty());
        QVERIFY(!QFileInfo::exists(backup));
    }

    void aPostOfNoKnownLookIsLeftOutOfAnExport_data()
    {
        QTest::addColumn<QStringList>("what");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expectedErr");
        QTest::addColumn<QString>("expectedOut");
        QTest::addColumn<int>("pictures");
        // The %1 is filled with the folder of the run in the test itself, as it is not known yet
        // when the rows are made.
        QTest::newRow("every post: the other twelve are written")
            << QStringList { "--all" } << 0 << "Post 3 is skipped: its look number 42 is none of the eight."
            << "Exported 12 posts to %1; 1 post of no known look skipped." << 12;
        QTest::newRow("that post alone: refused")
            << QStringList { "--post", "3" } << 1 << "Post 3 cannot be exported: its look number 42 is none of the eight."
            << "" << 0;
    }

    void aPostOfNoKnownLookIsLeftOutOfAnExport()
    {
        QFETCH(QStringList, what);
        QFETCH(int, exitCode);
        QFETCH(QString, expectedErr);
        QFETCH(QString, expectedOut);
        QFETCH(int, pictures);
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QCOMPARE(run({ "import", example(), "--data-dir", data }).exitCode, 0);
        // A damaged store: the third post of the list is of a look no version of the program has.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(data + "/group.brisko.zimble5/Zimble5.sqlite").constData(), &db), SQLITE_OK);
        // An offset of 2 in the order of the ids picks the third post, the order in which the list
        // numbers them.
        QCOMPARE(sqlite3_exec(db, "UPDATE Fake SET themeId = 42 WHERE id = (SELECT id FROM Fake ORDER BY id LIMIT 1 OFFSET 2)",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // The statement also succeeds when it matches nothing, so the count is what shows that a
        // post was really changed.
        QCOMPARE(sqlite3_changes(db), 1);
        sqlite3_close(db);

        const QString folder = dir.filePath("pictures");
        QVERIFY(QDir().mkpath(folder));
        const Run result = run(QStringList { "export" } + what + QStringList { "--out", folder, "--scale", "1", "--data-dir", data });
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(expectedErr), qPrintable(result.err));
        // The empty text is kept away from arg(), which has no %1 to fill there and would print a
        // warning.
        QCOMPARE(result.out.trimmed(), expectedOut.isEmpty() ? QString() : expectedOut.arg(folder));
        const QStringList written = filesIn(folder);
        QCOMPARE(written.size(), pictures);
        // The others keep the numbers they have in the list.
        if (pictures > 0) {
            // The names run 001, 002, 004: index 2 holds post 4, as the number of the skipped post
            // is not given to another.
            QCOMPARE(written.at(2), QStringLiteral("004-linkedin-launch-day-on-linkedin.png"));
            QVERIFY(!written.join(' ').contains("003-"));
        }
    }

    // Each row names a file that belongs to the store and a way to reach it. Comparing paths as
    // text would catch only the first way; the others need the file itself to be recognised.
    void aBackupOverTheStoreItselfIsRefused_data()
    {
        QTest::addColumn<QString>("storeFile");
        QTest::addColumn<QString>("reachedBy");
        const QString store = "group.brisko.zimble5/Zimble5.sqlite";
        QTest::newRow("the store") << store << "its path";
        QTest::newRow("its write-ahead log") << store + "-wal" << "its path";
        QTest::newRow("its shared index") << store + "-shm" << "its path";
        QTest::newRow("the lock") << ".zimble5.lock" << "its path";
        QTest::newRow("the store through ..") << store << "..";
        QTest::newRow("the store through a link") << store << "a symbolic link";
        QTest::newRow("the log through a link") << store + "-wal" << "a symbolic link";
        QTest::newRow("the store through a second name") << store << "a hard link";
    }

    void aBackupOverTheStoreItselfIsRefused()
    {
        QFETCH(QString, storeFile);
        QFETCH(QString, reachedBy);
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QCOMPARE(run({ "import", example(), "--data-dir", data }).exitCode, 0);
        const QString file = data + '/' + storeFile;
        QString target = file;
        if (reachedBy == "..") {
            // The same file by a longer path. It resolves only because the import has made the
            // Documents folder.
            target = data + "/Documents/../" + storeFile;
        } else if (reachedBy == "a symbolic link") {
            target = dir.filePath("backup.json");
            // A symbolic link may point to a name that does not exist, so this also works while
            // the store has no log file.
            QVERIFY(QFile::link(file, target));
        } else if (reachedBy == "a hard link") {
            target = dir.filePath("backup.json");
            // A hard link needs a file that exists, which the store is after the import. Such a
            // link has no target to follow; only the identity of the file gives it away.
            QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()), 0);
        }
        const QStringList before = everythingIn(dir.path());

        const Run refused = run({ "backup", target, "--data-dir", data });
        QCOMPARE(refused.exitCode, 1);
        // The message quotes the path as it was typed, not the store file it turned out to be.
        QVERIFY2(refused.err.startsWith("Cannot write " + target + ": "), qPrintable(refused.err));
        QVERIFY(refused.out.isEmpty());
        QCOMPARE(everythingIn(dir.path()), before);
        // Replacing the link by a backup would leave the store alone but still change what the
        // user had there.
        if (reachedBy == "a symbolic link")
            QVERIFY(QFileInfo(target).isSymLink());
        // The store is whole: it still backs up every post.
        const Run backup = run({ "backup", dir.filePath("good.json"), "--data-dir", data });
        QVERIFY2(backup.out.startsWith("Backed up 13 posts"), qPrintable(backup.out + backup.err));
    }

    void anAppearanceItsLookLacksIsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("import") << "import";
        QTest::newRow("render") << "render";
    }

    // The file is checked alike whether it is stored or only drawn.
    void anAppearanceItsLookLacksIsRefused()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString library = dir.filePath("library.json");
        // The first post is valid, since the twitter look has a "dim" appearance. The same word is
        // refused for facebook, so the check depends on the look, and the error has to name
        // posts[1].
        const QJsonArray posts { QJsonObject { { "theme", "twitter" }, { "appearance", "dim" } },
                                 QJsonObject { { "theme", "facebook" }, { "appearance", "dim" } } };
        QVERIFY(writeFileBytes(library, QJsonDocument(QJsonObject { { "format", "zimble-library" }, { "version", 2 }, { "posts", posts } })
                                            .toJson()));
        QStringList arguments { command, library, "--data-dir", dir.filePath("data") };
        // Only render takes a folder for pictures; import would refuse the option.
        if (command == "render")
            arguments << "--out" << dir.filePath("pictures");
        const Run refused = run(arguments);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(R"(posts[1].appearance: the facebook look has no "dim" appearance; must be one of light, dark)"),
                 qPrintable(refused.err));
        QVERIFY(!QFileInfo::exists(dir.filePath("pictures")));
        // An empty list is also what a missing folder gives, so the test accepts either.
        QVERIFY(filesIn(dir.filePath("data") + "/Documents/Photos").isEmpty());
    }

    void importingTheSameFileTwiceSaysSo()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        const Run first = run({ "import", example(), "--data-dir", data });
        QVERIFY2(first.out.startsWith("Imported 13 posts, 36 comments, 5 new authors"), qPrintable(first.out));
        const Run second = run({ "import", example(), "--data-dir", data });
        // Importing a file again is allowed: the remark goes to standard error, while the exit
        // code stays 0.
        QCOMPARE(second.exitCode, 0);
        QVERIFY2(second.err.contains("13 posts of the file were already stored"), qPrintable(second.err));
        // Authors are matched with those already stored, so the second run adds none of the five.
        QVERIFY2(second.out.contains("0 new authors (5 already stored)"), qPrintable(second.out));
    }

    // A token file is the service's one secret: it must be a plain file, its owner's alone.
    void aTokenFileThatIsNotAPrivateFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("said");
        QTest::newRow("named pipe") << "fifo" << 0600 << "is a named pipe, not a file";
        QTest::newRow("folder") << "folder" << 0700 << "is a folder, not a file";
        QTest::newRow("device") << "device" << 0 << "is a device, not a file";
        // This row and the next three open one permission each beyond the owner's, so each bit has
        // to be noticed without help from another.
        QTest::newRow("group may read") << "file" << 0640 << "(mode 0640)";
        QTest::newRow("group may write") << "file" << 0620 << "(mode 0620)";
        QTest::newRow("everyone may read") << "file" << 0604 << "(mode 0604)";
        QTest::newRow("everyone may write") << "file" << 0602 << "(mode 0602)";
        // The file is made with 0400. The read entry for the other user sets the mask, and so the
        // mode quoted in the message is 0440.
        QTest::newRow("another user let read by an ACL") << "acl for another user" << 0400 << "(mode 0440)";
    }

    void aTokenFileThatIsNotAPrivateFileIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QString token = dir.filePath("token");
        if (kind == "fifo") {
            // Opened as a file, a pipe nobody writes to would hold the start for ever.
            QCOMPARE(mkfifo(QFile::encodeName(token).constData(), mode_t(mode)), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(token));
        } else if (kind == "device") {
            // The mode column has no use for this row: the device is there already and is left as
            // it is.
            token = "/dev/null";
        } else {
            QVERIFY(writeFileBytes(token, "s3cret\n"));
            // Set explicitly, since the mode of a newly made file depends on the umask of whoever
            // runs the tests.
            QCOMPARE(chmod(QFile::encodeName(token).constData(), mode_t(mode)), 0);
            // Any number but the tester's own will do; the entry holds a bare number, and no such
            // account has to exist.
            if (kind == "acl for another user" && !letReadByAcl(token, geteuid() + 1))
                QSKIP("This file system keeps no ACLs.");
        }
        // Port 0 lets the system choose a free one. If the token were accepted, the service would
        // keep running until the time limit of run(), and the exit code would be -1 instead of 1.
        const Run refused = run({ "serve", "--listen", "127.0.0.1:0", "--token-file", token });
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.startsWith("Cannot serve: the token file " + token + " ") && refused.err.contains(said),
                 qPrintable(refused.err));
        QCOMPARE(refused.err.trimmed().count('\n'), 0);
        // The refusal may name the file but must not show what is in it.
        QVERIFY(!refused.err.contains("s3cret"));
        QVERIFY(refused.out.isEmpty());
    }

    // systemd hands a service its credential as a file of mode 0400 that an ACL entry
    // lets the service's user read; the mode then shows 0440, and the file is still the
    // service's alone.
    void aCredentialReadableByTheServiceAloneIsTaken()
    {
        QTemporaryDir dir;
        const QString token = dir.filePath("token");
        QVERIFY(writeFileBytes(token, "s3cret\n"));
        QCOMPARE(chmod(QFile::encodeName(token).constData(), 0400), 0);
        // The entry names the user who runs the test, so nobody else gains access.
        if (!letReadByAcl(token, geteuid()))
            QSKIP("This file system keeps no ACLs.");
        // Makes sure that the group bit really shows; otherwise the file would look like a plain
        // 0400 and the test would prove nothing.
        QCOMPARE(QFileInfo(token).permissions() & QFile::ReadGroup, QFile::ReadGroup);
        QProcess service;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir().path());
        service.setProcessEnvironment(env);
        service.start(QStringLiteral(ZIMBLE_BINARY), { "serve", "--listen", "127.0.0.1:0", "--token-file", token });
        // Listens to standard output, the default channel, where the first line tells that the
        // service is up.
        QVERIFY(service.waitForReadyRead(60000));
        const QByteArray first = service.readLine();
        // Stopped before the line is checked, so that a wrong line does not leave the service
        // running.
        service.terminate();
        QVERIFY(service.waitForFinished(60000));
        QVERIFY2(first.startsWith("Serving on "), first.constData());
        // Being asked to terminate is the usual end of a service, so it counts as success, unlike
        // an interrupted render.
        QCOMPARE(service.exitCode(), 0);
    }

    // A refusal quotes what it refuses; the characters a terminal would act on show as
    // escapes, so that the quote cannot end the line, colour it or turn it around.
    void aQuotedValueShowsItsControlCharactersEscaped_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("shown");
        // Built from pieces because a nul inside a plain literal would end the string there.
        QTest::newRow("nul") << QString("x") + QChar(0) + "y" << R"(x\u0000y)";
        QTest::newRow("escape sequence") << "\x1b[31mred\x1b[0m" << R"(\u001b[31mred\u001b[0m)";
        QTest::newRow("line break and tab") << "two\nlines\there" << R"(two\nlines\there)";
        QTest::newRow("delete and C1") << QString("a") + QChar(0x7f) + QChar(0x9b) + "b" << R"(a\u007f\u009bb)";
        QTest::newRow("right-to-left override") << QString(QChar(0x202e)) + "kool" << R"(\u202ekool)";
        // The quote is cut after 40 characters of the original: 39 letters and the line break. The
        // break is counted before it is escaped, so its two-character escape stays whole in front
        // of the ellipsis, and the ten letters after it are gone.
        QTest::newRow("cut long value") << QString(39, 'a') + "\n" + QString(10, 'b') << QString(39, 'a') + R"(\n)" + QChar(0x2026);
    }

    void aQuotedValueShowsItsControlCharactersEscaped()
    {
        QFETCH(QString, look);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString library = dir.filePath("library.json");
        const QJsonArray posts { QJsonObject { { "theme", look } } };
        QVERIFY(writeFileBytes(library, QJsonDocument(QJsonObject { { "format", "zimble-library" }, { "version", 1 }, { "posts", posts } })
                                            .toJson()));
        const Run refused = run({ "import", library, "--data-dir", dir.filePath("data") });
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("posts[0].theme: unknown look \"" + shown + "\"; must be one of "), qPrintable(refused.err));
        QCOMPARE(refused.err.trimmed().count('\n'), 0);
        // Checks the raw output as well: an escaped form in one place would not excuse the bare
        // character in another.
        QVERIFY(!refused.err.contains(QChar(0x1b)) && !refused.err.contains(QChar(0)));
    }

    void aRefusedArgumentShowsItsControlCharactersEscaped_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        // The same escaping is expected for what comes from the command line and not from a file;
        // here the sequence would clear the screen.
        QTest::newRow("unknown command") << QStringList { "rend\x1b[2Jer" } << 2 << R"(Unknown command: rend\u001b[2Jer)";
        QTest::newRow("unknown option") << QStringList { "--sc\x1b[2Jale" } << 2 << R"('sc\u001b[2Jale')";
        QTest::newRow("library file name")
            << QStringList { "import", "/tmp/no\nsuch.json", "--data-dir", "/tmp/never" } << 1
            << R"(Nothing was imported from /tmp/no\nsuch.json: no such file.)";
    }

    void aRefusedArgumentShowsItsControlCharactersEscaped()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        const Run refused = run(arguments);
        QCOMPARE(refused.exitCode, exitCode);
        // Only the first line has to carry the message; what may follow it is left open, apart
        // from the escape character.
        const QString firstLine = refused.err.section('\n', 0, 0);
        QVERIFY2(firstLine.contains(said), qPrintable(refused.err));
        QVERIFY(!refused.err.contains(QChar(0x1b)));
    }

    void aLibraryCanComeFromStandardInput()
    {
        QTemporaryDir dir;
        // Standard input holds the same bytes as the example file, so the same 13 posts are
        // expected, with the source named in words and not as "-".
        const Run result = run({ "import", "-", "--data-dir", dir.filePath("data") }, QString(), fileBytes(example()));
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith("Imported 13 posts") && result.out.contains("from standard input"), qPrintable(result.out));
        // JSON that breaks off after its first character, as from a pipe that was cut.
        const Run refused = run({ "import", "-", "--data-dir", dir.filePath("data") }, QString(), "{");
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("Nothing was imported from standard input: not valid JSON"), qPrintable(refused.err));
    }

    void helpAndVersion()
    {
        const Run help = run({ "--help" });
        QCOMPARE(help.exitCode, 0);
        // The option itself serves as the failure message, so a gap in the help text is named at
        // once.
        for (const char* option : { "--data-dir", "--screenshot", "--scale", "--version", "--verbose", "render", "export", "import", "backup" })
            QVERIFY2(help.out.contains(QLatin1String(option)), option);
        const Run version = run({ "--version" });
        QCOMPARE(version.exitCode, 0);
        // The number after the name is left open, so a new release does not break the test.
        QVERIFY(version.out.startsWith(QLatin1String("zimble5 ")));
    }

    // The application's first run saves the three default authors' pictures, each a debug
    // line; render's store of its own makes none, and its progress lines stay as they were.
    void theDebugLogShowsOnlyWhenAskedFor_data()
    {
        QTest::addColumn<bool>("render");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QString>("loggingRules");
        QTest::addColumn<int>("debugLines");
        QTest::newRow("screenshot") << false << false << QString() << 0;
        QTest::newRow("screenshot, verbose") << false << true << QString() << 3;
        QTest::newRow("render") << true << false << QString() << 0;
        QTest::newRow("render, verbose") << true << true << QString() << 0;
        // The rules work without --verbose, and in the next row they win over it: whoever sets
        // them has the last word.
        QTest::newRow("screenshot, turned on by the rules") << false << false << QString("zimble5.debug=true") << 3;
        QTest::newRow("screenshot, verbose but turned off by the rules")
            << false << true << QString("zimble5.debug=false") << 0;
    }

    void theDebugLogShowsOnlyWhenAskedFor()
    {
        QFETCH(bool, render);
        QFETCH(bool, verbose);
        QFETCH(QString, loggingRules);
        QFETCH(int, debugLines);
        QTemporaryDir dir;
        // The data folder is new for each row, so each screenshot is a first run and has the three
        // pictures to save.
        QStringList arguments { "--data-dir", dir.filePath("data") };
        arguments += render ? QStringList { "render", example(), "--out", dir.filePath("pictures") }
                            : QStringList { "--screenshot", dir.filePath("shot.png") };
        if (verbose)
            arguments.append("--verbose");
        const Run result = run(arguments, QString(), {}, loggingRules);
        QCOMPARE(result.exitCode, 0);
        QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
        // What render says of its progress is no debug line and stays.
        const qsizetype progress = lines.removeIf([](const QString& line) { return line.startsWith("Rendering "); });
        // removeIf() takes the matching lines out and tells how many there were: one for each of
        // the 13 posts of a render and none otherwise.
        QCOMPARE(progress, render ? 13 : 0);
        const qsizetype saved = lines.removeIf([](const QString& line) { return line.contains("Image saved [im_fake_author_"); });
        QCOMPARE(saved, debugLines);
        // The known lines are gone by now, so anything left is unexpected, and comparing lists
        // prints it when the test fails.
        QCOMPARE(lines, QStringList());
    }

    void anInterruptedRenderLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("intoAFolderOfPictures");
        // Each signal is paired with its name for the rows, and each is tried with both kinds of
        // folder, six rows in all.
        const std::pair<const char*, int> signals[] { { "SIGINT", SIGINT }, { "SIGTERM", SIGTERM }, { "SIGHUP", SIGHUP } };
        for (const auto& [name, signal] : signals) {
            QTest::addRow("%s, into a new folder", name) << signal << false;
            QTest::addRow("%s, over pictures", name) << signal << true;
        }
    }

    void anInterruptedRenderLeavesEverythingAsItWas()
    {
        QFETCH(int, signal);
        QFETCH(bool, intoAFolderOfPictures);
        QTemporaryDir dir;
        const QString library = dir.filePath("long.json");
        QVERIFY(writeLongLibrary(library, 1000));
        const QString temporary = dir.filePath("tmp");
        QVERIFY(QDir().mkpath(temporary));
        // Neither "made" nor the folder in it exists, so the parent made on the way has to
        // disappear as well.
        QString out = dir.filePath("made/pictures");
        if (intoAFolderOfPictures) {
            out = dir.filePath("pictures");
            QVERIFY(QDir().mkpath(out));
            // This is the name of the library's first picture. With --force the run is entitled to
            // replace it, which makes it the file most at risk.
            QVERIFY(writeFileBytes(out + "/0001-twitter-post-0.png", "kept"));
        }
        const QStringList before = everythingIn(out);

        QProcess render;
        render.setProcessEnvironment(environmentWithTemporaryFolder(runtimeDir().path(), temporary));
        render.start(QStringLiteral(ZIMBLE_BINARY), { "render", library, "--out", out, "--scale", "1", "--force" });
        QByteArray err;
        // By the second post the first has been dealt with and 998 are still to come, so the
        // signal arrives in the middle of the work.
        QVERIFY(waitForStandardError(render, "Rendering 2/1000", err));
        QCOMPARE(::kill(pid_t(render.processId()), signal), 0);
        QVERIFY(render.waitForFinished(60000));
        // Added to what was read during the wait, so that the closing message is found wherever it
        // falls.
        err += render.readAllStandardError();

        // A normal exit means that the program caught the signal and left by itself after cleaning
        // up; a process ended by the signal would count as crashed.
        QCOMPARE(render.exitStatus(), QProcess::NormalExit);
        // The convention of shells: 130 for SIGINT, 143 for SIGTERM and 129 for SIGHUP.
        QCOMPARE(render.exitCode(), 128 + signal);
        QVERIFY2(err.contains("nothing was written"), err.constData());
        QCOMPARE(everythingIn(out), before);
        if (intoAFolderOfPictures)
            QCOMPARE(fileBytes(out + "/0001-twitter-post-0.png"), QByteArray("kept"));
        else
            QVERIFY(!QFileInfo::exists(dir.filePath("made")));
        // No scratch store is left behind in the temporary folder.
        QCOMPARE(everythingIn(temporary), QStringList());
    }


    void aScreenshotNameTooLongIsRefusedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("target");
        // 252 letters and ".png" make 256 bytes, one more than the 255 that common Linux file
        // systems allow for a name.
        QTest::newRow("a name one byte too long") << QString(252, 'a') + ".png";
        QTest::newRow("a name far too long") << QString(1000, 'a') + ".png";
        // The file's own name is short here; the limit applies to each part of the path.
        QTest::newRow("a folder name too long") << QString(300, 'b') + "/shot.png";
    }

    void aScreenshotNameTooLongIsRefusedBeforeAnythingIsWritten()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        const Run result = run({ "--data-dir", data, "--screenshot", dir.filePath(target) });
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err.trimmed().count('\n'), 0);
        QVERIFY2(result.err.contains("too long"), qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(data));
        // Not even a temporary file or a missing parent folder may have been made on the way to
        // the refusal.
        QCOMPARE(everythingIn(dir.path()), QStringList());
    }

    void aFullDiskIsNotTakenForAnotherCopy()
    {
        QTemporaryDir dir;
        const QString disk = dir.filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        const QString data = disk + "/data";
        // The file system of 64 KiB is filled up before the program starts. dd ends with an error
        // when no space is left, which is intended, so unlike the mount it has no "exit 1" after
        // it. The temporary folder stays on the ordinary disk, so only the data folder is short of
        // space.
        const MountedRun result = runOnAMount(
            QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 1\n"
                           "dd if=/dev/zero of=\"$1/fill\" bs=4k 2>/dev/null"),
            disk, { QStringLiteral(ZIMBLE_BINARY), "import", example(), "--data-dir", data },
            environmentWithTemporaryFolder(runtimeDir().path(), QDir::tempPath()));
        if (!result.staged)
            QSKIP(qPrintable("A small disk cannot be mounted here: " + result.err.trimmed()));
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("The disk is full"), qPrintable(result.err));
        // The lock is the first file the program needs there, so it is the one that fails. Taking
        // that failure for a lock held by another copy would send the user looking for a process
        // that does not exist.
        QVERIFY2(result.err.contains(data + "/.zimble5.lock"), qPrintable(result.err));
        QVERIFY2(!result.err.contains("in use"), qPrintable(result.err));
    }

    void aPlaceThatCannotBeWrittenIsNamed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("render into a read-only folder") << "render";
        QTest::newRow("export --post into a missing folder") << "export";
    }

    void aPlaceThatCannotBeWrittenIsNamed()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QString expected;
        int exitCode = -1;
        QString err;
        if (command == "render") {
            const QString out = dir.filePath("read-only");
            QVERIFY(QDir().mkpath(out));
            // Mounted read-only, because a folder that is read-only by its permissions alone would
            // not stop root.
            const MountedRun result = runOnAMount(QStringLiteral("mount -t tmpfs -o ro,size=1m tmpfs \"$1\" || exit 1"), out,
                                                  { QStringLiteral(ZIMBLE_BINARY), "render", example(), "--out", out, "--scale", "1" },
                                                  environmentWithTemporaryFolder(runtimeDir().path(), QDir::tempPath()));
            if (!result.staged)
                QSKIP(qPrintable("A read-only folder cannot be mounted here: " + result.err.trimmed()));
            // The first picture of the example file, the first one that the run tries to place.
            expected = out + "/001-facebook-launch-day-on-facebook.png";
            exitCode = result.exitCode;
            err = result.err;
        } else {
            QCOMPARE(run({ "import", example(), "--data-dir", data }).exitCode, 0);
            // The folder "missing" is not there, and exporting a single post must not make it.
            expected = dir.filePath("missing/post.png");
            const Run result = run({ "export", "--post", "1", "--out", expected, "--scale", "1", "--data-dir", data });
            exitCode = result.exitCode;
            err = result.err;
        }
        QCOMPARE(exitCode, 1);
        // Both commands use the same words and name the file itself, not just its folder.
        QVERIFY2(err.contains("Nothing was written: cannot write " + expected), qPrintable(err));
    }

    void aRefusedStoreLeavesNoLockBehind()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        QCOMPARE(run({ "import", example(), "--data-dir", data }).exitCode, 0);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(data + "/group.brisko.zimble5/Zimble5.sqlite").constData(), &db), SQLITE_OK);
        // Marks the store as being of a schema version that the program does not know. The tables
        // themselves stay good, so the number is the only reason to refuse.
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // Three ways into the same store: two commands and the application itself.
        for (const QStringList& arguments : { QStringList { "export", "--all", "--out", dir.filePath("pictures") },
                                              QStringList { "backup", dir.filePath("backup.json") },
                                              QStringList { "--screenshot", dir.filePath("shot.png") } }) {
            const Run refused = run(arguments + QStringList { "--data-dir", data });
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(refused.err.contains("version 99"), qPrintable(refused.err));
            // The lock is taken before the version is read, so each way out after a refusal has to
            // give it back.
            QVERIFY2(!QFileInfo::exists(data + "/.zimble5.lock"), qPrintable(arguments.first()));
        }
    }

    void theSharesOfAFileTogetherWriteWhatOneRunWrites_data()
    {
        QTest::addColumn<int>("shares");
        QTest::newRow("one share") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("eight") << 8;
        QTest::newRow("more shares than posts") << 12;
    }

    void theSharesOfAFileTogetherWriteWhatOneRunWrites()
    {
        QFETCH(int, shares);
        QTemporaryDir dir;
        const QString whole = dir.filePath("whole");
        const QString split = dir.filePath("split");
        QCOMPARE(run({ "render", example(), "--out", whole, "--scale", "1" }).exitCode, 0);
        // The last shares first: no share leans on another having run.
        for (int share = shares - 1; share >= 0; --share) {
            // Three shares run as 2/3, 1/3 and 0/3, all into one folder. Each picture must keep
            // the number it has in the whole file, or names from different shares would clash.
            const Run result = run({ "render", example(), "--out", split, "--scale", "1", "--shard",
                                     QStringLiteral("%1/%2").arg(share).arg(shares) });
            QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        }
        const QStringList pictures = filesIn(whole);
        QCOMPARE(pictures.size(), 13);
        // Equal lists show that no post was left out and none was given another name; the bytes
        // are compared after that.
        QCOMPARE(filesIn(split), pictures);
        for (const QString& name : pictures)
            QVERIFY2(fileBytes(whole + "/" + name) == fileBytes(split + "/" + name), qPrintable(name));
    }

    // The example of deploy/ that spreads the shares with GNU parallel, as a person runs it.
    void theParallelExampleWritesWhatOneRunWrites()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty())
            QSKIP("GNU parallel is not installed (make test installs it)");
        // The example sets one time zone for every share; the run to compare with takes the same.
        const QByteArray zone = qgetenv("TZ");
        // Set in the test's own environment, which run() copies for the program, and the script
        // gets the same further down.
        qputenv("TZ", "UTC");
        // Runs however the test ends, a failed check included. A null value means that the
        // variable was not set before, so it is removed again and not set to an empty text.
        const auto restoreZone = qScopeGuard([zone] { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); });
        QTemporaryDir dir;
        const QString whole = dir.filePath("whole");
        const QString split = dir.filePath("split");
        QCOMPARE(run({ "render", example(), "--out", whole }).exitCode, 0);
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir().path());
        // Tells the script which program to run, so that the one just built is tested.
        env.insert(QStringLiteral("ZIMBLE_BINARY"), QStringLiteral(ZIMBLE_BINARY));
        // parallel asks once whether it may be cited; a home of its own keeps that quiet.
        env.insert(QStringLiteral("HOME"), dir.path());
        script.setProcessEnvironment(env);
        script.start(QStringLiteral(ZIMBLE_SOURCE_DIR "/deploy/render-in-shares.sh"), { example(), split, "3" });
        // Twice the usual limit, as the script starts several runs of the program.
        QVERIFY(script.waitForFinished(120000));
        QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());
        const QStringList pictures = filesIn(whole);
        QCOMPARE(filesIn(split), pictures);
        for (const QString& name : pictures)
            QVERIFY2(fileBytes(whole + "/" + name) == fileBytes(split + "/" + name), qPrintable(name));
    }

    void aLaterRenderSweepsWhatAKilledOneLeft()
    {
        QTemporaryDir dir;
        const QString library = dir.filePath("long.json");
        QVERIFY(writeLongLibrary(library, 1000));
        const QString temporary = dir.filePath("tmp");
        const QString out = dir.filePath("pictures");
        QVERIFY(QDir().mkpath(temporary));
        QVERIFY(QDir().mkpath(out));
        // A picture being written by a run that is still alive (this one) is not its to sweep.
        const QString living = QString(".009-twitter-other.png-zimble5-%1-AbCdEf").arg(QCoreApplication::applicationPid());
        // The name carries the number of a process that made it, here the test program itself,
        // which is certainly alive while the later render sweeps.
        QVERIFY(writeFileBytes(out + "/" + living, "still being written"));
        // An ordinary file that only shares the folder; its name does not follow the pattern of
        // unfinished pictures.
        QVERIFY(writeFileBytes(out + "/notes.txt", "mine"));
        const QProcessEnvironment env = environmentWithTemporaryFolder(runtimeDir().path(), temporary);

        QProcess killed;
        killed.setProcessEnvironment(env);
        killed.start(QStringLiteral(ZIMBLE_BINARY), { "render", library, "--out", out, "--scale", "1" });
        QVERIFY(killed.waitForStarted());
        // Its hidden pictures show up beside the two files that were there.
        QTRY_VERIFY_WITH_TIMEOUT(everythingIn(out).size() > 2, 60000);
        // Read before the kill, since QProcess gives 0 once the process has ended.
        const qint64 killedProcess = killed.processId();
        // This kill cannot be caught, so the run has no chance to clean up as it does after an
        // interruption.
        killed.kill();
        QVERIFY(killed.waitForFinished(60000));
        // Confirms that leftovers exist in both folders; without them the sweep below would have
        // nothing to do and the test would pass idly.
        QVERIFY(everythingIn(out).size() > 2);
        QVERIFY(!everythingIn(temporary).isEmpty());

        // Another machine's picture, in a folder shared by the machines of one run, is
        // never swept here, whatever its process number means on this machine.
        const QString otherMachines = QString(".008-twitter-other.png-zimble5-othermachine-%1-AbCdEf").arg(killedProcess);
        // The name holds the number of the process just killed together with another machine's
        // name. A sweep that looked only at the number would find it dead here and remove the
        // file.
        QVERIFY(writeFileBytes(out + "/" + otherMachines, "written elsewhere"));

        QProcess later;
        later.setProcessEnvironment(env);
        // Runs with the same temporary folder as the killed one, as that has to be swept too.
        later.start(QStringLiteral(ZIMBLE_BINARY), { "render", example(), "--out", out, "--scale", "1" });
        QVERIFY(later.waitForFinished(60000));
        QCOMPARE(later.exitCode(), 0);
        // Matches 001 to 013. The unfinished pictures begin with a dot and so do not match.
        QStringList expected = filesIn(out).filter(QRegularExpression("^0(0[1-9]|1[0-3])-.*\\.png$"));
        QCOMPARE(expected.size(), 13);
        expected << living << otherMachines << "notes.txt";
        expected.sort();
        // The full listing: thirteen pictures and the three files that had to survive. A leftover
        // of the killed run would show as an extra entry.
        QCOMPARE(everythingIn(out), expected);
        QCOMPARE(everythingIn(temporary), QStringList());
    }
};

// A core application is enough here: the windows belong to the processes started, and reading
// pictures with QImage needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
