#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform {

// Cells that scrolled out of sight, kept by reuse identifier for the rows that
// scroll in, and the factories that make new ones.
template <typename Cell>
class CellReusePool
{
public:
    using Factory = std::function<Cell*()>;

    void registerCell(const QString& identifier, Factory factory) { m_factories.insert(identifier, std::move(factory)); }

    // A kept cell prepared for reuse, else a new one from the registered factory or,
    // without one, from `fallback`. New cells belong to `owner` and start hidden.
    Cell* dequeue(const QString& identifier, QWidget* owner, const Factory& fallback)
    {
        QList<Cell*>& pool = m_pools[identifier];
        if (!pool.isEmpty()) {
            Cell* cell = pool.takeLast();
            cell->prepareForReuse();
            return cell;
        }
        const Factory factory = m_factories.value(identifier);
        Cell* cell = factory ? factory() : fallback();
        if (cell->m_reuseIdentifier.isEmpty())
            cell->m_reuseIdentifier = identifier;
        cell->setParent(owner);
        cell->hide();
        return cell;
    }

    // Hides the cell and keeps it; a cell without an identifier cannot come back and goes.
    void enqueue(Cell* cell)
    {
        cell->hide();
        if (cell->reuseIdentifier().isEmpty()) {
            cell->deleteLater();
            return;
        }
        QList<Cell*>& pool = m_pools[cell->reuseIdentifier()];
        if (!pool.contains(cell))
            pool.append(cell);
    }

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QList<Cell*>> m_pools;
};

} // namespace platform
