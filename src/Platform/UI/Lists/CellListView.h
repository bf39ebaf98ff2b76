#pragma once

#include "Platform/UI/Core/WeakInterface.h"
#include "Platform/UI/Lists/CellReusePool.h"
#include "Platform/UI/Lists/CellScrollView.h"
#include "Platform/UI/Lists/IndexPath.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <functional>
#include <optional>

namespace platform {

// The half that tables and collections share: the data source and delegate they
// hold weakly, the cells registered and reused by identifier, and the cells on
// screen by index path. The subclasses lay out and ask their own interfaces.
template <typename Cell, typename DataSource, typename Delegate>
class CellListView : public CellScrollView
{
public:
    using CellFactory = std::function<Cell*()>;

    using CellScrollView::CellScrollView;

    // Neither is owned. A data source or delegate that is also a QObject is dropped
    // when it is destroyed.
    DataSource* dataSource() const { return m_dataSource.get(); }
    void setDataSource(DataSource* dataSource) { m_dataSource = WeakInterface(dataSource); }
    Delegate* delegate() const { return m_delegate.get(); }
    void setDelegate(Delegate* delegate) { m_delegate = WeakInterface(delegate); }

    void registerCell(const QString& identifier, CellFactory factory = {})
    {
        m_cells.registerCell(identifier, std::move(factory));
    }

    // In index path order.
    QList<Cell*> visibleCells() const
    {
        QList<Cell*> cells;
        for (const IndexPath& path : visiblePaths())
            cells << m_visible.value(path);
        return cells;
    }

    std::optional<IndexPath> indexPathForCell(const Cell* cell) const
    {
        for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it)
            if (it.value() == cell)
                return it.key();
        return std::nullopt;
    }

protected:
    Cell* dequeueCell(const QString& identifier, const CellFactory& fallback)
    {
        return m_cells.dequeue(identifier, this, fallback);
    }

    QList<IndexPath> visiblePaths() const
    {
        QList<IndexPath> paths = m_visible.keys();
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    View* visibleCell(const IndexPath& indexPath) const override { return m_visible.value(indexPath); }

    // Puts the data source's cell (or a blank one rather than a hole) on screen at
    // `indexPath`; a cell handed out for two places stays with the later one.
    Cell* takeOnScreen(const IndexPath& indexPath, Cell* cell)
    {
        if (!cell)
            cell = new Cell;
        if (cell->parentWidget() != this)
            cell->setParent(this);
        for (auto it = m_visible.begin(); it != m_visible.end(); ++it) {
            if (it.value() == cell) {
                m_visible.erase(it);
                break;
            }
        }
        m_visible.insert(indexPath, cell);
        return cell;
    }

    // Keeps a cell that left the screen for reuse.
    void enqueue(Cell* cell)
    {
        if (m_pressed && m_visible.value(*m_pressed) == cell)
            m_pressed.reset();
        m_cells.enqueue(cell);
    }

    void recycleAll()
    {
        const QList<Cell*> cells = m_visible.values();
        m_visible.clear();
        for (Cell* cell : cells)
            enqueue(cell);
    }

    QHash<IndexPath, Cell*> m_visible;

private:
    WeakInterface<DataSource> m_dataSource;
    WeakInterface<Delegate> m_delegate;
    CellReusePool<Cell> m_cells;
};

} // namespace platform
