#include "Platform/Services/UrlOpener.h"

#include "Platform/UI/SettingsPage.h"

#include <QDesktopServices>

namespace platform {

namespace {
UrlOpener::Handler& installed()
{
    static UrlOpener::Handler handler = &UrlOpener::openWithSystem;
    return handler;
}
} // namespace

bool UrlOpener::open(const QUrl& url)
{
    return installed()(url);
}

UrlOpener::Handler UrlOpener::setHandler(Handler handler)
{
    return std::exchange(installed(), handler ? std::move(handler) : Handler(&UrlOpener::openWithSystem));
}

bool UrlOpener::openWithSystem(const QUrl& url)
{
    if (url.scheme() == QUrl(openSettingsUrlString).scheme())
        return openSettingsPage() != nullptr;
    return QDesktopServices::openUrl(url);
}

bool openUrl(const QUrl& url)
{
    return UrlOpener::open(url);
}

} // namespace platform
