#include "Platform/Services/PictureMemory.h"

#include <QFile>
#include <QPainter>
#include <QtTest>

using platform::PictureMemory;

namespace {

// Whether some mapping of this process starts at `address`.
bool mappedAt(const void* address)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = QByteArray::number(quintptr(address), 16) + '-';
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.startsWith(start))
            return true;
    return false;
}

} // namespace

class PictureMemoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Large or small, the picture is laid out as Qt lays out its own, draws and keeps
    // its pixels like one, and its memory lives as long as any copy of it.
    void aPictureBehavesAsAnOrdinaryOne_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("a screen at 3x") << QSize(1170, 2532) << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("a card's layer") << QSize(1074, 297) << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("rows of odd length") << QSize(3333, 401) << QImage::Format_RGB888;
        QTest::newRow("small") << QSize(100, 100) << QImage::Format_RGB32;
    }

    void aPictureBehavesAsAnOrdinaryOne()
    {
        QFETCH(QSize, size);
        QFETCH(QImage::Format, format);
        QImage kept;
        {
            QImage picture = PictureMemory::image(size, format);
            QCOMPARE(picture.size(), size);
            QCOMPARE(picture.format(), format);
            QCOMPARE(picture.bytesPerLine(), QImage(size, format).bytesPerLine());
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.fillRect(QRect(QPoint(size.width() / 2, 0), size), QColor(24, 119, 242));
            painter.end();
            kept = picture;
        }
        QCOMPARE(kept.pixelColor(0, size.height() - 1), QColor(Qt::white));
        QCOMPARE(kept.pixelColor(size.width() - 1, size.height() - 1), QColor(24, 119, 242));
    }

    // A long run of pictures stays as small as one: each gives its memory back.
    void theMemoryGoesBackWithTheLastCopy()
    {
        const void* pixels = nullptr;
        {
            QImage picture = PictureMemory::image(QSize(1170, 2532), QImage::Format_ARGB32_Premultiplied);
            const QImage copy = picture;
            pixels = copy.constBits();
            picture = QImage();
            QVERIFY(mappedAt(pixels));
        }
        QVERIFY(!mappedAt(pixels));
    }
};

QTEST_GUILESS_MAIN(PictureMemoryTest)
#include "tst_picturememory.moc"
