#include "Platform/UI/Sheets/SystemSheets.h"

#include "Platform/Services/PhotoLibrary.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/AlertController.h"
#include "Platform/UI/Sheets/SettingsPage.h"

namespace platform {

namespace {
// The photo-access question, in an alert over the key window's top screen.
bool presentPhotoAccessPrompt(const PhotoLibrary::PromptTexts& texts, const PhotoLibrary::PromptAnswer& answer)
{
    Window* window = Window::keyWindow();
    ViewController* top = window ? window->topViewController() : nullptr;
    if (!top)
        return false;
    auto* alert = new AlertController(texts.title, texts.message, AlertController::Style::Alert);
    alert->addAction(AlertAction(texts.denyTitle, AlertAction::Style::Default, [answer] { answer(false); }));
    alert->addAction(AlertAction(texts.allowTitle, AlertAction::Style::Default, [answer] { answer(true); }));
    top->present(alert, true);
    if (!alert->presentingViewController()) {
        // The top screen is in a transition; the library asks again shortly.
        delete alert;
        return false;
    }
    // An alert taken down with the screen below it leaves the question open.
    QObject::connect(alert, &QObject::destroyed, [answer] { answer(std::nullopt); });
    return true;
}
} // namespace

void installSystemSheets()
{
    PhotoLibrary::setPromptPresenter(&presentPhotoAccessPrompt);
    UrlOpener::setRoute(QUrl(openSettingsUrlString).scheme(),
                        [](const QUrl&) { return openSettingsPage() != nullptr; });
}

} // namespace platform
