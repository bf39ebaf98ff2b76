#pragma once

#include "Platform/UI/Screens/ViewController.h"

namespace platform {

class TabBar;

// Screens side by side behind a bar of tabs; one shows at a time.
class TabBarController : public ViewController
{
    Q_OBJECT

public:
    explicit TabBarController(QObject* parent = nullptr);

    QList<ViewController*> viewControllers() const { return m_tabs; }
    void setViewControllers(const QList<ViewController*>& controllers);
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;

    TabBar* tabBar();
    ViewController* childForStatusBarStyle() const override { return selectedViewController(); }

Q_SIGNALS:
    void selectionChanged(int index);

protected:
    void loadView(View* view) override;
    void viewDidLayoutSubviews() override;
    QList<ViewController*> visibleChildren() const override;

private:
    void refreshItems();

    QList<ViewController*> m_tabs;
    TabBar* m_bar = nullptr;
    int m_selected = 0;
};

} // namespace platform
