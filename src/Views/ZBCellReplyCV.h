#pragma once

#include "Model/RecordPointers.h"
#include "Platform/UI/Controls/Label.h"
#include "Views/YCCollectionViewCell.h"
#include "Views/ZBViewAuthor.h"

#include <QPointer>

// One reply in a comment editor's strip: its author's picture and its text on a
// press-animated tile.
class ZBCellReplyCV : public YCCollectionViewCell
{
    Q_OBJECT

public:
    explicit ZBCellReplyCV(QWidget* parent = nullptr);

    QPointer<ZBViewAuthor> viewAuthor;
    QPointer<platform::Label> labelText;

    CommentPtr comment() const { return m_comment; }
    // Fills the tile from the reply.
    void setComment(const CommentPtr& comment);

private:
    CommentPtr m_comment;
};
