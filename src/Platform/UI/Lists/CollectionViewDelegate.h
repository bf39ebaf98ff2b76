#pragma once

#include "Platform/UI/Lists/IndexPath.h"

#include <QMargins>
#include <QSizeF>

namespace platform {

class CollectionView;

// The flow layout's sizes, asked per item and per section, and what happens when an
// item is chosen. The defaults answer the collection view's own settings.
class CollectionViewDelegate
{
public:
    virtual ~CollectionViewDelegate() = default;

    virtual QSizeF sizeForItemAt(CollectionView* collectionView, const IndexPath& indexPath);
    virtual QMargins insetForSectionAt(CollectionView* collectionView, int section);
    virtual double minimumLineSpacingForSectionAt(CollectionView* collectionView, int section);
    virtual double minimumInteritemSpacingForSectionAt(CollectionView* collectionView, int section);
    virtual void didSelectItemAt(CollectionView* collectionView, const IndexPath& indexPath)
    {
        Q_UNUSED(collectionView);
        Q_UNUSED(indexPath);
    }
    virtual void didDeselectItemAt(CollectionView* collectionView, const IndexPath& indexPath)
    {
        Q_UNUSED(collectionView);
        Q_UNUSED(indexPath);
    }
};

} // namespace platform
