#pragma once

#include "Platform/UI/Core/AttributedString.h"

class Fake;
class Comment;

// Post and comment texts highlighted in the look of their post. A missing text
// shows the "no text" wording, highlighted like any other.

// In the post's own theme; a theme number outside the known looks (only a damaged
// store holds one) falls back to the first look.
platform::AttributedString highlightedPost(const Fake& fake);
// In a colour of the caller's, the look's links in the appearance it is drawn in.
platform::AttributedString highlightedPost(const Fake& fake, const QColor& colour);
// In the theme of the comment's post, or of the first look for a reply, which
// belongs to no post.
platform::AttributedString highlightedText(const Comment& comment);
platform::AttributedString highlightedText(const Comment& comment, const QColor& colour);
