#include "Platform/UI/Lists/CollectionView.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace platform {

CollectionView::CollectionView(QWidget* parent)
    : CellListView(parent)
{
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& identifier, const IndexPath& indexPath)
{
    Q_UNUSED(indexPath);
    return dequeueCell(identifier, [&] { return new CollectionViewCell; });
}

void CollectionView::setScrollDirection(ScrollDirection direction)
{
    m_direction = direction;
    m_framesExtent = -1;
    layoutContent();
}

void CollectionView::setItemSize(const QSizeF& size)
{
    m_itemSize = size;
    m_framesExtent = -1;
    layoutContent();
}

void CollectionView::setSectionInset(const QMargins& inset)
{
    m_sectionInset = inset;
    m_framesExtent = -1;
    layoutContent();
}

void CollectionView::setMinimumLineSpacing(double spacing)
{
    m_lineSpacing = spacing;
    m_framesExtent = -1;
    layoutContent();
}

void CollectionView::setMinimumInteritemSpacing(double spacing)
{
    m_interitemSpacing = spacing;
    m_framesExtent = -1;
    layoutContent();
}

int CollectionView::numberOfItems(int section) const
{
    return section >= 0 && section < numberOfSections() ? m_counts[size_t(section)] : 0;
}

int CollectionView::itemIndex(const IndexPath& indexPath) const
{
    if (indexPath.item() < 0 || indexPath.item() >= numberOfItems(indexPath.section))
        return -1;
    return m_firstItem[size_t(indexPath.section)] + indexPath.item();
}

QSizeF CollectionView::contentSize() const
{
    return m_contentSize;
}

void CollectionView::reloadData()
{
    recycleAll();
    m_counts.clear();
    m_selected.reset();
    m_pressed.reset();
    if (CollectionViewDataSource* source = dataSource()) {
        m_counts.resize(size_t(std::max(0, source->numberOfSections(this))));
        for (size_t section = 0; section < m_counts.size(); ++section)
            m_counts[section] = std::max(0, source->numberOfItemsInSection(this, int(section)));
    }
    m_framesExtent = -1;
    layoutContent();
}

// Lays the items out in lines across the cross axis; full lines spread their items
// over the whole line, the last line keeps the spacing of the line before it.
void CollectionView::computeFrames()
{
    const bool vertical = m_direction == ScrollDirection::Vertical;
    const QMargins inset = contentInset();
    const double extent = vertical ? width() - inset.left() - inset.right() : height() - inset.top() - inset.bottom();
    m_framesExtent = extent;
    m_items.clear();
    m_firstItem.assign(m_counts.size(), 0);
    CollectionViewDelegate* d = delegate();

    double along = 0; // position on the scrolling axis
    for (size_t section = 0; section < m_counts.size(); ++section) {
        const int s = int(section);
        const QMargins sectionInset = d ? d->insetForSectionAt(this, s) : m_sectionInset;
        const double lineSpacing = d ? d->minimumLineSpacingForSectionAt(this, s) : m_lineSpacing;
        const double itemSpacing = d ? d->minimumInteritemSpacingForSectionAt(this, s) : m_interitemSpacing;
        const double crossStart = vertical ? sectionInset.left() : sectionInset.top();
        const double available = extent - crossStart - (vertical ? sectionInset.right() : sectionInset.bottom());
        along += vertical ? sectionInset.top() : sectionInset.left();
        m_firstItem[section] = int(m_items.size());

        std::vector<QSizeF> sizes(size_t(m_counts[section]));
        for (int item = 0; item < m_counts[section]; ++item) {
            const QSizeF size = d ? d->sizeForItemAt(this, IndexPath::forItem(item, s)) : m_itemSize;
            sizes[size_t(item)] = vertical ? size : size.transposed(); // (across, along)
        }
        double previousSpacing = itemSpacing;
        size_t first = 0;
        while (first < sizes.size()) {
            size_t end = first;
            double length = 0;
            double thickness = 0;
            while (end < sizes.size()) {
                const double next = length + (end > first ? itemSpacing : 0) + sizes[end].width();
                if (end > first && next > available)
                    break;
                length = next;
                thickness = std::max(thickness, sizes[end].height());
                ++end;
            }
            const size_t count = end - first;
            const bool last = end == sizes.size();
            double spacing = itemSpacing;
            if (!last && count > 1)
                spacing = itemSpacing + (available - length) / double(count - 1);
            else if (last && count > 1)
                spacing = previousSpacing;
            previousSpacing = spacing;

            double across = crossStart;
            for (size_t i = first; i < end; ++i) {
                const QSizeF size = sizes[i];
                const double centred = along + (thickness - size.height()) / 2;
                const QRectF frame = vertical ? QRectF(across, centred, size.width(), size.height())
                                              : QRectF(centred, across, size.height(), size.width());
                m_items.push_back({ IndexPath::forItem(int(i), s), frame, along, along + thickness });
                across += size.width() + spacing;
            }
            along += thickness + (last ? 0 : lineSpacing);
            first = end;
        }
        along += vertical ? sectionInset.bottom() : sectionInset.right();
    }
    m_contentSize = vertical ? QSizeF(extent, along) : QSizeF(along, extent);
}

