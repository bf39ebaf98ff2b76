#pragma once

#include "Platform/Store/EntityDescription.h"
#include "Platform/Store/MemberList.h"
#include "Platform/Store/ObjectID.h"
#include "Platform/Store/StoredValue.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace platform::store {

class ManagedObjectContext;
class ManagedObjectModel;

// One record. Fields are read and written by name; a record class built on this
// gives them types. Links are loaded when first read, and setting one side of
// a link updates the other. A deleted record stays a valid object, with no context
// once the deletion is saved.
class ManagedObject : public std::enable_shared_from_this<ManagedObject>
{
public:
    ManagedObject() = default;
    virtual ~ManagedObject() = default;
    ManagedObject(const ManagedObject&) = delete;
    ManagedObject& operator=(const ManagedObject&) = delete;

    const EntityDescription* entity() const { return m_entity; }
    ObjectID objectID() const;
    ManagedObjectContext* managedObjectContext() const { return m_context; }

    bool isInserted() const { return m_state == State::Inserted; }
    bool isUpdated() const { return m_state == State::Updated; }
    bool isDeleted() const { return m_state == State::Deleted; }

    // Attributes: a string attribute that was never set is a null variant.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

    // To-one links.
    std::shared_ptr<ManagedObject> object(const QString& key) const;
    void setObject(const QString& key, const std::shared_ptr<ManagedObject>& target);

    // To-many links: an unordered set.
    QList<std::shared_ptr<ManagedObject>> objects(const QString& key) const;
    void addObject(const QString& key, const std::shared_ptr<ManagedObject>& member);
    void removeObject(const QString& key, const std::shared_ptr<ManagedObject>& member);

private:
    friend class ManagedObjectContext;
    enum class State { Saved, Inserted, Updated, Deleted };

    const PropertyDescription* propertyOfKind(const QString& key, PropertyDescription::Kind kind) const;
    ManagedObject* target(const PropertyDescription& link) const;
    void assignTarget(const PropertyDescription& link, ManagedObject* target);
    // Whether the to-one link points at `target`, judged without loading anything.
    bool pointsAt(const PropertyDescription& link, const ManagedObject* target) const;
    MemberList& members(const PropertyDescription& link) const;
    // The link tables are made on first use: most records fetched for a list
    // never have a link read.
    ManagedObject* knownTarget(int slot) const { return m_targets.empty() ? nullptr : m_targets[slot]; }
    ManagedObject*& targetSlot(int slot) const;
    MemberList* loadedMembers(int slot) const;
    std::optional<MemberList>& memberSlot(int slot) const;
    void didChange();
    void detach();

    // The model outlives the context for records still held after it closed.
    std::shared_ptr<const ManagedObjectModel> m_model;
    const EntityDescription* m_entity = nullptr;
    ManagedObjectContext* m_context = nullptr;
    State m_state = State::Saved;
    qint64 m_rowId = 0;
    QString m_temporaryToken;
    // Attributes and to-one links in column order; a to-one link holds the row
    // number of its target, or null.
    std::vector<StoredValue> m_values;
    // Targets of to-one links once known: always set for a target not yet saved.
    mutable std::vector<ManagedObject*> m_targets;
    // Members of to-many links, loaded on first read.
    mutable std::vector<std::optional<MemberList>> m_members;
};

} // namespace platform::store
