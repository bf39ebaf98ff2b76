#include "Model/ZBRecord.h"

#include "Platform/Services/DebugLog.h"

void ZBRecord::saveContext()
{
    platform::store::ManagedObjectContext* context = managedObjectContext();
    if (!context)
        return;
    QString error;
    if (!context->save(&error))
        platform::DebugLog::write(QStringLiteral("Default data save error: ") + error);
}

qint64 ZBRecord::recordNumber() const
{
    return recordNumber(objectID().uriRepresentation().toString());
}

qint64 ZBRecord::recordNumber(const QString& uriText)
{
    QString last = uriText.split(QLatin1Char('/')).last();
    last.remove(QLatin1Char('p'));
    // A sign, then digits only: no spaces, no other letters.
    qsizetype start = last.startsWith(QLatin1Char('+')) || last.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start == last.size())
        return 0;
    for (qsizetype i = start; i < last.size(); ++i) {
        if (last.at(i) < QLatin1Char('0') || last.at(i) > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const qint64 number = last.toLongLong(&ok);
    return ok ? number : 0;
}

std::optional<QString> ZBRecord::text(const QString& key) const
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

void ZBRecord::setText(const QString& key, const std::optional<QString>& text)
{
    setValue(key, text ? QVariant(*text) : QVariant());
}

QList<std::shared_ptr<platform::store::ManagedObject>> ZBRecord::fetchObjects(
    platform::store::ManagedObjectContext* context, const QString& entity)
{
    if (!context)
        return {};
    QString error;
    auto objects = context->fetchAll(entity, &error);
    if (!error.isEmpty()) {
        platform::DebugLog::write(QStringLiteral("Error ocurred during execution: ") + error);
        return {};
    }
    return objects;
}
