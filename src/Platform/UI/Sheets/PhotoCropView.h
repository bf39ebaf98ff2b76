#pragma once

#include "Platform/UI/Core/View.h"

#include <QImage>
#include <QRectF>

namespace platform {

// The editor's canvas: the picture fitted in the middle, the parts outside the crop
// dimmed, and a frame whose corners and edges the person drags to crop (or drags
// from inside to move). With a shape set, only the corners resize and the frame
// keeps that width-over-height.
class PhotoCropView : public View
{
    Q_OBJECT

public:
    explicit PhotoCropView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    QImage image() const { return m_image; }

    // The crop relative to the picture (0 to 1).
    QRectF crop() const { return m_crop; }
    void setCrop(const QRectF& crop);
    double shape() const { return m_shape; }
    void setShape(double shape);

    // Where the picture and the frame are drawn, in this view's coordinates.
    QRectF imageRect() const;
    QRectF frameRect() const;

Q_SIGNALS:
    void cropChanged(const QRectF& crop);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Edge { NoEdge = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Move = 16 };

    int grabAt(const QPointF& point) const;
    QRectF dragged(const QPointF& point) const;
    void setFrame(const QRectF& frame);

    QImage m_image;
    QRectF m_crop { 0, 0, 1, 1 };
    double m_shape = 0;
    int m_grab = NoEdge;
    QPointF m_pressPoint;
    QRectF m_pressFrame;
};

} // namespace platform
