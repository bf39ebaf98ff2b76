#include "Platform/UI/Core/LayerEffect.h"

#include "Platform/Services/PictureMemory.h"
#include "Platform/UI/Core/ShadowBlur.h"

#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {
// Enough for the shadows of a screenful of different cards at the export scale.
constexpr qsizetype sharedShadowBytes = 48 * 1024 * 1024;

// Blurs a black silhouette and gives it the shadow's colour (its opacity applies when drawn).
void softenIntoShadow(QImage& image, const LayerShadow& shadow, qreal dpr)
{
    ShadowBlur::blur(image, int(std::lround(shadow.radius * dpr / 2.0)));
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor colour = shadow.colour;
        colour.setAlphaF(1.0);
        p.fillRect(image.rect(), colour);
    }
    image.setDevicePixelRatio(dpr);
}

// The outline exactly, every point at full precision: two outlines a fraction of a point
// apart (a corner of 12.5 and one of 12) cast different shadows and must not share one.
QString outlineKey(const QPainterPath& outline)
{
    QString key;
    key.reserve(outline.elementCount() * 24);
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        key += QString::number(int(element.type)) + QLatin1Char(':') + QString::number(element.x, 'g', 17)
            + QLatin1Char(',') + QString::number(element.y, 'g', 17) + QLatin1Char(' ');
    }
    return key;
}
} // namespace

LayerEffect::LayerEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

void LayerEffect::setAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (qFuzzyCompare(alpha, m_alpha))
        return;
    m_alpha = alpha;
    update();
}

void LayerEffect::setTransform(const LayerTransform& transform)
{
    if (transform == m_transform)
        return;
    m_transform = transform;
    updateBoundingRect();
    update();
}

void LayerEffect::setShadow(const LayerShadow& shadow, const QPainterPath& outline)
{
    if (shadow == m_shadow && outline == m_shadowOutline)
        return;
    m_shadow = shadow;
    m_shadowOutline = outline;
    updateBoundingRect();
    update();
}

void LayerEffect::setClipPath(const QPainterPath& path)
{
    if (path == m_clipPath)
        return;
    m_clipPath = path;
    update();
}

bool LayerEffect::isNeeded() const
{
    return m_alpha < 1.0 || !m_transform.isIdentity() || m_shadow.isVisible() || !m_clipPath.isEmpty();
}

QRectF LayerEffect::boundingRectFor(const QRectF& sourceRect) const
{
    QRectF rect = sourceRect;
    if (m_shadow.isVisible()) {
        const double spread = m_shadow.radius * 2 + 2;
        rect |= sourceRect.translated(m_shadow.offset).adjusted(-spread, -spread, spread, spread);
    }
    if (!m_transform.isIdentity())
        rect = m_transform.matrix(sourceRect.width(), sourceRect.height()).mapRect(rect) | rect;
    return rect;
}

QPixmap LayerEffect::shadowPixmap(const QSize& size, qreal dpr)
{
    // Everything the blurred picture depends on; opacity and offset apply when it is drawn.
    const QString key = QStringLiteral("%1x%2@%3/%4/%5/").arg(size.width()).arg(size.height())
                            .arg(QString::number(dpr, 'g', 17), QString::number(m_shadow.radius, 'g', 17),
                                 m_shadow.colour.name(QColor::HexArgb))
                        + outlineKey(m_shadowOutline);
    if (key == m_shadowCacheKey)
        return m_shadowCache;
    // Views of one kind (the cards of a list) share their shadow: it is blurred once.
    static QCache<QString, QPixmap> shared(sharedShadowBytes);
    if (const QPixmap* known = shared.object(key)) {
        m_shadowCache = *known;
        m_shadowCacheKey = key;
        return m_shadowCache;
    }

    const int margin = int(std::ceil(m_shadow.radius * 2 + 2));
    const QSize canvas = size + QSize(2 * margin, 2 * margin);
    QImage image = PictureMemory::image(canvas * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(margin, margin);
        p.fillPath(m_shadowOutline, Qt::black);
    }
    softenIntoShadow(image, m_shadow, dpr);
    const qsizetype bytes = std::max<qsizetype>(1, image.sizeInBytes());
    m_shadowCache = QPixmap::fromImage(std::move(image));
    m_shadowCacheKey = key;
    shared.insert(key, new QPixmap(m_shadowCache), bytes);
    return m_shadowCache;
}

QPixmap LayerEffect::contentShadow(const QImage& content) const
{
    const qreal dpr = content.devicePixelRatio();
    const int margin = int(std::ceil(m_shadow.radius * 2 + 2));
    QImage image(content.size() + QSize(2, 2) * int(std::ceil(margin * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        const int inset = int(std::ceil(margin * dpr));
        // Pixel for pixel: the image has no ratio of its own, and a sharp picture's
        // content would otherwise be drawn at its size in points, a third of it at 3×.
        QImage pixels = content;
        pixels.setDevicePixelRatio(1.0);
        p.drawImage(inset, inset, pixels);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), Qt::black);
    }
    softenIntoShadow(image, m_shadow, dpr);
    return QPixmap::fromImage(std::move(image));
}

