#include "Platform/UI/Lists/TableView.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Lists/ListLook.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

using namespace listLook;

namespace {
constexpr int scrollToRowPasses = 3;

int preferredHeight(QWidget* view, double width)
{
    if (view->hasHeightForWidth())
        return view->heightForWidth(int(width));
    return std::max(0, view->sizeHint().height());
}
} // namespace

TableView::TableView(QWidget* parent)
    : TableView(Style::Plain, parent)
{
}

TableView::TableView(Style style, QWidget* parent)
    : CellListView(parent)
    , m_separatorInset(cellHorizontalMargin, 0, 0, 0)
    , m_separatorColour(listLook::separatorColour)
{
    setStyle(style);
}

void TableView::setStyle(Style style)
{
    m_style = style;
    setBackgroundColour(style == Style::Grouped ? groupedBackground : QColor(Qt::white));
    if (!m_sections.empty())
        reloadData();
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier, const IndexPath& indexPath)
{
    Q_UNUSED(indexPath);
    return dequeueCell(identifier, [&] { return new TableViewCell(TableViewCell::Style::Default, identifier); });
}

void TableView::setRowHeight(double height)
{
    m_rowHeight = height;
    if (!m_sections.empty())
        reloadData();
}

void TableView::setEstimatedRowHeight(double height)
{
    m_estimatedRowHeight = height;
}

void TableView::setSeparatorStyle(SeparatorStyle style)
{
    m_separatorStyle = style;
    updateSeparators();
}

void TableView::setSeparatorInset(const QMargins& inset)
{
    m_separatorInset = inset;
    updateSeparators();
}

void TableView::setSeparatorColour(const QColor& colour)
{
    m_separatorColour = colour;
    updateSeparators();
}

int TableView::numberOfRows(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return 0;
    return int(m_sections[size_t(section)].heights.size());
}

bool TableView::isValid(const IndexPath& indexPath) const
{
    return indexPath.row >= 0 && indexPath.row < numberOfRows(indexPath.section);
}

std::pair<int, int> TableView::locate(int slot) const
{
    const auto after = std::upper_bound(m_sections.begin(), m_sections.end(), slot,
                                        [](int s, const Section& info) { return s < info.firstSlot; });
    const int section = int(after - m_sections.begin()) - 1;
    return { section, slot - m_sections[size_t(section)].firstSlot };
}

double TableView::contentWidth() const
{
    const QMargins inset = contentInset();
    return std::max(0, width() - inset.left() - inset.right());
}

QSizeF TableView::contentSize() const
{
    return QSizeF(contentWidth(), m_index.total());
}

void TableView::rowHeightFor(const IndexPath& indexPath, double& height, Height& state)
{
    TableViewDelegate* d = delegate();
    const double fixed = d ? d->heightForRowAt(this, indexPath) : m_rowHeight;
    if (fixed >= 0) {
        height = fixed;
        state = Height::Fixed;
        return;
    }
    const double estimate = d ? d->estimatedHeightForRowAt(this, indexPath) : m_estimatedRowHeight;
    height = estimate > 0 ? estimate : defaultRowHeight;
    state = Height::Estimated;
}

void TableView::loadSection(int section, Section& info, const Section* previous)
{
    const int rows = std::max(0, dataSource()->numberOfRowsInSection(this, section));
    info.heights.assign(size_t(rows), 0);
    info.states.assign(size_t(rows), Height::Estimated);
    for (int row = 0; row < rows; ++row)
        rowHeightFor(IndexPath::forRow(row, section), info.heights[size_t(row)], info.states[size_t(row)]);
    if (previous && m_limitedToWindow) {
        // Rows measured before are estimated at what they measured: a reload that brings
        // the same rows keeps the table as tall as it was, though it measures only a few.
        const size_t kept = std::min(info.heights.size(), previous->heights.size());
        for (size_t row = 0; row < kept; ++row)
            if (info.states[row] == Height::Estimated && previous->states[row] == Height::Measured)
                info.heights[row] = previous->heights[row];
    }
    loadSupplementaryViews(section, info);
}

