#include "PhoneStage.h"
#include "Platform/Services/PhotoLibrary.h"
#include "Platform/Services/UserDefaults.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/AlertController.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QtTest>

using namespace platform;
using Status = PhotoLibrary::AuthorizationStatus;
using Level = PhotoLibrary::AccessLevel;

namespace {

const QString albumTitle = QStringLiteral("Zimble 5");

// What a completion on the library's queue reported, read once the queue is idle.
struct Outcome
{
    QString path;
    QString error;
};

std::optional<PhotoAlbum> createAlbum(const QString& title, QString* error = nullptr)
{
    std::optional<PhotoAlbum> created;
    PhotoLibrary::shared().createAlbum(title, [&](std::optional<PhotoAlbum> album, const QString& failure) {
        created = album;
        if (error)
            *error = failure;
    });
    PhotoLibrary::shared().waitForIdle();
    return created;
}

QImage picture(const QColor& colour)
{
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QStringList entriesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

} // namespace

class PhotoLibraryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Zimble 5"));
        Animator::setTimeScale(0);
    }

    void theAnswerToThePromptIsRemembered_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Status>("expected");
        const QString adding = QString::fromUtf8("“Zimble 5” Would Like to Add to Your Photos");
        const QString reading = QString::fromUtf8("“Zimble 5” Would Like to Access Your Photos");
        QTest::newRow("add only, allowed") << Level::AddOnly << true << adding << Status::Authorized;
        QTest::newRow("add only, refused") << Level::AddOnly << false << adding << Status::Denied;
        QTest::newRow("read and write, allowed") << Level::ReadWrite << true << reading << Status::Authorized;
        QTest::newRow("read and write, refused") << Level::ReadWrite << false << reading << Status::Denied;
    }

    void theAnswerToThePromptIsRemembered()
    {
        QFETCH(Level, level);
        QFETCH(bool, allow);
        QFETCH(QString, title);
        QFETCH(Status, expected);
        TestEnvironment environment;
        PhoneStage stage;
        QCOMPARE(PhotoLibrary::authorizationStatus(level), Status::NotDetermined);

        // Two requests while the question is open share one alert and its answer.
        QList<Status> answers;
        PhotoLibrary::requestAuthorization(level, [&](Status status) { answers << status; });
        PhotoLibrary::requestAuthorization(level, [&](Status status) { answers << status; });
        QPointer<AlertController> alert;
        QTRY_VERIFY((alert = qobject_cast<AlertController*>(stage.screen->presentedViewController())));
        Animator::waitUntilIdle();
        QCOMPARE(alert->title(), title);
        QVERIFY(answers.isEmpty());
        const PhotoLibrary::PromptTexts texts = PhotoLibrary::defaultPromptTexts(level);
        QVERIFY(alert->triggerAction(allow ? texts.allowTitle : texts.denyTitle));
        Animator::waitUntilIdle();
        QCOMPARE(answers, (QList<Status> { expected, expected }));
        QVERIFY(!stage.screen->presentedViewController());

        // Another run of the application knows the answer and asks nothing.
        UserDefaults::reset();
        QCOMPARE(PhotoLibrary::authorizationStatus(level), expected);
        PhotoLibrary::requestAuthorization(level, [&](Status status) { answers << status; });
        QTRY_COMPARE(answers.size(), 3);
        QCOMPARE(answers.last(), expected);
        QVERIFY(!stage.screen->presentedViewController());
    }

    void thePromptShowsTheTextsItIsGiven()
    {
        TestEnvironment environment;
        PhoneStage stage;
        const PhotoLibrary::PromptTexts texts { "Save pictures?", "Exported posts go to an album.", "No", "Yes" };
        PhotoLibrary::requestAuthorization(Level::AddOnly, {}, texts);
        AlertController* alert = nullptr;
        QTRY_VERIFY((alert = qobject_cast<AlertController*>(stage.screen->presentedViewController())));
        Animator::waitUntilIdle();
        QCOMPARE(alert->title(), texts.title);
        QCOMPARE(alert->message(), texts.message);
        QVERIFY(alert->triggerAction("Yes"));
        Animator::waitUntilIdle();
        QCOMPARE(PhotoLibrary::access(), PhotoLibrary::Access::AddPhotosOnly);
    }

    void aPromptTakenDownUnansweredLeavesTheQuestionOpen()
    {
        TestEnvironment environment;
        PhoneStage stage;
        QList<Status> answers;
        PhotoLibrary::requestAuthorization(Level::AddOnly, [&](Status status) { answers << status; });
        QPointer<AlertController> alert;
        QTRY_VERIFY((alert = qobject_cast<AlertController*>(stage.screen->presentedViewController())));
        Animator::waitUntilIdle();

        stage.screen->dismiss(false);
        QTRY_VERIFY(!alert);
        QCOMPARE(answers, QList<Status> { Status::NotDetermined });
        QVERIFY(!PhotoLibrary::access());

        // The next request asks again.
        PhotoLibrary::requestAuthorization(Level::AddOnly, [&](Status status) { answers << status; });
        QTRY_VERIFY((alert = qobject_cast<AlertController*>(stage.screen->presentedViewController())));
        Animator::waitUntilIdle();
        QVERIFY(alert->triggerAction(PhotoLibrary::defaultPromptTexts(Level::AddOnly).allowTitle));
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers.last(), Status::Authorized);
    }

    void anAlbumIsCreatedOnceWhenAskedTwice()
    {
        TestEnvironment environment;
        QVERIFY(!PhotoLibrary::fetchAlbum(albumTitle));
        QList<std::optional<PhotoAlbum>> created;
        for (int i = 0; i < 2; ++i)
            PhotoLibrary::shared().createAlbum(albumTitle, [&](std::optional<PhotoAlbum> album, const QString& error) {
                QVERIFY2(error.isEmpty(), qPrintable(error));
                created << album;
            });
        PhotoLibrary::shared().waitForIdle();

        QCOMPARE(created.size(), 2);
        QVERIFY(created[0] && created[0] == created[1]);
        QCOMPARE(created[0]->title(), albumTitle);
        QCOMPARE(entriesUnder(environment.root() + "/Pictures"), QStringList { albumTitle });
        QCOMPARE(PhotoLibrary::fetchAlbum(albumTitle), created[0]);
    }

    void eachSaveAddsANewPicture()
    {
        TestEnvironment environment;
        const std::optional<PhotoAlbum> album = createAlbum(albumTitle);
        QVERIFY(album);
        // A picture already in the album is never written over.
        const QString existing = album->path() + "/IMG_0001.png";
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();

        const QList<QColor> colours { Qt::red, Qt::blue };
        QList<Outcome> outcomes;
        for (const QColor& colour : colours)
            PhotoLibrary::shared().addImage(picture(colour), *album, [&](const QString& path, const QString& error) {
                outcomes << Outcome { path, error };
            });
        PhotoLibrary::shared().waitForIdle();

        QCOMPARE(outcomes.size(), 2);
        QCOMPARE(entriesUnder(album->path()), (QStringList { "IMG_0001.png", "IMG_0002.png", "IMG_0003.png" }));
        for (int i = 0; i < outcomes.size(); ++i) {
            QVERIFY2(outcomes[i].error.isEmpty(), qPrintable(outcomes[i].error));
            QImageReader reader(outcomes[i].path);
            QCOMPARE(reader.format(), QByteArray("png"));
            const QImage saved = reader.read();
            QCOMPARE(saved.size(), QSize(30, 20));
            QCOMPARE(saved.pixelColor(5, 5), colours[i]);
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

    void savingIntoAnAlbumThatIsGoneReportsAnError()
    {
        TestEnvironment environment;
        const std::optional<PhotoAlbum> album = createAlbum(albumTitle);
        QVERIFY(album && QDir(album->path()).removeRecursively());
        Outcome outcome;
        PhotoLibrary::shared().addImage(picture(Qt::green), *album, [&](const QString& path, const QString& error) {
            outcome = { path, error };
        });
        PhotoLibrary::shared().waitForIdle();
        QVERIFY(outcome.path.isEmpty());
        QVERIFY(!outcome.error.isEmpty());
        QCOMPARE(entriesUnder(environment.root() + "/Pictures"), QStringList {});
    }

    void titlesThatNameAnotherFolderAreRefused_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString();
        QTest::newRow("this folder") << ".";
        QTest::newRow("the folder above") << "..";
        QTest::newRow("climbing out") << "../Documents";
        QTest::newRow("absolute") << "/tmp";
        QTest::newRow("nested") << "Zimble/5";
        QTest::newRow("backslash") << "Zimble\\5";
        QTest::newRow("NUL") << QString("Zimble") + QChar(u'\0') + "5";
    }

    void titlesThatNameAnotherFolderAreRefused()
    {
        QFETCH(QString, title);
        TestEnvironment environment;
        const QStringList before = entriesUnder(environment.root());
        QString error;
        QVERIFY(!createAlbum(title, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!PhotoLibrary::fetchAlbum(title));
        QCOMPARE(entriesUnder(environment.root()), before);
    }
};

QTEST_MAIN(PhotoLibraryTest)
#include "tst_photolibrary.moc"
