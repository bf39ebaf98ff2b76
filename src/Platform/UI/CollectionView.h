#pragma once

#include "Platform/UI/CellReusePool.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/CollectionViewDataSource.h"
#include "Platform/UI/CollectionViewDelegate.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/CellScrollView.h"
#include "Platform/UI/WeakInterface.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Items in a flow layout: a vertical grid whose lines fill the width, or a horizontal
// strip whose columns fill the height. Item sizes, section insets and spacings come
// from the delegate. Only the items on screen have cells, reused by identifier.
class CollectionView : public CellScrollView
{
    Q_OBJECT

public:
    enum class ScrollDirection { Vertical, Horizontal };
    using CellFactory = std::function<CollectionViewCell*()>;

    explicit CollectionView(QWidget* parent = nullptr);

    // Neither is owned. A data source or delegate that is also a QObject is dropped
    // when it is destroyed.
    CollectionViewDataSource* dataSource() const;
    void setDataSource(CollectionViewDataSource* dataSource);
    CollectionViewDelegate* delegate() const;
    void setDelegate(CollectionViewDelegate* delegate);

    // Without a factory, the identifier makes plain empty cells.
    void registerCell(const QString& identifier, CellFactory factory = {});
    CollectionViewCell* dequeueReusableCell(const QString& identifier, const IndexPath& indexPath);

    ScrollDirection scrollDirection() const { return m_direction; }
    void setScrollDirection(ScrollDirection direction);
    QSizeF itemSize() const { return m_itemSize; }
    void setItemSize(const QSizeF& size);
    QMargins sectionInset() const { return m_sectionInset; }
    void setSectionInset(const QMargins& inset);
    double minimumLineSpacing() const { return m_lineSpacing; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return m_interitemSpacing; }
    void setMinimumInteritemSpacing(double spacing);


    void reloadData();
    int numberOfSections() const { return int(m_counts.size()); }
    int numberOfItems(int section) const;

    std::optional<IndexPath> indexPathForSelectedItem() const { return m_selected; }
    void selectItem(const IndexPath& indexPath);
    void deselectItem(const IndexPath& indexPath);

    std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell) const;
    // `point` in the collection's own coordinates.
    std::optional<IndexPath> indexPathForItemAt(const QPointF& point) const;
    CollectionViewCell* cellForItem(const IndexPath& indexPath) const;
    QList<CollectionViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleItems() const;
    // In content coordinates.
    QRectF frameForItem(const IndexPath& indexPath) const;
    void scrollToItem(const IndexPath& indexPath, bool animated);

    QSizeF contentSize() const override;

protected:
    void layoutContent() override;
    std::optional<IndexPath> indexPathAtPoint(const QPointF& point) const override;
    View* visibleCell(const IndexPath& indexPath) const override;
    void setCellHighlighted(const IndexPath& indexPath, bool highlighted) override;
    void selectByTap(const IndexPath& indexPath) override;
    void deselectByTap(const IndexPath& indexPath) override;

private:
    struct Item
    {
        IndexPath path;
        QRectF frame;
        double lineStart = 0; // along the scrolling axis
        double lineEnd = 0;
    };

    void computeFrames();
    int itemIndex(const IndexPath& indexPath) const;
    CollectionViewCell* obtainCell(const IndexPath& indexPath);
    void enqueue(CollectionViewCell* cell);
    void recycleAll();

    ScrollDirection m_direction = ScrollDirection::Vertical;
    QSizeF m_itemSize { 50, 50 };
    QMargins m_sectionInset;
    double m_lineSpacing = 10;
    double m_interitemSpacing = 10;

    WeakInterface<CollectionViewDataSource> m_dataSource;
    WeakInterface<CollectionViewDelegate> m_delegate;

    CellReusePool<CollectionViewCell> m_cells;
    QHash<IndexPath, CollectionViewCell*> m_visible;

    std::vector<int> m_counts;
    std::vector<int> m_firstItem; // index into m_items of each section's first item
    std::vector<Item> m_items;
    QSizeF m_contentSize;
    double m_framesExtent = -1; // the cross extent the frames were computed for
    bool m_inLayout = false;
};

} // namespace platform
