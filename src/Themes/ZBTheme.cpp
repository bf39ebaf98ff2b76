#include "Themes/ZBTheme.h"

#include "Model/Fake.h"
#include "Platform/Services/ImageCatalogue.h"

namespace {

struct ThemeRow
{
    const char* displayName;
    const char* libraryKey;
    const char* themeImage;
    const char* avatarPlaceholder;
    const char* screenIdentifier;
    QRgb highlightColour;
    QList<ZBPostOption> postOptions;
    QList<ZBAppearance> appearances;
};

using O = ZBPostOption;
using A = ZBAppearance;

// One row per theme, in raw-value order. The LinkedIn screen's class is spelled
// "ZBFakeLinedInVC", and its identifier must match it.
const ThemeRow& row(ZBTheme theme)
{
    static const std::array<ThemeRow, 8> rows { {
        { "Facebook", "facebook", "im_theme_fb", "im_facebook_avatar", "ZBFakeFacebookVC", qRgb(48, 97, 200),
          { O::name, O::date, O::content, O::image, O::link, O::linkDescription, O::likes, O::shares }, { A::light, A::dark } },
        { "Twitter", "twitter", "im_theme_tw", "im_avatar_twitter", "ZBFakeTwitterVC", qRgb(70, 146, 218),
          { O::name, O::date, O::content, O::image, O::likes, O::shares, O::comments }, { A::light, A::dim, A::lightsOut } },
        { "Instagram", "instagram", "im_theme_insta", "im_avatar_insta", "ZBFakeInstagramVC", qRgb(0, 55, 106),
          { O::name, O::date, O::content, O::image, O::likes }, { A::light, A::dark } },
        { "LinkedIn", "linkedin", "im_theme_li", "im_avatar_linkedin", "ZBFakeLinedInVC", qRgb(45, 100, 187),
          { O::name, O::date, O::content, O::image, O::likes, O::shares, O::comments }, { A::light, A::dark } },
        { "TikTok (Post)", "tiktok", "im_theme_tik", "im_tiktok_avatar", "ZBFakeTikTokVC", qRgb(255, 255, 255),
          { O::name, O::date, O::content, O::image, O::likes, O::shares, O::saves, O::comments }, { A::dark } },
        { "TikTok (Comments)", "tiktok-comments", "im_theme_tik_alt", "im_tiktok_avatar", "ZBFakeTikTokCommentsVC", qRgb(255, 255, 255),
          { O::name, O::image, O::comments }, { A::dark, A::light } },
        { "Dribbble", "dribbble", "im_theme_dribbble", "im_avatar_dribbble", "ZBFakeDribbbleVC", qRgb(216, 88, 136),
          { O::name, O::content, O::image, O::likes, O::comments }, { A::light, A::dark } },
        { "Pinterest", "pinterest", "im_theme_pin", "im_avatar_placeholder", "ZBFakePinterestVC", qRgb(211, 45, 47),
          { O::name, O::content, O::image, O::saves }, { A::dark, A::light } },
    } };
    return rows[std::size_t(theme.rawValue())];
}

} // namespace

std::optional<ZBTheme> ZBTheme::fromRawValue(int rawValue)
{
    if (rawValue < facebook || rawValue > pinterest)
        return std::nullopt;
    return ZBTheme(Case(rawValue));
}

std::optional<ZBTheme> ZBTheme::ofPost(const Fake* post)
{
    return post ? fromRawValue(post->themeId()) : std::nullopt;
}

std::optional<ZBTheme> ZBTheme::fromLibraryKey(const QString& key)
{
    for (ZBTheme theme : allCases())
        if (key == QLatin1String(row(theme).libraryKey))
            return theme;
    return std::nullopt;
}

const std::array<ZBTheme, 8>& ZBTheme::allCases()
{
    static const std::array<ZBTheme, 8> cases { facebook, twitter, instagram, linkedin,
                                                tikTok, tikTokAlt, dribbble, pinterest };
    return cases;
}

QString ZBTheme::displayName() const
{
    return QString::fromUtf8(row(*this).displayName);
}

QString ZBTheme::libraryKey() const
{
    return QString::fromLatin1(row(*this).libraryKey);
}

QString ZBTheme::themeImageName() const
{
    return QString::fromLatin1(row(*this).themeImage);
}

QString ZBTheme::avatarPlaceholderName() const
{
    return QString::fromLatin1(row(*this).avatarPlaceholder);
}

QImage ZBTheme::themeImage(const QSize& size, qreal scale) const
{
    return platform::ImageCatalogue::image(themeImageName(), size, scale);
}

QImage ZBTheme::avatarPlaceholder(const QSize& size, qreal scale) const
{
    return platform::ImageCatalogue::image(avatarPlaceholderName(), size, scale);
}

QString ZBTheme::screenIdentifier() const
{
    return QString::fromLatin1(row(*this).screenIdentifier);
}

QColor ZBTheme::highlightColour() const
{
    return QColor(row(*this).highlightColour);
}

QList<ZBPostOption> ZBTheme::postOptions() const
{
    return row(*this).postOptions;
}

QList<ZBAppearance> ZBTheme::appearances() const
{
    return row(*this).appearances;
}

ZBAppearance ZBTheme::defaultAppearance() const
{
    return appearances().constFirst();
}

ZBAppearance ZBTheme::appearanceOf(const Fake& post) const
{
    const std::optional<ZBAppearance> stored = appearanceFromRawValue(post.appearance());
    return stored && appearances().contains(*stored) ? *stored : defaultAppearance();
}
