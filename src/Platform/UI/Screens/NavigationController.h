#pragma once

#include "Platform/UI/Screens/ViewController.h"

namespace platform {

class NavigationBar;

// A stack of screens under a navigation bar; pushing slides the new screen in
// from the right, popping slides it back out.
class NavigationController : public ViewController
{
    Q_OBJECT

public:
    explicit NavigationController(ViewController* root = nullptr, QObject* parent = nullptr);

    QList<ViewController*> viewControllers() const { return m_stack; }
    void setViewControllers(const QList<ViewController*>& controllers);
    ViewController* topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }

    void pushViewController(ViewController* controller, bool animated);
    ViewController* popViewController(bool animated);
    void popToRootViewController(bool animated);

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    ViewController* childForStatusBarStyle() const override;
    // Escape the top screen does not answer goes back, as the back button does.
    bool handleEscape() override;

protected:
    void loadView(View* view) override;
    void viewDidLayoutSubviews() override;
    QList<ViewController*> visibleChildren() const override;

private:
    void showTop(ViewController* from, ViewController* to, bool animated, bool forward);
    void updateBar(double crossFadeSeconds = 0);
    void topTitleChanged();
    QRect contentRect() const;

    QList<ViewController*> m_stack;
    NavigationBar* m_bar = nullptr;
    bool m_barHidden = false;
    bool m_animating = false;
};

} // namespace platform
