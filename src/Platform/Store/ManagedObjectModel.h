#pragma once

#include "Platform/Store/EntityDescription.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace platform::store {

// The stored model: named entities with their fields, a version number that the
// store file records, and the application id that marks a file as this model's.
// Each version is one JSON description; names become table and column names, so
// only plain identifiers are accepted.
class ManagedObjectModel
{
public:
    static std::shared_ptr<ManagedObjectModel> fromJson(const QByteArray& json, QString* error);
    static std::shared_ptr<ManagedObjectModel> fromFile(const QString& path, QString* error);
    // Every version of the model `name` kept as "<name>-v<N>.json" in `directory`,
    // oldest first; empty (and `error` set) when one cannot be read or none exists.
    static QList<std::shared_ptr<ManagedObjectModel>> versions(const QString& directory, const QString& name,
                                                               QString* error);

    const QString& name() const { return m_name; }
    int version() const { return m_version; }
    quint32 applicationId() const { return m_applicationId; }

    const EntityDescription* entity(const QString& name) const;
    EntityDescription* entity(const QString& name);
    QList<const EntityDescription*> entities() const;

private:
    ManagedObjectModel() = default;
    bool resolve(QString* error);

    QString m_name;
    int m_version = 0;
    quint32 m_applicationId = 0;
    std::vector<std::unique_ptr<EntityDescription>> m_entities;
};

} // namespace platform::store
