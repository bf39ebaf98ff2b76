#include "Platform/UI/Lists/CellScrollView.h"

#include "Platform/UI/Core/View.h"

#include <QMouseEvent>

namespace platform {

void CellScrollView::highlightPressed(bool highlighted)
{
    if (m_pressed && visibleCell(*m_pressed))
        setCellHighlighted(*m_pressed, highlighted);
}

void CellScrollView::mousePressEvent(QMouseEvent* event)
{
    ScrollView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !m_allowsSelection)
        return;
    highlightPressed(false);
    m_pressed = indexPathAtPoint(event->position());
    const View* cell = m_pressed ? visibleCell(*m_pressed) : nullptr;
    if (!cell || !cell->isUserInteractionEnabled()) {
        m_pressed.reset();
        return;
    }
    highlightPressed(true);
}

void CellScrollView::dragDidBegin()
{
    highlightPressed(false);
    m_pressed.reset();
}

void CellScrollView::tapped(const QPointF& position)
{
    highlightPressed(false);
    const std::optional<IndexPath> pressed = std::exchange(m_pressed, std::nullopt);
    if (!pressed || indexPathAtPoint(position) != pressed)
        return;
    if (m_selected && *m_selected != *pressed)
        deselectByTap(*m_selected);
    selectByTap(*pressed);
}

} // namespace platform
