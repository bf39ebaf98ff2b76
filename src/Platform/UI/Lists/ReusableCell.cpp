#include "Platform/UI/Lists/ReusableCell.h"

namespace platform {

ReusableCell::ReusableCell(const QString& reuseIdentifier, QWidget* parent)
    : View(parent)
    , m_reuseIdentifier(reuseIdentifier)
{
    m_contentView = new View(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
}

void ReusableCell::setSelectedBackgroundView(View* view)
{
    if (m_selectedBackground && m_selectedBackground != view)
        m_selectedBackground->deleteLater();
    m_selectedBackground = view;
    if (!view)
        return;
    view->setParent(this);
    view->setUserInteractionEnabled(false);
    view->lower();
    view->setGeometry(rect());
    updateSelectionBackground(false);
}

void ReusableCell::updateSelectionBackground(bool animated)
{
    Q_UNUSED(animated);
    if (m_selectedBackground)
        m_selectedBackground->setVisible(m_selected || m_highlighted);
}

void ReusableCell::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    if (m_selectedBackground)
        m_selectedBackground->setGeometry(rect());
}

} // namespace platform
