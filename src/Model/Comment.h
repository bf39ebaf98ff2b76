#pragma once

#include "Model/RecordPointers.h"
#include "Model/ZBRecord.h"

// A comment under a post, or a reply to a comment: a reply is reached only through
// its parent's replies and belongs to no post.
class Comment : public ZBRecord
{
public:
    static inline const QString entityName = QStringLiteral("Comment");

    static CommentPtr insert(platform::store::ManagedObjectContext* context);
    static QList<CommentPtr> fetchAll(platform::store::ManagedObjectContext* context);

    qint32 likes() const;
    void setLikes(qint32 likes);
    qint32 reposts() const;
    void setReposts(qint32 reposts);
    std::optional<QString> text() const;
    void setText(const std::optional<QString>& text);
    double timestamp() const;
    void setTimestamp(double seconds);

    AuthorPtr author() const;
    void setAuthor(const AuthorPtr& author);
    FakePtr fake() const;
    void setFake(const FakePtr& fake);

    QList<CommentPtr> replies() const;
    void addRepliesObject(const CommentPtr& reply);
    void removeRepliesObject(const CommentPtr& reply);
};
