#pragma once

#include "Platform/UI/Core/LayerTransform.h"

#include <QColor>
#include <QGraphicsEffect>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>

namespace platform {

struct LayerShadow
{
    QColor colour = Qt::black;
    double opacity = 0.0;
    double radius = 3.0;
    QPointF offset { 0, -3 };
    // The shadow of what the view draws (text, an icon) rather than of its outline.
    bool followsContent = false;

    bool isVisible() const { return opacity > 0.0 && colour.alpha() > 0; }
    bool operator==(const LayerShadow&) const = default;
};

// Qt allows one graphics effect per widget, so this one carries everything a layer
// draws around its content: the shadow, clipping to a rounded outline, the
// transform and the alpha. The shadow is drawn together with the content before
// alpha applies, so a translucent card does not show its own shadow through it.
class LayerEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit LayerEffect(QObject* parent = nullptr);

    void setAlpha(double alpha);
    void setTransform(const LayerTransform& transform);
    void setShadow(const LayerShadow& shadow, const QPainterPath& outline);
    void setClipPath(const QPainterPath& path); // empty: no clipping

    bool isNeeded() const;

protected:
    QRectF boundingRectFor(const QRectF& sourceRect) const override;
    void draw(QPainter* painter) override;

private:
    // What the view draws, as `painter` would show it; valid until the next layer draws.
    QImage drawnContent(QPainter* painter);
    // The blurred shadow of what the view drew itself.
    QPixmap contentShadow(const QImage& content) const;
    QPixmap shadowPixmap(const QSize& size, qreal dpr);

    double m_alpha = 1.0;
    LayerTransform m_transform;
    LayerShadow m_shadow;
    QPainterPath m_shadowOutline;
    QPainterPath m_clipPath;
    QPixmap m_shadowCache;
    QString m_shadowCacheKey;
};

} // namespace platform
