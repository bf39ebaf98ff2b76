/*
 * Declares a spinner view whose timer doubles as its running state, so starting, stopping and
 * isAnimating all rest on one member.
 */
#pragma once

#include "Platform/UI/Core/View.h"

#include <QTimer>

namespace platform {

// The phone's spinner: spokes whose brightness runs round while it animates.
class ActivityIndicator : public View
{
    Q_OBJECT

public:
    enum class Style { Medium, Large };

    explicit ActivityIndicator(QWidget* parent = nullptr);
    explicit ActivityIndicator(Style style, QWidget* parent = nullptr);

    Style style() const { return m_style; }
    void setStyle(Style style);
    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_timer.isActive(); }
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    // On a stopped spinner this shows or hides it at once.
    void setHidesWhenStopped(bool hides);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style = Style::Medium;
    QColor m_colour;
    QTimer m_timer;
    // Index of the brightest spoke, wrapped at the spoke count. Stopping leaves it alone, so a
    // restart goes on from the same spoke.
    int m_step = 0;
    bool m_hidesWhenStopped = true;
};

} // namespace platform
