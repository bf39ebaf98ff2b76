#include "Platform/UI/Screens/TabBarController.h"

#include "Platform/UI/Screens/TabBar.h"

namespace platform {

TabBarController::TabBarController(QObject* parent)
    : ViewController(parent)
{
}

TabBar* TabBarController::tabBar()
{
    view();
    return m_bar;
}

void TabBarController::loadView(View* view)
{
    m_bar = new TabBar(view);
    m_bar->setObjectName(QStringLiteral("tabBar"));
    m_bar->onSelect = [this](int index) { setSelectedIndex(index); };
    for (ViewController* tab : m_tabs) {
        tab->view()->setParent(view);
        tab->view()->setVisible(tab == selectedViewController());
    }
    refreshItems();
}

void TabBarController::setViewControllers(const QList<ViewController*>& controllers)
{
    for (ViewController* old : m_tabs)
        if (!controllers.contains(old)) {
            old->removeFromParent();
            old->deleteLater();
        }
    m_tabs = controllers;
    for (ViewController* tab : m_tabs) {
        addChild(tab);
        connect(tab, &ViewController::tabBarItemChanged, this, &TabBarController::refreshItems, Qt::UniqueConnection);
    }
    m_selected = std::clamp(m_selected, 0, std::max(0, int(m_tabs.size()) - 1));
    if (isViewLoaded()) {
        for (ViewController* tab : m_tabs) {
            tab->view()->setParent(view());
            tab->view()->setVisible(tab == selectedViewController());
        }
        m_bar->raise();
        refreshItems();
        viewDidLayoutSubviews();
    }
}

ViewController* TabBarController::selectedViewController() const
{
    return m_selected >= 0 && m_selected < m_tabs.size() ? m_tabs.at(m_selected) : nullptr;
}

void TabBarController::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_tabs.size() || index == m_selected)
        return;
    ViewController* from = selectedViewController();
    ViewController* to = m_tabs.at(index);
    const bool visible = isVisible();
    if (visible) {
        from->beginAppearanceTransition(false, false);
        to->beginAppearanceTransition(true, false);
    }
    m_selected = index;
    if (isViewLoaded()) {
        to->view()->setParent(view());
        viewDidLayoutSubviews();
        to->view()->show();
        from->view()->hide();
        m_bar->setSelectedIndex(index);
    }
    if (visible) {
        from->endAppearanceTransition();
        to->endAppearanceTransition();
    }
    setNeedsStatusBarAppearanceUpdate();
    Q_EMIT selectionChanged(index);
}

void TabBarController::refreshItems()
{
    if (!m_bar)
        return;
    QList<TabBarItem> items;
    for (ViewController* tab : m_tabs)
        items.append(tab->tabBarItem());
    m_bar->setItems(items);
    m_bar->setSelectedIndex(m_selected);
}

void TabBarController::viewDidLayoutSubviews()
{
    if (!m_bar)
        return;
    QWidget* root = m_bar->parentWidget();
    const int bottomInset = safeAreaInsets().bottom();
    m_bar->setBottomInset(bottomInset);
    const int barTop = root->height() - m_bar->height();
    m_bar->setGeometry(0, barTop, root->width(), m_bar->height());
    if (ViewController* selected = selectedViewController())
        selected->view()->setGeometry(0, 0, root->width(), barTop);
    m_bar->raise();
}

QList<ViewController*> TabBarController::visibleChildren() const
{
    if (ViewController* selected = selectedViewController())
        return { selected };
    return {};
}

} // namespace platform
