/*
 * Reads a model description from JSON and turns it into entities whose fields and links have been
 * checked against each other. The work takes two passes: fromJson builds the entities and keeps
 * only the names of what links point to, then resolve looks those names up, since a link may refer
 * to an entity listed further down. fromFile and versions sit on top and load one file or a whole
 * numbered series. A failure at any stage gives no model, or an empty list, with a message in
 * error if the caller supplied one.
 */
#include "Platform/Store/ManagedObjectModel.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <map>

namespace platform::store {

namespace {
// Requires a letter first, so "2nd" and an empty name fail. "ID" is refused in any casing, while
// "user_id" passes.
bool isPlainIdentifier(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    // "id" is the row number column of every table.
    return pattern.match(name).hasMatch() && name.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0;
}

// Matches the type name exactly, case included, and leaves *type alone when it is unknown.
bool attributeType(const QString& name, AttributeType* type)
{
    static const QHash<QString, AttributeType> types = {
        {QStringLiteral("int16"), AttributeType::Int16},   {QStringLiteral("int32"), AttributeType::Int32},
        {QStringLiteral("int64"), AttributeType::Int64},   {QStringLiteral("double"), AttributeType::Double},
        {QStringLiteral("boolean"), AttributeType::Boolean}, {QStringLiteral("string"), AttributeType::String},
    };
    const auto found = types.constFind(name);
    if (found == types.constEnd())
        return false;
    *type = *found;
    return true;
}

// Returning false lets bool callers report and leave in one statement; callers that return a
// pointer or a list use it for the message alone.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// True for booleans as well, so a boolean may have a default, given as a number such as 1. Doubles
// are left out although they are numeric.
bool isNumber(AttributeType type)
{
    return type != AttributeType::String && type != AttributeType::Double;
}

bool readAttribute(const QJsonObject& object, const QString& entityName, PropertyDescription* property, QString* error)
{
    property->name = object.value(QLatin1String("name")).toString();
    property->kind = PropertyDescription::Kind::Attribute;
    const QString qualified = entityName + QLatin1Char('.') + property->name;
    if (!attributeType(object.value(QLatin1String("type")).toString(), &property->type))
        return fail(error, QStringLiteral("The attribute %1 has an unknown type").arg(qualified));
    const QJsonValue defaultValue = object.value(QLatin1String("default"));
    if (!defaultValue.isUndefined()) {
        // Whole numbers only: the value goes into the column definition as it is.
        const double number = defaultValue.toDouble(0.5);
        // A value that is not a number became 0.5 above and fails the whole-number test too. So 3
        // passes, while 2.5, "3", true and null are refused; leaving the key out skips the check.
        if (!isNumber(property->type) || !defaultValue.isDouble() || number != std::trunc(number))
            return fail(error, QStringLiteral("The attribute %1 has a default that is not a whole number").arg(qualified));
        property->defaultValue = defaultValue.toInteger();
    }
    const QJsonValue migratedFrom = object.value(QLatin1String("migratedFrom"));
    if (!migratedFrom.isUndefined()) {
        property->migratedFrom = migratedFrom.toString();
        // An empty or non-text name fails the identifier test, so after this a non-empty
        // migratedFrom is what marks a migrated field. Whether the source exists is left to
        // resolve.
        if (!isPlainIdentifier(property->migratedFrom) || property->migratedFrom == property->name)
            return fail(error, QStringLiteral("The attribute %1 migrates from a bad field name").arg(qualified));
    }
    return true;
}
} // namespace

std::shared_ptr<ManagedObjectModel> ManagedObjectModel::fromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        fail(error, QStringLiteral("The model description is not valid JSON: %1").arg(parseError.errorString()));
        return nullptr;
    }
    const QJsonObject root = document.object();
    std::shared_ptr<ManagedObjectModel> model(new ManagedObjectModel);
    model->m_name = root.value(QLatin1String("name")).toString();
    model->m_version = root.value(QLatin1String("version")).toInt();
    model->m_applicationId = quint32(root.value(QLatin1String("applicationId")).toInteger());
    // A missing version, or one given as text, reads as 0 and is refused here.
    if (model->m_name.isEmpty() || model->m_version < 1) {
        fail(error, QStringLiteral("The model description lacks a name or a version"));
        return nullptr;
    }

    for (const QJsonValue& entityValue : root.value(QLatin1String("entities")).toArray()) {
        const QJsonObject entityObject = entityValue.toObject();
        const QString entityName = entityObject.value(QLatin1String("name")).toString();
        // The entity under construction joins the model only once its fields are read, so this
        // lookup sees just the ones before it.
        if (!isPlainIdentifier(entityName) || model->entity(entityName)) {
            fail(error, QStringLiteral("The model has a bad or repeated entity name \"%1\"").arg(entityName));
            return nullptr;
        }
        auto entity = std::make_unique<EntityDescription>(model.get(), entityName);
        for (const QJsonValue& value : entityObject.value(QLatin1String("attributes")).toArray()) {
            PropertyDescription property;
            if (!readAttribute(value.toObject(), entityName, &property, error))
                return nullptr;
            entity->addProperty(property);
        }
        for (const QJsonValue& value : entityObject.value(QLatin1String("relationships")).toArray()) {
            const QJsonObject object = value.toObject();
            PropertyDescription property;
            property.name = object.value(QLatin1String("name")).toString();
            // A link that does not mention toMany counts as to-one.
            property.kind = object.value(QLatin1String("toMany")).toBool() ? PropertyDescription::Kind::ToMany
                                                                         : PropertyDescription::Kind::ToOne;
            property.destinationName = object.value(QLatin1String("destination")).toString();
            property.inverseName = object.value(QLatin1String("inverse")).toString();
            entity->addProperty(property);
        }
        model->m_entities.push_back(std::move(entity));
    }
    if (!model->resolve(error))
        return nullptr;
    return model;
}