void TableView::loadSupplementaryViews(int section, Section& info)
{
    TableViewDelegate* d = delegate();
    const double width = contentWidth();
    const bool grouped = m_style == Style::Grouped;

    QWidget* header = d ? d->viewForHeaderInSection(this, section) : nullptr;
    const QString title = header ? QString() : dataSource()->titleForHeaderInSection(this, section);
    if (!header && !title.isEmpty())
        header = standardHeader(title);
    double headerHeight = d ? d->heightForHeaderInSection(this, section) : automaticDimension;
    if (headerHeight < 0) {
        if (!title.isEmpty())
            headerHeight = grouped ? groupedHeaderHeight : plainHeaderHeight;
        else if (header)
            headerHeight = preferredHeight(header, width);
        else
            headerHeight = grouped ? groupedEmptyHeaderHeight : 0;
    }

    QWidget* footer = d ? d->viewForFooterInSection(this, section) : nullptr;
    double footerHeight = d ? d->heightForFooterInSection(this, section) : automaticDimension;
    if (footerHeight < 0)
        footerHeight = footer ? preferredHeight(footer, width) : grouped ? groupedFooterHeight : 0;

    for (QWidget* view : { header, footer }) {
        if (view) {
            view->setParent(this);
            view->hide();
        }
    }
    info.headerView = header;
    info.footerView = footer;
    info.header = headerHeight;
    info.footer = footerHeight;
}

QWidget* TableView::standardHeader(const QString& title) const
{
    const bool grouped = m_style == Style::Grouped;
    auto* header = new View;
    header->setBackgroundColour(grouped ? QColor(Qt::transparent) : plainHeaderBackground);
    auto* label = new Label;
    label->setText(grouped ? title.toUpper() : title);
    label->setFont(grouped ? SystemFont::regular(headerFontSize) : SystemFont::semibold(plainHeaderFontSize));
    label->setTextColour(grouped ? headerText : QColor(Qt::black));
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(cellHorizontalMargin, 0, cellHorizontalMargin, grouped ? headerTextBottomMargin : 0);
    layout->addWidget(label, 0, grouped ? Qt::AlignBottom : Qt::AlignVCenter);
    return header;
}

void TableView::rebuildIndex()
{
    std::vector<double> heights;
    int slot = 0;
    for (Section& info : m_sections) {
        info.firstSlot = slot;
        heights.push_back(info.header);
        heights.insert(heights.end(), info.heights.begin(), info.heights.end());
        heights.push_back(info.footer);
        slot += int(info.heights.size()) + 2;
    }
    m_index.reset(std::move(heights));
}

void TableView::invalidateAutomaticHeights()
{
    for (Section& info : m_sections)
        std::replace(info.states.begin(), info.states.end(), Height::Measured, Height::Estimated);
}

void TableView::reloadData()
{
    recycleAll();
    QList<QPointer<QWidget>> oldViews;
    for (const Section& info : m_sections)
        oldViews << info.headerView << info.footerView;
    const std::vector<Section> previous = std::exchange(m_sections, {});
    m_selected.reset();
    m_pressed.reset();

    if (TableViewDataSource* source = dataSource()) {
        m_sections.resize(size_t(std::max(0, source->numberOfSections(this))));
        for (size_t section = 0; section < m_sections.size(); ++section)
            loadSection(int(section), m_sections[section], section < previous.size() ? &previous[section] : nullptr);
    }
    QSet<QWidget*> kept;
    for (const Section& info : m_sections)
        kept << info.headerView << info.footerView;
    for (const QPointer<QWidget>& view : oldViews)
        if (view && !kept.contains(view))
            view->deleteLater();

    rebuildIndex();
    m_measuredWidth = contentWidth();
    layoutContent();
    contentSizeDidChange();
}

bool TableView::checkRowCounts(const QList<int>& expected)
{
    TableViewDataSource* source = dataSource();
    bool matches = source && source->numberOfSections(this) == expected.size();
    for (int section = 0; matches && section < expected.size(); ++section)
        matches = source->numberOfRowsInSection(this, section) == expected[section];
    if (!matches)
        qWarning("TableView: the data source's row counts do not match the change; reloading everything");
    return matches;
}

