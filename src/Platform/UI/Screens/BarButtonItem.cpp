#include "Platform/UI/Screens/BarButtonItem.h"

namespace platform {

BarButtonItem::BarButtonItem(const QString& title, Style style, std::function<void()> action, QObject* parent)
    : QObject(parent)
    , m_title(title)
    , m_style(style)
    , m_action(std::move(action))
{
}

BarButtonItem* BarButtonItem::withImage(const QString& imageName, std::function<void()> action, QObject* parent)
{
    auto* item = new BarButtonItem(QString(), Style::Plain, std::move(action), parent);
    item->m_imageName = imageName;
    return item;
}

void BarButtonItem::setTitle(const QString& title)
{
    m_title = title;
    Q_EMIT changed();
}

void BarButtonItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    Q_EMIT changed();
}

void BarButtonItem::trigger()
{
    if (m_enabled && m_action)
        m_action();
}

NavigationItem::NavigationItem(QObject* parent)
    : QObject(parent)
{
}

void NavigationItem::setTitle(const QString& title)
{
    m_title = title;
    Q_EMIT changed();
}

void NavigationItem::watch(const QList<BarButtonItem*>& items)
{
    for (BarButtonItem* item : items) {
        if (!item->parent())
            item->setParent(this);
        connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
    }
}

void NavigationItem::setLeftItems(const QList<BarButtonItem*>& items)
{
    m_left = items;
    watch(items);
    Q_EMIT changed();
}

void NavigationItem::setRightItems(const QList<BarButtonItem*>& items)
{
    m_right = items;
    watch(items);
    Q_EMIT changed();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    m_hidesBackButton = hides;
    Q_EMIT changed();
}

} // namespace platform
