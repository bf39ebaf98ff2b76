#include "Views/MBHapticManager.h"

#include <QtTest>

class HapticManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        platform::HapticsRecorder::clear();
    }

    // Must run first: the generators are ready before anything has been played.
    void generatorsArePreparedOnFirstUse()
    {
        MBHapticManager& manager = MBHapticManager::shared();
        QVERIFY(manager.tap().isPrepared());
        QVERIFY(manager.feedback().isPrepared());
        QVERIFY(platform::HapticsRecorder::played().isEmpty());
    }

    void oneSharedInstance()
    {
        QCOMPARE(&MBHapticManager::shared(), &MBHapticManager::shared());
        QCOMPARE(&MBHapticManager::shared().tap(), &MBHapticManager::shared().tap());
    }

    void tapIsALightImpact()
    {
        MBHapticManager::shared().tap().impactOccurred();
        QCOMPARE(platform::HapticsRecorder::played(), QStringList({ "impact.light" }));
    }

    void feedbackPlaysTheKindAsked_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("played");
        QTest::newRow("success") << int(platform::NotificationFeedbackGenerator::Type::Success) << "notification.success";
        QTest::newRow("warning") << int(platform::NotificationFeedbackGenerator::Type::Warning) << "notification.warning";
        QTest::newRow("error") << int(platform::NotificationFeedbackGenerator::Type::Error) << "notification.error";
    }

    void feedbackPlaysTheKindAsked()
    {
        QFETCH(int, type);
        QFETCH(QString, played);
        MBHapticManager::shared().feedback().notificationOccurred(platform::NotificationFeedbackGenerator::Type(type));
        QCOMPARE(platform::HapticsRecorder::played(), QStringList({ played }));
    }
};

QTEST_GUILESS_MAIN(HapticManagerTest)
#include "tst_hapticmanager.moc"
