/*
 * Gives a record typed access to its attributes and keeps both ends of its links in step.
 * Attributes and to-one links share m_values by slot; a link is kept there as its target's row
 * number, with the pointer cached separately. To-many sets are loaded through the context at first
 * use. Link changes from either end arrive at assignTarget(), which also corrects the inverse sets
 * in memory, and didChange() enters a saved record among the context's updated ones.
 */
#include "Platform/Store/ManagedObject.h"

#include "Platform/Store/ManagedObjectContext.h"

namespace platform::store {

namespace {
// A value handed in, in the form the attribute keeps: absent numbers are zero.
StoredValue normalized(const QVariant& value, AttributeType type)
{
    const bool absent = !value.isValid() || value.isNull();
    switch (type) {
    case AttributeType::String:
        return absent ? StoredValue() : StoredValue(value.toString());
    case AttributeType::Double:
        return absent ? 0.0 : value.toDouble();
    case AttributeType::Boolean:
        return qint64(!absent && value.toBool());
    case AttributeType::Int16:
        // Narrowed by a cast, not clamped: 40000 is kept as -25536.
        return qint64(absent ? 0 : qint16(value.toInt()));
    case AttributeType::Int32:
        return qint64(absent ? 0 : qint32(value.toLongLong()));
    case AttributeType::Int64:
        break;
    }
    return qint64(absent ? 0 : value.toLongLong());
}

// What the value holds comes before the declared type, which decides only when there is neither
// text nor a double. An empty value thus gives an invalid QVariant for a String, and zero or false
// for the other types.
QVariant toVariant(const StoredValue& value, AttributeType type)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    const auto* integer = std::get_if<qint64>(&value);
    switch (type) {
    case AttributeType::String:
        return {};
    case AttributeType::Double:
        return 0.0;
    case AttributeType::Boolean:
        return integer && *integer != 0;
    case AttributeType::Int16:
    case AttributeType::Int32:
        return integer ? int(*integer) : 0;
    case AttributeType::Int64:
        break;
    }
    return qlonglong(integer ? *integer : 0);
}

// The row number a stored to-one link holds, or 0 for none.
qint64 linkedRow(const StoredValue& value)
{
    const auto* row = std::get_if<qint64>(&value);
    return row ? *row : 0;
}
} // namespace

ObjectID ManagedObject::objectID() const
{
    if (!m_entity)
        return {};
    // Row numbers start above 0, so a record without one is known by its temporary token.
    return m_rowId > 0 ? ObjectID::permanent(m_entity, m_rowId) : ObjectID::temporary(m_entity, m_temporaryToken);
}

const PropertyDescription* ManagedObject::propertyOfKind(const QString& key, PropertyDescription::Kind kind) const
{
    // The accessors that take a key look it up here: an unknown key or one of the wrong kind is
    // logged and gives null, which they turn into an empty result or no change.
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
    return property ? toVariant(m_values[property->slot], property->type) : QVariant();
}

void ManagedObject::setValue(const QString& key, const QVariant& value)
{
    const PropertyDescription* property = propertyOfKind(key, PropertyDescription::Kind::Attribute);
    if (!property)
        return;
    // Compared in its stored form, so that setting "5" on an Int32 that holds 5 does not mark the
    // record as changed.
    StoredValue newValue = normalized(value, property->type);
    StoredValue& current = m_values[property->slot];
    if (current == newValue)
        return;
    current = std::move(newValue);
    didChange();
}

ManagedObject* ManagedObject::target(const PropertyDescription& link) const
{
    // The cached pointer comes first, as it is the only trace of a target that has no row number
    // yet.
    if (ManagedObject* known = knownTarget(link.slot))
        return known;
    const qint64 row = linkedRow(m_values[link.slot]);
    if (!m_context || row == 0)
        return nullptr;
    ManagedObject* found = m_context->objectForRow(*link.destination, row);
    targetSlot(link.slot) = found;
    return found;
}

// Answers without fetching the target: by the cached pointer if there is one, otherwise by row
// number. A null target matches an empty link, and a target without a row number can match only
// through the pointer.
bool ManagedObject::pointsAt(const PropertyDescription& link, const ManagedObject* target) const
{
    if (const ManagedObject* known = knownTarget(link.slot))
        return known == target;
    const qint64 row = linkedRow(m_values[link.slot]);
    if (!target)
        return row == 0;
    return target->m_rowId > 0 && row == target->m_rowId;
}

