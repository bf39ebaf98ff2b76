#pragma once

#include <QObject>
#include <QPointer>

#include "Platform/UI/Screens/Window.h"

// Starts the application: prepares what the screens need, opens the window on the
// first screen, and saves pending record changes when the application ends.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    bool didFinishLaunching();
    bool setupOnLaunch();
    void showMainInterface();
    void applicationWillTerminate();
    // The window's place and size, kept per data folder for the next run.
    void saveWindowGeometry();

    platform::Window* window() const { return m_window; }
    // The tab shown first when the main interface opens (ZBTabBarController::Tab).
    void setInitialTab(int tab) { m_initialTab = tab; }
    // A run that only renders its window (a screenshot) keeps the window off the screen:
    // laid out and shown to its screens as usual, but never painted there.
    void setShownOnScreen(bool shown) { m_shownOnScreen = shown; }

    static constexpr double mainInterfaceFadeDuration = 0.15;

private:
    void restoreWindowGeometry();

    QPointer<platform::Window> m_window;
    int m_initialTab = 0;
    bool m_shownOnScreen = true;
};
