/*
 * Shows one reply as a tile: an author badge cut down to its picture, and the reply's text. The
 * constructor does the cutting down once, and setComment() fills both parts. The badge is filled
 * through its own updateAuthorInfo(), so the verified mark is hidden again after that call.
 */
#include "Views/ZBCellReplyCV.h"

#include "Model/Comment.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Views/EditorLook.h"
#include "Views/MBButtonView.h"

#include "ui_ZBCellReplyCV.h"

#include <QLayout>

using namespace editorLook;

ZBCellReplyCV::ZBCellReplyCV(QWidget* parent)
    : YCCollectionViewCell(parent)
{
    Ui::ZBCellReplyCV layout;
    layout.setupUi(contentView());
    platform::bindOutlet(contentView(), viewAuthor, "viewAuthor");
    platform::bindOutlet(contentView(), labelText, "labelText");
    if (labelText) {
        labelText->setTextColour(Qt::black);
        labelText->setNumberOfLines(0);
        labelText->setAdjustsFontSizeToFitWidth(true);
        labelText->setFont(platform::SystemFont::regular(replyTextSize));
    }
    // The badge shrinks to its picture on a tile this small.
    if (viewAuthor) {
        if (QLayout* badge = viewAuthor->layout())
            badge->setContentsMargins(0, 0, 0, 0);
        // The casts bring three different outlet types to the one element type the list needs; a
        // null outlet is skipped.
        for (QWidget* label : { static_cast<QWidget*>(viewAuthor->labelTitle), static_cast<QWidget*>(viewAuthor->labelSubtitle),
                                static_cast<QWidget*>(viewAuthor->imageViewVerified) })
            if (label)
                label->hide();
        if (viewAuthor->viewAvatar)
            viewAuthor->viewAvatar->setFixedSize(replyAvatarSide, replyAvatarSide);
        viewAuthor->setBackgroundColour(Qt::transparent);
        // A default-made shadow replaces the badge's own, which leaves just the picture on the
        // tile.
        viewAuthor->setShadow({});
    }
    if (MBButtonView* container = containerView()) {
        container->setBackgroundColour(Qt::white);
        container->setCornerRadius(cardCornerRadius);
    }
}

void ZBCellReplyCV::setComment(const CommentPtr& comment)
{
    m_comment = comment;
    if (viewAuthor) {
        // The author has to be in place before updateAuthorInfo(), which takes no arguments. A
        // null comment passes on a null author.
        viewAuthor->author = comment ? comment->author() : nullptr;
        viewAuthor->updateAuthorInfo();
        // The constructor has hidden the mark already; hiding it again keeps it off the tile
        // whatever the update did with it.
        if (viewAuthor->imageViewVerified)
            viewAuthor->imageViewVerified->hide();
    }
    if (labelText) {
        // No comment and a comment without a text both give an empty optional, and so the
        // "t_no_text" text. A text that is present but empty is shown as it is.
        const std::optional<QString> text = comment ? comment->text() : std::nullopt;
        labelText->setText(text.value_or(platform::localized("t_no_text")));
    }
}
