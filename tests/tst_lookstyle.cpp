/*
 * Checks that named text styles and palette colours reach the widgets that ask for them, and that
 * the names used by the looks' layouts exist in their styles. Two tests walk a table pairing a
 * theme with its style function and a factory for its comment cell, building screens from the
 * storyboard. The others use a small made-up style on hand-built view trees: they set names as
 * properties, call applyTo on the root and read the colours, fonts or geometry back. A style must
 * be applied before anything is read back, since setting a name is not expected to change a view
 * by itself.
 */
#include "TestEnvironment.h"

#include "Controllers/App/ZBMainStoryboard.h"
#include "Controllers/Fakes/Dribbble/DribbbleLook.h"
#include "Controllers/Fakes/Dribbble/ZBCellCommentDribbble.h"
#include "Controllers/Fakes/Facebook/FacebookLook.h"
#include "Controllers/Fakes/Facebook/ZBCellCommentFb.h"
#include "Controllers/Fakes/Instagram/InstagramLook.h"
#include "Controllers/Fakes/Instagram/ZBCellCommentInsta.h"
#include "Controllers/Fakes/LinkedIn/LinkedInLook.h"
#include "Controllers/Fakes/LinkedIn/ZBCellCommentLinkedIn.h"
#include "Controllers/Fakes/Parts/LookStyle.h"
#include "Controllers/Fakes/Parts/ZBReactionStack.h"
#include "Controllers/Fakes/Pinterest/PinterestLook.h"
#include "Controllers/Fakes/Pinterest/ZBCellCommentPinterest.h"
#include "Controllers/Fakes/TikTok/TikTokLook.h"
#include "Controllers/Fakes/TikTok/ZBCellCommentTikTok.h"
#include "Controllers/Fakes/Twitter/TwitterLook.h"
#include "Controllers/Fakes/Twitter/ZBCellCommentTw.h"
#include "Controllers/Fakes/ZBFakeVC.h"
#include "Themes/ZBTheme.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Hairline.h"
#include "Platform/UI/Core/View.h"

#include <QtTest>

using namespace platform;

namespace {

// The two colours differ from each other, so a test can tell which role was applied.
const QColor ink(0x11, 0x22, 0x33);
const QColor paper(0xFA, 0xFB, 0xFC);

// A look's screen and comment cell, and the style its header gives them.
struct Look
{
    ZBTheme theme;
    // A function and not a stored style, because the style depends on the appearance asked for.
    std::function<LookStyle(ZBAppearance)> style;
    // May be empty, so test it before calling. What it returns has no parent, so the caller owns
    // it.
    std::function<QWidget*()> makeCell;
};

// Wraps the construction of a cell in a function, so building the table creates no widgets; a cell
// exists only once a test calls makeCell.
template <typename Cell>
std::function<QWidget*()> cellOf()
{
    return [] { return new Cell; };
}

QList<Look> everyLook()
{
    return {
        { ZBTheme::facebook, facebookLook::style, cellOf<ZBCellCommentFb>() },
        { ZBTheme::twitter, twitterLook::style, cellOf<ZBCellCommentTw>() },
        { ZBTheme::instagram, instagramLook::style, cellOf<ZBCellCommentInsta>() },
        { ZBTheme::linkedin, linkedInLook::style, cellOf<ZBCellCommentLinkedIn>() },
        { ZBTheme::tikTok, tikTokLook::style, nullptr },
        { ZBTheme::tikTokAlt, tikTokLook::style, cellOf<ZBCellCommentTikTok>() },
        { ZBTheme::dribbble, dribbbleLook::style, cellOf<ZBCellCommentDribbble>() },
        { ZBTheme::pinterest, pinterestLook::style, cellOf<ZBCellCommentPinterest>() },
    };
}

LookStyle sampleStyle()
{
    // The first braces fill the text styles and the second the palette. Tests that need a part
    // record add it to their own copy.
    return { { { QStringLiteral("body"), TextStyle(15, QFont::Normal, ink) } },
             { { QStringLiteral("ink"), ink }, { QStringLiteral("paper"), paper } } };
}

} // namespace

