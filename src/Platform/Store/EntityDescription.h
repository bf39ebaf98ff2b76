#pragma once

#include "Platform/Store/PropertyDescription.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace platform::store {

class ManagedObject;
class ManagedObjectModel;

// One kind of record: its table, its fields and the class that represents it.
class EntityDescription
{
public:
    using InstanceFactory = std::function<std::shared_ptr<ManagedObject>()>;

    EntityDescription(const ManagedObjectModel* model, const QString& name);

    const QString& name() const { return m_name; }
    const ManagedObjectModel& model() const { return *m_model; }

    const PropertyDescription& property(int index) const { return m_properties.at(index); }
    // The index of the named property, or -1.
    int indexOf(const QString& name) const { return m_index.value(name, -1); }
    const PropertyDescription* property(const QString& name) const;

    // Attributes and to-one links in column order.
    const QList<int>& storedProperties() const { return m_stored; }
    const QList<int>& toManyProperties() const { return m_toMany; }

    // Records of this entity are made by the factory, or are plain managed objects.
    void setInstanceFactory(InstanceFactory factory) { m_factory = std::move(factory); }
    std::shared_ptr<ManagedObject> instantiate() const;

private:
    void addProperty(PropertyDescription property);

    const ManagedObjectModel* m_model;
    QString m_name;
    QList<PropertyDescription> m_properties;
    QHash<QString, int> m_index;
    QList<int> m_stored;
    QList<int> m_toMany;
    InstanceFactory m_factory;

    friend class ManagedObjectModel;
};

} // namespace platform::store
