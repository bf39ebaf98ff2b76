/*
 * Builds record identifiers in two forms, saved and not yet saved, and renders them as text; a row
 * number of zero is what marks the unsaved form.
 */
#include "Platform/Store/ObjectID.h"

#include "Platform/Store/ManagedObjectModel.h"

#include <cstdio>

namespace platform::store {

// A rowId of 0 would make the result read as temporary, with an empty token.
ObjectID ObjectID::permanent(const EntityDescription* entity, qint64 rowId)
{
    ObjectID id;
    id.m_entity = entity;
    id.m_rowId = rowId;
    return id;
}

ObjectID ObjectID::temporary(const EntityDescription* entity, const QString& token)
{
    ObjectID id;
    id.m_entity = entity;
    id.m_token = token;
    return id;
}

QUrl ObjectID::uriRepresentation() const
{
    if (!m_entity)
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("x-store"));
    url.setHost(m_entity->model().name());
    url.setPath(QLatin1Char('/') + m_entity->name() + QLatin1Char('/') + lastPathComponent());
    return url;
}

QString ObjectID::lastPathComponent() const
{
    if (!m_entity)
        return {};
    if (m_rowId == 0)
        return QLatin1Char('t') + m_token;
    // Built in one step: a long list reads this for every record it sorts.
    char text[24];
    // The longest case, "p", a sign, 19 digits and the terminator, takes 22 of the 24 bytes.
    const int length = std::snprintf(text, sizeof text, "p%lld", static_cast<long long>(m_rowId));
    return QString::fromLatin1(text, length);
}

} // namespace platform::store