// QtTest runs each private slot as a test and feeds a slot from the one with the same name plus
// _data, so such a pair must be renamed together.
class LookStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every text style, colour role and part record a look's layouts name is one its
    // header has: a misspelt or forgotten name would leave a view unstyled.
    void everyNameALooksLayoutsUseIsInItsLook()
    {
        ZBMainStoryboard::main();
        for (const Look& look : everyLook()) {
            const QString name = look.theme.displayName();
            // The unique_ptr owns the screen for one turn of the loop, and the view is reached
            // through it, so it must outlive the checks below.
            std::unique_ptr<platform::ViewController> screen(
                ZBMainStoryboard::main()->instantiateViewController(look.theme.screenIdentifier()));
            QVERIFY2(screen, qPrintable(name));
            // Guards against an empty pass: a screen that loaded with hardly any labels would have
            // few names to be unknown.
            QVERIFY2(screen->view()->findChildren<platform::Label*>().size() > 3, qPrintable(name));
            // The entry with no factory gives a null cell and has just its screen checked.
            std::unique_ptr<QWidget> cell(look.makeCell ? look.makeCell() : nullptr);
            // One screen and cell serve all the appearances, since unknownNames compares the names
            // they hold with the style it is called on.
            for (ZBAppearance appearance : look.theme.appearances()) {
                const LookStyle style = look.style(appearance);
                QCOMPARE(style.unknownNames(screen->view()), QStringList());
                if (cell)
                    QCOMPARE(style.unknownNames(cell.get()), QStringList());
            }
        }
    }

    // Each appearance of a look names the same roles and styles as its usual one: a
    // role missing from one appearance would leave a view in its old colour.
    void everyAppearanceOfALookNamesTheSameRoles()
    {
        for (const Look& look : everyLook()) {
            const LookStyle usual = look.style(look.theme.defaultAppearance());
            for (ZBAppearance appearance : look.theme.appearances()) {
                const LookStyle other = look.style(appearance);
                // Both lists are sorted so that the comparison depends on the names and not on the
                // order in which keys() returns them.
                QStringList usualRoles = usual.palette.keys(), otherRoles = other.palette.keys();
                usualRoles.sort();
                otherRoles.sort();
                QCOMPARE(otherRoles, usualRoles);
                QStringList usualStyles = usual.textStyles.keys(), otherStyles = other.textStyles.keys();
                usualStyles.sort();
                otherStyles.sort();
                QCOMPARE(otherStyles, usualStyles);
            }
        }
    }

    // Each role property of a layout sets its colour property from the palette.
    void aNamedRoleSetsItsColour_data()
    {
        QTest::addColumn<QString>("widgetKind");
        QTest::addColumn<QByteArray>("roleProperty");
        QTest::addColumn<QByteArray>("colourProperty");
        QTest::newRow("icon tint") << "image" << QByteArray("tintRole") << QByteArray("tintColour");
        QTest::newRow("background") << "view" << QByteArray("backgroundRole") << QByteArray("backgroundColour");
        QTest::newRow("border") << "view" << QByteArray("borderRole") << QByteArray("borderColour");
        // The other rows swap Role for Colour in the property name, but here colourRole maps to
        // plain colour.
        QTest::newRow("hairline") << "hairline" << QByteArray("colourRole") << QByteArray("colour");
        QTest::newRow("any colour property") << "reactions" << QByteArray("ringRole") << QByteArray("ringColour");
    }

    void aNamedRoleSetsItsColour()
    {
        QFETCH(QString, widgetKind);
        QFETCH(QByteArray, roleProperty);
        QFETCH(QByteArray, colourProperty);
        View root;
        // The casts give the branches one common type. A kind that matches none of the three
        // strings becomes a plain View, and root deletes the widget as its child.
        QWidget* widget = widgetKind == QLatin1String("image") ? static_cast<QWidget*>(new ImageView(&root))
            : widgetKind == QLatin1String("hairline")           ? static_cast<QWidget*>(new Hairline(&root))
            : widgetKind == QLatin1String("reactions")          ? static_cast<QWidget*>(new ZBReactionStack(&root))
                                                                : static_cast<QWidget*>(new View(&root));
        widget->setProperty(roleProperty.constData(), QStringLiteral("paper"));
        sampleStyle().applyTo(&root);
        // A property that does not exist would read back as an invalid colour, which is not equal
        // to paper, so a wrong property name fails here too.
        QCOMPARE(widget->property(colourProperty.constData()).value<QColor>(), paper);
    }

    // A misspelt name is found, whichever kind of name it is, and changes nothing.
    void unknownNamesAreFoundAndLeaveTheLayoutAsItIs()
    {
        View root;
        auto* label = new Label(&root);
        label->setProperty("textStyle", QStringLiteral("bdy"));
        auto* known = new Label(&root);
        known->setProperty("textStyle", QStringLiteral("body"));
        auto* icon = new ImageView(&root);
        // Red is not in the sample palette, so finding it afterwards shows that the unknown role
        // did not touch the tint.
        icon->setTintColour(Qt::red);
        icon->setProperty("tintRole", QStringLiteral("inc"));
        const LookStyle style = sampleStyle();
        // The exact list also proves that the valid name "body" is not reported.
        QCOMPARE(style.unknownNames(&root), (QStringList { QStringLiteral("bdy"), QStringLiteral("inc") }));
        // Must come before applyTo. QtTest fails the test if an expected message never arrives, so
        // these two lines also require a warning for each bad name.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("text style \"bdy\"")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("palette colour \"inc\"")));
        style.applyTo(&root);
        QCOMPARE(icon->tintColour(), QColor(Qt::red));
        // The valid label comes after the misspelt one, so this shows that a bad name does not
        // stop the rest from being styled.
        QCOMPARE(known->font().pointSizeF(), style.textStyles.value(QStringLiteral("body")).font().pointSizeF());
    }

    // A part with a style of its own keeps its colours inside a look's screen, even
    // where it names a role the look also has.
    // A part is built from its record: its size and where its title goes.
    void anActionItemIsLaidOutByItsRecord_data()
    {
        QTest::addColumn<bool>("below");
        QTest::newRow("beside") << false;
        QTest::newRow("below") << true;
    }

    void anActionItemIsLaidOutByItsRecord()
    {
        QFETCH(bool, below);
        LookStyle style = sampleStyle();
        ActionItemStyle record;
        record.placement = below ? ActionItemStyle::Placement::below : ActionItemStyle::Placement::beside;
        record.iconSize = 24;
        record.gap = 5;
        record.iconRole = QStringLiteral("ink");
        record.titleStyle = QStringLiteral("body");
        // The key must match the name given to setPartStyle below, as that is how the item finds
        // its record.
        style.actionItems.insert(QStringLiteral("action"), record);
        View row;
        row.resize(200, 100);
        auto* item = new ActionItem(&row);
        item->setPartStyle(QStringLiteral("action"));
        item->setGeometry(0, 0, 200, 100);
        style.applyTo(&row);
        item->title()->setText(QStringLiteral("12"));
        // The row is never shown, so the layout is activated by hand to bring the geometry up to
        // date before it is read.
        item->layout()->activate();
        QCOMPARE(item->icon()->size(), QSize(24, 24));
        QCOMPARE(item->icon()->tintColour(), ink);
        const QRect icon = item->icon()->geometry();
        const QRect title = item->title()->geometry();
        if (below)
            QCOMPARE(title.top(), icon.bottom() + 1 + 5);
        else
            QCOMPARE(title.left(), icon.right() + 1 + 5);
        // Centred across the room either way.
        const int left = icon.left();
        // Beside, the content runs from the icon's left to the title's right; below, the icon
        // alone is measured.
        const int right = below ? icon.right() : title.right();
        // The item's columns run from 0 to 199, so 199 - right is the free space on the right. A
        // 24 pixel icon placed below leaves 176, or 88 on each side: left 88, right 111. The
        // tolerance of 1 allows for an odd remainder.
        QVERIFY(qAbs(left - (199 - right)) <= 1);
    }

    void aPartKeptApartKeepsItsOwnColours()
    {
        View screen;
        auto* row = new View(&screen);
        auto* button = new View(row);
        button->setProperty("backgroundRole", QStringLiteral("ink"));
        // Uses the same role name as the sample style with another colour, so the button's final
        // colour shows which style won.
        const LookStyle own { {}, { { QStringLiteral("ink"), Qt::green } } };
        own.applyTo(row);
        // Marks the row before the screen's style is applied to its parent; without the mark, that
        // pass would be free to recolour the button.
        LookStyle::keepApart(row);
        // Sits outside the row, to show that the rest of the screen still takes the look's colour.
        auto* lookIcon = new ImageView(&screen);
        lookIcon->setProperty("tintRole", QStringLiteral("ink"));
        sampleStyle().applyTo(&screen);
        QCOMPARE(button->backgroundColour(), QColor(Qt::green));
        QCOMPARE(lookIcon->tintColour(), ink);
        QVERIFY(sampleStyle().unknownNames(&screen).isEmpty());
    }

};

QTEST_MAIN(LookStyleTest)
#include "tst_lookstyle.moc"
