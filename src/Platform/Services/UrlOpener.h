#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// The address that opens this application's page of the settings.
inline const QString openSettingsUrlString = QStringLiteral("app-settings:");

// Opens addresses for the application, through one handler that tests (or a
// different desktop) can replace. Main thread.
class UrlOpener
{
public:
    // True when something took the address.
    using Handler = std::function<bool(const QUrl& url)>;

    static bool open(const QUrl& url);
    // Installs `handler`, or the standard one when it is empty; returns the one it replaces.
    static Handler setHandler(Handler handler);
    // The standard handler: the settings address shows the settings page, any other
    // address goes to the desktop's own handler of its scheme.
    static bool openWithSystem(const QUrl& url);
};

bool openUrl(const QUrl& url);

} // namespace platform