void ManagedObject::assignTarget(const PropertyDescription& link, ManagedObject* newTarget)
{
    // Besides saving work, this keeps the record from being appended a second time to a set it is
    // already in.
    if (pointsAt(link, newTarget))
        return;
    const PropertyDescription& inverse = link.destination->property(link.inverseIndex);
    // Only sets already in memory need the change; others are read fresh later.
    ManagedObject* old = knownTarget(link.slot);
    if (!old && m_context && linkedRow(m_values[link.slot]) != 0)
        old = m_context->registeredObject(*link.destination, linkedRow(m_values[link.slot]));
    if (MemberList* oldMembers = old ? old->loadedMembers(inverse.slot) : nullptr)
        oldMembers->remove(this);
    if (MemberList* newMembers = newTarget ? newTarget->loadedMembers(inverse.slot) : nullptr)
        newMembers->append(this);

    targetSlot(link.slot) = newTarget;
    // A target without a row number leaves the stored value empty, and the link then rests on the
    // cached pointer.
    m_values[link.slot] = newTarget && newTarget->m_rowId > 0 ? StoredValue(newTarget->m_rowId) : StoredValue();
    didChange();
}

MemberList& ManagedObject::members(const PropertyDescription& link) const
{
    std::optional<MemberList>& set = memberSlot(link.slot);
    if (!set && m_context)
        m_context->loadMembers(const_cast<ManagedObject*>(this), link);
    // Without a context, or if loading left the slot empty, an empty set is put there so that the
    // reference returned has something to refer to. A filled slot is not loaded again.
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
    // A target must be of exactly the link's entity, in the same context and not deleted. Null
    // skips these checks and clears the link.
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
    // The result is a list of its own that shares ownership of the members, so a caller may change
    // links while walking through it.
    const QList<ManagedObject*>& set = members(*link).ordered();
    result.reserve(set.size());
    for (ManagedObject* member : set)
        result.append(member->shared_from_this());
    return result;
}

void ManagedObject::addObject(const QString& key, const std::shared_ptr<ManagedObject>& member)
{
    const PropertyDescription* link = propertyOfKind(key, PropertyDescription::Kind::ToMany);
    // The link is stored on the member's side, so adding means pointing the member here, which
    // also takes it out of its former owner's loaded set.
    if (link && member && member->m_entity == link->destination)
        member->setObject(link->inverseName, shared_from_this());
}

void ManagedObject::removeObject(const QString& key, const std::shared_ptr<ManagedObject>& member)
{
    const PropertyDescription* link = propertyOfKind(key, PropertyDescription::Kind::ToMany);
    if (!link || !member || member->m_entity != link->destination || member->isDeleted())
        return;
    const PropertyDescription& inverse = link->destination->property(link->inverseIndex);
    // A member that points at another record keeps its link.
    if (member->pointsAt(inverse, this))
        member->assignTarget(inverse, nullptr);
}

void ManagedObject::didChange()
{
    // Only the first change after a save enters the record; in any other state it stays as it is.
    if (m_state == State::Saved && m_context) {
        m_state = State::Updated;
        m_context->m_updated.insert(this);
    }
}

void ManagedObject::detach()
{
    // Attribute values stay readable after this, but links come back empty, with neither cached
    // pointers nor a context to find them through.
    m_context = nullptr;
    m_targets.clear();
    m_members.clear();
}

ManagedObject*& ManagedObject::targetSlot(int slot) const
{
    // Sized like m_values, so that one slot number serves both lists.
    if (m_targets.empty())
        m_targets.assign(m_values.size(), nullptr);
    return m_targets[slot];
}

MemberList* ManagedObject::loadedMembers(int slot) const
{
    // Null means the set has not been read, unlike a loaded set that is empty.
    if (m_members.empty() || !m_members[slot])
        return nullptr;
    return &*m_members[slot];
}

std::optional<MemberList>& ManagedObject::memberSlot(int slot) const
{
    if (m_members.empty())
        m_members.resize(m_entity->toManyProperties().size());
    return m_members[slot];
}

} // namespace platform::store
