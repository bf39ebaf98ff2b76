#include "TestEnvironment.h"

#include "Model/Fake.h"
#include "Model/FakeList.h"
#include "Model/ZBCoreData.h"

#include <QtTest>

using platform::store::ManagedObjectContext;

namespace {

QStringList titles(const FakeList& list)
{
    QStringList result;
    for (const FakePtr& fake : list)
        result << (fake ? fake->name().value_or(QString()) : QStringLiteral("<gone>"));
    return result;
}

// Saves posts of these titles, one save each, and closes the store so that what follows
// reads them from the file.
void savePosts(const QStringList& names)
{
    ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();
    for (const QString& name : names) {
        FakePtr fake = Fake::insert(context);
        fake->setName(name);
        fake->saveContext();
    }
    ZBCoreData::resetForTesting();
}

FakePtr storedPost(ManagedObjectContext* context, const QString& name)
{
    for (const FakePtr& fake : Fake::fetchAll(context))
        if (fake->name() == name)
            return fake;
    return nullptr;
}

} // namespace

class FakeListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test opens the store of its own data folder.
    void init() { ZBCoreData::resetForTesting(); }
    void cleanup() { ZBCoreData::resetForTesting(); }

    void listsThePostsInTheOrderOfTheList_data()
    {
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("unsaved");
        QTest::addColumn<QStringList>("deletedAndSaved");
        QTest::addColumn<QStringList>("deletedNotSaved");
        QTest::addColumn<QStringList>("listed");

        QTest::newRow("no post") << QStringList() << QStringList() << QStringList() << QStringList() << QStringList();
        QTest::newRow("saved ones, in the order they were made")
            << QStringList { "a", "b", "c" } << QStringList() << QStringList() << QStringList()
            << QStringList { "a", "b", "c" };
        QTest::newRow("unsaved ones first, in the order they were made")
            << QStringList { "a", "b" } << QStringList { "new 1", "new 2" } << QStringList() << QStringList()
            << QStringList { "new 1", "new 2", "a", "b" };
        QTest::newRow("a deletion that was saved")
            << QStringList { "a", "b", "c" } << QStringList() << QStringList { "a" } << QStringList()
            << QStringList { "b", "c" };
        QTest::newRow("a deletion not saved yet")
            << QStringList { "a", "b", "c" } << QStringList() << QStringList() << QStringList { "b" }
            << QStringList { "a", "c" };
        QTest::newRow("all of these at once")
            << QStringList { "a", "b", "c", "d" } << QStringList { "new" } << QStringList { "d" } << QStringList { "a" }
            << QStringList { "new", "b", "c" };
    }

    void listsThePostsInTheOrderOfTheList()
    {
        QFETCH(QStringList, saved);
        QFETCH(QStringList, unsaved);
        QFETCH(QStringList, deletedAndSaved);
        QFETCH(QStringList, deletedNotSaved);
        QFETCH(QStringList, listed);
        TestEnvironment environment;
        savePosts(saved);
        ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();
        for (const QString& name : deletedAndSaved)
            ZBCoreData::deleteAndSave(storedPost(context, name), context);
        for (const QString& name : deletedNotSaved)
            context->deleteObject(storedPost(context, name));
        for (const QString& name : unsaved)
            Fake::insert(context)->setName(name);

        const FakeList list = FakeList::fetch(context);
        QCOMPARE(list.size(), listed.size());
        QCOMPARE(list.isEmpty(), listed.isEmpty());
        QCOMPARE(titles(list), listed);
        QCOMPARE(titles(list), titles(FakeList::fetch(context)));
    }

    void aPostIsReadOnlyWhenItsRowIsAskedFor()
    {
        TestEnvironment environment;
        savePosts({ "a", "b", "c", "d" });
        ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();

        const FakeList list = FakeList::fetch(context);
        QCOMPARE(list.size(), 4);
        QCOMPARE(context->registeredObjectCount(), 0);
        const FakePtr third = list.at(2);
        QVERIFY(third);
        QCOMPARE(third->name(), QStringLiteral("c"));
        QCOMPARE(context->registeredObjectCount(), 1);
        // The same record each time, and the one the context holds.
        QCOMPARE(list.at(2), third);
        QCOMPARE(storedPost(context, "c"), third);
    }

    void aRowOutsideTheListOrOfAPostDeletedSinceHasNoPost()
    {
        TestEnvironment environment;
        savePosts({ "a", "b" });
        ManagedObjectContext* context = ZBCoreData::shared().managedObjectContext();
        const FakeList list = FakeList::fetch(context);
        ZBCoreData::deleteAndSave(storedPost(context, "b"), context);
        QCOMPARE(titles(list), (QStringList { "a", "<gone>" }));
        QCOMPARE(titles(FakeList::fetch(context)), QStringList { "a" });

        QVERIFY(!list.value(-1));
        QVERIFY(!list.value(2));
        QVERIFY(!FakeList().value(0));
        QVERIFY(FakeList().isEmpty());
    }
};

QTEST_MAIN(FakeListTest)
#include "tst_fakelist.moc"
