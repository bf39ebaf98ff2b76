#include "Controllers/Fakes/Parts/AvatarPicture.h"

#include "Model/Author.h"
#include "Model/Fake.h"
#include "Model/SwiftSandboxer.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Themes/ZBTheme.h"

namespace AvatarPicture {

void makeRound(platform::ImageView* picture, platform::View* ring)
{
    if (picture) {
        // A picture that fills its ring takes the ring's fixed size.
        const int height = picture->minimumHeight() > 0 ? picture->minimumHeight() : (ring ? ring->minimumHeight() : 0);
        picture->setContentMode(platform::ImageView::ContentMode::ScaleAspectFill);
        picture->setCornerRadius(height / 2.0);
        picture->setClipsToBounds(true);
    }
    if (ring)
        ring->setCornerRadius(ring->minimumHeight() / 2.0);
}

void makeRoundedSquare(platform::ImageView* picture, platform::View* ring)
{
    constexpr double cornerShare = 0.1;
    makeRound(picture, ring);
    if (picture)
        picture->setCornerRadius(picture->cornerRadius() * 2 * cornerShare);
    if (ring)
        ring->setCornerRadius(ring->cornerRadius() * 2 * cornerShare);
}

void show(platform::ImageView* picture, const AuthorPtr& author, const FakePtr& post)
{
    if (!picture)
        return;
    const std::optional<QString> avatar = author ? author->avatar() : std::nullopt;
    const QImage stored = avatar ? SwiftSandboxer::loadImage(*avatar) : QImage();
    if (!stored.isNull()) {
        picture->setImage(stored);
        return;
    }
    const std::optional<ZBTheme> theme = ZBTheme::ofPost(post.get());
    picture->setImageNamed(theme ? theme->avatarPlaceholderName() : QStringLiteral("im_avatar_placeholder"));
}

} // namespace AvatarPicture
