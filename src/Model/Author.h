#pragma once

#include "Model/RecordPointers.h"
#include "Model/ZBRecord.h"

// A reusable author profile that posts and comments point to.
class Author : public ZBRecord
{
public:
    static inline const QString entityName = QStringLiteral("Author");

    static AuthorPtr insert(platform::store::ManagedObjectContext* context);
    static QList<AuthorPtr> fetchAll(platform::store::ManagedObjectContext* context);

    std::optional<QString> avatar() const;
    void setAvatar(const std::optional<QString>& avatar);
    std::optional<QString> name() const;
    void setName(const std::optional<QString>& name);
    qint16 statusId() const;
    void setStatusId(qint16 statusId);
    std::optional<QString> subtitle() const;
    void setSubtitle(const std::optional<QString>& subtitle);
    double timestamp() const;
    void setTimestamp(double seconds);
    // The kind of verified mark, as Themes numbers them: 0 is none and 1 the blue mark
    // that `verified` of stores older than kinds means. Setting it keeps `verified`
    // (whether there is any mark) in step, for what reads only that.
    static constexpr qint16 noBadge = 0;
    static constexpr qint16 blueBadge = 1;
    qint16 badge() const;
    void setBadge(qint16 badge);
    bool verified() const;
    // Marking an author without a kind gives the blue mark; unmarking leaves no kind.
    void setVerified(bool verified);

    QList<CommentPtr> comments() const;
    QList<FakePtr> fakes() const;
};
