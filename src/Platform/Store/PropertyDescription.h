#pragma once

#include <QString>

namespace platform::store {

class EntityDescription;

enum class AttributeType { Int16, Int32, Int64, Double, Boolean, String };

// One field of an entity: a typed attribute, a to-one link (kept as a row reference
// in the entity's own table) or a to-many link (the other side of a to-one link).
struct PropertyDescription
{
    enum class Kind { Attribute, ToOne, ToMany };

    QString name;
    Kind kind = Kind::Attribute;
    AttributeType type = AttributeType::Int32;
    QString destinationName;
    QString inverseName;
    // Attributes of a number type: the value of a record that never set it, old rows
    // of a store migrated to the version that added it included.
    qint64 defaultValue = 0;
    // Attributes: a column that a migration adds starts with the stored value of this
    // attribute of the same record (a field that replaces another), not the default.
    QString migratedFrom;

    // Resolved when the model is loaded.
    const EntityDescription* destination = nullptr;
    int inverseIndex = -1;
    // Attributes and to-one links: the column among the stored values;
    // to-many links: the index among the object's cached sets.
    int slot = -1;

    bool isStored() const { return kind != Kind::ToMany; }
};

} // namespace platform::store
