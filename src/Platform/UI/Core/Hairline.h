#pragma once

#include "Platform/UI/Core/View.h"

namespace platform {

// A separator line one device pixel thick at any scale, along the view's top edge
// (horizontal) or left edge (vertical).
class Hairline : public View
{
    Q_OBJECT
    // Layout files draw a separator by naming its colour; a vertical one says so.
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
    Q_PROPERTY(bool vertical READ isVertical WRITE setVertical)

public:
    explicit Hairline(QWidget* parent = nullptr);
    Hairline(Qt::Orientation orientation, const QColor& colour, QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    bool isVertical() const { return m_orientation == Qt::Vertical; }
    void setVertical(bool vertical);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
    QColor m_colour;
};

} // namespace platform
