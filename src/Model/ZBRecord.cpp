#include "Model/ZBRecord.h"

#include "Model/ZBCoreData.h"
#include "Platform/Services/DebugLog.h"
#include "Platform/Services/DiskSpace.h"

#include <limits>

void ZBRecord::saveContext()
{
    platform::store::ManagedObjectContext* context = managedObjectContext();
    if (!context)
        return;
    QString error;
    if (!context->save(&error))
        platform::DebugLog::write(QStringLiteral("Default data save error: ")
                                  + platform::DiskSpace::explainWriteFailure(ZBCoreData::storePath(), error));
}

qint64 ZBRecord::recordNumber() const
{
    // The address's last component is all that the number is read from; building
    // the whole address for every record would slow down sorting a long list.
    return recordNumber(objectID().lastPathComponent());
}

qint64 ZBRecord::recordNumber(QStringView uriText)
{
    // The last component with every "p" left out must be a sign and digits only.
    const QStringView last = uriText.mid(uriText.lastIndexOf(u'/') + 1);
    constexpr quint64 largest = quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    bool negative = false;
    bool signAllowed = true;
    bool digits = false;
    for (const QChar c : last) {
        if (c == u'p')
            continue;
        if (signAllowed && (c == u'+' || c == u'-')) {
            negative = c == u'-';
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c < u'0' || c > u'9')
            return 0;
        digits = true;
        const quint64 limit = largest + (negative ? 1 : 0);
        const quint64 digit = quint64(c.unicode() - u'0');
        if (magnitude > (limit - digit) / 10)
            return 0;
        magnitude = magnitude * 10 + digit;
    }
    if (!digits)
        return 0;
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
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
