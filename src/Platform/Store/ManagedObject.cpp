#include "Platform/Store/ManagedObject.h"

#include "Platform/Store/ManagedObjectContext.h"

namespace platform::store {

namespace {
QVariant normalized(const QVariant& value, AttributeType type)
{
    const bool absent = !value.isValid() || value.isNull();
    switch (type) {
    case AttributeType::String:
        return absent ? QVariant() : QVariant(value.toString());
    case AttributeType::Double:
        return absent ? 0.0 : value.toDouble();
    case AttributeType::Boolean:
        return absent ? false : value.toBool();
    case AttributeType::Int16:
        return absent ? 0 : int(qint16(value.toInt()));
    case AttributeType::Int32:
        return absent ? 0 : int(qint32(value.toLongLong()));
    case AttributeType::Int64:
        return absent ? qlonglong(0) : value.toLongLong();
    }
    return {};
}
} // namespace

ObjectID ManagedObject::objectID() const
{
    if (!m_entity)
        return {};
    return m_rowId > 0 ? ObjectID::permanent(m_entity, m_rowId) : ObjectID::temporary(m_entity, m_temporaryToken);
}

const PropertyDescription* ManagedObject::propertyOfKind(const QString& key, PropertyDescription::Kind kind) const
{
    const PropertyDescription* property = m_entity ? m_entity->property(key) : nullptr;
    if (!property || property->kind != kind) {
        qCWarning(lcStore) << "No such field" << key << "of the right kind in" << (m_entity ? m_entity->name() : QString());
        return nullptr;
    }
    return property;
}

QVariant ManagedObject::value(const QString& key) const
{
    const PropertyDescription* property = propertyOfKind(key, PropertyDescription::Kind::Attribute);
    return property ? m_values[property->slot] : QVariant();
}

void ManagedObject::setValue(const QString& key, const QVariant& value)
{
    const PropertyDescription* property = propertyOfKind(key, PropertyDescription::Kind::Attribute);
    if (!property)
        return;
    QVariant newValue = normalized(value, property->type);
    QVariant& current = m_values[property->slot];
    if (current.isValid() == newValue.isValid() && current == newValue)
        return;
    current = std::move(newValue);
    didChange();
}

ManagedObject* ManagedObject::target(const PropertyDescription& link) const
{
    ManagedObject*& known = m_targets[link.slot];
    const QVariant& row = m_values[link.slot];
    if (!known && m_context && row.isValid())
        known = m_context->objectForRow(*link.destination, row.toLongLong());
    return known;
}

bool ManagedObject::pointsAt(const PropertyDescription& link, const ManagedObject* target) const
{
    if (const ManagedObject* known = m_targets[link.slot])
        return known == target;
    const QVariant& row = m_values[link.slot];
    if (!target)
        return !row.isValid();
    return target->m_rowId > 0 && row.isValid() && row.toLongLong() == target->m_rowId;
}

void ManagedObject::assignTarget(const PropertyDescription& link, ManagedObject* newTarget)
{
    if (pointsAt(link, newTarget))
        return;
    const PropertyDescription& inverse = link.destination->property(link.inverseIndex);
    // Only sets already in memory need the change; others are read fresh later.
    ManagedObject* old = m_targets[link.slot];
    if (!old && m_context && m_values[link.slot].isValid())
        old = m_context->registeredObject(*link.destination, m_values[link.slot].toLongLong());
    if (old && old->m_members[inverse.slot])
        old->m_members[inverse.slot]->removeOne(this);
    if (newTarget && newTarget->m_members[inverse.slot] && !newTarget->m_members[inverse.slot]->contains(this))
        newTarget->m_members[inverse.slot]->append(this);

    m_targets[link.slot] = newTarget;
    m_values[link.slot] = newTarget && newTarget->m_rowId > 0 ? QVariant(qlonglong(newTarget->m_rowId)) : QVariant();
    didChange();
}

QList<ManagedObject*>& ManagedObject::members(const PropertyDescription& link) const
{
    std::optional<QList<ManagedObject*>>& set = m_members[link.slot];
    if (!set && m_context)
        m_context->loadMembers(const_cast<ManagedObject*>(this), link);
    if (!set)
        set.emplace();
    return *set;
}

std::shared_ptr<ManagedObject> ManagedObject::object(const QString& key) const
{
    const PropertyDescription* link = propertyOfKind(key, PropertyDescription::Kind::ToOne);
    ManagedObject* found = link ? target(*link) : nullptr;
    return found ? found->shared_from_this() : nullptr;
}

void ManagedObject::setObject(const QString& key, const std::shared_ptr<ManagedObject>& newTarget)
{
    const PropertyDescription* link = propertyOfKind(key, PropertyDescription::Kind::ToOne);
    if (!link || !m_context || isDeleted())
        return;
    if (newTarget
        && (newTarget->m_entity != link->destination || newTarget->m_context != m_context || newTarget->isDeleted())) {
        qCWarning(lcStore) << "Refused a link from" << m_entity->name() << key << "to a record it cannot point at";
        return;
    }
    assignTarget(*link, newTarget.get());
}

QList<std::shared_ptr<ManagedObject>> ManagedObject::objects(const QString& key) const
{
    const PropertyDescription* link = propertyOfKind(key, PropertyDescription::Kind::ToMany);
    QList<std::shared_ptr<ManagedObject>> result;
    if (!link)
        return result;
    const QList<ManagedObject*>& set = members(*link);
    result.reserve(set.size());
    for (ManagedObject* member : set)
        result.append(member->shared_from_this());
    return result;
}

void ManagedObject::addObject(const QString& key, const std::shared_ptr<ManagedObject>& member)
{
    const PropertyDescription* link = propertyOfKind(key, PropertyDescription::Kind::ToMany);
    if (link && member && member->m_entity == link->destination)
        member->setObject(link->inverseName, shared_from_this());
}

void ManagedObject::removeObject(const QString& key, const std::shared_ptr<ManagedObject>& member)
{
    const PropertyDescription* link = propertyOfKind(key, PropertyDescription::Kind::ToMany);
    if (!link || !member || member->m_entity != link->destination || member->isDeleted())
        return;
    const PropertyDescription& inverse = link->destination->property(link->inverseIndex);
    if (member->pointsAt(inverse, this))
        member->assignTarget(inverse, nullptr);
}

void ManagedObject::didChange()
{
    if (m_state == State::Saved && m_context) {
        m_state = State::Updated;
        m_context->m_updated.insert(this);
    }
}

void ManagedObject::detach()
{
    m_context = nullptr;
    std::fill(m_targets.begin(), m_targets.end(), nullptr);
    for (auto& set : m_members)
        set.reset();
}

} // namespace platform::store
