#include "Platform/UI/Screens/Window.h"

#include "Platform/Services/PictureMemory.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/KeyboardFocusChain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

namespace platform {

namespace {
QPointer<Window>& key()
{
    static QPointer<Window> window;
    return window;
}

// The desktop's keys for `standard`, and `usual` when the desktop has none or others:
// some desktops give no key to Quit.
QList<QKeySequence> withKeys(QKeySequence::StandardKey standard, const QKeySequence& usual)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(usual))
        keys << usual;
    return keys;
}

ViewController* styleSource(ViewController* controller)
{
    while (controller) {
        ViewController* child = controller->childForStatusBarStyle();
        if (!child)
            break;
        controller = child;
    }
    return controller;
}
} // namespace

void activateLayouts(QWidget* widget)
{
    if (!widget)
        return;
    widget->ensurePolished();
    if (widget->layout())
        widget->layout()->activate();
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        activateLayouts(child);
    if (widget->layout())
        widget->layout()->activate();
}

Window::Window(QWidget* parent)
    : View(parent)
{
    setBackgroundColour(Qt::white);
    resize(defaultSize);
    setMinimumSize(320, 480);
    m_statusBar = new StatusBar(this);
    m_statusBar->setGeometry(0, 0, width(), StatusBar::height);
    m_homeIndicator = new HomeIndicator(this);
    m_homeIndicator->placeIn(size());
    addWindowKeyCommands();
}

Window::~Window()
{
    if (key() == this)
        key() = nullptr;
}

Window* Window::keyWindow()
{
    return key();
}

void Window::makeKeyAndVisible()
{
    key() = this;
    show();
    updateStatusBar();
}

void Window::setRootViewController(ViewController* controller)
{
    if (controller == m_root)
        return;
    // Loading a screen may itself replace the root (a first screen that hands over
    // at once); the later replacement wins.
    const int generation = ++m_rootGeneration;
    if (controller) {
        controller->setParent(this);
        controller->view();
        if (generation != m_rootGeneration) {
            controller->deleteLater();
            return;
        }
    }
    ViewController* old = m_root;
    const bool visible = isVisible();
    if (old && visible)
        old->beginAppearanceTransition(false, false);
    m_root = controller;
    if (controller) {
        View* rootView = controller->view();
        rootView->setParent(this);
        rootView->setGeometry(rect());
        rootView->lower();
        rootView->show();
        if (visible)
            controller->beginAppearanceTransition(true, false);
    }
    raiseOverlays();
    if (old) {
        if (visible)
            old->endAppearanceTransition();
        if (old->isViewLoaded())
            old->view()->hide();
        old->deleteLater();
    }
    if (controller && visible)
        controller->endAppearanceTransition();
    updateStatusBar();
}

ViewController* Window::topViewController() const
{
    ViewController* top = m_root;
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    return top;
}