namespace {
// The part of `view` that lands inside what `painter` may paint, in the view's points.
// A picture of part of a window is clipped by its paint engine, in the device's
// pixels, and not by the painter.
QRect shownPart(QPainter* painter, const QWidget* view)
{
    const QRegion allowed = painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion();
    bool invertible = false;
    const QTransform toView = painter->deviceTransform().inverted(&invertible);
    if (allowed.isEmpty() || !invertible)
        return view->rect();
    return toView.mapRect(QRectF(allowed.boundingRect())).toAlignedRect() & view->rect();
}
} // namespace

QImage LayerEffect::drawnContent(QPainter* painter)
{
    auto* view = qobject_cast<QWidget*>(parent());
    if (!view)
        return {};
    // Only what the painter will show: a view cut by a band of a screenshot draws its
    // part in that band. A shadow of the content needs all of it, and a transformed
    // view shows other parts of itself than those under the painter's clip.
    const bool whole = m_shadow.followsContent || !m_transform.isIdentity();
    const QRect shown = whole ? view->rect() : shownPart(painter, view);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QSize size = view->size() * dpr;
    // One buffer for the content of every layer drawn at the same depth, one after the
    // other, as large as the largest yet: a new picture for each card of a list and each
    // band of a screenshot was most of what drawing the list cost, its memory fresh from
    // the system every time. A layer inside the view being drawn takes the one deeper.
    static std::vector<QImage> buffersByDepth;
    static size_t depth = 0;
    if (buffersByDepth.size() <= depth)
        buffersByDepth.resize(depth + 1);
    QImage& buffer = buffersByDepth[depth];
    if (buffer.width() < size.width() || buffer.height() < size.height())
        buffer = PictureMemory::image(size.expandedTo(buffer.size()), QImage::Format_ARGB32_Premultiplied);
    QImage content(buffer.bits(), size.width(), size.height(), buffer.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    content.setDevicePixelRatio(dpr);
    content.fill(Qt::transparent);
    // Its shadow may show where none of it does.
    if (shown.isEmpty())
        return content;
    ++depth;
    view->render(&content, shown.topLeft(), QRegion(shown), QWidget::DrawChildren);
    --depth;
    return content;
}

void LayerEffect::draw(QPainter* painter)
{
    // A view of no size has nothing to draw; asking for its picture only makes the toolkit complain.
    if (sourceBoundingRect(Qt::LogicalCoordinates).isEmpty())
        return;
    const QImage content = drawnContent(painter);
    if (content.isNull())
        return;
    const QSizeF logicalSize = QSizeF(content.size()) / content.devicePixelRatio();

    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(painter->opacity() * m_alpha);
    if (!m_transform.isIdentity())
        painter->setTransform(m_transform.matrix(logicalSize.width(), logicalSize.height()), true);

    // Content and shadow go to one layer first when alpha applies, so the shadow
    // stays hidden behind the card's opaque parts.
    auto paintLayer = [&](QPainter* p) {
        if (m_shadow.isVisible()) {
            const qreal dpr = std::max<qreal>(1.0, painter->device()->devicePixelRatioF());
            const QPixmap shadow = m_shadow.followsContent ? contentShadow(content) : shadowPixmap(logicalSize.toSize(), dpr);
            const double margin = std::ceil(m_shadow.radius * 2 + 2);
            p->save();
            p->setOpacity(p->opacity() * m_shadow.opacity * m_shadow.colour.alphaF());
            p->drawPixmap(QPointF(m_shadow.offset.x() - margin, m_shadow.offset.y() - margin), shadow);
            p->restore();
        }
        if (!m_clipPath.isEmpty()) {
            p->save();
            p->setClipPath(m_clipPath, Qt::IntersectClip);
            p->drawImage(QPointF(0, 0), content);
            p->restore();
        } else {
            p->drawImage(QPointF(0, 0), content);
        }
    };

    if (m_alpha < 1.0 && m_shadow.isVisible()) {
        const qreal dpr = content.devicePixelRatio();
        const double margin = std::ceil(m_shadow.radius * 2 + 2) + std::max(std::abs(m_shadow.offset.x()), std::abs(m_shadow.offset.y()));
        QImage layer(((logicalSize + QSizeF(2 * margin, 2 * margin)) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        layer.setDevicePixelRatio(dpr);
        {
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.translate(margin, margin);
            paintLayer(&p);
        }
        painter->drawImage(QPointF(-margin, -margin), layer);
    } else {
        paintLayer(painter);
    }
    painter->restore();
}

} // namespace platform