void TableView::insertRows(const QList<IndexPath>& indexPaths, RowAnimation animation)
{
    QList<IndexPath> sorted = indexPaths;
    std::sort(sorted.begin(), sorted.end());
    QList<int> expected;
    for (int section = 0; section < numberOfSections(); ++section)
        expected << numberOfRows(section);
    for (const IndexPath& path : sorted) {
        if (path.section < 0 || path.section >= expected.size()) {
            reloadData();
            return;
        }
        ++expected[path.section];
    }
    if (!checkRowCounts(expected)) {
        reloadData();
        return;
    }

    for (const IndexPath& path : sorted) {
        Section& info = m_sections[size_t(path.section)];
        const int row = std::clamp(path.row, 0, int(info.heights.size()));
        double height = 0;
        Height state = Height::Estimated;
        rowHeightFor(path, height, state);
        info.heights.insert(info.heights.begin() + row, height);
        info.states.insert(info.states.begin() + row, state);
    }
    remapRows([&sorted](const IndexPath& old) -> std::optional<IndexPath> {
        IndexPath moved = old;
        for (const IndexPath& inserted : sorted)
            if (inserted.section == old.section && inserted.row <= moved.row)
                ++moved.row;
        return moved;
    });
    rebuildIndex();
    layoutContent();
    contentSizeDidChange();
    if (animation != RowAnimation::Fade)
        return;
    for (const IndexPath& path : sorted) {
        if (TableViewCell* cell = cellForRow(path)) {
            cell->setAlpha(0);
            animate(rowAnimationDuration, [cell] { cell->setAlpha(1); });
        }
    }
}

void TableView::deleteRows(const QList<IndexPath>& indexPaths, RowAnimation animation)
{
    Q_UNUSED(animation); // rows close at once; the rows below take their place
    QList<IndexPath> sorted;
    for (const IndexPath& path : indexPaths)
        if (isValid(path) && !sorted.contains(path))
            sorted << path;
    std::sort(sorted.begin(), sorted.end());
    QList<int> expected;
    for (int section = 0; section < numberOfSections(); ++section)
        expected << numberOfRows(section);
    for (const IndexPath& path : sorted)
        --expected[path.section];
    if (!checkRowCounts(expected)) {
        reloadData();
        return;
    }

    remapRows([&sorted](const IndexPath& old) -> std::optional<IndexPath> {
        IndexPath moved = old;
        for (const IndexPath& deleted : sorted) {
            if (deleted == old)
                return std::nullopt;
            if (deleted.section == old.section && deleted.row < old.row)
                --moved.row;
        }
        return moved;
    });
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        Section& info = m_sections[size_t(it->section)];
        info.heights.erase(info.heights.begin() + it->row);
        info.states.erase(info.states.begin() + it->row);
    }
    rebuildIndex();
    layoutContent();
    contentSizeDidChange();
}

void TableView::reloadRows(const QList<IndexPath>& indexPaths, RowAnimation animation)
{
    QList<IndexPath> reloaded;
    for (const IndexPath& path : indexPaths) {
        if (!isValid(path))
            continue;
        Section& info = m_sections[size_t(path.section)];
        rowHeightFor(path, info.heights[size_t(path.row)], info.states[size_t(path.row)]);
        m_index.setHeight(slotOf(path), info.heights[size_t(path.row)]);
        if (TableViewCell* cell = m_visible.take(path))
            enqueue(cell);
        reloaded << path;
    }
    layoutContent();
    contentSizeDidChange();
    if (animation != RowAnimation::Fade)
        return;
    for (const IndexPath& path : reloaded) {
        if (TableViewCell* cell = cellForRow(path)) {
            cell->setAlpha(0);
            animate(rowAnimationDuration, [cell] { cell->setAlpha(1); });
        }
    }
}

void TableView::remapRows(const std::function<std::optional<IndexPath>(const IndexPath&)>& map)
{
    QHash<IndexPath, TableViewCell*> moved;
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (const auto path = map(it.key()))
            moved.insert(*path, it.value());
        else
            enqueue(it.value());
    }
    m_visible = moved;
    if (m_selected)
        m_selected = map(*m_selected);
    if (m_pressed)
        m_pressed = map(*m_pressed);
}

TableViewCell* TableView::obtainCell(const IndexPath& indexPath)
{
    if (TableViewCell* cell = m_visible.value(indexPath))
        return cell;
    TableViewDataSource* source = dataSource();
    TableViewCell* cell = takeOnScreen(indexPath, source ? source->cellForRowAt(this, indexPath) : nullptr);
    cell->setSelected(m_selected == indexPath, false);
    cell->updateStandardViews();
    return cell;
}

