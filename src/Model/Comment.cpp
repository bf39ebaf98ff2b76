#include "Model/Comment.h"

#include "Model/Author.h"
#include "Model/Fake.h"

CommentPtr Comment::insert(platform::store::ManagedObjectContext* context)
{
    return insertInto<Comment>(context, entityName);
}

QList<CommentPtr> Comment::fetchAll(platform::store::ManagedObjectContext* context)
{
    return fetchAllOf<Comment>(context, entityName);
}

qint32 Comment::likes() const { return value(QStringLiteral("likes")).toInt(); }
void Comment::setLikes(qint32 likes) { setValue(QStringLiteral("likes"), likes); }
qint32 Comment::reposts() const { return value(QStringLiteral("reposts")).toInt(); }
void Comment::setReposts(qint32 reposts) { setValue(QStringLiteral("reposts"), reposts); }
std::optional<QString> Comment::text() const { return ZBRecord::text(QStringLiteral("text")); }
void Comment::setText(const std::optional<QString>& text) { ZBRecord::setText(QStringLiteral("text"), text); }
double Comment::timestamp() const { return value(QStringLiteral("timestamp")).toDouble(); }
void Comment::setTimestamp(double seconds) { setValue(QStringLiteral("timestamp"), seconds); }

AuthorPtr Comment::author() const { return target<Author>(QStringLiteral("author")); }
void Comment::setAuthor(const AuthorPtr& author) { setObject(QStringLiteral("author"), author); }
FakePtr Comment::fake() const { return target<Fake>(QStringLiteral("fake")); }
void Comment::setFake(const FakePtr& fake) { setObject(QStringLiteral("fake"), fake); }

QList<CommentPtr> Comment::replies() const { return members<Comment>(QStringLiteral("replies")); }
void Comment::addRepliesObject(const CommentPtr& reply) { addObject(QStringLiteral("replies"), reply); }
void Comment::removeRepliesObject(const CommentPtr& reply) { removeObject(QStringLiteral("replies"), reply); }
