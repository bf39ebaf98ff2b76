/*
 * Holds an entity's properties in one list, with lookups into it by name, by stored column and by
 * to-many link.
 */
#include "Platform/Store/EntityDescription.h"

#include "Platform/Store/ManagedObject.h"

namespace platform::store {

EntityDescription::EntityDescription(const ManagedObjectModel* model, const QString& name)
    : m_model(model)
    , m_name(name)
{
}

const PropertyDescription* EntityDescription::property(const QString& name) const
{
    const int index = indexOf(name);
    // Points into the list, so adding a property may invalidate it.
    return index < 0 ? nullptr : &m_properties.at(index);
}

std::shared_ptr<ManagedObject> EntityDescription::instantiate() const
{
    return m_factory ? m_factory() : std::make_shared<ManagedObject>();
}

void EntityDescription::addProperty(PropertyDescription property)
{
    // Each group numbers its own slots: an attribute, a to-many link and another attribute get
    // slots 0, 0, 1 at indexes 0, 1, 2.
    if (property.isStored()) {
        property.slot = int(m_stored.size());
        m_stored.append(int(m_properties.size()));
    } else {
        property.slot = int(m_toMany.size());
        m_toMany.append(int(m_properties.size()));
    }
    m_index.insert(property.name, int(m_properties.size()));
    m_properties.append(std::move(property));
}

} // namespace platform::store
