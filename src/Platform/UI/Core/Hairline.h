#pragma once

#include "Platform/UI/Core/View.h"

namespace platform {

// A separator line one device pixel thick at any scale, along the view's top edge
// (horizontal) or left edge (vertical).
class Hairline : public View
{
    Q_OBJECT

public:
    explicit Hairline(Qt::Orientation orientation, const QColor& colour, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
    QColor m_colour;
};

} // namespace platform