void Window::addWindowKeyCommands()
{
    auto* closeScreen = new QAction(this);
    closeScreen->setShortcuts(withKeys(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    connect(closeScreen, &QAction::triggered, this, &Window::closeTopScreen);
    addAction(closeScreen);
    auto* quit = new QAction(this);
    quit->setShortcuts(withKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
}

bool Window::closeTopScreen()
{
    ViewController* top = topViewController();
    if (!top)
        return false;
    if (top->handleEscape())
        return true;
    if (top == m_root)
        return false;
    top->dismiss(true);
    return true;
}

void Window::moveKeyboardFocus(bool forward)
{
    ViewController* top = topViewController();
    QWidget* screen = top && top->isViewLoaded() ? top->view() : nullptr;
    if (!KeyboardFocusChain::move(screen, focusWidget(), forward) && focusWidget())
        focusWidget()->clearFocus();
}

bool Window::focusNextPrevChild(bool next)
{
    // Qt asks this too when the focused widget goes out of sight (its screen covered or
    // closed): the focus then goes nowhere, and the next Tab starts at the top.
    QWidget* focused = focusWidget();
    if (focused && !focused->isVisible()) {
        focused->clearFocus();
        return true;
    }
    // Qt's own chain runs through every screen of the stack, also those out of sight.
    moveKeyboardFocus(next);
    return true;
}

void Window::addFadeTransition(double seconds)
{
    // A fade that takes no time is never seen: the picture of the old screen, a whole
    // window drawn, would be made for nothing.
    if (seconds * Animator::timeScale() <= 0)
        return;
    activateLayouts(this);
    ImageView* overlay = new ImageView(this);
    overlay->setContentMode(ImageView::ContentMode::ScaleToFill);
    overlay->setImage(grab().toImage());
    overlay->setGeometry(rect());
    overlay->setUserInteractionEnabled(false);
    overlay->show();
    m_fadeOverlay = overlay;
    raiseOverlays();
    QPointer<View> weakOverlay = overlay;
    animate(seconds, 0, AnimationCurve::EaseInOut, [overlay] { overlay->setAlpha(0); },
            [weakOverlay](bool) {
                if (weakOverlay)
                    weakOverlay->deleteLater();
            });
}

void Window::setSafeAreaInsets(const QMargins& insets)
{
    m_safeArea = insets;
    updateGeometry();
}

void Window::setStatusBarShown(bool shown)
{
    m_statusBarShown = shown;
    m_statusBar->setVisible(shown);
    m_homeIndicator->setVisible(shown);
}

ViewController* Window::systemBarsSource() const
{
    // Screens shown over the current context leave the bars to the screen below.
    ViewController* top = m_root;
    for (ViewController* next = top ? top->presentedViewController() : nullptr; next;
         next = next->presentedViewController())
        if (next->modalPresentationStyle() == ViewController::ModalPresentationStyle::FullScreen)
            top = next;
    return styleSource(top);
}

StatusBarStyle Window::statusBarStyle() const
{
    ViewController* source = systemBarsSource();
    return source ? source->preferredStatusBarStyle() : StatusBarStyle::DarkContent;
}

void Window::updateStatusBar()
{
    m_statusBar->setStyle(statusBarStyle());
    ViewController* source = systemBarsSource();
    // The system adds the application's name after it ("Posts — Zimble 5").
    setWindowTitle(source ? source->screenName() : QString());
    m_homeIndicator->setStyle(source ? source->preferredHomeIndicatorStyle() : StatusBarStyle::DarkContent);
    // The status bar runs the way the screen under it does.
    m_statusBar->setLayoutDirection(source && source->view() ? source->view()->layoutDirection() : layoutDirection());
}

void Window::raiseOverlays()
{
    if (m_fadeOverlay)
        m_fadeOverlay->raise();
    m_statusBar->raise();
    m_homeIndicator->raise();
}

QImage Window::renderImage(qreal scale)
{
    return renderImage(scale, rect());
}

QImage Window::renderImage(qreal scale, const QRect& area)
{
    QImage image;
    renderInto(image, scale, area);
    return image;
}

void Window::renderInto(QImage& image, qreal scale, const QRect& area)
{
    activateLayouts(this);
    const QSize size = (QSizeF(area.size()) * scale).toSize();
    if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = PictureMemory::image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const PictureDrawing drawing;
    // The area's corner is drawn at the picture's.
    render(&painter, QPoint(), QRegion(area), QWidget::DrawChildren);
    painter.end();
}

bool Window::event(QEvent* event)
{
    // A window kept off the screen is drawn only for its pictures (renderImage): the
    // toolkit would otherwise draw all of it once more, into a buffer nobody sees.
    if (event->type() == QEvent::UpdateRequest && testAttribute(Qt::WA_DontShowOnScreen))
        return true;
    return View::event(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    Q_EMIT willClose();
    View::closeEvent(event);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // Keys that no widget took: the keypad's Enter counts as Return.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    ViewController* top = topViewController();
    if (top && modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            if (closeTopScreen())
                return event->accept();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (top->handleReturn())
                return event->accept();
            break;
        default:
            break;
        }
    }
    View::keyPressEvent(event);
}

void Window::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    m_statusBar->setGeometry(0, 0, width(), StatusBar::height);
    m_homeIndicator->placeIn(size());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_statusBar && child != m_homeIndicator)
            child->setGeometry(rect());
}

void Window::showEvent(QShowEvent* event)
{
    View::showEvent(event);
    if (m_root && !m_root->isVisible()) {
        m_root->beginAppearanceTransition(true, false);
        m_root->endAppearanceTransition();
    }
}

} // namespace platform
