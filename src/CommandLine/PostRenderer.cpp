#include "CommandLine/PostRenderer.h"

#include "Controllers/App/ZBMainStoryboard.h"
#include "Controllers/Fakes/ZBFakeVC.h"
#include "Model/Fake.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Screens/Window.h"
#include "Themes/ZBTheme.h"

#include <QCoreApplication>

PostRenderer::PostRenderer(const QSize& windowSize, double scale)
    : m_window(std::make_unique<platform::Window>())
{
    // Pictures show where each screen settles; its animations need not be waited out.
    platform::Animator::setTimeScale(0);
    m_window->resize(windowSize);
    m_window->setExportScale(scale);
    m_window->makeKeyAndVisible();
}

PostRenderer::~PostRenderer()
{
    m_window->setRootViewController(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage PostRenderer::render(const FakePtr& fake)
{
    const std::optional<ZBTheme> theme = ZBTheme::ofPost(fake.get());
    auto* screen = theme ? qobject_cast<ZBFakeVC*>(ZBMainStoryboard::main()->instantiateViewController(
                               theme->screenIdentifier()))
                         : nullptr;
    if (!screen)
        return {};
    screen->fake = fake;
    m_window->setRootViewController(screen);
    platform::Animator::waitUntilIdle();
    // Work a screen leaves for the next turn of the event loop (a table measuring its rows) is done first.
    QCoreApplication::processEvents();
    const QImage picture = screen->renderSavedPicture();
    // The screen before this one goes now, not after the whole run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return picture;
}
