#pragma once

#include "Platform/UI/Lists/IndexPath.h"
#include "Platform/UI/Lists/ScrollView.h"

#include <optional>

namespace platform {

class View;

// What tables and collections share about touching their cells: a press highlights
// the cell under it, a drag cancels the press, and a tap on the same cell selects
// it, deselecting the one selected before. Subclasses say where their cells are and
// tell their delegates.
class CellScrollView : public ScrollView
{
    Q_OBJECT

public:
    using ScrollView::ScrollView;

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }

protected:
    // `point` in the view's own coordinates.
    virtual std::optional<IndexPath> indexPathAtPoint(const QPointF& point) const = 0;
    // The cell on screen at that index path, or null.
    virtual View* visibleCell(const IndexPath& indexPath) const = 0;
    virtual void setCellHighlighted(const IndexPath& indexPath, bool highlighted) = 0;
    // Select or deselect as a tap does, and tell the delegate.
    virtual void selectByTap(const IndexPath& indexPath) = 0;
    virtual void deselectByTap(const IndexPath& indexPath) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void dragDidBegin() override;
    void tapped(const QPointF& position) override;

    std::optional<IndexPath> m_selected;
    std::optional<IndexPath> m_pressed;

private:
    void highlightPressed(bool highlighted);

    bool m_allowsSelection = true;
};

} // namespace platform
