#pragma once

#include "Model/RecordPointers.h"

namespace platform {
class ImageView;
class View;
}

// The author's picture as the fake screens and their comment cells show it.
namespace AvatarPicture {

// Round and cropped to fill: the picture, and the ring behind it when there is one.
void makeRound(platform::ImageView* picture, platform::View* ring = nullptr);
// A square with rounded corners, about a tenth of its side: how X shows organisations.
void makeRoundedSquare(platform::ImageView* picture, platform::View* ring = nullptr);
// The author's stored picture; when there is none or it does not load, the
// placeholder of the post's theme, or the plain one without a post.
void show(platform::ImageView* picture, const AuthorPtr& author, const FakePtr& post);

} // namespace AvatarPicture
