/*
 * Checks a function that runs an action on the main thread after a delay in seconds and returns
 * whether it accepted the request. Actions are delivered by the event loop, so the tests wait with
 * QTRY macros. Those waits also keep alive the locals that the actions capture by reference.
 */
#include "Views/RunAfter.h"

#include "Platform/Services/Queues.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <limits>

class RunAfterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesDelaysItCannotHonour_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << 0.0 << true;
        QTest::newRow("press delay") << 0.03 << true;
        QTest::newRow("negative runs at once") << -5.0 << true;
        QTest::newRow("not a number") << std::nan("") << false;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
        QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << false;
        // 1e10 seconds are 1e19 nanoseconds, above the signed 64-bit limit of about 9.22e18. The
        // same size below zero is refused too, although -5 is accepted and runs at once.
        QTest::newRow("beyond 64-bit nanoseconds") << 1e10 << false;
        QTest::newRow("far beyond") << 1e300 << false;
        QTest::newRow("negative beyond 64-bit nanoseconds") << -1e10 << false;
    }

    void refusesDelaysItCannotHonour()
    {
        QFETCH(double, seconds);
        QFETCH(bool, accepted);
        bool ran = false;
        QCOMPARE(runAfter(seconds, [&] { ran = true; }), accepted);
        if (accepted)
            QTRY_VERIFY(ran);
        else
            QVERIFY(!ran);
    }

    // Longer than one timer can wait; it is taken in parts rather than refused.
    void acceptsDelaysLongerThanOneTimer()
    {
        // 60 days are 5,184,000,000 ms, more than the 2,147,483,647 a 32-bit millisecond timer
        // holds. The action captures nothing, as it stays pending after this test returns.
        QVERIFY(runAfter(60.0 * 24 * 60 * 60, [] { QFAIL("ran months early"); }));
        QCoreApplication::processEvents();
    }

    void refusesAnEmptyAction()
    {
        // The delay is valid, so the refusal can only come from the empty action.
        QVERIFY(!runAfter(0, {}));
    }

    void neverRunsInsideTheCall()
    {
        bool ran = false;
        QVERIFY(runAfter(0, [&] { ran = true; }));
        // Even a zero delay has to go through the event loop, so the caller's own statements
        // finish first.
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void neverRunsBeforeTheDeadline()
    {
        QElapsedTimer clock;
        // -1 means "not run yet", as the clock itself never gives a negative time.
        qint64 ranAfter = -1;
        // Started before the call, so the measured time can only be longer than the delay. 0.05 s
        // must give at least 50,000,000 ns, and an action that is early by a fraction of a
        // millisecond fails.
        clock.start();
        QVERIFY(runAfter(0.05, [&] { ranAfter = clock.nsecsElapsed(); }));
        QTRY_VERIFY(ranAfter >= 0);
        QVERIFY2(ranAfter >= 50'000'000, qPrintable(QString::number(ranAfter)));
    }

    void runsOnTheMainThreadWhenAskedFromAnother()
    {
        std::atomic<bool> accepted = false;
        QThread* ranOn = nullptr;
        QThread* worker = QThread::create([&] {
            accepted = runAfter(0.01, [&] { ranOn = QThread::currentThread(); });
        });
        worker->start();
        // Blocks the main thread, so the action cannot run until the event loop turns below, when
        // the worker is already deleted.
        QVERIFY(worker->wait());
        delete worker;
        QVERIFY(accepted);
        QTRY_VERIFY(ranOn != nullptr);
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
    }

    void actionsWithEqualDelaysAllRun()
    {
        QList<int> order;
        for (int i = 0; i < 5; ++i)
            QVERIFY(runAfter(0.01, [&order, i] { order.append(i); }));
        QTRY_COMPARE(order.size(), 5);
        // Sorted first: each action must run once, but their order is not part of the promise.
        std::sort(order.begin(), order.end());
        QCOMPARE(order, QList<int>({ 0, 1, 2, 3, 4 }));
    }
};

QTEST_GUILESS_MAIN(RunAfterTest)
#include "tst_runafter.moc"
