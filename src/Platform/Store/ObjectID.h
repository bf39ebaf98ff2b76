#pragma once

#include <QString>
#include <QUrl>

namespace platform::store {

class EntityDescription;

// Names one record. A saved record has a permanent identifier whose address ends
// in "p<row number>"; a record not yet saved has a temporary one whose last
// component starts with "t" and so never reads as a number.
class ObjectID
{
public:
    ObjectID() = default;
    static ObjectID permanent(const EntityDescription* entity, qint64 rowId);
    static ObjectID temporary(const EntityDescription* entity, const QString& token);

    bool isNull() const { return !m_entity; }
    bool isTemporaryID() const { return m_entity && m_rowId == 0; }
    const EntityDescription* entity() const { return m_entity; }
    qint64 rowId() const { return m_rowId; }

    // "x-store://<model>/<Entity>/p<row>" or ".../t<token>".
    QUrl uriRepresentation() const;
    // The address's last component, "p<row>" or "t<token>", without building the address.
    QString lastPathComponent() const;

    friend bool operator==(const ObjectID& a, const ObjectID& b)
    {
        return a.m_entity == b.m_entity && a.m_rowId == b.m_rowId && a.m_token == b.m_token;
    }

private:
    const EntityDescription* m_entity = nullptr;
    qint64 m_rowId = 0;
    QString m_token;
};

} // namespace platform::store
