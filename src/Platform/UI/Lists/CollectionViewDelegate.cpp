#include "Platform/UI/Lists/CollectionViewDelegate.h"

#include "Platform/UI/Lists/CollectionView.h"

namespace platform {

QSizeF CollectionViewDelegate::sizeForItemAt(CollectionView* collectionView, const IndexPath& indexPath)
{
    Q_UNUSED(indexPath);
    return collectionView->itemSize();
}

QMargins CollectionViewDelegate::insetForSectionAt(CollectionView* collectionView, int section)
{
    Q_UNUSED(section);
    return collectionView->sectionInset();
}

double CollectionViewDelegate::minimumLineSpacingForSectionAt(CollectionView* collectionView, int section)
{
    Q_UNUSED(section);
    return collectionView->minimumLineSpacing();
}

double CollectionViewDelegate::minimumInteritemSpacingForSectionAt(CollectionView* collectionView, int section)
{
    Q_UNUSED(section);
    return collectionView->minimumInteritemSpacing();
}

} // namespace platform
