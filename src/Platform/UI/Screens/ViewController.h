#pragma once

#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/View.h"
#include "Platform/UI/Screens/StatusBarStyle.h"
#include "Platform/UI/Screens/TabBarItem.h"

#include <QMargins>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QKeySequence;

namespace platform {

class NavigationController;
class NavigationItem;
class Storyboard;
class StoryboardSegue;
class TabBarController;
class Window;
class LayoutConstraint;

// A screen: owns a root view and receives the lifecycle of a phone screen.
// Containers (navigation, tab bar, the window, presentation) drive the appearance
// calls so that each arrives once and in order.
class ViewController : public QObject
{
    Q_OBJECT

public:
    enum class ModalPresentationStyle { FullScreen, OverCurrentContext };
    enum class ModalTransitionStyle { CoverVertical, CrossDissolve };

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    View* view();
    bool isViewLoaded() const { return m_view != nullptr; }
    Window* window() const;

    QString title() const { return m_title; }
    // What the window's title names while the screen is in front: its title, unless
    // the screen knows a better name for what it shows; a container without a title
    // names the screen it shows.
    virtual QString screenName() const;
    void setTitle(const QString& title);
    NavigationItem* navigationItem();
    TabBarItem& tabBarItem() { return m_tabBarItem; }
    void setTabBarItem(const TabBarItem& item);

    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::DarkContent; }
    // The home indicator stands over the bottom of the screen, which may differ from its
    // top: a coloured bar over a white page keeps a dark indicator.
    virtual StatusBarStyle preferredHomeIndicatorStyle() const { return StatusBarStyle::DarkContent; }
    // The child whose preference wins, for containers.
    virtual ViewController* childForStatusBarStyle() const { return nullptr; }
    void setNeedsStatusBarAppearanceUpdate();

    ViewController* parentViewController() const { return m_parent; }
    const QList<ViewController*>& children() const { return m_children; }
    void addChild(ViewController* child);
    void removeFromParent();
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;

    void present(ViewController* controller, bool animated, std::function<void()> completion = {});
    void dismiss(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const { return m_presented; }
    ViewController* presentingViewController() const;
    ModalPresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { m_presentationStyle = style; }
    ModalTransitionStyle modalTransitionStyle() const { return m_transitionStyle; }
    void setModalTransitionStyle(ModalTransitionStyle style) { m_transitionStyle = style; }
    bool isBeingPresented() const { return m_presenting != nullptr; }

    Storyboard* storyboard() const { return m_storyboard; }
    // A screen made in code has no storyboard of its own and makes others from the main one.
    Storyboard* storyboardOrMain() const;
    void setStoryboard(Storyboard* storyboard) { m_storyboard = storyboard; }
    void performSegue(const QString& identifier, QObject* sender = nullptr);
    virtual void prepareForSegue(StoryboardSegue& segue, QObject* sender);

    // Safe-area insets of the window that fall on this screen's root view.
    QMargins safeAreaInsets() const;

    // Called by containers around a change of visibility.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    bool isVisible() const { return m_appearance == Appearance::Appeared; }

    // Names of lifecycle steps received, for checking their order.
    static QStringList& lifecycleTrace();
    static void setLifecycleTracing(bool enabled);

    // Escape and Return reach the screen in front through its window, wherever the focus
    // is; true when the screen answered. Escape leaves as the screen's close or cancel
    // does, Return takes its default choice. Containers pass them to what they show.
    virtual bool handleEscape();
    virtual bool handleReturn();
    // Runs `command` on `keys` while this screen is in front; the action lives on the
    // screen's view, so it goes with the screen.
    QAction* addKeyCommand(const QKeySequence& keys, std::function<void()> command);
    // Shown, with nothing presented over it or over the screens holding it.
    bool isInFront() const;

Q_SIGNALS:
    void titleChanged(const QString& title);
    void tabBarItemChanged();

protected:
    // Builds the root view. The default makes an empty white view; screens with a
    // layout file set it up here on `view` and bind outlets in bindOutlets().
    virtual void loadView(View* view);
    virtual void bindOutlets() {}
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    // Containers pass appearance on to the children that show.
    virtual QList<ViewController*> visibleChildren() const { return {}; }

    // Binds an outlet by object name; an outlet the layout lacks stays null.
    template <typename T>
    void bindOutlet(QPointer<T>& outlet, const char* name)
    {
        platform::bindOutlet(m_view, outlet, name);
    }
    void bindConstraint(QPointer<LayoutConstraint>& constraint, const char* name);

private:
    friend class ControllerView;
    friend class Window;
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    void trace(const char* step);
    ViewController* presentationHost();
    void finishDismissal(ViewController* dismissed, bool fullScreen, std::function<void()> completion);

    QPointer<View> m_view;
    QString m_title;
    NavigationItem* m_navigationItem = nullptr;
    TabBarItem m_tabBarItem;
    QPointer<ViewController> m_parent;
    QList<ViewController*> m_children;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    Storyboard* m_storyboard = nullptr; // storyboards live as long as the application
    ModalPresentationStyle m_presentationStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle m_transitionStyle = ModalTransitionStyle::CoverVertical;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_appearingAnimated = false;
    bool m_transitioning = false;
};

// The root view of a screen: reports layout passes to its controller.
class ControllerView : public View
{
    Q_OBJECT

public:
    explicit ControllerView(ViewController* controller);
    ViewController* controller() const { return m_controller; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPointer<ViewController> m_controller;
};

} // namespace platform
