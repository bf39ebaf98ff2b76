#pragma once

#include "Themes/ZBAppearance.h"
#include "Themes/ZBPostOption.h"

#include <QColor>
#include <QHashFunctions>
#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class Fake;

// The platform looks a post can be rendered in. A post stores the raw value
// (`themeId`); every screen turns it back into a theme with ofPost.
class ZBTheme
{
public:
    enum Case : std::int16_t {
        facebook = 0,
        twitter = 1,
        instagram = 2,
        linkedin = 3,
        tikTok = 4,
        tikTokAlt = 5,
        dribbble = 6,
        pinterest = 7,
    };

    constexpr ZBTheme(Case value) : m_case(value) { }
    constexpr operator Case() const { return m_case; }
    constexpr std::int16_t rawValue() const { return m_case; }

    // No theme for any value outside 0 to 7.
    static std::optional<ZBTheme> fromRawValue(int rawValue);
    // The look a post is drawn in; none without a post or for a damaged look number.
    static std::optional<ZBTheme> ofPost(const Fake* post);
    // The word library files use for this look, and back; none for any other word.
    static std::optional<ZBTheme> fromLibraryKey(const QString& key);
    // In raw-value order, the order of the theme chooser.
    static const std::array<ZBTheme, 8>& allCases();

    // Fixed in every language: the platforms' own names are not translated.
    QString displayName() const;
    // Fixed in every language and every release: files written by hand and by
    // other tools name the look by it.
    QString libraryKey() const;
    // Catalogue names of the chooser picture and of the avatar shown for an author
    // without a picture of their own.
    QString themeImageName() const;
    QString avatarPlaceholderName() const;
    QImage themeImage(const QSize& size = {}, qreal scale = 1.0) const;
    QImage avatarPlaceholder(const QSize& size = {}, qreal scale = 1.0) const;
    // Storyboard identifier of the fake screen that renders this look.
    QString screenIdentifier() const;
    // Colour of hashtags, mentions and links in post and comment texts.
    QColor highlightColour() const;
    // The options the post editor offers, in row order.
    QList<ZBPostOption> postOptions() const;
    // The appearances the platform has, its usual one (the one a new post starts in) first.
    QList<ZBAppearance> appearances() const;
    ZBAppearance defaultAppearance() const;
    // The appearance `post` is drawn in when shown in this look: its own when the look
    // has it, otherwise (never set, or of another look) the look's usual one.
    ZBAppearance appearanceOf(const Fake& post) const;

private:
    Case m_case;
};

inline size_t qHash(ZBTheme theme, size_t seed = 0) noexcept
{
    return qHash(theme.rawValue(), seed);
}

template <>
struct std::hash<ZBTheme>
{
    size_t operator()(ZBTheme theme) const noexcept { return std::hash<std::int16_t>()(theme.rawValue()); }
};
