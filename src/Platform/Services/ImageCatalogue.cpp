#include "Platform/Services/ImageCatalogue.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

namespace {
QString vectorPath(const QString& name)
{
    return QStringLiteral(":/Images/%1.svg").arg(name);
}

QString bitmapPath(const QString& name)
{
    return QStringLiteral(":/Images/%1.png").arg(name);
}

QImage renderVector(const QString& path, const QSize& size, qreal scale)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSize target = size.isEmpty() ? renderer.defaultSize() : size;
    QImage image((QSizeF(target) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    return image;
}
} // namespace

bool ImageCatalogue::contains(const QString& name)
{
    return !name.isEmpty() && (QFile::exists(vectorPath(name)) || QFile::exists(bitmapPath(name)));
}

QImage ImageCatalogue::image(const QString& name, qreal scale)
{
    return image(name, QSize(), scale);
}

QImage ImageCatalogue::image(const QString& name, const QSize& size, qreal scale)
{
    if (name.isEmpty())
        return {};
    if (QFile::exists(vectorPath(name)))
        return renderVector(vectorPath(name), size, scale);
    QImage bitmap(bitmapPath(name));
    if (bitmap.isNull() || size.isEmpty())
        return bitmap;
    QImage scaled = bitmap.scaled((QSizeF(size) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(scale);
    return scaled;
}

QSize ImageCatalogue::naturalSize(const QString& name)
{
    if (QFile::exists(vectorPath(name)))
        return QSvgRenderer(vectorPath(name)).defaultSize();
    return QImage(bitmapPath(name)).size();
}

} // namespace platform
