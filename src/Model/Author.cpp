#include "Model/Author.h"

#include "Model/Comment.h"
#include "Model/Fake.h"

AuthorPtr Author::insert(platform::store::ManagedObjectContext* context)
{
    return insertInto<Author>(context, entityName);
}

QList<AuthorPtr> Author::fetchAll(platform::store::ManagedObjectContext* context)
{
    return fetchAllOf<Author>(context, entityName);
}

std::optional<QString> Author::avatar() const { return text(QStringLiteral("avatar")); }
void Author::setAvatar(const std::optional<QString>& avatar) { setText(QStringLiteral("avatar"), avatar); }
std::optional<QString> Author::name() const { return text(QStringLiteral("name")); }
void Author::setName(const std::optional<QString>& name) { setText(QStringLiteral("name"), name); }
qint16 Author::statusId() const { return qint16(value(QStringLiteral("statusId")).toInt()); }
void Author::setStatusId(qint16 statusId) { setValue(QStringLiteral("statusId"), statusId); }
std::optional<QString> Author::subtitle() const { return text(QStringLiteral("subtitle")); }
void Author::setSubtitle(const std::optional<QString>& subtitle) { setText(QStringLiteral("subtitle"), subtitle); }
double Author::timestamp() const { return value(QStringLiteral("timestamp")).toDouble(); }
void Author::setTimestamp(double seconds) { setValue(QStringLiteral("timestamp"), seconds); }
qint16 Author::badge() const { return qint16(value(QStringLiteral("badge")).toInt()); }
bool Author::verified() const { return value(QStringLiteral("verified")).toBool(); }

void Author::setBadge(qint16 badge)
{
    setValue(QStringLiteral("badge"), badge);
    setValue(QStringLiteral("verified"), badge != noBadge);
}

void Author::setVerified(bool verified)
{
    if (!verified)
        setBadge(noBadge);
    else if (badge() == noBadge)
        setBadge(blueBadge);
}

QList<CommentPtr> Author::comments() const { return members<Comment>(QStringLiteral("comments")); }
QList<FakePtr> Author::fakes() const { return members<Fake>(QStringLiteral("fakes")); }