void TableView::layoutContent()
{
    if (m_inLayout || width() <= 0)
        return;
    {
        QScopedValueRollback<bool> guard(m_inLayout, true);
        const double width = contentWidth();
        if (!qFuzzyCompare(width + 1, m_measuredWidth + 1)) {
            invalidateAutomaticHeights();
            m_measuredWidth = width;
        }
        const bool scrolls = isScrollEnabled();
        const bool everything = !scrolls && !m_limitedToWindow;
        QPointF offset = contentOffset();
        double top = everything ? -std::numeric_limits<double>::infinity() : offset.y();
        double bottom = everything ? std::numeric_limits<double>::infinity() : offset.y() + height();
        if (!scrolls && m_limitedToWindow) {
            watchAncestors();
            const auto [bandTop, bandBottom] = bandInWindow();
            top = offset.y() + bandTop;
            bottom = offset.y() + bandBottom;
        }

        // Rows that left the screen give their cells back first, for the rows coming on.
        for (auto it = m_visible.begin(); it != m_visible.end();) {
            const int slot = slotOf(it.key());
            const double start = m_index.offset(slot);
            if (start + m_index.height(slot) <= top || start >= bottom) {
                TableViewCell* cell = it.value();
                it = m_visible.erase(it);
                enqueue(cell);
            } else {
                ++it;
            }
        }

        QSet<IndexPath> placed;
        QSet<QWidget*> shownViews;
        const int x = int(std::lround(-offset.x()));
        const int w = int(std::lround(width));
        const int firstSlot = everything ? 0 : std::max(0, m_index.slotAt(std::max(0.0, top)));
        for (int slot = firstSlot; slot < m_index.count(); ++slot) {
            const double start = m_index.offset(slot);
            if (start >= bottom)
                break;
            const auto [section, place] = locate(slot);
            Section& info = m_sections[size_t(section)];
            const int rows = int(info.heights.size());
            if (place == 0 || place == rows + 1) {
                QWidget* view = place == 0 ? info.headerView : info.footerView;
                const double h = m_index.height(slot);
                if (view && h > 0) {
                    const int y = int(std::lround(start - offset.y()));
                    view->setGeometry(x, y, w, int(std::lround(start + h - offset.y())) - y);
                    view->show();
                    view->raise();
                    shownViews.insert(view);
                }
                continue;
            }
            const int row = place - 1;
            const IndexPath path = IndexPath::forRow(row, section);
            TableViewCell* cell = obtainCell(path);
            if (info.states[size_t(row)] == Height::Estimated) {
                const double old = m_index.height(slot);
                const double measured = std::max(0.0, cell->heightThatFits(width));
                info.heights[size_t(row)] = measured;
                info.states[size_t(row)] = Height::Measured;
                m_index.setHeight(slot, measured);
                if (scrolls && start < top && measured != old) {
                    // A row measured as it comes on at the top must not push the rows below it.
                    offset.ry() += measured - old;
                    top += measured - old;
                    bottom += measured - old;
                    applyContentOffset(offset);
                }
            }
            const double h = m_index.height(slot);
            const int y = int(std::lround(start - offset.y()));
            cell->setGeometry(x, y, w, int(std::lround(start + h - offset.y())) - y);
            cell->show();
            placed.insert(path);
        }

        for (auto it = m_visible.begin(); it != m_visible.end();) {
            if (placed.contains(it.key())) {
                ++it;
                continue;
            }
            TableViewCell* cell = it.value();
            it = m_visible.erase(it);
            enqueue(cell);
        }
        for (const Section& info : m_sections)
            for (QWidget* view : { info.headerView.data(), info.footerView.data() })
                if (view && !shownViews.contains(view))
                    view->hide();
        updateSeparators();
    }
    contentSizeDidChange();
}

void TableView::setLimitedToWindow(bool limited)
{
    if (limited == m_limitedToWindow)
        return;
    m_limitedToWindow = limited;
    if (!limited)
        unwatchAncestors();
    layoutContent();
}

std::pair<double, double> TableView::bandInWindow() const
{
    if (isWindow())
        return { 0, double(height()) };
    const QWidget* shell = window();
    const double top = -mapTo(shell, QPoint(0, 0)).y();
    return { top, top + shell->height() };
}

void TableView::watchAncestors()
{
    QList<QPointer<QWidget>> chain;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget())
        chain << ancestor;
    if (chain == m_watchedAncestors)
        return;
    unwatchAncestors();
    for (QWidget* ancestor : std::as_const(chain))
        ancestor->installEventFilter(this);
    m_watchedAncestors = chain;
}

void TableView::unwatchAncestors()
{
    for (QWidget* ancestor : std::as_const(m_watchedAncestors))
        if (ancestor)
            ancestor->removeEventFilter(this);
    m_watchedAncestors.clear();
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    const bool ancestor = m_limitedToWindow && watched != contentView() && watched->isWidgetType()
        && m_watchedAncestors.contains(static_cast<QWidget*>(watched));
    if (ancestor) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
            if (m_inLayout)
                QMetaObject::invokeMethod(this, &TableView::layoutContent, Qt::QueuedConnection);
            else
                layoutContent();
            break;
        default:
            break;
        }
    }
    return CellListView::eventFilter(watched, event);
}

