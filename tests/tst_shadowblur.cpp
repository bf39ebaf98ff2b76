#include "Platform/UI/Core/ShadowBlur.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <vector>

using platform::ShadowBlur;

namespace {

// The blur written the plain way, one pixel's window at a time: three passes of a box
// of 2 * radius + 1 along the rows, then down the columns, the edges repeated, each
// mean the sum divided by the window, rounded down.
QImage blurredPlainly(const QImage& silhouette, int radius)
{
    const int w = silhouette.width();
    const int h = silhouette.height();
    std::vector<int> alpha(size_t(w) * size_t(h));
    auto at = [&](std::vector<int>& plane, int x, int y) -> int& { return plane[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            at(alpha, x, y) = qAlpha(silhouette.pixel(x, y));
    const int window = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<int> along = alpha;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += at(alpha, std::clamp(x + d, 0, w - 1), y);
                at(along, x, y) = sum / window;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += at(along, x, std::clamp(y + d, 0, h - 1));
                at(alpha, x, y) = sum / window;
            }
    }
    QImage blurred(silhouette.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            blurred.setPixel(x, y, qRgba(0, 0, 0, at(alpha, x, y)));
    return blurred;
}

QImage canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A card's outline as a layer fills it for its shadow: rounded, anti-aliased, inside a margin.
QImage roundedCard(QSize size, QRectF card, double cornerRadius)
{
    QImage image = canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(card, cornerRadius, cornerRadius);
    painter.fillPath(path, Qt::black);
    return image;
}

QImage ring(QSize size)
{
    QImage image = canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(10, 10), size - QSizeF(20, 20)), 9, 9);
    path.addRect(QRectF(QPointF(30, 30), size - QSizeF(60, 60)));
    painter.fillPath(path, Qt::black);
    return image;
}

QImage noise(QSize size)
{
    QImage image = canvas(size);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(0, 0, 0, int(random.bounded(256))));
    return image;
}

} // namespace

class ShadowBlurTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Long straight sides are blurred through a short stretch of them and copied back:
    // the shadow must come out as the plain blur's, pixel for pixel, whatever the shape.
    void theShadowIsThePlainBlursPixelForPixel_data()
    {
        QTest::addColumn<QImage>("silhouette");
        QTest::addColumn<int>("radius");
        QTest::newRow("a card at 3x") << roundedCard(QSize(1122, 345), QRectF(24, 24, 1074, 297), 36) << 5;
        QTest::newRow("a card at 2x, odd margins") << roundedCard(QSize(300, 140), QRectF(13, 17, 271, 101), 15) << 3;
        QTest::newRow("a button at 2.5x") << roundedCard(QSize(431, 164), QRectF(20.5, 20.5, 390, 123), 30) << 4;
        QTest::newRow("square corners") << roundedCard(QSize(200, 200), QRectF(20, 20, 160, 160), 0) << 6;
        QTest::newRow("shape up to the edges") << roundedCard(QSize(220, 90), QRectF(-10, 10, 240, 70), 0) << 3;
        QTest::newRow("a pill") << roundedCard(QSize(260, 80), QRectF(10, 10, 240, 60), 30) << 2;
        QTest::newRow("a ring") << ring(QSize(180, 240)) << 4;
        QTest::newRow("narrower than the blur reaches") << roundedCard(QSize(40, 300), QRectF(8, 8, 24, 284), 4) << 9;
        QTest::newRow("noise") << noise(QSize(64, 48)) << 2;
        QTest::newRow("one row") << roundedCard(QSize(200, 1), QRectF(50, -1, 100, 3), 0) << 3;
        QTest::newRow("flat") << canvas(QSize(120, 90)) << 5;
    }

    void theShadowIsThePlainBlursPixelForPixel()
    {
        QFETCH(QImage, silhouette);
        QFETCH(int, radius);
        QImage blurred = silhouette;
        ShadowBlur::blur(blurred, radius);
        QCOMPARE(blurred.size(), silhouette.size());
        QCOMPARE(blurred, blurredPlainly(silhouette, radius));
    }
};

QTEST_GUILESS_MAIN(ShadowBlurTest)
#include "tst_shadowblur.moc"
