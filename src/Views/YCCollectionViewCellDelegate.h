#pragma once

class YCCollectionViewCell;

// Told when the user taps a YCCollectionViewCell. A delegate that is also a QObject
// is dropped by the cell when it is destroyed.
class YCCollectionViewCellDelegate
{
public:
    virtual ~YCCollectionViewCellDelegate() = default;
    virtual void cellDidTap(YCCollectionViewCell* cell) = 0;
};
