/*
 * Pins down the fixed values behind themes, appearances, badges and post options: stored numbers,
 * library words, titles, colours and pictures. Most tests come as a pair, where the _data slot
 * fills a table and the slot of the same name runs once for each row of it. Known values are
 * checked in both directions against literals, so a change made alike to writing and reading still
 * fails, and unknown values must give an empty optional. The tests that touch the default locale
 * or the shared ZBCoreData change state of the whole process and reset it.
 */
#include "Model/Fake.h"
#include "Model/ZBCoreData.h"
#include "Platform/Services/ImageCatalogue.h"
#include "Themes/ZBAppearance.h"
#include "Themes/ZBBadge.h"
#include "Themes/ZBPostOption.h"
#include "Themes/ZBTheme.h"

#include "TestEnvironment.h"

#include <QSet>
#include <QtTest>

#include <unordered_set>

// Lets these types travel through the test tables, which store their cells as QVariant. The macro
// specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(ZBTheme)
Q_DECLARE_METATYPE(QList<ZBPostOption>)
Q_DECLARE_METATYPE(ZBAppearance)
Q_DECLARE_METATYPE(QList<ZBAppearance>)
Q_DECLARE_METATYPE(ZBBadge)

namespace {

using O = ZBPostOption;
using A = ZBAppearance;

// Stops at the first pixel that is not fully transparent. An image without pixels never enters the
// loops and counts as having none visible.
bool hasVisiblePixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

class ThemesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Valid numbers run from 0 to 7. The 0 under `expected` in the invalid rows is filler that the
    // test doesn't read; it is also facebook's number, so validity needs a column of its own.
    void conversionFromRawValue_data()
    {
        QTest::addColumn<int>("rawValue");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("expected");
        QTest::newRow("facebook") << 0 << true << int(ZBTheme::facebook);
        QTest::newRow("tikTokAlt") << 5 << true << int(ZBTheme::tikTokAlt);
        QTest::newRow("pinterest") << 7 << true << int(ZBTheme::pinterest);
        QTest::newRow("one past the end") << 8 << false << 0;
        QTest::newRow("byte") << 255 << false << 0;
        QTest::newRow("negative") << -1 << false << 0;
        QTest::newRow("16-bit maximum") << 32767 << false << 0;
        // The argument is an int but the raw value has 16 bits. The low 16 bits of this number are
        // all zero, so a conversion that narrowed before checking the range would take it for
        // facebook.
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << false << 0;
    }

    void conversionFromRawValue()
    {
        QFETCH(int, rawValue);
        QFETCH(bool, valid);
        QFETCH(int, expected);
        const std::optional<ZBTheme> theme = ZBTheme::fromRawValue(rawValue);
        QCOMPARE(theme.has_value(), valid);
        // Reading an empty optional is undefined, so the value is compared just for the rows that
        // have one.
        if (valid)
            QCOMPARE(int(*theme), expected);
    }

