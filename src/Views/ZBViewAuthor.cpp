/*
 * Shows an author in a card laid out by a form. The constructor binds the child widgets, sets
 * their fixed look once and then fills them in. Nothing here watches `author`, so the card keeps
 * its old content until updateAuthorInfo() runs again. An event filter on the picture and its
 * frame keeps both round as the layout resizes them.
 */
#include "Views/ZBViewAuthor.h"

#include "Model/Author.h"
#include "Model/SwiftSandboxer.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Themes/ZBColours.h"
#include "Views/EditorLook.h"

#include "ui_ZBViewAuthor.h"

#include <QEvent>

using namespace editorLook;

ZBViewAuthor::ZBViewAuthor(QWidget* parent)
    : ZBShadowView(parent)
{
    Ui::ZBViewAuthor layout;
    layout.setupUi(this);
    // Bound after setupUi(), which creates the children. Every later use still checks the pointer
    // for null.
    platform::bindOutlet(this, imageView, "imageView");
    platform::bindOutlet(this, viewAvatar, "viewAvatar");
    platform::bindOutlet(this, labelTitle, "labelTitle");
    platform::bindOutlet(this, labelSubtitle, "labelSubtitle");
    platform::bindOutlet(this, imageViewVerified, "imageViewVerified");

    QColor card = Qt::white;
    card.setAlphaF(float(badgeAlpha));
    setBackgroundColour(card);
    setCornerRadius(badgeCornerRadius);
    if (labelTitle) {
        labelTitle->setTextColour(Qt::black);
        labelTitle->setFont(platform::SystemFont::semibold(badgeNameSize));
    }
    if (labelSubtitle) {
        labelSubtitle->setTextColour(ZBColours::accent());
        labelSubtitle->setFont(platform::SystemFont::medium(badgeSubtitleSize));
    }
    if (viewAvatar)
        viewAvatar->setBackgroundColour(Qt::white);
    if (imageView) {
        imageView->setContentMode(platform::ImageView::ContentMode::ScaleAspectFill);
        imageView->setClipsToBounds(true);
    }
    if (imageViewVerified)
        imageViewVerified->setImageNamed(QStringLiteral("ic_verified"));
    // The picture is round at whatever size its layout gives it.
    for (QWidget* round : { static_cast<QWidget*>(viewAvatar), static_cast<QWidget*>(imageView) })
        if (round)
            round->installEventFilter(this);
    // The filter reacts only to later resizes, so the present size is handled here.
    roundAvatar();
    updateAuthorInfo();
}

void ZBViewAuthor::updateAuthorInfo()
{
    // A missing author and an author without the value both end as nullopt, and so get the same
    // fallback text or placeholder picture.
    const std::optional<QString> name = author ? author->name() : std::nullopt;
    const std::optional<QString> subtitle = author ? author->subtitle() : std::nullopt;
    const std::optional<QString> avatar = author ? author->avatar() : std::nullopt;
    if (labelTitle)
        labelTitle->setText(name.value_or(platform::localized("t_no_name")));
    if (labelSubtitle)
        labelSubtitle->setText(subtitle.value_or(platform::localized("t_no_title")));
    if (imageView) {
        if (avatar)
            imageView->setImage(SwiftSandboxer::loadImage(*avatar));
        else
            imageView->setImageNamed(QStringLiteral("im_avatar_placeholder"));
    }
    if (imageViewVerified)
        imageViewVerified->setVisible(author && author->verified());
}

bool ZBViewAuthor::eventFilter(QObject* watched, QEvent* event)
{
    // The resize of either widget rounds both. The event then goes on to the base class.
    if (event->type() == QEvent::Resize)
        roundAvatar();
    return ZBShadowView::eventFilter(watched, event);
}

void ZBViewAuthor::roundAvatar()
{
    // Half the height gives a circle only on a square widget: 60 by 60 gets a radius of 30.
    if (viewAvatar)
        viewAvatar->setCornerRadius(viewAvatar->height() / 2.0);
    if (imageView)
        imageView->setCornerRadius(imageView->height() / 2.0);
}
