#include "Platform/UI/Screens/ViewController.h"

#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/LayoutConstraint.h"
#include "Platform/UI/Screens/BarButtonItem.h"
#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Platform/UI/Screens/TabBarController.h"
#include "Platform/UI/Screens/Window.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QResizeEvent>

namespace platform {

namespace {
constexpr double presentationDuration = 0.35;
constexpr double dissolveDuration = 0.3;
bool tracing = false;
}

QStringList& ViewController::lifecycleTrace()
{
    static QStringList trace;
    return trace;
}

void ViewController::setLifecycleTracing(bool enabled)
{
    tracing = enabled;
}

void ViewController::trace(const char* step)
{
    if (tracing)
        lifecycleTrace().append(QStringLiteral("%1.%2").arg(objectName(), QLatin1String(step)));
}

ViewController::ViewController(QObject* parent)
    : QObject(parent)
{
}

ViewController::~ViewController()
{
    if (m_parent)
        m_parent->m_children.removeAll(this);
    if (m_view && !m_view->parent())
        delete m_view;
    else if (m_view)
        m_view->deleteLater();
}

View* ViewController::view()
{
    if (m_view)
        return m_view;
    m_view = new ControllerView(this);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setBackgroundColour(Qt::white);
    loadView(m_view);
    bindOutlets();
    trace("viewDidLoad");
    viewDidLoad();
    return m_view;
}

void ViewController::loadView(View* view)
{
    Q_UNUSED(view);
}

Window* ViewController::window() const
{
    return m_view ? qobject_cast<Window*>(m_view->window()) : nullptr;
}

void ViewController::setTitle(const QString& title)
{
    m_title = title;
    if (m_navigationItem && m_navigationItem->title().isEmpty())
        Q_EMIT m_navigationItem->changed();
    Q_EMIT titleChanged(title);
}

NavigationItem* ViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return m_navigationItem;
}

void ViewController::setTabBarItem(const TabBarItem& item)
{
    m_tabBarItem = item;
    Q_EMIT tabBarItemChanged();
}

void ViewController::setNeedsStatusBarAppearanceUpdate()
{
    if (Window* w = window())
        w->updateStatusBar();
}

void ViewController::addChild(ViewController* child)
{
    if (!child || child->m_parent == this)
        return;
    child->removeFromParent();
    child->m_parent = this;
    child->setParent(this);
    m_children.append(child);
}

void ViewController::removeFromParent()
{
    if (!m_parent)
        return;
    m_parent->m_children.removeAll(this);
    m_parent = nullptr;
}

NavigationController* ViewController::navigationController() const
{
    for (ViewController* p = m_parent; p; p = p->m_parent)
        if (auto* nav = qobject_cast<NavigationController*>(p))
            return nav;
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* p = m_parent; p; p = p->m_parent)
        if (auto* tabs = qobject_cast<TabBarController*>(p))
            return tabs;
    return nullptr;
}

ViewController* ViewController::presentingViewController() const
{
    for (const ViewController* c = this; c; c = c->m_parent)
        if (c->m_presenting)
            return c->m_presenting;
    return nullptr;
}

ViewController* ViewController::presentationHost()
{
    // Presentations are made by the outermost container, as on a phone.
    ViewController* host = this;
    while (host->m_parent)
        host = host->m_parent;
    return host;
}

bool ViewController::handleEscape()
{
    for (ViewController* child : visibleChildren())
        if (child->handleEscape())
            return true;
    return false;
}

bool ViewController::handleReturn()
{
    for (ViewController* child : visibleChildren())
        if (child->handleReturn())
            return true;
    return false;
}

QAction* ViewController::addKeyCommand(const QKeySequence& keys, std::function<void()> command)
{
    auto* action = new QAction(view());
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    view()->addAction(action);
    QObject::connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        if (isInFront())
            command();
    });
    return action;
}

bool ViewController::isInFront() const
{
    const ViewController* outermost = this;
    while (outermost->m_parent)
        outermost = outermost->m_parent;
    return isVisible() && !outermost->m_presented && window();
}

QMargins ViewController::safeAreaInsets() const
{
    Window* w = window();
    if (!w || !m_view)
        return {};
    const QMargins insets = w->safeAreaInsets();
    const QRect inWindow(m_view->mapTo(w, QPoint(0, 0)), m_view->size());
    return QMargins(std::max(0, insets.left() - inWindow.left()),
                    std::max(0, insets.top() - inWindow.top()),
                    std::max(0, inWindow.right() + 1 - (w->width() - insets.right())),
                    std::max(0, inWindow.bottom() + 1 - (w->height() - insets.bottom())));
}

void ViewController::bindConstraint(QPointer<LayoutConstraint>& constraint, const char* name)
{
    constraint = LayoutConstraint::find(m_view, QString::fromLatin1(name), this);
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        if (m_appearance == Appearance::Appeared || m_appearance == Appearance::Appearing)
            return;
        view();
        m_appearance = Appearance::Appearing;
        m_appearingAnimated = animated;
        trace("viewWillAppear");
        viewWillAppear(animated);
    } else {
        if (m_appearance == Appearance::Disappeared || m_appearance == Appearance::Disappearing)
            return;
        m_appearance = Appearance::Disappearing;
        m_appearingAnimated = animated;
        trace("viewWillDisappear");
        viewWillDisappear(animated);
    }
    for (ViewController* child : visibleChildren())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        for (ViewController* child : visibleChildren())
            child->endAppearanceTransition();
        trace("viewDidAppear");
        viewDidAppear(m_appearingAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        for (ViewController* child : visibleChildren())
            child->endAppearanceTransition();
        trace("viewDidDisappear");
        viewDidDisappear(m_appearingAnimated);
    }
}

