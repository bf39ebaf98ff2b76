#pragma once

#include "Platform/UI/Core/View.h"
#include "Platform/UI/Screens/StatusBarStyle.h"

namespace platform {

// The bar at the bottom of a phone without a home button: a pill over whatever the
// screen shows there, dark on light screens and light on dark ones, as a phone's
// own screenshots have it.
class HomeIndicator : public View
{
    Q_OBJECT

public:
    explicit HomeIndicator(QWidget* parent = nullptr);

    void setStyle(StatusBarStyle style);
    // Centres the pill at the bottom of a window of that size.
    void placeIn(const QSize& window);

    static constexpr QSize pillSize { 134, 5 };
    static constexpr int bottomGap = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusBarStyle m_style = StatusBarStyle::DarkContent;
};

} // namespace platform
