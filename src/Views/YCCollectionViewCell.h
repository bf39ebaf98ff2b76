#pragma once

#include "Platform/UI/CollectionViewCell.h"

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
    // A delegate held weakly: one that is a QObject reads as null once destroyed.
    template <typename T>
    struct WeakDelegate
    {
        WeakDelegate() = default;
        explicit WeakDelegate(T* delegate)
            : pointer(delegate)
            , object(dynamic_cast<QObject*>(delegate))
            , guarded(object != nullptr)
        {
        }
        T* get() const { return guarded && !object ? nullptr : pointer; }

        T* pointer = nullptr;
        QPointer<QObject> object;
        bool guarded = false;
    };

    mutable QPointer<MBButtonView> m_containerView;
    WeakDelegate<YCCollectionViewCellDelegate> m_delegate;
    WeakDelegate<YCCollectionViewCellLongPressDelegate> m_longPressDelegate;
};
