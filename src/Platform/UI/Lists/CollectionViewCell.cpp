#include "Platform/UI/Lists/CollectionViewCell.h"

namespace platform {

CollectionViewCell::CollectionViewCell(QWidget* parent)
    : ReusableCell(QString(), parent)
{
}

void CollectionViewCell::setSelected(bool selected)
{
    m_selected = selected;
    updateSelectionBackground(false);
}

void CollectionViewCell::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    updateSelectionBackground(false);
}

void CollectionViewCell::prepareForReuse()
{
    setHighlighted(false);
    setSelected(false);
}

void CollectionViewCell::resizeEvent(QResizeEvent* event)
{
    ReusableCell::resizeEvent(event);
    contentView()->setGeometry(rect());
}

} // namespace platform
