#include "Controllers/Fakes/Parts/LookStyle.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Hairline.h"
#include "Platform/UI/Core/View.h"

#include <QtTest>

using namespace platform;

namespace {

const QColor ink(0x11, 0x22, 0x33);
const QColor paper(0xFA, 0xFB, 0xFC);

LookStyle sampleStyle()
{
    return { { { QStringLiteral("body"), TextStyle(15, QFont::Normal, ink) } },
             { { QStringLiteral("ink"), ink }, { QStringLiteral("paper"), paper } } };
}

} // namespace

class LookStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each role property of a layout sets its colour property from the palette.
    void aNamedRoleSetsItsColour_data()
    {
        QTest::addColumn<QString>("widgetKind");
        QTest::addColumn<QByteArray>("roleProperty");
        QTest::addColumn<QByteArray>("colourProperty");
        QTest::newRow("icon tint") << "image" << QByteArray("tintRole") << QByteArray("tintColour");
        QTest::newRow("background") << "view" << QByteArray("backgroundRole") << QByteArray("backgroundColour");
        QTest::newRow("border") << "view" << QByteArray("borderRole") << QByteArray("borderColour");
        QTest::newRow("hairline") << "hairline" << QByteArray("colourRole") << QByteArray("colour");
    }

    void aNamedRoleSetsItsColour()
    {
        QFETCH(QString, widgetKind);
        QFETCH(QByteArray, roleProperty);
        QFETCH(QByteArray, colourProperty);
        View root;
        QWidget* widget = widgetKind == QLatin1String("image") ? static_cast<QWidget*>(new ImageView(&root))
            : widgetKind == QLatin1String("hairline")           ? static_cast<QWidget*>(new Hairline(&root))
                                                                : static_cast<QWidget*>(new View(&root));
        widget->setProperty(roleProperty.constData(), QStringLiteral("paper"));
        sampleStyle().applyTo(&root);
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
        icon->setTintColour(Qt::red);
        icon->setProperty("tintRole", QStringLiteral("inc"));
        const LookStyle style = sampleStyle();
        QCOMPARE(style.unknownNames(&root), (QStringList { QStringLiteral("bdy"), QStringLiteral("inc") }));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("text style \"bdy\"")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("palette colour \"inc\"")));
        style.applyTo(&root);
        QCOMPARE(icon->tintColour(), QColor(Qt::red));
        QCOMPARE(known->font().pointSizeF(), style.textStyles.value(QStringLiteral("body")).font().pointSizeF());
    }

    // A part with a style of its own keeps its colours inside a look's screen, even
    // where it names a role the look also has.
    void aPartKeptApartKeepsItsOwnColours()
    {
        View screen;
        auto* row = new View(&screen);
        auto* button = new View(row);
        button->setProperty("backgroundRole", QStringLiteral("ink"));
        const LookStyle own { {}, { { QStringLiteral("ink"), Qt::green } } };
        own.applyTo(row);
        LookStyle::keepApart(row);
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