    // The position in allCases has to equal the raw value, so inserting or reordering a case in
    // the middle fails here.
    void allCasesAreInRawValueOrderAndRoundTrip()
    {
        const auto& cases = ZBTheme::allCases();
        QCOMPARE(cases.size(), std::size_t(8));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            QCOMPARE(cases[i].rawValue(), std::int16_t(i));
            QCOMPARE(ZBTheme::fromRawValue(int(i)), std::optional<ZBTheme>(cases[i]));
        }
    }

    void equalityAndHashingByCase()
    {
        QSet<ZBTheme> qtSet;
        std::unordered_set<ZBTheme> stdSet;
        for (ZBTheme theme : ZBTheme::allCases()) {
            qtSet.insert(theme);
            stdSet.insert(theme);
        }
        // A ninth insert of a case already present: both sets stay at 8 only if equal themes also
        // hash alike.
        qtSet.insert(ZBTheme::twitter);
        stdSet.insert(ZBTheme::twitter);
        QCOMPARE(qtSet.size(), 8);
        QCOMPARE(stdSet.size(), std::size_t(8));
        // Both sides are wrapped in ZBTheme so that the comparison is between themes, not between
        // the bare enumerators.
        QVERIFY(ZBTheme(ZBTheme::tikTok) != ZBTheme(ZBTheme::tikTokAlt));
    }

    // The rows wrap each case in ZBTheme because the type streamed in must match the column's type
    // exactly; a bare enumerator would be another type. String literals are stored as QString by
    // Qt Test itself.
    void perThemeValues_data()
    {
        QTest::addColumn<ZBTheme>("theme");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("themeImage");
        QTest::addColumn<QString>("avatarPlaceholder");
        QTest::addColumn<QString>("screenIdentifier");
        QTest::addColumn<QColor>("highlightColour");
        // Compared as a list, so the order of the options counts as well as which ones are there.
        QTest::addColumn<QList<ZBPostOption>>("postOptions");

        QTest::newRow("facebook") << ZBTheme(ZBTheme::facebook) << "Facebook" << "im_theme_fb" << "im_facebook_avatar"
            << "ZBFakeFacebookVC" << QColor(48, 97, 200)
            << QList<ZBPostOption> { O::name, O::date, O::content, O::image, O::link, O::linkDescription, O::likes, O::shares };
        QTest::newRow("twitter") << ZBTheme(ZBTheme::twitter) << "Twitter" << "im_theme_tw" << "im_avatar_twitter"
            << "ZBFakeTwitterVC" << QColor(70, 146, 218)
            << QList<ZBPostOption> { O::name, O::date, O::content, O::image, O::likes, O::shares, O::comments };
        QTest::newRow("instagram") << ZBTheme(ZBTheme::instagram) << "Instagram" << "im_theme_insta" << "im_avatar_insta"
            << "ZBFakeInstagramVC" << QColor(0, 55, 106)
            << QList<ZBPostOption> { O::name, O::date, O::content, O::image, O::likes };
        QTest::newRow("linkedin") << ZBTheme(ZBTheme::linkedin) << "LinkedIn" << "im_theme_li" << "im_avatar_linkedin"
            << "ZBFakeLinedInVC" << QColor(45, 100, 187)
            << QList<ZBPostOption> { O::name, O::date, O::content, O::image, O::likes, O::shares, O::comments };
        QTest::newRow("tikTok") << ZBTheme(ZBTheme::tikTok) << "TikTok (Post)" << "im_theme_tik" << "im_tiktok_avatar"
            << "ZBFakeTikTokVC" << QColor(Qt::white)
            << QList<ZBPostOption> { O::name, O::date, O::content, O::image, O::likes, O::shares, O::saves, O::comments };
        // The two TikTok looks share an avatar and a colour but not a screen, and this one offers
        // the shortest list of options.
        QTest::newRow("tikTokAlt") << ZBTheme(ZBTheme::tikTokAlt) << "TikTok (Comments)" << "im_theme_tik_alt"
            << "im_tiktok_avatar" << "ZBFakeTikTokCommentsVC" << QColor(Qt::white)
            << QList<ZBPostOption> { O::name, O::image, O::comments };
        QTest::newRow("dribbble") << ZBTheme(ZBTheme::dribbble) << "Dribbble" << "im_theme_dribbble" << "im_avatar_dribbble"
            << "ZBFakeDribbbleVC" << QColor(216, 88, 136)
            << QList<ZBPostOption> { O::name, O::content, O::image, O::likes, O::comments };
        QTest::newRow("pinterest") << ZBTheme(ZBTheme::pinterest) << "Pinterest" << "im_theme_pin" << "im_avatar_placeholder"
            << "ZBFakePinterestVC" << QColor(211, 45, 47)
            << QList<ZBPostOption> { O::name, O::content, O::image, O::saves };
    }

    void perThemeValues()
    {
        QFETCH(ZBTheme, theme);
        QFETCH(QString, displayName);
        QFETCH(QString, themeImage);
        QFETCH(QString, avatarPlaceholder);
        QFETCH(QString, screenIdentifier);
        QFETCH(QColor, highlightColour);
        QFETCH(QList<ZBPostOption>, postOptions);
        QCOMPARE(theme.displayName(), displayName);
        QCOMPARE(theme.themeImageName(), themeImage);
        QCOMPARE(theme.avatarPlaceholderName(), avatarPlaceholder);
        QCOMPARE(theme.screenIdentifier(), screenIdentifier);
        QCOMPARE(theme.highlightColour(), highlightColour);
        // Highlight colours have to be opaque. The expected ones are built without an alpha, which
        // makes theirs 255 too.
        QCOMPARE(theme.highlightColour().alpha(), 255);
        QCOMPARE(theme.postOptions(), postOptions);
    }

    // Library files name a look by these words; renaming one would orphan every file
    // written with it.
    void libraryKeysRoundTrip_data()
    {
        QTest::addColumn<ZBTheme>("theme");
        QTest::addColumn<QString>("key");
        QTest::newRow("facebook") << ZBTheme(ZBTheme::facebook) << "facebook";
        QTest::newRow("twitter") << ZBTheme(ZBTheme::twitter) << "twitter";
        QTest::newRow("instagram") << ZBTheme(ZBTheme::instagram) << "instagram";
        QTest::newRow("linkedin") << ZBTheme(ZBTheme::linkedin) << "linkedin";
        QTest::newRow("tikTok") << ZBTheme(ZBTheme::tikTok) << "tiktok";
        // The words are not simply the case names: tikTok is written all in lower case, and
        // tikTokAlt takes a hyphenated word of its own.
        QTest::newRow("tikTokAlt") << ZBTheme(ZBTheme::tikTokAlt) << "tiktok-comments";
        QTest::newRow("dribbble") << ZBTheme(ZBTheme::dribbble) << "dribbble";
        QTest::newRow("pinterest") << ZBTheme(ZBTheme::pinterest) << "pinterest";
    }

    void libraryKeysRoundTrip()
    {
        QFETCH(ZBTheme, theme);
        QFETCH(QString, key);
        QCOMPARE(theme.libraryKey(), key);
        QCOMPARE(ZBTheme::fromLibraryKey(key), std::optional<ZBTheme>(theme));
    }

    // Near misses that must not be forgiven: a word is matched exactly, with no change of case, no
    // trimming, no underscore for the hyphen, and neither display names nor numbers accepted in
    // its place.
    void unknownLibraryKeysGiveNoLook_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "";
        QTest::newRow("capitalised") << "Facebook";
        QTest::newRow("display name") << "TikTok (Comments)";
        QTest::newRow("underscore") << "tiktok_comments";
        QTest::newRow("padded") << " twitter";
        QTest::newRow("raw value") << "0";
        QTest::newRow("another platform") << "myspace";
    }

    void unknownLibraryKeysGiveNoLook()
    {
        QFETCH(QString, key);
        QCOMPARE(ZBTheme::fromLibraryKey(key), std::nullopt);
    }

    // The known rows take their numbers from the enumerators; 8 and -1 lie just outside the range
    // at either end.
    void aPostsLookIsItsStoredNumber_data()
    {
        QTest::addColumn<int>("themeId");
        QTest::addColumn<bool>("known");
        QTest::newRow("facebook") << int(ZBTheme::facebook) << true;
        QTest::newRow("tikTokAlt") << int(ZBTheme::tikTokAlt) << true;
        QTest::newRow("pinterest") << int(ZBTheme::pinterest) << true;
        QTest::newRow("one past the end") << 8 << false;
        QTest::newRow("negative") << -1 << false;
    }

    void aPostsLookIsItsStoredNumber()
    {
        QFETCH(int, themeId);
        QFETCH(bool, known);
        const TestEnvironment environment;
        // Starts from a fresh store, so nothing left by an earlier row or test is in the context
        // the post goes into.
        ZBCoreData::resetForTesting();
        const FakePtr fake = Fake::insert(ZBCoreData::shared().managedObjectContext());
        QVERIFY(fake);
        // The post accepts any 16-bit number, including ones that name no look; it is ofPost that
        // has to turn 8 or -1 into an empty result.
        fake->setThemeId(qint16(themeId));
        const std::optional<ZBTheme> theme = ZBTheme::ofPost(fake.get());
        // Done before the comparisons because a failing QCOMPARE returns at once and would skip
        // it. The look has already been read from the post by then.
        ZBCoreData::resetForTesting();
        QCOMPARE(theme.has_value(), known);
        if (known)
            QCOMPARE(int(*theme), themeId);
    }

    // A null pointer is a permitted argument and means no look.
    void noPostHasNoLook()
    {
        QCOMPARE(ZBTheme::ofPost(nullptr), std::nullopt);
    }

    void displayNamesDoNotFollowTheLanguage()
    {
        // The default locale belongs to the whole process, so the C locale is set again afterwards
        // for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(ZBTheme(ZBTheme::tikTokAlt).displayName(), QStringLiteral("TikTok (Comments)"));
        QLocale::setDefault(QLocale::c());
    }

    // Takes its rows from allCases, so a new theme is covered without a change here. The pointer
    // from qPrintable lasts just for the statement, which is enough because newRow copies the
    // name.
    void picturesRender_data()
    {
        QTest::addColumn<ZBTheme>("theme");
        for (ZBTheme theme : ZBTheme::allCases())
            QTest::newRow(qPrintable(theme.themeImageName())) << theme;
    }

    // The chooser and the comment cells rely on these lookups never failing.
    void picturesRender()
    {
        QFETCH(ZBTheme, theme);
        QVERIFY(platform::ImageCatalogue::contains(theme.themeImageName()));
        QVERIFY(platform::ImageCatalogue::contains(theme.avatarPlaceholderName()));
        // Sizes are given in points with a scale, and the images come back in pixels: 90 by 160 at
        // 2.0 is 180 by 320, and 40 by 40 is 80 by 80, which makes (79, 79) the last pixel of the
        // avatar.
        const QImage preview = theme.themeImage(QSize(90, 160), 2.0);
        const QImage avatar = theme.avatarPlaceholder(QSize(40, 40), 2.0);
        QCOMPARE(preview.size(), QSize(180, 320));
        QCOMPARE(avatar.size(), QSize(80, 80));
        QVERIFY(hasVisiblePixels(preview));
        QVERIFY(hasVisiblePixels(avatar));
        // Placeholders are round: the corners stay clear.
        QCOMPARE(qAlpha(avatar.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(avatar.pixel(79, 79)), 0);
    }

    // The order within each list matters, since the first entry is the default: a tikTokAlt post
    // starts dark although light is offered too.
    void appearancesOfEachLook_data()
    {
        QTest::addColumn<ZBTheme>("theme");
        QTest::addColumn<QList<ZBAppearance>>("appearances");
        QTest::newRow("facebook") << ZBTheme(ZBTheme::facebook) << QList { A::light, A::dark };
        QTest::newRow("twitter") << ZBTheme(ZBTheme::twitter) << QList { A::light, A::dim, A::lightsOut };
        QTest::newRow("instagram") << ZBTheme(ZBTheme::instagram) << QList { A::light, A::dark };
        QTest::newRow("linkedin") << ZBTheme(ZBTheme::linkedin) << QList { A::light, A::dark };
        QTest::newRow("tikTok") << ZBTheme(ZBTheme::tikTok) << QList { A::dark };
        QTest::newRow("tikTokAlt") << ZBTheme(ZBTheme::tikTokAlt) << QList { A::dark, A::light };
        QTest::newRow("dribbble") << ZBTheme(ZBTheme::dribbble) << QList { A::light, A::dark };
        QTest::newRow("pinterest") << ZBTheme(ZBTheme::pinterest) << QList { A::dark, A::light };
    }

    // A new post starts in the first, which is how the platform's own screens usually look.
    void appearancesOfEachLook()
    {
        QFETCH(ZBTheme, theme);
        QFETCH(QList<ZBAppearance>, appearances);
        QCOMPARE(theme.appearances(), appearances);
        QCOMPARE(theme.defaultAppearance(), appearances.constFirst());
    }

    // All but light count as dark, so isDark can't be replaced by a comparison with A::dark.
    void appearanceWords_data()
    {
        QTest::addColumn<ZBAppearance>("appearance");
        QTest::addColumn<int>("rawValue");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << A::light << 0 << "light" << false;
        QTest::newRow("dark") << A::dark << 1 << "dark" << true;
        QTest::newRow("dim") << A::dim << 2 << "dim" << true;
        QTest::newRow("lightsOut") << A::lightsOut << 3 << "lights-out" << true;
    }

    // Stores and library files keep these numbers and words; changing one would
    // change every post written with it.
    void appearanceWords()
    {
        QFETCH(ZBAppearance, appearance);
        QFETCH(int, rawValue);
        QFETCH(QString, key);
        QFETCH(bool, dark);
        QCOMPARE(int(appearance), rawValue);
        QCOMPARE(appearanceFromRawValue(rawValue), std::optional(appearance));
        QCOMPARE(libraryKeyOf(appearance), key);
        QCOMPARE(appearanceFromLibraryKey(key), std::optional(appearance));
        QCOMPARE(isDark(appearance), dark);
    }

    // The number and the word in a row are unrelated; they share a row to save a second table, and
    // the row's name describes first one, then the other. The last valid number is 3, and the
    // words differ from real ones by case, spacing or separator.
    void unknownAppearances_data()
    {
        QTest::addColumn<int>("rawValue");
        QTest::addColumn<QString>("key");
        QTest::newRow("negative, empty") << -1 << "";
        QTest::newRow("one past the end, capitalised") << 4 << "Dark";
        QTest::newRow("16-bit maximum, underscore") << 32767 << "lights_out";
        QTest::newRow("most negative, spaced") << std::numeric_limits<int>::min() << "lights out";
        QTest::newRow("byte, padded") << 255 << " dim";
        QTest::newRow("raw value as a word") << 100 << "1";
    }

    void unknownAppearances()
    {
        QFETCH(int, rawValue);
        QFETCH(QString, key);
        QCOMPARE(appearanceFromRawValue(rawValue), std::nullopt);
        QCOMPARE(appearanceFromLibraryKey(key), std::nullopt);
        // A number beyond the last case can be cast to the enum, and has to give an empty word,
        // not that of some other appearance.
        QCOMPARE(libraryKeyOf(ZBAppearance(std::int16_t(4))), QString());
    }

    void badgeWords_data()
    {
        QTest::addColumn<ZBBadge>("badge");
        QTest::addColumn<int>("rawValue");
        QTest::addColumn<QString>("key");
        // Having no badge is a value of its own, with the number 0 and the word "none", and so
        // differs from the empty optional that an unknown number or word gives.
        QTest::newRow("none") << ZBBadge::none << 0 << "none";
        QTest::newRow("blue") << ZBBadge::blue << 1 << "blue";
        QTest::newRow("gold") << ZBBadge::gold << 2 << "gold";
        QTest::newRow("grey") << ZBBadge::grey << 3 << "grey";
    }

    void badgeWords()
    {
        QFETCH(ZBBadge, badge);
        QFETCH(int, rawValue);
        QFETCH(QString, key);
        QCOMPARE(int(badge), rawValue);
        QCOMPARE(badgeFromRawValue(rawValue), std::optional(badge));
        QCOMPARE(libraryKeyOf(badge), key);
        QCOMPARE(badgeFromLibraryKey(key), std::optional(badge));
    }

    // As with appearances, 4 is the first number past the end. The spelling "gray" is refused
    // because the stored word is "grey", and neither "true" nor a number written as text stands
    // for a badge.
    void unknownBadges_data()
    {
        QTest::addColumn<int>("rawValue");
        QTest::addColumn<QString>("key");
        QTest::newRow("negative, empty") << -1 << "";
        QTest::newRow("one past the end, capitalised") << 4 << "Gold";
        QTest::newRow("16-bit maximum, other spelling") << 32767 << "gray";
        QTest::newRow("most negative, padded") << std::numeric_limits<int>::min() << "blue ";
        QTest::newRow("raw value as a word") << 255 << "2";
        QTest::newRow("verified's word") << 100 << "true";
    }

    void unknownBadges()
    {
        QFETCH(int, rawValue);
        QFETCH(QString, key);
        QCOMPARE(badgeFromRawValue(rawValue), std::nullopt);
        QCOMPARE(badgeFromLibraryKey(key), std::nullopt);
        QCOMPARE(libraryKeyOf(ZBBadge(std::int16_t(4))), QString());
    }

    // The editors offer these by name; a key missing from the tables would show as the key.
    void appearanceAndBadgeTitlesAreTranslated()
    {
        // The index in this list is the raw value, so Dim has to stay at 2 and Lights out at 3.
        const QStringList appearances { "Light", "Dark", "Dim", "Lights out" };
        for (int raw = 0; raw < appearances.size(); ++raw)
            QCOMPARE(titleOf(ZBAppearance(raw)), appearances.at(raw));
        QStringList badges;
        // All titles are gathered before comparing, so a badge that is missing, added or out of
        // order in allBadges fails as well as a wrong title.
        for (ZBBadge badge : allBadges())
            badges.append(titleOf(badge));
        QCOMPARE(badges, QStringList({ "None", "Blue", "Gold", "Grey" }));
    }

    void postOptionTitles_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("key");
        QTest::newRow("name") << int(O::name) << "t_title";
        QTest::newRow("date") << int(O::date) << "t_date_time";
        QTest::newRow("content") << int(O::content) << "t_content";
        QTest::newRow("image") << int(O::image) << "t_image";
        QTest::newRow("link") << int(O::link) << "t_link";
        QTest::newRow("linkDescription") << int(O::linkDescription) << "t_link_text";
        QTest::newRow("likes") << int(O::likes) << "t_likes";
        QTest::newRow("shares") << int(O::shares) << "t_shares";
        QTest::newRow("saves") << int(O::saves) << "t_saves";
        QTest::newRow("comments") << int(O::comments) << "t_comments";
        // Appearance has a title like the rest, though none of the lists expected from postOptions
        // above contains it.
        QTest::newRow("appearance") << int(O::appearance) << "t_appearance";
    }

    void postOptionTitles()
    {
        QFETCH(int, option);
        QFETCH(QString, key);
        // The column holds plain ints, so the number is turned back into a case before the option
        // is built from it.
        const ZBPostOption postOption { ZBPostOption::Case(option) };
        QCOMPARE(postOption.rawValue(), std::uint8_t(option));
        QCOMPARE(QString::fromLatin1(postOption.titleKey()), key);
        // A key missing from the tables would show as the key itself.
        QVERIFY(!postOption.title().isEmpty());
        QVERIFY(postOption.title() != key);
    }
};

// The QApplication or QGuiApplication that the picture tests draw with is created by this macro's
// main, depending on the Qt modules in use.
QTEST_MAIN(ThemesTest)
#include "tst_themes.moc"
