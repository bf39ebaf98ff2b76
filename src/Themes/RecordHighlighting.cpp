#include "Themes/RecordHighlighting.h"

#include "Model/Comment.h"
#include "Model/Fake.h"
#include "Platform/Services/Localization.h"
#include "Themes/DisplayFormatting.h"

namespace {

ZBTheme themeOf(const Fake* fake)
{
    return ZBTheme::ofPost(fake).value_or(ZBTheme::facebook);
}

} // namespace

platform::AttributedString highlightedPost(const Fake& fake)
{
    return highlight(themeOf(&fake), fake.post().value_or(platform::localized("t_no_text")));
}

platform::AttributedString highlightedPost(const Fake& fake, const QColor& colour)
{
    return highlight(colour, fake.post().value_or(platform::localized("t_no_text")));
}

platform::AttributedString highlightedText(const Comment& comment, const QColor& colour)
{
    return highlight(colour, comment.text().value_or(platform::localized("t_no_text")));
}

platform::AttributedString highlightedText(const Comment& comment)
{
    return highlight(themeOf(comment.fake().get()), comment.text().value_or(platform::localized("t_no_text")));
}
