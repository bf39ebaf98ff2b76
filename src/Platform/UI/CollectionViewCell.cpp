/*
 * Keeps a content view and an optional selection background at the size of the cell, and shows
 * that background while the cell is selected or highlighted.
 */
#include "Platform/UI/CollectionViewCell.h"

namespace platform {

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : View(parent)
{
    m_contentView = new View(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
}

// The cell becomes the parent of the view and discards the one it replaces; passing the current
// view again does not delete it. Null just removes the background.
void CollectionViewCell::setSelectedBackgroundView(View* view)
{
    if (m_selectedBackground && m_selectedBackground != view)
        m_selectedBackground->deleteLater();
    m_selectedBackground = view;
    if (!view)
        return;
    view->setParent(this);
    view->setUserInteractionEnabled(false);
    view->setGeometry(rect());
    // Goes beneath the content view, which would otherwise be covered.
    view->lower();
    updateSelectionBackground();
}

void CollectionViewCell::setSelected(bool selected)
{
    m_selected = selected;
    updateSelectionBackground();
}

void CollectionViewCell::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    updateSelectionBackground();
}

void CollectionViewCell::prepareForReuse()
{
    // The virtual setters are used so that overrides in subclasses are reset too.
    setHighlighted(false);
    setSelected(false);
}

void CollectionViewCell::updateSelectionBackground()
{
    if (m_selectedBackground)
        m_selectedBackground->setVisible(m_selected || m_highlighted);
}

void CollectionViewCell::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    m_contentView->setGeometry(rect());
    if (m_selectedBackground)
        m_selectedBackground->setGeometry(rect());
}

} // namespace platform