bool ManagedObjectModel::resolve(QString* error)
{
    if (m_entities.empty())
        return fail(error, QStringLiteral("The model has no entities"));
    for (auto& owner : m_entities) {
        QSet<QString> seen;
        for (PropertyDescription& property : owner->m_properties) {
            const QString qualified = owner->name() + QLatin1Char('.') + property.name;
            // Field names are compared in lower case, so "Title" and "title" in one entity count
            // as a repeat.
            if (!isPlainIdentifier(property.name) || seen.contains(property.name.toLower()))
                return fail(error, QStringLiteral("The model has a bad or repeated field name %1").arg(qualified));
            seen.insert(property.name.toLower());
            if (property.kind == PropertyDescription::Kind::Attribute) {
                // The source may be listed before or after the attribute, since the whole entity
                // has been read by now. A link cannot serve as a source.
                const PropertyDescription* source = std::as_const(*owner).property(property.migratedFrom);
                const bool fromAttribute = source && source->kind == PropertyDescription::Kind::Attribute;
                if (!property.migratedFrom.isEmpty() && !fromAttribute)
                    return fail(error, QStringLiteral("The attribute %1 migrates from %2, which is no attribute of %3")
                                           .arg(qualified, property.migratedFrom, owner->name()));
                continue;
            }
            // Every link has an inverse, so that deleting a record can let go of
            // everything that points at it; a to-many link is always the other side
            // of a to-one link, which is the one that is stored.
            property.destination = entity(property.destinationName);
            if (!property.destination)
                return fail(error, QStringLiteral("The link %1 points to an unknown entity").arg(qualified));
            property.inverseIndex = property.destination->indexOf(property.inverseName);
            if (property.inverseIndex < 0)
                return fail(error, QStringLiteral("The link %1 has no inverse").arg(qualified));
            const PropertyDescription& inverse = property.destination->property(property.inverseIndex);
            // Compared by name because the inverse may not have been resolved yet. A to-many
            // Folder.notes pairs with a to-one Note.folder if each names the other; two to-one or
            // two to-many links do not pair.
            const bool pairs = inverse.inverseName == property.name && inverse.destinationName == owner->name()
                && (property.kind == PropertyDescription::Kind::ToMany) != (inverse.kind == PropertyDescription::Kind::ToMany);
            if (!pairs)
                return fail(error, QStringLiteral("The link %1 and its inverse do not pair one to many").arg(qualified));
        }
    }
    return true;
}

std::shared_ptr<ManagedObjectModel> ManagedObjectModel::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("The model %1 cannot be read: %2").arg(path, file.errorString()));
        return nullptr;
    }
    return fromJson(file.readAll(), error);
}

QList<std::shared_ptr<ManagedObjectModel>> ManagedObjectModel::versions(const QString& directory, const QString& name,
                                                                         QString* error)
{
    const QString prefix = name + QStringLiteral("-v");
    // Keyed by number so the result runs from the oldest version to the newest: 2 comes before 10,
    // where file names would sort the other way.
    std::map<int, std::shared_ptr<ManagedObjectModel>> byVersion;
    const QStringList files = QDir(directory).entryList({prefix + QStringLiteral("*.json")}, QDir::Files);
    for (const QString& file : files) {
        auto model = fromFile(directory + QLatin1Char('/') + file, error);
        if (!model)
            return {};
        // For a model X the pattern also lets through names such as "X-v02.json" or
        // "X-v2-old.json". Either stops the whole call, because the name has to be exactly the one
        // built from the version inside. That also means two files cannot claim one version.
        if (model->name() != name || file != prefix + QString::number(model->version()) + QStringLiteral(".json")) {
            fail(error, QStringLiteral("The model file %1 does not hold the version its name says").arg(file));
            return {};
        }
        byVersion[model->version()] = model;
    }
    if (byVersion.empty()) {
        fail(error, QStringLiteral("No version of the model %1 was found in %2").arg(name, directory));
        return {};
    }
    QList<std::shared_ptr<ManagedObjectModel>> result;
    for (auto& [version, model] : byVersion)
        result.append(model);
    return result;
}

// The pointer stays good while the model lives, even as entities are added, because the vector
// holds owning pointers and only those move. Names must match in case.
const EntityDescription* ManagedObjectModel::entity(const QString& name) const
{
    for (const auto& entity : m_entities) {
        if (entity->name() == name)
            return entity.get();
    }
    return nullptr;
}

// std::as_const picks the const overload; without it this would call itself without end. Casting
// const away is allowed because the model is not const here.
EntityDescription* ManagedObjectModel::entity(const QString& name)
{
    return const_cast<EntityDescription*>(std::as_const(*this).entity(name));
}

// Keeps the order in which the JSON lists the entities. The pointers are borrowed from the model,
// so it must outlive their use.
QList<const EntityDescription*> ManagedObjectModel::entities() const
{
    QList<const EntityDescription*> result;
    for (const auto& entity : m_entities)
        result.append(entity.get());
    return result;
}

} // namespace platform::store
