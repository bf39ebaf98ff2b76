#pragma once

#include "Platform/Store/ManagedObject.h"
#include "Platform/Store/ManagedObjectContext.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>

// What every stored record offers: saving its context, its number in the store,
// and typed access to its fields for the record classes.
class ZBRecord : public platform::store::ManagedObject
{
public:
    // Saves the context that holds the record; a record without one (deleted or
    // never inserted) has nothing to save.
    void saveContext();
    // The number in the record's permanent identifier; 0 before its first save.
    qint64 recordNumber() const;
    // The number at the end of an identifier address ("…/p12" is 12), or 0 when
    // the last component is not a number once its "p" letters are taken out.
    static qint64 recordNumber(QStringView uriText);

    // The records in the order they were first saved: the order of the posts list, and
    // the order an import writes them in.
    template <class Record>
    static QList<std::shared_ptr<Record>> inRecordOrder(QList<std::shared_ptr<Record>> records)
    {
        std::stable_sort(records.begin(), records.end(),
                         [](const auto& a, const auto& b) { return a->recordNumber() < b->recordNumber(); });
        return records;
    }

protected:
    std::optional<QString> text(const QString& key) const;
    void setText(const QString& key, const std::optional<QString>& text);

    template <class Record>
    static std::shared_ptr<Record> insertInto(platform::store::ManagedObjectContext* context, const QString& entity)
    {
        return context ? std::dynamic_pointer_cast<Record>(context->insertNewObject(entity)) : nullptr;
    }

    template <class Record>
    static QList<std::shared_ptr<Record>> fetchAllOf(platform::store::ManagedObjectContext* context,
                                                     const QString& entity)
    {
        QList<std::shared_ptr<Record>> records;
        for (auto& object : fetchObjects(context, entity)) {
            if (auto record = std::dynamic_pointer_cast<Record>(std::move(object)))
                records.append(std::move(record));
        }
        return records;
    }

    template <class Record>
    std::shared_ptr<Record> target(const QString& key) const
    {
        return std::dynamic_pointer_cast<Record>(object(key));
    }

    template <class Record>
    QList<std::shared_ptr<Record>> members(const QString& key) const
    {
        QList<std::shared_ptr<Record>> records;
        for (const auto& object : objects(key)) {
            if (auto record = std::dynamic_pointer_cast<Record>(object))
                records.append(std::move(record));
        }
        return records;
    }

private:
    static QList<std::shared_ptr<platform::store::ManagedObject>> fetchObjects(
        platform::store::ManagedObjectContext* context, const QString& entity);
};
