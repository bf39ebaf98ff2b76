#include "Platform/UI/Screens/Storyboard.h"

#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Screens/ViewController.h"

#include <QMetaObject>

namespace platform {

namespace {
QHash<QString, QPointer<Storyboard>>& registry()
{
    static QHash<QString, QPointer<Storyboard>> storyboards;
    return storyboards;
}
} // namespace

QString classIdentifier(const QMetaObject& metaObject)
{
    const QString name = QString::fromLatin1(metaObject.className());
    const qsizetype separator = name.lastIndexOf(QLatin1String("::"));
    return separator < 0 ? name : name.mid(separator + 2);
}

StoryboardSegue::StoryboardSegue(QString identifier, ViewController* source, ViewController* destination)
    : m_identifier(std::move(identifier))
    , m_source(source)
    , m_destination(destination)
{
}

Storyboard::Storyboard(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    registry().insert(name, this);
}

Storyboard* Storyboard::named(const QString& name)
{
    return registry().value(name);
}

void Storyboard::registerScreen(const QString& identifier, Factory factory)
{
    m_factories.insert(identifier, std::move(factory));
}

void Storyboard::registerSegue(const QString& sourceIdentifier, const QString& segueIdentifier,
                               const QString& destinationIdentifier, StoryboardSegue::Kind kind)
{
    m_segues.insert(sourceIdentifier + QLatin1Char('/') + segueIdentifier, Segue { destinationIdentifier, kind });
}

ViewController* Storyboard::instantiateViewController(const QString& identifier)
{
    const auto factory = m_factories.value(identifier);
    if (!factory)
        return nullptr;
    ViewController* controller = factory();
    controller->setStoryboard(this);
    if (controller->objectName().isEmpty())
        controller->setObjectName(identifier);
    return controller;
}

ViewController* Storyboard::instantiateInitialViewController()
{
    return instantiateViewController(m_initial);
}

bool Storyboard::performSegue(const QString& identifier, ViewController* source, QObject* sender)
{
    if (!source)
        return false;
    const auto it = m_segues.constFind(classIdentifier(*source->metaObject()) + QLatin1Char('/') + identifier);
    if (it == m_segues.constEnd())
        return false;
    ViewController* destination = instantiateViewController(it->destination);
    if (!destination)
        return false;
    StoryboardSegue segue(identifier, source, destination);
    source->prepareForSegue(segue, sender);
    NavigationController* navigation = source->navigationController();
    if (it->kind == StoryboardSegue::Kind::Show && navigation)
        navigation->pushViewController(destination, true);
    else
        source->present(destination, true);
    return true;
}

} // namespace platform
