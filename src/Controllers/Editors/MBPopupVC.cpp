/*
 * Builds a modal card, animates it in and out, and turns taps and keys into a few virtual hooks
 * for subclasses. show() creates the popup and hands it its parameters, viewDidLoad() calls
 * setup() to read them, and viewWillAppear() plays the entrance. Done, close and overlay taps then
 * lead to onDone(), onClose() or onTapOutside(), and hide() ends with the dismissal and didHide().
 * All of them check m_hiding, which is set once and not reset, so an instance serves a single
 * showing.
 */
#include "Controllers/Editors/MBPopupVC.h"

#include "Controllers/Editors/MBPopupLook.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Controls/TapGestureRecognizer.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Platform/UI/Screens/Window.h"
#include "Themes/ZBColours.h"
#include "Views/MBHapticManager.h"

#include <QApplication>
#include <QKeyEvent>

using namespace popupLook;

MBPopupVC::MBPopupVC(QObject* parent)
    : platform::ViewController(parent)
{
}

MBPopupVC* MBPopupVC::show(const QString& identifier, platform::ViewController* presenting,
                           platform::Storyboard* storyboard, const std::optional<QVariantList>& parameters)
{
    if (!presenting) {
        platform::Window* window = platform::Window::keyWindow();
        presenting = window ? window->topViewController() : nullptr;
    }
    if (!storyboard)
        storyboard = presenting ? presenting->storyboardOrMain()
                                : platform::Storyboard::named(platform::Storyboard::mainName);
    // The cast also gives null when the identifier names a screen that is not an MBPopupVC, so
    // callers must be ready for a null result.
    auto* popup = storyboard ? qobject_cast<MBPopupVC*>(storyboard->instantiateViewController(identifier)) : nullptr;
    if (!popup)
        return nullptr;
    // The main storyboard can supply a popup even when there is no screen to present it, so the
    // unused instance is disposed of here.
    if (!presenting) {
        popup->deleteLater();
        return nullptr;
    }
    // The presenting screen has to stay visible, because the popup's own view is transparent and
    // its overlay only dims what lies beneath.
    popup->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    popup->setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
    // This must come before present(): setup() runs from viewDidLoad() and reads the parameters
    // there.
    popup->parameters = parameters;
    presenting->present(popup, true);
    return popup;
}

void MBPopupVC::bindOutlets()
{
    bindOutlet(viewOverlay, "viewOverlay");
    bindOutlet(viewContainer, "viewContainer");
    bindOutlet(labelTitle, "labelTitle");
    bindOutlet(buttonDone, "buttonDone");
    bindOutlet(buttonClose, "buttonClose");
}

void MBPopupVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    view()->setBackgroundColour(Qt::transparent);
    if (viewContainer) {
        viewContainer->setCornerRadius(containerCornerRadius);
        viewContainer->setClipsToBounds(true);
        viewContainer->setBackgroundColour(Qt::white);
    }
    if (buttonDone) {
        buttonDone->setTitle(platform::localized("b_done").toUpper());
        buttonDone->setTitleColour(doneTitleColour);
        buttonDone->setTitleFont(platform::SystemFont::semibold(doneFontSize));
        buttonDone->setBackgroundColour(ZBColours::accent());
        buttonDone->setCornerRadius(doneCornerRadius);
        buttonDone->onTap = [this] { onButtonDone(); };
    }
    if (labelTitle) {
        labelTitle->setTextColour(Qt::black);
        labelTitle->setFont(platform::SystemFont::medium(titleFontSize));
    }
    if (buttonClose) {
        buttonClose->setImageNamed(QString::fromLatin1(closeIconName), QSize(closeIconSize, closeIconSize));
        buttonClose->setImageTint(Qt::black);
        buttonClose->onTap = [this] { onButtonClose(); };
    }
    // A subclass reads its parameters here, with the outlets bound and the shared controls styled.
    // Code that follows the base call in a subclass's viewDidLoad() can therefore rely on the
    // parsed values.
    setup();
    view()->setFocusPolicy(Qt::StrongFocus);
    // Qt passes a key that a focused child ignores up to its parent, so a filter on the root view
    // also sees keys from controls inside the card.
    view()->installEventFilter(this);
    if (viewOverlay) {
        viewOverlay->setBackgroundColour(overlayColour);
        viewOverlay->setAlpha(overlayAlpha);
        new platform::TapGestureRecognizer(viewOverlay, [this] { onTapGesture(); });
    }
    // This is the starting state for the entrance: viewWillAppear() takes the card from scale 1.3
    // and alpha 0 to its natural size and full opacity in 0.15 seconds.
    if (viewContainer) {
        viewContainer->setTransform(platform::LayerTransform::scale(hiddenScale, hiddenScale));
        viewContainer->setAlpha(0);
    }
}

void MBPopupVC::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    QPointer<platform::View> container = viewContainer;
    platform::animate(entranceDuration, 0, platform::AnimationCurve::EaseOut, [container] {
        if (!container)
            return;
        container->setTransform(platform::LayerTransform::identity());
        container->setAlpha(1);
    });
}

void MBPopupVC::viewDidAppear(bool animated)
{
    platform::ViewController::viewDidAppear(animated);
    // Keys must reach the popup, not the screen under it that had the focus.
    if (!view()->isAncestorOf(QApplication::focusWidget()))
        view()->setFocus(Qt::OtherFocusReason);
}

bool MBPopupVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view() || event->type() != QEvent::KeyPress)
        return platform::ViewController::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onButtonDone();
        return true;
    case Qt::Key_Escape:
        onButtonClose();
        return true;
    // Other keys are not consumed and continue to the view's normal handling.
    default:
        return false;
    }
}

void MBPopupVC::onButtonDone()
{
    // Only the first of Done, close and the overlay counts; the rest come during the exit.
    if (m_hiding)
        return;
    MBHapticManager::shared().tap().impactOccurred();
    // Nothing hides the card after this hook or after onClose(); an override has to call hide()
    // itself, or the popup stays open.
    onDone();
}

void MBPopupVC::onButtonClose()
{
    if (m_hiding)
        return;
    MBHapticManager::shared().tap().impactOccurred();
    onClose();
}

void MBPopupVC::onTapGesture()
{
    if (m_hiding)
        return;
    // Here the base does the hiding, so an override of onTapOutside() needs only to report or drop
    // its result.
    onTapOutside();
    hide();
}

void MBPopupVC::hide()
{
    if (m_hiding)
        return;
    // Set before the animation starts, so that input arriving during the 0.1 second exit cannot
    // report a second time.
    m_hiding = true;
    QPointer<MBPopupVC> self = this;
    QPointer<platform::View> container = viewContainer;
    platform::animate(exitDuration, 0, platform::AnimationCurve::EaseIn,
                      [container] {
                          if (!container)
                              return;
                          // A card lifted for the keyboard shrinks away where it stands.
                          platform::LayerTransform hidden = container->transform();
                          // Only the scale is replaced, which keeps any translation: a card lifted
                          // by -100 stays at -100 while its scale goes from 1 to 1.3 and it fades
                          // out.
                          hidden.scaleX = hidden.scaleY = hiddenScale;
                          container->setTransform(hidden);
                          container->setAlpha(0);
                      },
                      [self](bool) {
                          if (!self)
                              return;
                          // The card has already faded, so the dismissal itself is not animated.
                          // The pointer is checked again inside because the popup may be gone by
                          // the time the dismissal completes.
                          self->dismiss(false, [self] {
                              if (self)
                                  self->didHide();
                          });
                      });
}
