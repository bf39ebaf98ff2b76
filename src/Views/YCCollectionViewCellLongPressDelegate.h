#pragma once

class YCCollectionViewCell;

// Told when the user long-presses a YCCollectionViewCell. A delegate that is also a
// QObject is dropped by the cell when it is destroyed.
class YCCollectionViewCellLongPressDelegate
{
public:
    virtual ~YCCollectionViewCellLongPressDelegate() = default;
    virtual void cellDidLongPress(YCCollectionViewCell* cell) = 0;
};
