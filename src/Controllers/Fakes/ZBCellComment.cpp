#include "Controllers/Fakes/ZBCellComment.h"

#include "Controllers/Fakes/Parts/AvatarPicture.h"
#include "Model/Author.h"
#include "Model/Comment.h"
#include "Model/Fake.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/Outlet.h"
#include "Themes/DisplayFormatting.h"
#include "Themes/RecordHighlighting.h"
#include "Themes/ZBBadge.h"

#include <QDateTime>

ZBCellComment::ZBCellComment(QWidget* parent)
    : TableViewCell(parent)
{
    // The comments lie on their table, whose colour is the look's in its appearance.
    setBackgroundColour(Qt::transparent);
    contentView()->setBackgroundColour(Qt::transparent);
}

void ZBCellComment::awakeFromLayout()
{
    bind(viewAvatar, "viewAvatar");
    bind(imageViewAvatar, "imageViewAvatar");
    bind(labelAuthorName, "labelAuthorName");
    bind(labelAuthorTitle, "labelAuthorTitle");
    bind(imageViewVerified, "imageViewVerified");
    bind(labelMessage, "labelMessage");
    bind(labelDate, "labelDate");
    bind(imageViewLikes, "imageViewLikes");
    bind(labelLikes, "labelLikes");
    bind(imageViewReposts, "imageViewReposts");
    bind(labelReposts, "labelReposts");
    bind(viewComment, "viewComment");
    AvatarPicture::makeRound(imageViewAvatar, viewAvatar);
    if (labelMessage)
        labelMessage->setNumberOfLines(0);
}

QString ZBCellComment::authorName() const
{
    const AuthorPtr author = comment ? comment->author() : nullptr;
    return (author ? author->name() : std::nullopt).value_or(platform::localized("t_no_name"));
}

void ZBCellComment::fillComment()
{
    const AuthorPtr author = comment ? comment->author() : nullptr;
    const FakePtr post = comment ? comment->fake() : nullptr;
    if (labelAuthorName)
        labelAuthorName->setText(authorName());
    if (labelAuthorTitle)
        labelAuthorTitle->setText((author ? author->subtitle() : std::nullopt).value_or(QString()));
    if (labelMessage && comment)
        labelMessage->setAttributedText(m_linkColour.isValid() ? highlightedText(*comment, m_linkColour) : highlightedText(*comment));
    const ZBBadge badge = author ? badgeOf(*author) : ZBBadge::none;
    if (imageViewVerified) {
        imageViewVerified->setVisible(badge != ZBBadge::none);
        showBadge(imageViewVerified, badge);
    }
    AvatarPicture::show(imageViewAvatar, author, post);
    shapeAvatar(imageViewAvatar, viewAvatar, badge);
    if (labelLikes)
        labelLikes->setText(QString::number(comment ? comment->likes() : 0));
    if (labelReposts)
        labelReposts->setText(QString::number(comment ? comment->reposts() : 0));
    showRelativeDate();
}

void ZBCellComment::adoptLookStyle(const LookStyle& style, ZBAppearance appearance)
{
    m_linkColour = style.palette.value(QStringLiteral("link"));
    if (m_appearance == appearance)
        return;
    style.applyTo(contentView());
    m_appearance = appearance;
}

void ZBCellComment::showRelativeDate()
{
    if (!labelDate || !comment)
        return;
    const FakePtr post = comment->fake();
    // How long after the post the comment was written; a reply has no post to measure from.
    labelDate->setText(post ? relativeText(momentOf(comment->timestamp()), momentOf(post->timestampDate())) : QString());
}

void ZBCellComment::prefixMessageWithName(const QString& name, const QFont& nameFont)
{
    if (!labelMessage || !comment)
        return;
    platform::AttributedString message(name, std::nullopt, nameFont);
    message.append(platform::AttributedString(QStringLiteral(" ")));
    message.append(m_linkColour.isValid() ? highlightedText(*comment, m_linkColour) : highlightedText(*comment));
    labelMessage->setAttributedText(message);
}
