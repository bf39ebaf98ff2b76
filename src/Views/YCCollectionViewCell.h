#pragma once

#include "Platform/UI/Core/WeakInterface.h"
#include "Platform/UI/Lists/CollectionViewCell.h"

#include <QPointer>

class MBButtonView;
class YCCollectionViewCellDelegate;
class YCCollectionViewCellLongPressDelegate;

// A collection cell whose press-animated container reports taps (and long presses)
// to delegates instead of the collection's selection. The container is the
// MBButtonView named "containerView" in the cell's layout; without one the cell is
// a plain collection cell.
class YCCollectionViewCell : public platform::CollectionViewCell
{
    Q_OBJECT

public:
    explicit YCCollectionViewCell(QWidget* parent = nullptr);

    MBButtonView* containerView() const;

    // Setting the delegate rewires the container at once: with a delegate it takes
    // taps (and long presses when a long-press delegate is set at that moment);
    // without one it stays still and touches go to the collection as usual.
    YCCollectionViewCellDelegate* delegate() const;
    void setDelegate(YCCollectionViewCellDelegate* delegate);
    // Takes effect at the next setDelegate().
    YCCollectionViewCellLongPressDelegate* longPressDelegate() const;
    void setLongPressDelegate(YCCollectionViewCellLongPressDelegate* delegate);

private:
    mutable QPointer<MBButtonView> m_containerView;
    platform::WeakInterface<YCCollectionViewCellDelegate> m_delegate;
    platform::WeakInterface<YCCollectionViewCellLongPressDelegate> m_longPressDelegate;
};
