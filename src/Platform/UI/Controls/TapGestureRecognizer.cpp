#include "Platform/UI/Controls/TapGestureRecognizer.h"

#include <QMouseEvent>

namespace platform {

namespace {
// Farther than this between press and release makes a drag, not a tap.
constexpr double tapSlop = 10.0;
}

TapGestureRecognizer::TapGestureRecognizer(QWidget* view, std::function<void()> action)
    : QObject(view)
    , onTap(std::move(action))
    , m_view(view)
{
    if (view)
        view->installEventFilter(this);
}

bool TapGestureRecognizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed = mouse->button() == Qt::LeftButton;
        m_pressPosition = mouse->position();
        return m_pressed;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pressed || mouse->button() != Qt::LeftButton)
            return false;
        m_pressed = false;
        const QPointF moved = mouse->position() - m_pressPosition;
        if (moved.manhattanLength() <= tapSlop && m_view->rect().contains(mouse->position().toPoint())) {
            Q_EMIT tapped();
            if (onTap)
                onTap();
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
