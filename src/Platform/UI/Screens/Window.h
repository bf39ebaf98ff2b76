#pragma once

#include "Platform/UI/Core/View.h"
#include "Platform/UI/Screens/HomeIndicator.h"
#include "Platform/UI/Screens/StatusBar.h"
#include "Platform/UI/Screens/ViewController.h"

#include <QImage>
#include <QMargins>
#include <QPointer>

namespace platform {

// The phone-shaped key window: holds the root screen and the screens presented
// over it, simulates the safe areas and draws the status bar above everything.
class Window : public View
{
    Q_OBJECT

public:
    static constexpr QSize defaultSize { 390, 844 };
    static constexpr QMargins phoneSafeArea { 0, 47, 0, 34 };

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    static Window* keyWindow();
    void makeKeyAndVisible();

    ViewController* rootViewController() const { return m_root; }
    void setRootViewController(ViewController* controller);
    // The top-most screen: the root, or the last screen presented over it.
    ViewController* topViewController() const;

    // Leaves the screen in front as its close or back does (Escape, Ctrl+W); false
    // when nothing is over the root and the root has nothing to leave.
    bool closeTopScreen();
    // Moves the keyboard focus to the next (or previous) control of the screen in front,
    // as Tab (or Shift+Tab) does; never to a screen under it.
    void moveKeyboardFocus(bool forward);

    // Cross-fades whatever the window shows now into what it shows next, over `seconds`.
    void addFadeTransition(double seconds);

    QMargins safeAreaInsets() const { return m_safeArea; }
    void setSafeAreaInsets(const QMargins& insets);

    bool isStatusBarShown() const { return m_statusBarShown; }
    void setStatusBarShown(bool shown);
    StatusBar* statusBar() const { return m_statusBar; }
    HomeIndicator* homeIndicator() const { return m_homeIndicator; }
    StatusBarStyle statusBarStyle() const;
    void updateStatusBar();

    // Keeps the status bar and running transitions above newly added screens.
    void raiseOverlays();

    // Renders the window as a user sees it, status bar included, at `scale` pixels per point.
    QImage renderImage(qreal scale);
    // The part of renderImage(scale) that shows `area`: pictures of areas whose edges
    // fall on whole pixels join up into the whole picture, pixel for pixel.
    QImage renderImage(qreal scale, const QRect& area);
    // The same picture drawn into `image`, which keeps its memory when it already has
    // the size: a screenshot drawn a band at a time reuses the same few bands.
    void renderInto(QImage& image, qreal scale, const QRect& area);
    // Pixels per point of the pictures its screens export: whoever opens the window
    // decides how large they are, not the screens shown in it.
    double exportScale() const { return m_exportScale; }
    void setExportScale(double scale) { m_exportScale = scale; }

Q_SIGNALS:
    // The person closes the window: the last moment for screens to keep what is being typed.
    void willClose();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The screen whose preferences set the status bar and the home indicator.
    ViewController* systemBarsSource() const;
    void addWindowKeyCommands();

    QPointer<ViewController> m_root;
    QPointer<StatusBar> m_statusBar;
    QPointer<HomeIndicator> m_homeIndicator;
    QPointer<View> m_fadeOverlay;
    QMargins m_safeArea = phoneSafeArea;
    bool m_statusBarShown = true;
    double m_exportScale = 3;
    int m_rootGeneration = 0;
};

// Activates every pending layout under `widget`, so that a render sees final geometry.
void activateLayouts(QWidget* widget);

} // namespace platform
