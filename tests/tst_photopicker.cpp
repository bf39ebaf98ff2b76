/*
 * Runs the photo picker through its real screen, from the choice of a file to the PNG in the
 * photos directory. The file chooser and the clock are process-wide hooks: a test puts its own in
 * place before it calls pickImage, and cleanup takes them out again. What the picker hands back
 * gathers in m_reports, and storedNames lists what reached the disk, so a test can tell a report
 * from a file. Taps go to buttons found by object name, and the helpers wait for the Animator to
 * be idle before the next look at the window.
 */
#include "TestPictures.h"
#include "PhoneStage.h"
#include "TestEnvironment.h"

#include "Controllers/Editors/ZBPhotoPicker.h"
#include "Model/SwiftSandboxer.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/PhotoCropView.h"
#include "Platform/UI/Sheets/PhotoPickerController.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

using namespace platform;

namespace {

// Left half red, right half blue, so that crops and turns show in the result.
QImage twoColourPicture(const QSize& size = { 200, 100 }, const QColor& right = Qt::blue)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    // The right part takes what the left leaves, so an odd width has no unpainted column: a width
    // of 5 gives 2 red columns and 3 of `right`. QImage does not clear its pixels, so the two
    // fills have to cover the whole picture.
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
    return image;
}

// A bitmap header that claims `width` x `height` and holds no pixels.
QByteArray bitmapClaiming(qint32 width, qint32 height)
{
    // A BMP file header of 14 bytes and an info header of 40 make the 54, which is also where the
    // pixels would begin. The fields not set below stay zero. BMP numbers are little-endian, so
    // they are written that way whatever the machine.
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(54, header.data() + 10);
    qToLittleEndian<quint32>(40, header.data() + 14);
    qToLittleEndian<qint32>(width, header.data() + 18);
    qToLittleEndian<qint32>(height, header.data() + 22);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(24, header.data() + 28);
    return header;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a `_data` partner
// runs once per row, with init and cleanup around each row, so no state but m_files passes from
// one row to the next.
class PhotoPickerTest : public QObject
{
    Q_OBJECT

    TestEnvironment* m_env = nullptr;
    // Owned by the test and deleted in cleanup. m_window and m_root only point into it, so they
    // are valid from init to cleanup and must not be deleted.
    PhoneStage* m_stage = nullptr;
    Window* m_window = nullptr;
    ViewController* m_root = nullptr;
    // One directory for the whole run. Tests use the same file names again, and opening with
    // WriteOnly empties the older file first.
    QTemporaryDir m_files;
    // One entry per call of the completion. An entry of nullopt is a report without a name, which
    // differs from an empty list, where nothing was reported at all.
    QList<std::optional<QString>> m_reports;
    const QDateTime m_moment { QDate(2024, 3, 15), QTime(14, 30, 5) };

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        // A failed write gives an empty path, which openPicker passes on as a cancelled choice. On
        // success the file is closed as `file` goes out of scope, so the bytes are on disk before
        // the picker reads the path.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // Opens the picker with a chooser that answers `path` (empty: the person cancels).
    PhotoPickerController* openPicker(const QString& path)
    {
        // The path is captured by value because the chooser stays installed after this method
        // returns, until another takes its place or cleanup removes it. It answers at once, inside
        // the call, so no dialog has to be driven.
        PhotoPickerController::setFileChooser(
            [path](QWidget*, const QStringList&, std::function<void(const QString&)> chosen) { chosen(path); });
        ZBPhotoPicker::pickImage(QStringLiteral("Image"),
                                 [this](std::optional<QString> name) { m_reports.append(name); });
        Animator::waitUntilIdle();
        // The cast gives null when the controller on top is no picker, as when a cancelled choice
        // has already closed it. Callers check for that before they tap.
        return qobject_cast<PhotoPickerController*>(m_window->topViewController());
    }

    // Finds the button anywhere below the picker's view by its object name, clicks its centre and
    // lets the animations end. A missing button ends only this helper: the test is marked as
    // failed but its next lines still run.
    static void tap(PhotoPickerController* picker, const char* name)
    {
        auto* button = picker->view()->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
        Animator::waitUntilIdle();
    }

    // Waits first, because the picker may still be on top while it animates out.
    bool pickerIsGone()
    {
        Animator::waitUntilIdle();
        return m_window->topViewController() == m_root;
    }

    // Sorted by name, so that the list can be compared as a whole.
    QStringList storedNames() const
    {
        return QDir(SwiftSandboxer::photosDirectory()).entryList(QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Animator::setTimeScale(0);
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        m_env = new TestEnvironment;
        m_stage = new PhoneStage;
        m_window = &m_stage->window;
        m_root = m_stage->screen;
        m_reports.clear();
        // The clock stands still, which makes the stored names predictable and puts all picks of
        // one test in the same second.
        ZBPhotoPicker::setClock([this] { return m_moment; });
    }

    void cleanup()
    {
        // Both hooks would outlive the test otherwise. Empty functions take them out, which is
        // also what lets the file dialog test below meet the picker's own dialog instead of a
        // chooser. The stage goes before the environment, the reverse of their creation.
        PhotoPickerController::setFileChooser({});
        ZBPhotoPicker::setClock({});
        delete m_stage;
        delete m_env;
    }

    void theFileDialogOpensInThePicturesFolderOrAtHome_data()
    {
        QTest::addColumn<bool>("picturesFolder");
        QTest::newRow("with a pictures folder") << true;
        QTest::newRow("without one") << false;
    }

    void theFileDialogOpensInThePicturesFolderOrAtHome()
    {
        QFETCH(bool, picturesFolder);
        QTemporaryDir home;
        if (picturesFolder)
            QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        // A home of the test's own, without the desktop's folder names (they say Pictures).
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        // The changed environment lasts only while the picker opens. It is put back before the
        // first check, since a failing QVERIFY returns at once and would leave the later tests
        // with a home that has been deleted.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        ZBPhotoPicker::pickImage(QStringLiteral("Image"), [this](std::optional<QString> name) { m_reports.append(name); });
        Animator::waitUntilIdle();
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);

        auto* picker = qobject_cast<PhotoPickerController*>(m_window->topViewController());
        QVERIFY(picker);
        auto* dialog = picker->view()->findChild<QFileDialog*>();
        QVERIFY(dialog);
        // Both sides are made absolute before they are compared, so the spelling of the path does
        // not matter.
        QCOMPARE(dialog->directory().absolutePath(),
                 QDir(picturesFolder ? home.filePath(QStringLiteral("Pictures")) : home.path()).absolutePath());
        // A QFileDialog without a directory starts in the working directory, so this catches a
        // picker that never set one.
        QVERIFY(dialog->directory().absolutePath() != QDir::currentPath());
        // Rejecting the dialog has to take the picker away with it, not just leave it empty.
        dialog->reject();
        QVERIFY(pickerIsGone());
    }

    void nameComesFromTheMoment()
    {
        // Month, day and year, then the time to the second: 15 March 2024 at 14:30:05 becomes
        // 03152024_143005. The report holds this bare name, while the file on disk carries .png
        // after it.
        QCOMPARE(ZBPhotoPicker::imageName(m_moment), QStringLiteral("03152024_143005"));
        auto* picker = openPicker(writeFile("a.png", encodedPicture(twoColourPicture(), "PNG")));
        QVERIFY(picker);
        QCOMPARE(picker->title(), QStringLiteral("Image"));
        tap(picker, "buttonDone");
        QCOMPARE(m_reports, QList<std::optional<QString>> { QStringLiteral("03152024_143005") });
        QCOMPARE(storedNames(), QStringList { "03152024_143005.png" });
        QVERIFY(pickerIsGone());
    }

    void picksInOneSecondKeepTheirOwnFiles()
    {
        // With red given for the right half as well, the picture is red all over. In the green one
        // only columns 10 to 19 are green, so the pixel at (15, 5) tells the two files apart.
        const QString red = writeFile("red.png", encodedPicture(twoColourPicture({ 20, 10 }, Qt::red), "PNG"));
        const QString green = writeFile("green.png", encodedPicture(twoColourPicture({ 20, 10 }, Qt::green), "PNG"));
        tap(openPicker(red), "buttonDone");
        QVERIFY(pickerIsGone());
        tap(openPicker(green), "buttonDone");
        QVERIFY(pickerIsGone());
        // The same green file again: names are kept apart by what is already there, not by the
        // picture, so this pick gets _3 although its content equals that of _2.
        tap(openPicker(green), "buttonDone");
        QVERIFY(pickerIsGone());
        QCOMPARE(m_reports, (QList<std::optional<QString>> { QStringLiteral("03152024_143005"),
                                                              QStringLiteral("03152024_143005_2"),
                                                              QStringLiteral("03152024_143005_3") }));
        // Reads the files back to show that a later pick did not overwrite an earlier one.
        QCOMPARE(SwiftSandboxer::loadImage("03152024_143005").pixelColor(15, 5), QColor(Qt::red));
        QCOMPARE(SwiftSandboxer::loadImage("03152024_143005_2").pixelColor(15, 5), QColor(Qt::green));
    }

    void cancellingReportsNothing_data()
    {
        QTest::addColumn<bool>("chooseFile");
        QTest::newRow("in the file chooser") << false;
        QTest::newRow("in the editor") << true;
    }

    void cancellingReportsNothing()
    {
        QFETCH(bool, chooseFile);
        const QString path = chooseFile ? writeFile("a.png", encodedPicture(twoColourPicture(), "PNG")) : QString();
        auto* picker = openPicker(path);
        // A chooser that answers with no path may have closed the picker already, and then there
        // is no button to tap. In the other row the picture is open in the editor, and its cancel
        // button ends the visit.
        if (picker)
            tap(picker, "buttonCancel");
        QVERIFY(pickerIsGone());
        QVERIFY(m_reports.isEmpty());
        QVERIFY(storedNames().isEmpty());
    }

    void emptyReportHandsBackNoName()
    {
        // This chooser never calls back, so the picker stays open and waiting while the test plays
        // its part below.
        PhotoPickerController::setFileChooser([](QWidget*, const QStringList&, std::function<void(const QString&)>) {});
        ZBPhotoPicker::pickImage(QStringLiteral("Image"), [this](std::optional<QString> name) { m_reports.append(name); });
        Animator::waitUntilIdle();
        auto* picker = qobject_cast<PhotoPickerController*>(m_window->topViewController());
        QVERIFY(picker);
        // Hands the delegate an empty result directly. That counts as one report of nullopt,
        // unlike a cancel, which leaves m_reports empty.
        ZBPhotoPicker::shared().photoPickerDidFinishPicking(picker, {});
        QCOMPARE(m_reports, QList<std::optional<QString>> { std::nullopt });
        QVERIFY(pickerIsGone());
    }

    void unusableFilesAreRefused_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("messageKey");

        // Half of such a file still holds the header and some pixels. It is therefore recognised
        // as a picture and refused as damaged, not as something that is no picture.
        const QByteArray png = encodedPicture(twoColourPicture({ 400, 300 }), "PNG");
        const QByteArray jpeg = encodedPicture(twoColourPicture({ 400, 300 }), "JPEG");
        QTest::newRow("text named like a picture") << "note.png" << QByteArray("just some words") << "picker_error_not_picture";
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << "picker_error_not_picture";
        QTest::newRow("PNG cut short") << "cut.png" << png.left(png.size() / 2) << "picker_error_damaged";
        QTest::newRow("JPEG cut short") << "cut.jpg" << jpeg.left(jpeg.size() / 2) << "picker_error_damaged";
        QTest::newRow("PNG claiming 40000 x 40000") << "huge.png" << pngClaiming(40000, 40000) << "picker_error_too_large";
        // 10000 x 10000 makes 100 million pixels, none of which are in the file. The message must
        // speak of the size, so the claim has to be judged before missing pixels are noticed.
        QTest::newRow("claims 10000 x 10000") << "big.bmp" << bitmapClaiming(10000, 10000) << "picker_error_too_large";
    }

    void unusableFilesAreRefused()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, messageKey);

        auto* picker = openPicker(writeFile(fileName, bytes));
        QVERIFY(picker);
        QCOMPARE(picker->message(), localized(messageKey));
        QVERIFY(picker->sourceImage().isNull());
        // Done with nothing to store must neither report nor close: the picker is used again
        // below.
        tap(picker, "buttonDone");
        QVERIFY(m_reports.isEmpty());

        // Choosing another picture from the refusal leads back to the editor.
        PhotoPickerController::setFileChooser([path = writeFile("good.png", encodedPicture(twoColourPicture(), "PNG"))](
                                                  QWidget*, const QStringList&, std::function<void(const QString&)> chosen) {
            chosen(path);
        });
        // Back opens the chooser a second time, and that now answers with the good file. The old
        // message has to go and the new picture has to come in, on the same picker.
        tap(picker, "buttonBack");
        QCOMPARE(picker->message(), QString());
        QCOMPARE(picker->sourceImage().size(), QSize(200, 100));
        tap(picker, "buttonCancel");
        QVERIFY(pickerIsGone());
        QVERIFY(m_reports.isEmpty());
        QVERIFY(storedNames().isEmpty());
    }

    void editsShapeTheStoredPicture_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("topLeft");

        // The picture is 200 x 100, red on the left, blue on the right.
        QTest::newRow("untouched") << QStringList {} << QSize(200, 100) << QColor(Qt::red);
        // The largest square in 200 x 100 has a side of 100. The red pixel shows that it starts
        // left of the middle, where the blue begins.
        QTest::newRow("square") << QStringList { "buttonRatioSquare" } << QSize(100, 100) << QColor(Qt::red);
        // Red at the top left means a clockwise turn, which makes the left edge the top one.
        // Turned the other way, this corner would be blue.
        QTest::newRow("turned") << QStringList { "buttonRotate" } << QSize(100, 200) << QColor(Qt::red);
        QTest::newRow("turned twice") << QStringList { "buttonRotate", "buttonRotate" } << QSize(200, 100)
                                      << QColor(Qt::blue);
        // The original ratio follows the turn: it gives 100 x 200, not the 200 x 100 of the file.
        QTest::newRow("turned, square, then the turned picture's shape")
            << QStringList { "buttonRotate", "buttonRatioSquare", "buttonRatioOrigin" } << QSize(100, 200)
            << QColor(Qt::red);
        QTest::newRow("reset") << QStringList { "buttonRotate", "buttonRatioSquare", "buttonReset" } << QSize(200, 100)
                               << QColor(Qt::red);
        // Red alone gives 76, which is 0.299 of 255, the usual weight of red in a grey value.
        QTest::newRow("mono") << QStringList { "buttonMenuFilter", "filter1" } << QSize(200, 100) << QColor(76, 76, 76);
        // The three values agree with the common sepia weights of red: 0.393, 0.349 and 0.272 of
        // 255 round to 100, 89 and 69.
        QTest::newRow("sepia") << QStringList { "buttonMenuFilter", "filter2" } << QSize(200, 100) << QColor(100, 89, 69);
    }

    void editsShapeTheStoredPicture()
    {
        QFETCH(QStringList, taps);
        QFETCH(QSize, size);
        QFETCH(QColor, topLeft);

        auto* picker = openPicker(writeFile("a.png", encodedPicture(twoColourPicture(), "PNG")));
        QVERIFY(picker);
        for (const QString& name : taps)
            tap(picker, name.toLatin1().constData());
        tap(picker, "buttonDone");
        QCOMPARE(m_reports.size(), 1);
        // The reported name is the key to the stored picture, so this loads what a caller of
        // pickImage would get.
        const QImage stored = SwiftSandboxer::loadImage(m_reports.first().value_or(QString()));
        QCOMPARE(stored.size(), size);
        QCOMPARE(stored.pixelColor(2, 2), topLeft);
    }

    void draggingACornerCrops()
    {
        auto* picker = openPicker(writeFile("a.png", encodedPicture(twoColourPicture(), "PNG")));
        QVERIFY(picker);
        auto* canvas = picker->view()->findChild<PhotoCropView*>(QStringLiteral("cropView"));
        QVERIFY(canvas);
        // The layouts must have run before the rectangles below are read, or they would describe a
        // canvas without its final size.
        activateLayouts(m_window);
        // Pressed a little inside the frame's corner, then dragged to the middle of the picture.
        // The frame keeps the lower right quarter: 100 x 50 of 200 x 100.
        const QPoint from = canvas->frameRect().topLeft().toPoint() + QPoint(2, 2);
        const QPoint to = canvas->imageRect().center().toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        tap(picker, "buttonDone");
        // Without a report, value(0) gives nullopt and so an empty name, and the size check below
        // fails instead of the list being read out of range.
        const QImage stored = SwiftSandboxer::loadImage(m_reports.value(0).value_or(QString()));
        // The mouse works in whole points and the press is 2 points off the corner, so the crop
        // may miss the exact size by up to 3 pixels.
        QVERIFY2(qAbs(stored.width() - 100) <= 3 && qAbs(stored.height() - 50) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(stored.width()).arg(stored.height())));
        // The quarter that is kept lies right of the middle, so its far edge must be blue. A crop
        // from the wrong corner could have the right size but would be red here.
        QCOMPARE(stored.pixelColor(stored.width() - 2, 2), QColor(Qt::blue));
    }
};

QTEST_MAIN(PhotoPickerTest)
#include "tst_photopicker.moc"
