#include "Controllers/Fakes/Parts/CommentThread.h"

#include "Model/Comment.h"

#include <QSet>

#include <algorithm>

namespace {

QList<CommentPtr> oldestFirst(QList<CommentPtr> comments)
{
    std::stable_sort(comments.begin(), comments.end(),
                     [](const CommentPtr& a, const CommentPtr& b) { return a->timestamp() < b->timestamp(); });
    return comments;
}

// Every reply below `comment`, depth first, each with what it answers. A damaged
// store may hold a circle of replies; each comment is taken once.
void collectReplies(const CommentPtr& comment, QList<ThreadRow>& replies, QSet<const Comment*>& seen)
{
    for (const CommentPtr& reply : oldestFirst(comment->replies())) {
        if (!reply || seen.contains(reply.get()))
            continue;
        seen.insert(reply.get());
        ThreadRow row;
        row.kind = ThreadRow::Kind::reply;
        row.comment = reply;
        row.parent = comment;
        replies << row;
        collectReplies(reply, replies, seen);
    }
}

} // namespace

QList<ThreadRow> threadRows(const QList<CommentPtr>& comments, const ThreadStyle& style)
{
    QList<ThreadRow> rows;
    for (const CommentPtr& comment : comments) {
        if (!comment)
            continue;
        ThreadRow top;
        top.comment = comment;
        top.root = comment;
        rows << top;
        QList<ThreadRow> replies;
        QSet<const Comment*> seen { comment.get() };
        collectReplies(comment, replies, seen);
        const qsizetype shown = std::min<qsizetype>(replies.size(), style.repliesShown);
        for (qsizetype i = 0; i < shown; ++i) {
            ThreadRow reply = replies.at(i);
            reply.root = comment;
            reply.mentionsParent = reply.parent != comment;
            reply.threadAbove = true;
            reply.threadBelow = i + 1 < replies.size();
            rows << reply;
        }
        if (shown > 0)
            rows[rows.size() - 1 - shown].threadBelow = true;
        if (replies.size() > shown) {
            ThreadRow more;
            more.kind = ThreadRow::Kind::more;
            more.root = comment;
            more.comment = comment;
            more.hiddenReplies = int(replies.size() - shown);
            rows << more;
        }
    }
    return rows;
}
