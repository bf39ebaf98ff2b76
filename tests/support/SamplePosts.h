#pragma once

#include "Model/RecordPointers.h"
#include "Themes/ZBTheme.h"

#include <QImage>
#include <QSize>

namespace platform::store {
class ManagedObjectContext;
}

// Posts as a person fills them in, for the tests of the theme screens: an author
// with an avatar and a verified mark, text with a hashtag, a mention and a link, a
// picture, counts, and two comments by another author.
namespace samplePosts {

// A picture of that size with a sky, a sun and hills, so that pictures are not blank.
QImage landscape(const QSize& size);

AuthorPtr author(platform::store::ManagedObjectContext* context, const QString& name, const QString& subtitle,
                 bool verified, const QColor& avatarColour);

// A full post of the theme, stored; `pictureSize` empty for a post without picture.
FakePtr post(platform::store::ManagedObjectContext* context, ZBTheme theme, const QSize& pictureSize = QSize(1200, 900));

} // namespace samplePosts
