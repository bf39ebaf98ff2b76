/*
 * Checks the platform services for preferences, localized texts, delayed main-queue calls and
 * haptics through their public calls. The preference tests build a TestEnvironment first and use
 * its root and log lines to look at the file and the messages behind the store. State that
 * outlives a single call is reset or cleared inside the test that depends on it.
 */
#include "TestEnvironment.h"

#include "Platform/Services/Haptics.h"
#include "Platform/Services/ImageCatalogue.h"
#include "Platform/Services/Localization.h"
#include "Platform/Services/Queues.h"
#include "Platform/Services/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class ServicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsSurviveReopening()
    {
        TestEnvironment env;
        QVERIFY(!platform::UserDefaults::standard().boolForKey("flag"));
        platform::UserDefaults::standard().setBool(true, "flag");
        platform::UserDefaults::standard().setInteger(4, "count");
        // The reset between writing and reading means the values have to outlive it; the file
        // check below shows where they were kept.
        platform::UserDefaults::reset();
        QVERIFY(platform::UserDefaults::standard().boolForKey("flag"));
        QCOMPARE(platform::UserDefaults::standard().integerForKey("count"), 4);
        QVERIFY(QFile::exists(env.root() + "/Preferences/defaults.ini"));
    }

    void defaultsWrittenOverADamagedFileAreNotReportedAsLost()
    {
        TestEnvironment env;
        QVERIFY(QDir().mkpath(env.root() + "/Preferences"));
        QFile damaged(env.root() + "/Preferences/defaults.ini");
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("[General\nflag\n\xff\xfe=\n");
        damaged.close();
        // Resetting after the file is in place makes the next standard() call start with the
        // unclosed section header on disk.
        platform::UserDefaults::reset();
        platform::UserDefaults::standard().setBool(true, "flag");
        platform::UserDefaults::reset();
        QVERIFY(platform::UserDefaults::standard().boolForKey("flag"));
        // Comparing the filtered lines with an empty list prints any offending message when the
        // check fails.
        QCOMPARE(env.logLines().filter("The settings cannot be written"), QStringList());
    }

    void localizedTextsAndMissingKeys()
    {
        QCOMPARE(platform::localized("t_posts"), QStringLiteral("Posts"));
        // A key without a text comes back unchanged.
        QCOMPARE(platform::localized("t_no_such_key"), QStringLiteral("t_no_such_key"));
    }

    void mainQueueRefusesBadDelays_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << 0.0 << true;
        QTest::newRow("small") << 0.01 << true;
        QTest::newRow("negative") << -1.0 << false;
        QTest::newRow("nan") << std::nan("") << false;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
        // 1e12 is finite, so a check for NaN and infinity alone would let it through; refusing it
        // takes an upper limit.
        QTest::newRow("huge") << 1e12 << false;
    }

    void mainQueueRefusesBadDelays()
    {
        QFETCH(double, seconds);
        QFETCH(bool, accepted);
        bool ran = false;
        QCOMPARE(platform::MainQueue::asyncAfter(seconds, [&] { ran = true; }), accepted);
        // An accepted call may run later, so the event loop is spun until it does, which also
        // keeps the captured flag alive. A refused one is checked at once.
        if (accepted)
            QTRY_VERIFY(ran);
        else
            QVERIFY(!ran);
    }

    void hapticsRecordWhatWasPlayed()
    {
        platform::HapticsRecorder::clear();
        platform::ImpactFeedbackGenerator impact;
        impact.prepare();
        impact.impactOccurred();
        platform::NotificationFeedbackGenerator notification;
        notification.notificationOccurred(platform::NotificationFeedbackGenerator::Type::Success);
        // Only the two occurred calls leave entries, in call order; prepare() adds none, and a
        // generator built without a style records as light.
        QCOMPARE(platform::HapticsRecorder::played(),
                 QStringList({"impact.light", "notification.success"}));
    }
};

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
