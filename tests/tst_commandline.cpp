#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the application as a person would from a shell.
class CommandLineTest : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    static QTemporaryDir& runtimeDir()
    {
        static QTemporaryDir dir; // private to the user, as the toolkit expects
        return dir;
    }

    static Run run(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir().path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZIMBLE_BINARY), arguments);
        if (!process.waitForFinished(60000))
            return {};
        return { process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                 QString::fromLocal8Bit(process.readAllStandardError()) };
    }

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
        QVERIFY(countDistinctColours(image) > 4);
        // The navigation bar under the status bar is the accent colour, the content below it white.
        QCOMPARE(QColor(image.pixel(int(200 * scale), int(85 * scale))), QColor(255, 71, 87));
        QCOMPARE(QColor(image.pixel(int(200 * scale), int(400 * scale))), QColor(Qt::white));
        // State went under the data folder given.
        QVERIFY(QFile::exists(dir.filePath("data/group.brisko.zimble5/Zimble5.sqlite")));
    }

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
        QTest::newRow("picture too large")
            << QStringList({ "--scale", "8", "--window-size", "2000x3000", "--screenshot", "/tmp/never.png" }) << 2;
        QTest::newRow("data folder under a file") << QStringList({ "--data-dir", "/proc/version/data" }) << 1;
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY(!result.err.trimmed().isEmpty());
    }

    void unwritableScreenshotWritesNothing_data()
    {
        QTest::addColumn<QString>("target");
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
        QCOMPARE(result.err.trimmed().count('\n'), 0);
        QVERIFY(!QDir(data).exists());
    }

    void aScreenshotReplacesAnOldOneWhole()
    {
        QTemporaryDir dir;
        const QString shot = dir.filePath("shot.png");
        QFile old(shot);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older picture");
        old.close();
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
        first.start(QStringLiteral(ZIMBLE_BINARY), { "--data-dir", data });
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + "/.zimble5.lock"), 30000);

        const Run second = run({ "--data-dir", data, "--screenshot", dir.filePath("shot.png") });
        QCOMPARE(second.exitCode, 1);
        QVERIFY(second.err.contains("in use"));
        QVERIFY(!QFileInfo::exists(dir.filePath("shot.png")));
        first.kill();
        first.waitForFinished();
    }

    void helpAndVersion()
    {
        const Run help = run({ "--help" });
        QCOMPARE(help.exitCode, 0);
        for (const char* option : { "--data-dir", "--screenshot", "--scale", "--version" })
            QVERIFY2(help.out.contains(QLatin1String(option)), option);
        const Run version = run({ "--version" });
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.startsWith(QLatin1String("zimble5 ")));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
