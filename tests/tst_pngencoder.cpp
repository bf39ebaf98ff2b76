/*
 * Checks the PNG encoder by decoding its files again and by comparing its three entrances with one
 * another. encode is held against the source pixels; write and writeOpaque must then give the very
 * bytes of encode, so the pixel check covers them too. The sample pictures come from fixed seeds
 * and formulas and are the same from run to run. The remaining tests look at file size and at
 * failures: a closed device, a full one, a band of the wrong height and a null picture.
 */
#include "Platform/Services/PngEncoder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

using platform::PngEncoder;

namespace {

// What the file's header says of its pixels.
struct Layout
{
    int depth = 0;
    // No PNG has this colour type, so a file that layoutOf cannot read matches neither rgb nor
    // rgba and fails the comparison.
    int colourType = -1;
    bool interlaced = false;
};

Layout layoutOf(const QByteArray& png)
{
    // The signature takes 8 bytes, the chunk's length 4 and its name 4, so width starts at 16 and
    // depth at 24. The last byte read is 28, the interlace method, hence at least 29 bytes.
    if (png.size() < 29 || !png.startsWith("\x89PNG\r\n\x1a\n") || png.mid(12, 4) != "IHDR")
        return {};
    return { uchar(png[24]), uchar(png[25]), png[28] != 0 };
}

// The colour types PNG gives to three channels without alpha and to three with it.
constexpr int rgb = 2;
constexpr int rgba = 6;

// A phone screen's kind of picture: flat bars and text over white, and a photo.
QImage screenLike(QSize size, QImage::Format format)
{
    QImage picture(size, format);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width(), size.height() / 12), QColor(24, 119, 242));
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(255, 150, 90));
    sky.setColorAt(1, QColor(40, 60, 140));
    // For a height of 844 the photo covers rows 211 to 491. For a height of 1 it has no rows at
    // all, and the loop below does not run.
    const QRect photo(0, size.height() / 4, size.width(), size.height() / 3);
    painter.fillRect(photo, sky);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, size.height() / 8, size.width() - 20, 40), QStringLiteral("We shipped it! #launch @ana"));
    // The painter has to let go of the picture before its pixels are set directly.
    painter.end();
    // A fixed seed gives the same grain in each run. Every third pixel is made up to 11 percent
    // lighter, so that the photo does not pack as easily as a bare gradient.
    QRandomGenerator random(7);
    for (int y = photo.top(); y <= photo.bottom(); ++y)
        for (int x = 0; x < size.width(); x += 3)
            picture.setPixelColor(x, y, picture.pixelColor(x, y).lighter(100 + int(random.bounded(12))));
    return picture;
}

// Pixels that hardly pack at all.
QImage noise(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    return picture;
}

// Alpha runs along x + 3y and wraps at 256, so the picture mixes clear, half clear and opaque
// pixels: (0, 0) has 0, (75, 60) has 255 and (76, 60) starts again at 0.
QImage translucent(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 255 / size.width(), y * 255 / size.height(), (x * y) & 255, (x + 3 * y) & 255));
    return picture;
}

// The yardstick for size: Qt's writer with none of its settings touched.
QByteArray qtDefault(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return png;
}

// Pixels as the screen draws them, whatever form a picture came in.
QImage comparable(const QImage& picture)
{
    // The decoder may choose another format than the source had. Premultiplying also drops the
    // colour of fully clear pixels, which nobody sees, so a difference there does not count.
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A device that takes so many bytes and then reports itself full.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 room)
        : m_room(room)
    {
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        // A write that does not fit is refused whole, not cut short, and leaves the room as it
        // was. The text set here is what the caller should get to see.
        if (length > m_room) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_room -= length;
        return length;
    }

private:
    qint64 m_room;
};

} // namespace

class PngEncoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsEveryPixel_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("colourType");
        // The expected type follows from the pixels and not from the format: this format has an
        // alpha channel, but with all pixels opaque the file does without.
        QTest::newRow("a drawn screen (premultiplied, opaque)")
            << screenLike(QSize(390, 844), QImage::Format_ARGB32_Premultiplied) << rgb;
        QTest::newRow("a screen without alpha") << screenLike(QSize(390, 844), QImage::Format_RGB32) << rgb;
        // 101 pixels of 3 bytes make 303, which QImage pads to 304. The padding byte must not end
        // up in the file.
        QTest::newRow("24-bit pixels") << screenLike(QSize(101, 57), QImage::Format_RGB888) << rgb;
        QTest::newRow("grey pixels") << screenLike(QSize(64, 64), QImage::Format_Grayscale8) << rgb;
        QTest::newRow("translucent") << translucent(QSize(97, 61)) << rgba;
        QTest::newRow("translucent, premultiplied")
            << translucent(QSize(97, 61)).convertToFormat(QImage::Format_ARGB32_Premultiplied) << rgba;
        QImage holed = screenLike(QSize(80, 80), QImage::Format_ARGB32_Premultiplied);
        // A single clear pixel is enough to need the alpha channel, so the encoder cannot judge by
        // a sample of the picture.
        holed.setPixel(40, 40, qRgba(0, 0, 0, 0));
        QTest::newRow("one transparent pixel in an opaque screen") << holed << rgba;
        QTest::newRow("one pixel") << screenLike(QSize(1, 1), QImage::Format_RGB32) << rgb;
        // Packed a band of rows at a time into many chunks, whose rows must join up.
        QTest::newRow("a 3x screen") << screenLike(QSize(1170, 2532), QImage::Format_ARGB32_Premultiplied) << rgb;
        QTest::newRow("a tall translucent picture") << translucent(QSize(301, 1203)) << rgba;
    }

    void keepsEveryPixel()
    {
        QFETCH(QImage, picture);
        QFETCH(int, colourType);
        const QByteArray png = PngEncoder::encode(picture);
        const Layout layout = layoutOf(png);
        QCOMPARE(layout.depth, 8);
        QCOMPARE(layout.colourType, colourType);
        QVERIFY(!layout.interlaced);
        const QImage decoded = QImage::fromData(png, "PNG");
        QCOMPARE(decoded.size(), picture.size());
        QCOMPARE(comparable(decoded), comparable(picture));
    }

    void aScreenIsNoLargerThanQtsDefault_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("scale 1") << QSize(390, 844);
        QTest::newRow("scale 3") << QSize(1170, 2532);
    }

    void aScreenIsNoLargerThanQtsDefault()
    {
        QFETCH(QSize, size);
        const QImage screen = screenLike(size, QImage::Format_ARGB32_Premultiplied);
        const qsizetype ours = PngEncoder::encode(screen).size();
        const qsizetype theirs = qtDefault(screen).size();
        // Up to a tenth more than Qt's size still passes: against 100,000 bytes the limit is
        // 110,000.
        QVERIFY2(ours <= theirs * 11 / 10, qPrintable(QStringLiteral("%1 bytes against %2").arg(ours).arg(theirs)));
    }

    void writesToADevice()
    {
        const QImage screen = screenLike(QSize(40, 30), QImage::Format_ARGB32_Premultiplied);
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        QVERIFY(PngEncoder::write(screen, &buffer, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(written, PngEncoder::encode(screen));

        // This buffer was never opened. `error` was empty just before, so the text found after it
        // comes from this call.
        QBuffer closed;
        QVERIFY(!PngEncoder::write(screen, &closed, &error));
        QVERIFY(!error.isEmpty());
    }

    void aPictureHandedOverInBandsIsWrittenWhole_data()
    {
        QTest::addColumn<int>("bandRows");
        QTest::newRow("a row at a time") << 1;
        QTest::newRow("bands that do not divide the height") << 7;
        QTest::newRow("bands larger than a packing") << 600;
        QTest::newRow("one band taller than the picture") << 5000;
    }

    void aPictureHandedOverInBandsIsWrittenWhole()
    {
        QFETCH(int, bandRows);
        const QImage screen = screenLike(QSize(390, 844), QImage::Format_ARGB32_Premultiplied);
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QList<int> tops;
        // Notes where each band starts, then cuts it out of the finished picture, in place of
        // drawing it on demand.
        const auto band = [&](int top, int rows) {
            tops.append(top);
            return screen.copy(0, top, screen.width(), rows);
        };
        QString error;
        QVERIFY(PngEncoder::writeOpaque(screen.size(), bandRows, band, &buffer, &error));
        // The number of bands rounds up: 844 rows in bands of 7 take 120 full ones and one of 4
        // rows, so 121. Bands of 600 take 2, and one of 5000 takes 1.
        QCOMPARE(tops.size(), (screen.height() + bandRows - 1) / bandRows);
        QCOMPARE(layoutOf(written).colourType, rgb);
        // The same bytes for each band size, so how the picture was handed over leaves no trace in
        // the file.
        QCOMPARE(written, PngEncoder::encode(screen));
    }

    void aBandOfTheWrongSizeWritesNoPicture()
    {
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        // One row too few: asked for 10, it gives 9. The width is right, so only the height can be
        // the reason for the refusal. The lower limit of 1 keeps it from giving a null picture.
        const auto shortBand = [](int, int rows) { return screenLike(QSize(40, std::max(1, rows - 1)), QImage::Format_RGB32); };
        QString error;
        QVERIFY(!PngEncoder::writeOpaque(QSize(40, 30), 10, shortBand, &buffer, &error));
        QVERIFY(!error.isEmpty());
    }

    // The bands are packed and written on another thread while the next is drawn: a
    // device that fails part way stops the drawing too, and says why.
    void aDeviceThatFailsPartWayStopsTheBands()
    {
        // Noise of 390 x 844 takes close to 987,000 bytes even when packed, so a device with room
        // for 65,536 is full after a small part of it.
        const QImage screen = noise(QSize(390, 844));
        FullDevice device(64 * 1024);
        device.open(QIODevice::WriteOnly);
        int drawn = 0;
        const auto band = [&](int top, int rows) {
            ++drawn;
            return screen.copy(0, top, screen.width(), rows);
        };
        QString error;
        QVERIFY(!PngEncoder::writeOpaque(screen.size(), 4, band, &device, &error));
        QCOMPARE(error, QStringLiteral("No space left on device"));
        // 844 rows in bands of 4 are 211 bands. Fewer than 105 may be drawn, which leaves slack
        // for those drawn before the failure is noticed.
        QVERIFY2(drawn < screen.height() / 4 / 2, qPrintable(QString::number(drawn)));
    }

    void aNullPictureIsNoFile()
    {
        QVERIFY(PngEncoder::encode(QImage()).isEmpty());
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        QVERIFY(!PngEncoder::write(QImage(), &buffer, &error));
        // Not even the signature may have been written.
        QVERIFY(written.isEmpty());
    }
};

QTEST_MAIN(PngEncoderTest)
#include "tst_pngencoder.moc"
