#include "Platform/Store/ObjectID.h"

#include "Platform/Store/ManagedObjectModel.h"

namespace platform::store {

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
    const QString last = m_rowId > 0 ? QLatin1Char('p') + QString::number(m_rowId) : QLatin1Char('t') + m_token;
    url.setPath(QLatin1Char('/') + m_entity->name() + QLatin1Char('/') + last);
    return url;
}

} // namespace platform::store
