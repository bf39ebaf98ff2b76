/*
 * Connects the gestures of a cell's container to two weakly held delegates. setDelegate() turns
 * the gestures on or off and installs the callbacks, which look their delegate up again when they
 * fire. setLongPressDelegate() only stores its argument, so it has to be called before
 * setDelegate().
 */
#include "Views/YCCollectionViewCell.h"

#include "Platform/UI/Core/Outlet.h"
#include "Views/MBButtonView.h"
#include "Views/YCCollectionViewCellDelegate.h"
#include "Views/YCCollectionViewCellLongPressDelegate.h"

YCCollectionViewCell::YCCollectionViewCell(QWidget* parent)
    : CollectionViewCell(parent)
{
}

MBButtonView* YCCollectionViewCell::containerView() const
{
    // The layout is set up after this base is built, so the outlet is found on first use.
    if (!m_containerView)
        platform::bindOutlet(this, m_containerView, "containerView");
    return m_containerView;
}

YCCollectionViewCellDelegate* YCCollectionViewCell::delegate() const
{
    return m_delegate.get();
}

void YCCollectionViewCell::setDelegate(YCCollectionViewCellDelegate* delegate)
{
    // Stored before the container is looked for, so delegate() reports it even in a cell without a
    // container.
    m_delegate = platform::WeakInterface<YCCollectionViewCellDelegate>(delegate);
    MBButtonView* container = containerView();
    if (!container)
        return;
    const bool enabled = delegate != nullptr;
    container->setupGestures(enabled, m_longPressDelegate.get() != nullptr);
    if (!enabled)
        return;

    // The container runs its actions a little after the touch, when the cell or the delegate may
    // be gone. Both are held weakly and checked, so a late tap then does nothing.
    QPointer<YCCollectionViewCell> self = this;
    container->onTap = [self, weak = m_delegate] {
        if (YCCollectionViewCellDelegate* target = weak.get(); self && target)
            target->cellDidTap(self);
    };
    // Without a long-press delegate an earlier onLongPress stays set, but setupGestures() above
    // has already turned the long-press path off.
    if (m_longPressDelegate.get()) {
        container->onLongPress = [self, weak = m_longPressDelegate] {
            if (YCCollectionViewCellLongPressDelegate* target = weak.get(); self && target)
                target->cellDidLongPress(self);
        };
    }
}

YCCollectionViewCellLongPressDelegate* YCCollectionViewCell::longPressDelegate() const
{
    return m_longPressDelegate.get();
}

void YCCollectionViewCell::setLongPressDelegate(YCCollectionViewCellLongPressDelegate* delegate)
{
    m_longPressDelegate = platform::WeakInterface<YCCollectionViewCellLongPressDelegate>(delegate);
}
