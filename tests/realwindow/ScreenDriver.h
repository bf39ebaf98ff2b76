#pragma once

#include "ScreenReader.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Runs the real application on an X server of its own (Xvfb) and works it the way a
// person would: it looks at the screen (a screenshot read by ScreenReader), moves the
// pointer there and clicks or types through the X server (xdotool). It never asks the
// application where anything is.
class ScreenDriver
{
public:
    // Waits give up after this long: a screen that has not shown what was expected by
    // then is not going to.
    static constexpr int defaultTimeout = 15000;

    ScreenDriver();
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    // The programs this needs that are not installed.
    static QStringList missingTools();

    // Starts Xvfb on a free display. False (with `error` set) when it cannot.
    bool startServer(QString* error);
    // Starts the application on that display over `dataDir`, drawn at `scale` pixels
    // per point, and waits for its window to be drawn.
    bool launch(const QString& binary, const QString& dataDir, int scale, QString* error);
    // Ends the application as closing its window would, killing it if it hangs.
    void quit();
    bool isRunning() const;

    QImage screenshot() const;
    // A fresh screenshot, to read.
    ScreenReader look() const;

    // Polls the screen until `phrase` is read and drawn the same a moment later (so not
    // on a screen still sliding in), and returns where. On a timeout, failure() says
    // what the screen showed.
    std::optional<QRect> waitForText(const QString& phrase, const QRect& within = {}, int timeout = defaultTimeout);
    // Polls the screen until `phrase` is no longer read.
    bool waitUntilGone(const QString& phrase, const QRect& within = {}, int timeout = defaultTimeout);
    // Polls the screen until a flat-coloured control labelled `phrase` is drawn.
    std::optional<ScreenReader::Control> waitForControl(const QString& phrase,
                                                        const std::optional<QColor>& colour = std::nullopt,
                                                        int timeout = defaultTimeout);

    // Waits for `phrase` and clicks its middle.
    bool clickText(const QString& phrase, const QRect& within = {}, int timeout = defaultTimeout);
    // Waits for the control labelled `phrase` and clicks its middle.
    bool clickControl(const QString& phrase, const std::optional<QColor>& colour = std::nullopt,
                      int timeout = defaultTimeout);
    void click(const QPoint& at);
    // Keys, as the keyboard sends them: text typed a character at a time, or one key
    // by its X name ("Return", "Escape", "ctrl+a").
    void type(const QString& text);
    void key(const QString& name);
    // Turns the mouse wheel at `at`, `notches` away from the top (negative: toward it).
    void scroll(const QPoint& at, int notches);

    // What the last failed wait wanted and what the screen showed instead; the
    // screenshot is kept in the failures folder.
    QString failure() const { return m_failure; }
    void setFailureFolder(const QString& folder) { m_failureFolder = folder; }

private:
    static constexpr int launchAttempts = 3;
    bool waitUntilServerAnswers(QString* error);
    bool launchOnce(const QString& binary, const QString& dataDir, int scale, QString* error);

    bool xdotool(const QStringList& arguments) const;
    bool isSettled(const QImage& seen, const QRect& area) const;
    void recordFailure(const QString& wanted, ScreenReader& reader);

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_application;
    QString m_display;
    QString m_failure;
    QString m_failureFolder;
    int m_failures = 0;
};