void ViewController::present(ViewController* controller, bool animated, std::function<void()> completion)
{
    ViewController* host = presentationHost();
    // One presentation at a time per screen; the top-most presented screen presents further.
    while (host->m_presented)
        host = host->m_presented;
    Window* w = host->window();
    if (!controller || !w || controller->m_presenting || host->m_transitioning)
        return;

    host->m_presented = controller;
    controller->m_presenting = host;
    controller->setParent(host);
    const bool fullScreen = controller->m_presentationStyle == ModalPresentationStyle::FullScreen;

    View* presentedView = controller->view();
    presentedView->setParent(w);
    presentedView->setGeometry(w->rect());
    w->raiseOverlays();
    presentedView->show();
    w->raiseOverlays();

    if (fullScreen)
        host->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    host->m_transitioning = true;

    const bool dissolve = controller->m_transitionStyle == ModalTransitionStyle::CrossDissolve;
    if (dissolve)
        presentedView->setAlpha(0);
    else
        presentedView->setTransform(LayerTransform::translation(0, w->height()));

    QPointer<ViewController> weakHost = host;
    QPointer<ViewController> weakPresented = controller;
    animate(animated ? (dissolve ? dissolveDuration : presentationDuration) : 0, 0, AnimationCurve::EaseOut,
            [&] {
                if (dissolve)
                    presentedView->setAlpha(1);
                else
                    presentedView->setTransform(LayerTransform::identity());
            },
            [weakHost, weakPresented, fullScreen, completion](bool) {
                if (weakHost) {
                    weakHost->m_transitioning = false;
                    if (fullScreen) {
                        weakHost->endAppearanceTransition();
                        if (weakHost->m_view && weakPresented)
                            weakHost->m_view->hide();
                    }
                }
                if (weakPresented)
                    weakPresented->endAppearanceTransition();
                if (Window* w = weakHost ? weakHost->window() : nullptr)
                    w->updateStatusBar();
                if (completion)
                    completion();
            });
    w->updateStatusBar();
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    // Dismissing asks the presenter to take down what it presented: either this
    // screen's own presentation or the presentation that shows this screen.
    ViewController* presenter = presentationHost();
    if (!presenter->m_presented)
        presenter = presentingViewController();
    if (!presenter || !presenter->m_presented || presenter->m_transitioning)
        return;
    ViewController* dismissed = presenter->m_presented;

    // Screens presented above the one going away leave with it, without animation.
    if (dismissed->m_presented)
        dismissed->dismiss(false);

    const bool fullScreen = dismissed->m_presentationStyle == ModalPresentationStyle::FullScreen;
    if (fullScreen && presenter->m_view) {
        // Back where it stood: right under the screen leaving, above whatever it covered.
        presenter->m_view->show();
        presenter->m_view->stackUnder(dismissed->view());
    }
    dismissed->beginAppearanceTransition(false, animated);
    if (fullScreen)
        presenter->beginAppearanceTransition(true, animated);
    presenter->m_transitioning = true;

    View* dismissedView = dismissed->view();
    const bool dissolve = dismissed->m_transitionStyle == ModalTransitionStyle::CrossDissolve;
    const int height = dismissedView->height();
    QPointer<ViewController> weakPresenter = presenter;
    QPointer<ViewController> weakDismissed = dismissed;
    animate(animated ? (dissolve ? dissolveDuration : presentationDuration) : 0, 0, AnimationCurve::EaseIn,
            [&] {
                if (dissolve)
                    dismissedView->setAlpha(0);
                else
                    dismissedView->setTransform(LayerTransform::translation(0, height));
            },
            [weakPresenter, weakDismissed, fullScreen, completion](bool) {
                if (weakPresenter && weakDismissed)
                    weakPresenter->finishDismissal(weakDismissed, fullScreen, completion);
                else if (completion)
                    completion();
            });
}

void ViewController::finishDismissal(ViewController* dismissed, bool fullScreen, std::function<void()> completion)
{
    m_transitioning = false;
    dismissed->endAppearanceTransition();
    if (fullScreen)
        endAppearanceTransition();
    m_presented = nullptr;
    dismissed->m_presenting = nullptr;
    if (dismissed->m_view)
        dismissed->m_view->hide();
    dismissed->deleteLater();
    if (Window* w = window())
        w->updateStatusBar();
    if (completion)
        completion();
}

Storyboard* ViewController::storyboardOrMain() const
{
    return m_storyboard ? m_storyboard : Storyboard::named(Storyboard::mainName);
}

void ViewController::performSegue(const QString& identifier, QObject* sender)
{
    if (m_storyboard)
        m_storyboard->performSegue(identifier, this, sender);
}

void ViewController::prepareForSegue(StoryboardSegue& segue, QObject* sender)
{
    Q_UNUSED(segue);
    Q_UNUSED(sender);
}

ControllerView::ControllerView(ViewController* controller)
    : m_controller(controller)
{
}

void ControllerView::resizeEvent(QResizeEvent* event)
{
    if (m_controller)
        m_controller->viewWillLayoutSubviews();
    View::resizeEvent(event);
    if (m_controller)
        m_controller->viewDidLayoutSubviews();
}

bool ControllerView::event(QEvent* event)
{
    const bool handled = View::event(event);
    // A layout pass of the view's own layout counts as a layout of its subviews too.
    if (event->type() == QEvent::LayoutRequest && m_controller) {
        m_controller->viewWillLayoutSubviews();
        m_controller->viewDidLayoutSubviews();
    }
    return handled;
}

QString ViewController::screenName() const
{
    if (!title().isEmpty())
        return title();
    for (const ViewController* child : visibleChildren())
        if (const QString name = child->screenName(); !name.isEmpty())
            return name;
    return {};
}

} // namespace platform
