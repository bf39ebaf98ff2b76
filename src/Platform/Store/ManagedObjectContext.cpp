/*
 * Keeps the records of one store in memory, tracks which are new, changed or deleted, and writes
 * those changes out together. Rows read by fetchAll, objectForRow and loadMembers pass through
 * materialize, which enters them in m_registered by entity and row number, so a row has one object
 * however it is reached. New records sit in m_inserted without a row number until a save. Deleted
 * stored records stay in m_registered as well as m_deleted until then, so reads have to filter
 * them out. A save picks row numbers, writes rows and metadata in a transaction, and touches the
 * records only after the commit.
 */
#include "Platform/Store/ManagedObjectContext.h"

#include <QUuid>

#include <algorithm>

Q_LOGGING_CATEGORY(lcStore, "platform.store")

namespace platform::store {

namespace {
// Strings and links start absent and a double at 0.0, since readAttribute refuses a default on a
// double. Whole-number and boolean attributes take the model's default: one declared with 5 starts
// at 5.
StoredValue initialValue(const PropertyDescription& property)
{
    if (property.kind != PropertyDescription::Kind::Attribute || property.type == AttributeType::String)
        return {};
    if (property.type == AttributeType::Double)
        return 0.0;
    return property.defaultValue;
}
} // namespace

std::unique_ptr<ManagedObjectContext> ManagedObjectContext::open(
    const QString& path, std::shared_ptr<const ManagedObjectModel> model,
    const QList<std::shared_ptr<ManagedObjectModel>>& olderVersions, QString* error)
{
    auto store = PersistentStore::open(path, *model, olderVersions, error);
    if (!store)
        return nullptr;
    return std::unique_ptr<ManagedObjectContext>(new ManagedObjectContext(std::move(model), std::move(store)));
}

// The random prefix keeps the temporary tokens of two contexts apart, since each context counts
// its own new records from 1.
ManagedObjectContext::ManagedObjectContext(std::shared_ptr<const ManagedObjectModel> model,
                                           std::unique_ptr<PersistentStore> store)
    : m_model(std::move(model))
    , m_store(std::move(store))
    , m_temporaryPrefix(QUuid::createUuid().toString(QUuid::Id128).toUpper())
{
}

ManagedObjectContext::~ManagedObjectContext()
{
    // Records that outlive the context stay valid objects without one.
    for (auto& registered : m_registered) {
        for (auto& object : registered) {
            // A count of 1 means only m_registered holds the record, and it is destroyed along
            // with that hash. A higher count means something else still has it, so it must be
            // parted from the context.
            if (object.use_count() > 1)
                object->detach();
        }
    }
    for (auto& object : m_inserted)
        object->detach();
    for (auto& object : m_deleted)
        object->detach();
}

std::shared_ptr<ManagedObject> ManagedObjectContext::insertNewObject(const QString& entityName)
{
    const EntityDescription* entity = m_model->entity(entityName);
    if (!entity) {
        qCWarning(lcStore) << "No entity named" << entityName;
        return nullptr;
    }
    std::shared_ptr<ManagedObject> object = entity->instantiate();
    object->m_model = m_model;
    object->m_entity = entity;
    object->m_context = this;
    object->m_state = ManagedObject::State::Inserted;
    object->m_temporaryToken = m_temporaryPrefix + QString::number(m_nextTemporary++);
    object->m_values.reserve(entity->storedProperties().size());
    for (int index : entity->storedProperties())
        object->m_values.push_back(initialValue(entity->property(index)));
    // A new record has no members in the store: its sets start loaded and empty.
    for (int slot = 0; slot < entity->toManyProperties().size(); ++slot)
        object->memberSlot(slot).emplace();
    m_inserted.push_back(object);
    return object;
}

ManagedObject* ManagedObjectContext::materialize(QHash<qint64, std::shared_ptr<ManagedObject>>& registered,
                                                 const EntityDescription& entity, qint64 rowId,
                                                 std::vector<StoredValue>&& values)
{
    // One object per record: a record already in memory keeps its own, possibly
    // changed, values.
    auto found = registered.constFind(rowId);
    // The freshly read values are dropped here. The object may be one marked deleted, because its
    // row stays in the table until the save, so callers have to test isDeleted() themselves.
    if (found != registered.constEnd())
        return found->get();
    std::shared_ptr<ManagedObject> object = entity.instantiate();
    object->m_model = m_model;
    object->m_entity = &entity;
    object->m_context = this;
    object->m_rowId = rowId;
    object->m_values = std::move(values);
    ManagedObject* raw = object.get();
    registered.insert(rowId, std::move(object));
    return raw;
}

QList<std::shared_ptr<ManagedObject>> ManagedObjectContext::fetchAll(const QString& entityName, QString* error)
{
    const EntityDescription* entity = m_model->entity(entityName);
    if (!entity) {
        if (error)
            *error = QStringLiteral("No entity named %1").arg(entityName);
        return {};
    }
    // This reference stays valid during the fetch because materialize inserts into the inner hash,
    // not into m_registered itself.
    auto& registered = m_registered[entity];
    QList<std::shared_ptr<ManagedObject>> result;
    result.reserve(registered.size());
    const bool ok = m_store->fetchAll(*entity, [&](qint64 rowId, std::vector<StoredValue>&& values) {
        ManagedObject* object = materialize(registered, *entity, rowId, std::move(values));
        if (!object->isDeleted())
            result.append(object->shared_from_this());
    }, error);
    if (!ok)
        return {};
    // New records have no row yet, so the store could not have returned them. With rows 1, 2 and 3
    // stored, 2 deleted and one record inserted, the result is 1, 3 and the new one.
    for (const auto& object : m_inserted) {
        if (object->m_entity == entity)
            result.append(object);
    }
    return result;
}

QList<ObjectID> ManagedObjectContext::fetchObjectIDs(const QString& entityName, QString* error)
{
    const EntityDescription* entity = m_model->entity(entityName);
    if (!entity) {
        if (error)
            *error = QStringLiteral("No entity named %1").arg(entityName);
        return {};
    }
    QList<qint64> rowIds;
    if (!m_store->fetchRowIds(*entity, &rowIds, error))
        return {};
    QList<ObjectID> result;
    result.reserve(rowIds.size());
    for (qint64 rowId : std::as_const(rowIds)) {
        const ManagedObject* known = registeredObject(*entity, rowId);
        // A row with no object in memory cannot be pending deletion, since deleteObject works on a
        // loaded object.
        if (!known || !known->isDeleted())
            result.append(ObjectID::permanent(entity, rowId));
    }
    for (const auto& object : m_inserted) {
        if (object->m_entity == entity)
            result.append(object->objectID());
    }
    return result;
}

std::shared_ptr<ManagedObject> ManagedObjectContext::existingObject(const ObjectID& id)
{
    // The entity is compared by address, so an ID made with another model instance is refused even
    // when the entity has the same name.
    if (id.isNull() || m_model->entity(id.entity()->name()) != id.entity())
        return nullptr;
    ManagedObject* found = nullptr;
    if (id.isTemporaryID()) {
        // Temporary IDs are matched only against unsaved records. Once a save has emptied
        // m_inserted, an ID taken before it finds nothing here.
        const auto inserted = std::find_if(m_inserted.cbegin(), m_inserted.cend(),
                                           [&](const auto& object) { return object->objectID() == id; });
        found = inserted == m_inserted.cend() ? nullptr : inserted->get();
    } else {
        found = objectForRow(*id.entity(), id.rowId());
    }
    return found && !found->isDeleted() ? found->shared_from_this() : nullptr;
}

ManagedObject* ManagedObjectContext::registeredObject(const EntityDescription& entity, qint64 rowId) const
{
    const auto registered = m_registered.constFind(&entity);
    if (registered == m_registered.constEnd())
        return nullptr;
    return registered->value(rowId).get();
}

ManagedObject* ManagedObjectContext::objectForRow(const EntityDescription& entity, qint64 rowId)
{
    if (ManagedObject* known = registeredObject(entity, rowId))
        return known;
    ManagedObject* loaded = nullptr;
    QString error;
    auto& registered = m_registered[&entity];
    const bool ok = m_store->fetchRow(entity, rowId, [&](qint64 id, std::vector<StoredValue>&& values) {
        loaded = materialize(registered, entity, id, std::move(values));
    }, &error);
    if (!ok)
        qCWarning(lcStore) << "Reading" << entity.name() << rowId << "failed:" << error;
    return loaded;
}

// Builds the member set from two sources: saved rows whose inverse link names the owner, and
// unsaved records that point at it now. Say record 5 was saved pointing at owner 1 and has since
// been moved to owner 2. Loading 1 gets 5 from the store but pointsAt turns it down; loading 2
// gets nothing from the store but finds 5 in m_updated.
void ManagedObjectContext::loadMembers(ManagedObject* owner, const PropertyDescription& link)
{
    const EntityDescription& destination = *link.destination;
    const PropertyDescription& inverse = destination.property(link.inverseIndex);
    MemberList members;
    // The store knows the saved links; records in memory may have moved since.
    if (owner->m_rowId > 0) {
        // An owner with row number 0 was never saved, so no stored row can refer to it and this
        // part is skipped.
        QString error;
        auto& registered = m_registered[&destination];
        const bool ok = m_store->fetchRelated(destination, inverse, owner->m_rowId,
                                              [&](qint64 rowId, std::vector<StoredValue>&& values) {
            ManagedObject* member = materialize(registered, destination, rowId, std::move(values));
            if (!member->isDeleted() && member->pointsAt(inverse, owner))
                members.append(member);
        }, &error);
        if (!ok)
            qCWarning(lcStore) << "Reading" << owner->m_entity->name() << link.name << "failed:" << error;
    }
    auto addChanged = [&](ManagedObject* member) {
        if (member->m_entity == &destination && member->pointsAt(inverse, owner))
            members.append(member);
    };
    for (const auto& member : m_inserted)
        addChanged(member.get());
    for (ManagedObject* member : std::as_const(m_updated))
        addChanged(member);
    owner->memberSlot(link.slot) = std::move(members);
}

void ManagedObjectContext::deleteObject(const std::shared_ptr<ManagedObject>& object)
{
    if (!object || object->m_context != this || object->isDeleted())
        return;
    const bool wasInserted = object->isInserted();
    object->m_state = ManagedObject::State::Deleted;
    // Otherwise the save would write an update for a row it is about to delete.
    m_updated.remove(object.get());

    // Nothing may keep pointing at a deleted record: its links are cut on both sides.
    const EntityDescription& entity = *object->m_entity;
    for (int index : entity.toManyProperties()) {
        const PropertyDescription& link = entity.property(index);
        const PropertyDescription& inverse = link.destination->property(link.inverseIndex);
        // A separate list is walked because clearing a member's target also takes it out of the
        // owner's set. Members are not deleted with the owner: they are loaded if need be and left
        // with a null link.
        const QList<ManagedObject*> members = object->members(link).ordered();
        for (ManagedObject* member : members)
            member->assignTarget(inverse, nullptr);
    }
    for (int index : entity.storedProperties()) {
        const PropertyDescription& link = entity.property(index);
        if (link.kind == PropertyDescription::Kind::ToOne)
            object->assignTarget(link, nullptr);
    }

    if (wasInserted) {
        // A record that was never saved has no row to delete, so it is dropped at once. A stored
        // one waits in m_deleted and keeps its context until the save.
        std::erase(m_inserted, object);
        object->detach();
    } else {
        m_deleted.push_back(object);
    }
}

bool ManagedObjectContext::hasChanges() const
{
    return !m_inserted.empty() || !m_updated.isEmpty() || !m_deleted.empty() || !m_pendingMetadata.isEmpty();
}

std::optional<QString> ManagedObjectContext::metadata(const QString& key) const
{
    const auto pending = m_pendingMetadata.constFind(key);
    if (pending != m_pendingMetadata.constEnd())
        return pending.value();
    std::optional<QString> value;
    QString error;
    if (!m_store->readMetadata(key, &value, &error))
        return std::nullopt;
    return value;
}

void ManagedObjectContext::setMetadata(const QString& key, const QString& value)
{
    m_pendingMetadata.insert(key, value);
}

// Returns a copy with to-one links turned into row numbers, leaving the record untouched in case
// the save fails. A saved target gives its own row number, a new one the number just assigned: if
// it is to become row 8, the slot gets 8. Slots without a known target, attributes among them,
// keep the value they hold.
std::vector<StoredValue> ManagedObjectContext::valuesToStore(const ManagedObject* object,
                                                          const QHash<const ManagedObject*, qint64>& assigned) const
{
    std::vector<StoredValue> values = object->m_values;
    for (size_t slot = 0; slot < values.size(); ++slot) {
        const ManagedObject* target = object->knownTarget(int(slot));
        if (target)
            values[slot] = target->m_rowId > 0 ? target->m_rowId : assigned.value(target);
    }
    return values;
}

bool ManagedObjectContext::writeChanges(QHash<const ManagedObject*, qint64>* assigned, QString* error)
{
    // New records take row numbers after the highest the table ever used, in the
    // order they were inserted, so row numbers follow creation.
    QHash<const EntityDescription*, qint64> last;
    // Numbers are handed out to all new records before a row is written, so a record can link to
    // one inserted after it. The store is asked once per entity: if the last row was 7, the next
    // two records get 8 and 9.
    for (const auto& object : m_inserted) {
        auto found = last.find(object->m_entity);
        if (found == last.end()) {
            qint64 rowId = 0;
            if (!m_store->lastRowId(*object->m_entity, &rowId, error))
                return false;
            found = last.insert(object->m_entity, rowId);
        }
        assigned->insert(object.get(), ++found.value());
    }
    for (const auto& object : m_inserted) {
        if (!m_store->insertRow(*object->m_entity, assigned->value(object.get()), valuesToStore(object.get(), *assigned), error))
            return false;
    }
    // Updates come after the inserts, when the rows of new targets exist, and before the deletes,
    // so rows that pointed at a deleted record have lost that link by the time it goes.
    for (const ManagedObject* object : std::as_const(m_updated)) {
        if (!m_store->updateRow(*object->m_entity, object->m_rowId, valuesToStore(object, *assigned), error))
            return false;
    }
    for (const auto& object : m_deleted) {
        if (!m_store->deleteRow(*object->m_entity, object->m_rowId, error))
            return false;
    }
    return true;
}

bool ManagedObjectContext::save(QString* error)
{
    if (!hasChanges())
        return true;
    QString message;
    if (!error)
        error = &message;
    if (!m_store->beginTransaction(error))
        return false;
    QHash<const ManagedObject*, qint64> assigned;
    // The numbers are kept apart from the records, so a rollback leaves those with their temporary
    // tokens and the changes still pending. The next attempt picks numbers afresh.
    if (!writeChanges(&assigned, error)) {
        m_store->rollback();
        return false;
    }
    for (auto it = m_pendingMetadata.cbegin(); it != m_pendingMetadata.cend(); ++it) {
        if (!m_store->writeMetadata(it.key(), it.value(), error)) {
            m_store->rollback();
            return false;
        }
    }
    if (!m_store->commit(error))
        return false;
    m_pendingMetadata.clear();

    // Only now that the file holds the changes do the records take them on.
    for (const auto& object : m_inserted) {
        object->m_rowId = assigned.value(object.get());
        object->m_temporaryToken.clear();
        m_registered[object->m_entity].insert(object->m_rowId, object);
    }
    // Copies target row numbers into the link values. It has to run after the loop above has
    // numbered the new records; a link to one not yet numbered would be stored as 0.
    auto settle = [](ManagedObject* object) {
        for (size_t slot = 0; slot < object->m_values.size(); ++slot) {
            if (const ManagedObject* target = object->knownTarget(int(slot)))
                object->m_values[slot] = target->m_rowId;
        }
        object->m_state = ManagedObject::State::Saved;
    };
    for (const auto& object : m_inserted)
        settle(object.get());
    for (ManagedObject* object : std::as_const(m_updated))
        settle(object);
    for (const auto& object : m_deleted) {
        m_registered[object->m_entity].remove(object->m_rowId);
        object->detach();
    }
    m_inserted.clear();
    m_updated.clear();
    m_deleted.clear();
    return true;
}

// Records deleted but not yet saved count too, since they remain in m_registered: ten loaded, two
// inserted and one of the ten deleted gives 12.
int ManagedObjectContext::registeredObjectCount() const
{
    int count = int(m_inserted.size());
    for (const auto& registered : m_registered)
        count += int(registered.size());
    return count;
}

} // namespace platform::store
