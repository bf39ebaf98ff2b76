#pragma once

#include "Platform/UI/Lists/IndexPath.h"

#include <QtGlobal>

namespace platform {

class CollectionView;
class CollectionViewCell;

// What a CollectionView shows. Cells come from collectionView->dequeueReusableCell().
class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView* collectionView) { Q_UNUSED(collectionView); return 1; }
    virtual int numberOfItemsInSection(CollectionView* collectionView, int section) = 0;
    virtual CollectionViewCell* cellForItemAt(CollectionView* collectionView, const IndexPath& indexPath) = 0;
};

} // namespace platform