CollectionViewCell* CollectionView::obtainCell(const IndexPath& indexPath)
{
    if (CollectionViewCell* cell = m_visible.value(indexPath))
        return cell;
    CollectionViewDataSource* source = dataSource();
    CollectionViewCell* cell = takeOnScreen(indexPath, source ? source->cellForItemAt(this, indexPath) : nullptr);
    cell->setSelected(m_selected == indexPath);
    return cell;
}

void CollectionView::layoutContent()
{
    if (m_inLayout || width() <= 0 || height() <= 0)
        return;
    {
        QScopedValueRollback<bool> guard(m_inLayout, true);
        const bool vertical = m_direction == ScrollDirection::Vertical;
        const QMargins inset = contentInset();
        const double extent = vertical ? width() - inset.left() - inset.right() : height() - inset.top() - inset.bottom();
        if (!qFuzzyCompare(extent + 1, m_framesExtent + 1))
            computeFrames();

        const QPointF offset = contentOffset();
        const bool everything = !isScrollEnabled();
        const double start = vertical ? offset.y() : offset.x();
        const double end = start + (vertical ? height() : width());
        const auto first = everything ? m_items.begin()
                                      : std::upper_bound(m_items.begin(), m_items.end(), start,
                                                         [](double y, const Item& item) { return y < item.lineEnd; });
        QSet<IndexPath> placed;
        for (auto it = first; it != m_items.end() && (everything || it->lineStart < end); ++it)
            placed.insert(it->path);

        // Items that left the screen give their cells back first, for the items coming on.
        for (auto it = m_visible.begin(); it != m_visible.end();) {
            if (placed.contains(it.key())) {
                ++it;
                continue;
            }
            CollectionViewCell* cell = it.value();
            it = m_visible.erase(it);
            enqueue(cell);
        }
        for (auto it = first; it != m_items.end() && (everything || it->lineStart < end); ++it) {
            CollectionViewCell* cell = obtainCell(it->path);
            const QRectF frame = it->frame.translated(-offset);
            const QRect rounded(QPoint(int(std::lround(frame.left())), int(std::lround(frame.top()))),
                                QPoint(int(std::lround(frame.right())) - 1, int(std::lround(frame.bottom())) - 1));
            cell->setGeometry(rounded);
            cell->show();
        }
    }
    contentSizeDidChange();
}

void CollectionView::selectItem(const IndexPath& indexPath)
{
    if (itemIndex(indexPath) < 0)
        return;
    if (m_selected && *m_selected != indexPath)
        deselectItem(*m_selected);
    m_selected = indexPath;
    if (CollectionViewCell* cell = cellForItem(indexPath))
        cell->setSelected(true);
}

void CollectionView::deselectItem(const IndexPath& indexPath)
{
    if (m_selected != indexPath)
        return;
    m_selected.reset();
    if (CollectionViewCell* cell = cellForItem(indexPath))
        cell->setSelected(false);
}

std::optional<IndexPath> CollectionView::indexPathForItemAt(const QPointF& point) const
{
    const QPointF content = point + contentOffset();
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it)
        if (frameForItem(it.key()).contains(content))
            return it.key();
    return std::nullopt;
}

QRectF CollectionView::frameForItem(const IndexPath& indexPath) const
{
    const int index = itemIndex(indexPath);
    return index >= 0 && size_t(index) < m_items.size() ? m_items[size_t(index)].frame : QRectF();
}

void CollectionView::scrollToItem(const IndexPath& indexPath, bool animated)
{
    const QRectF frame = frameForItem(indexPath);
    if (!frame.isNull())
        scrollRectToVisible(frame, animated);
}

std::optional<IndexPath> CollectionView::indexPathAtPoint(const QPointF& point) const
{
    return indexPathForItemAt(point);
}

void CollectionView::setCellHighlighted(const IndexPath& indexPath, bool highlighted)
{
    if (CollectionViewCell* cell = cellForItem(indexPath))
        cell->setHighlighted(highlighted);
}

void CollectionView::selectByTap(const IndexPath& indexPath)
{
    selectItem(indexPath);
    if (CollectionViewDelegate* d = delegate())
        d->didSelectItemAt(this, indexPath);
}

void CollectionView::deselectByTap(const IndexPath& indexPath)
{
    deselectItem(indexPath);
    if (CollectionViewDelegate* d = delegate())
        d->didDeselectItemAt(this, indexPath);
}

} // namespace platform
