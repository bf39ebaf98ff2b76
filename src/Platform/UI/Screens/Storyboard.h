#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {

class ViewController;

// The class name without its namespaces: the identifier screens and cells are
// registered under.
QString classIdentifier(const QMetaObject& metaObject);

template <typename T>
QString classIdentifier()
{
    return classIdentifier(T::staticMetaObject);
}

// A transition from one screen to another, handed to the source before it happens.
class StoryboardSegue
{
public:
    enum class Kind { Show, PresentModally };
    StoryboardSegue(QString identifier, ViewController* source, ViewController* destination);
    const QString& identifier() const { return m_identifier; }
    ViewController* source() const { return m_source; }
    ViewController* destination() const { return m_destination; }

private:
    QString m_identifier;
    ViewController* m_source;
    ViewController* m_destination;
};

// The application's interface file: makes screens from their identifiers (the class
// name) and carries out segues between them.
class Storyboard : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<ViewController*()>;

    explicit Storyboard(const QString& name, QObject* parent = nullptr);

    // The name of the application's main interface file, the one screens made in code
    // fall back on.
    static inline const QString mainName = QStringLiteral("Main");

    // The storyboard of that name, once registered; null otherwise.
    static Storyboard* named(const QString& name);

    QString name() const { return objectName(); }
    void registerScreen(const QString& identifier, Factory factory);
    // Registers a screen class under its own identifier.
    template <typename Screen>
    void registerScreen()
    {
        registerScreen(classIdentifier<Screen>(), [] { return new Screen; });
    }
    void setInitialScreen(const QString& identifier) { m_initial = identifier; }
    void registerSegue(const QString& sourceIdentifier, const QString& segueIdentifier,
                       const QString& destinationIdentifier, StoryboardSegue::Kind kind);

    bool hasScreen(const QString& identifier) const { return m_factories.contains(identifier); }
    // A new screen of that identifier, or null for an unknown one.
    ViewController* instantiateViewController(const QString& identifier);
    ViewController* instantiateInitialViewController();

    // Shows the segue's destination from `source`; false when `source` has no such segue.
    bool performSegue(const QString& identifier, ViewController* source, QObject* sender);

private:
    struct Segue
    {
        QString destination;
        StoryboardSegue::Kind kind;
    };
    QHash<QString, Factory> m_factories;
    QHash<QString, Segue> m_segues; // key: "<source>/<segue>"
    QString m_initial;
};

} // namespace platform