void TableView::moveEvent(QMoveEvent* event)
{
    CellListView::moveEvent(event);
    if (m_limitedToWindow)
        layoutContent();
}

void TableView::updateSeparators()
{
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        const IndexPath& path = it.key();
        const bool lastInGroup = m_style == Style::Grouped && path.row == numberOfRows(path.section) - 1;
        const bool shown = m_separatorStyle == SeparatorStyle::SingleLine && !lastInGroup;
        it.value()->setSeparator(shown, m_separatorInset.left(), m_separatorInset.right(), m_separatorColour);
    }
}

void TableView::selectRow(const IndexPath& indexPath, bool animated, ScrollPosition position)
{
    if (!isValid(indexPath))
        return;
    if (m_selected && *m_selected != indexPath)
        deselectRow(*m_selected, animated);
    m_selected = indexPath;
    if (position != ScrollPosition::None)
        scrollToRow(indexPath, position, animated);
    if (TableViewCell* cell = cellForRow(indexPath))
        cell->setSelected(true, animated);
}

void TableView::deselectRow(const IndexPath& indexPath, bool animated)
{
    if (m_selected != indexPath)
        return;
    m_selected.reset();
    if (TableViewCell* cell = cellForRow(indexPath))
        cell->setSelected(false, animated);
}

std::optional<IndexPath> TableView::indexPathForRowAt(const QPointF& point) const
{
    const double y = point.y() + contentOffset().y();
    if (y < 0 || y >= m_index.total())
        return std::nullopt;
    const auto [section, place] = locate(m_index.slotAt(y));
    if (place == 0 || place > numberOfRows(section))
        return std::nullopt;
    return IndexPath::forRow(place - 1, section);
}

QRectF TableView::rectForRow(const IndexPath& indexPath) const
{
    if (!isValid(indexPath))
        return {};
    const int slot = slotOf(indexPath);
    return QRectF(0, m_index.offset(slot), contentWidth(), m_index.height(slot));
}

double TableView::targetOffsetFor(const IndexPath& indexPath, ScrollPosition position) const
{
    const QRectF rect = rectForRow(indexPath);
    const QMargins inset = contentInset();
    const double current = contentOffset().y();
    const double visibleHeight = height() - inset.top() - inset.bottom();
    double y = current;
    switch (position) {
    case ScrollPosition::Top: y = rect.top() - inset.top(); break;
    case ScrollPosition::Middle: y = rect.center().y() - inset.top() - visibleHeight / 2; break;
    case ScrollPosition::Bottom: y = rect.bottom() + inset.bottom() - height(); break;
    case ScrollPosition::None:
        if (rect.top() < current + inset.top())
            y = rect.top() - inset.top();
        else if (rect.bottom() > current + height() - inset.bottom())
            y = rect.bottom() + inset.bottom() - height();
        break;
    }
    return std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y());
}

void TableView::scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated)
{
    if (!isValid(indexPath))
        return;
    if (animated) {
        setContentOffset(QPointF(contentOffset().x(), targetOffsetFor(indexPath, position)), true);
        return;
    }
    // Rows measured on arrival can move the target; a few passes settle it.
    for (int pass = 0; pass < scrollToRowPasses; ++pass) {
        const double y = targetOffsetFor(indexPath, position);
        if (qFuzzyCompare(y + 1, contentOffset().y() + 1))
            break;
        setContentOffset(QPointF(contentOffset().x(), y));
    }
}

std::optional<IndexPath> TableView::indexPathAtPoint(const QPointF& point) const
{
    return indexPathForRowAt(point);
}

void TableView::setCellHighlighted(const IndexPath& indexPath, bool highlighted)
{
    if (TableViewCell* cell = cellForRow(indexPath))
        cell->setHighlighted(highlighted, false);
}

void TableView::selectByTap(const IndexPath& indexPath)
{
    selectRow(indexPath, false);
    if (TableViewDelegate* d = delegate())
        d->didSelectRowAt(this, indexPath);
}

void TableView::deselectByTap(const IndexPath& indexPath)
{
    deselectRow(indexPath, false);
    if (TableViewDelegate* d = delegate())
        d->didDeselectRowAt(this, indexPath);
}

} // namespace platform
