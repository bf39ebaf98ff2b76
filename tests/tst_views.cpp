/*
 * Draws labels and views into off-screen images and checks their text layout, colours, clipping
 * and shadows by measured sizes and by pixels. Qt Test runs each private slot, calling a slot
 * ending in _data first and then its namesake once for every row it adds. The helpers at the top
 * turn a widget into an image, or reduce an image or a string to something countable. Several
 * tests compare two routes to one result, such as whole against bands or changed against fresh, so
 * they hold no stored reference pictures.
 */
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/AttributedString.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Core/View.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QtTest>

using namespace platform;

namespace {

// Sized in device pixels, while the ratio keeps the widget painting in its own units: a 240 by 40
// label at scale 3 gives 720 by 120 pixels. Callers that read pixels must multiply coordinates by
// the scale themselves.
QImage render(QWidget& widget, qreal scale = 1)
{
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Only `part` of a widget, however tall the widget is.
QImage renderPart(QWidget& widget, const QRect& part)
{
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The region's top-left corner lands at the image's origin, so the image needs to be only as
    // large as the part.
    widget.render(&image, QPoint(), QRegion(part));
    return image;
}

// Columns in which some pixel is close to `colour`.
QList<int> columnsWith(const QImage& image, const QColor& colour)
{
    // Each matching column is listed once, from left to right, so first() and last() are the edges
    // of what has that colour. Every channel must be less than 40 away: for pure red, (230, 20,
    // 20) counts and (255, 50, 50) does not.
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c(image.pixel(x, y));
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                && std::abs(c.blue() - colour.blue()) < 40) {
                columns.append(x);
                break;
            }
        }
    return columns;
}

const QString longText = QStringLiteral("The quick brown fox jumps over the lazy dog and keeps running far beyond the edge");

// Strips every zero-width space, the character put in at a cut. It would take out one that
// belonged to the text too, so the texts compared this way must hold none.
QString withoutCuts(QString text)
{
    return text.remove(QChar(0x200B));
}

// Walks from one grapheme boundary to the next until -1 marks the end; an empty text gives 0.
// Lengths are in code points, not UTF-16 units, so an emoji stored as a surrogate pair counts as
// one.
int longestClusterInCodePoints(const QString& text)
{
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype longest = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1; start = end, end = clusters.toNextBoundary())
        longest = std::max(longest, QStringView(text).sliced(start, end - start).toUcs4().size());
    return int(longest);
}

} // namespace

class ViewsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineLimits_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("expectedLines");
        QTest::addColumn<bool>("truncated");
        // At 200 wide the sample text needs four lines, which is why limits of one and two cut it
        // and 0, meaning no limit, does not.
        QTest::newRow("one line") << 1 << 1 << true;
        QTest::newRow("two lines") << 2 << 2 << true;
        QTest::newRow("unlimited") << 0 << 4 << false;
    }

    void lineLimits()
    {
        QFETCH(int, lines);
        QFETCH(int, expectedLines);
        QFETCH(bool, truncated);
        Label label;
        label.setFont(SystemFont::regular(17));
        label.setNumberOfLines(lines);
        label.setText(longText);
        const double lineHeight = QFontMetricsF(label.font()).height();
        const int width = 200;
        // Allows a pixel for each line and one more for rounding. With four lines that is 5
        // pixels, still far less than a line of this 17-pixel font, so a wrong line count fails.
        QVERIFY(qAbs(label.heightForWidth(width) - expectedLines * lineHeight) <= expectedLines + 1);
        QCOMPARE(label.isTruncated(width), truncated);
    }

    // Glyphs larger than the toolkit's glyph cache are drawn from outlines: a title at 3x or
    // 4x must be there all the same, as large as the scale makes it.
    void largeTextIsDrawnAtEveryScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("3x, 72 pixels") << 3.0;
        QTest::newRow("4x, 96 pixels") << 4.0;
    }

    void largeTextIsDrawnAtEveryScale()
    {
        QFETCH(double, scale);
        Label label;
        label.setFont(SystemFont::regular(24));
        label.setText(QStringLiteral("Launch day"));
        label.resize(240, 40);
        // Counts device pixels darker than mid-grey, a measure of the area the glyphs cover.
        const auto inked = [](const QImage& image) {
            qsizetype dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128;
            return dark;
        };
        const qsizetype atOne = inked(render(label, 1));
        QVERIFY(atOne > 0);
        // Area grows with the square of the scale: 500 dark pixels at 1x should become about 4,500
        // at 3x. Missing text gives a ratio of 0, and text left at its 1x size about 0.11. The
        // check on atOne above also keeps this from dividing by zero.
        const double ratio = double(inked(render(label, scale))) / (atOne * scale * scale);
        QVERIFY2(ratio > 0.7 && ratio < 1.3, qPrintable(QString::number(ratio)));
    }

    void aLongTextLaysOutOnlyWhatTheWindowShows_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("repeats");
        // The short row is 66 characters and must be laid out in full. The others run from 20,000
        // to 105,000 UTF-16 units, an emoji taking two.
        QTest::newRow("short text") << 0 << "A few words that fit. " << 3;
        QTest::newRow("unlimited, words") << 0 << "Words and more words " << 5'000;
        QTest::newRow("unlimited, emoji") << 0 << "😀" << 10'000;
        QTest::newRow("unlimited, lines") << 0 << "One line\n" << 10'000;
        QTest::newRow("three lines, words") << 3 << "Words and more words " << 5'000;
        QTest::newRow("one line, emoji") << 1 << "😀" << 50'000;
        QTest::newRow("unlimited, emoji chained by joiners") << 0 << "😀\u200D" << 33'333;
    }

    void aLongTextLaysOutOnlyWhatTheWindowShows()
    {
        QFETCH(int, lines);
        QFETCH(QString, unit);
        QFETCH(int, repeats);
        const QString text = unit.repeated(repeats);
        QWidget window;
        window.resize(390, 844);
        // Declared after its parent so that it is destroyed first and leaves the parent's child
        // list. In the other order the window would try to delete an object on the stack.
        Label label(&window);
        label.setFont(SystemFont::regular(17));
        label.setNumberOfLines(lines);
        label.setText(text);
        const int width = window.width();

        // Not shown, the window bounds nothing: the text is laid out as far as its line limit.
        label.resize(width, label.heightForWidth(width));
        const QRect seen(0, 0, width, std::min(label.height(), window.height()));
        // The reference picture, taken before the window is shown and so from the fuller layout.
        // It has to stay ahead of show().
        const QImage whole = renderPart(label, seen);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Asked only once the window is exposed, since its visible area is what bounds the layout.
        // The ceiling below is 20,000 characters or half the text, whichever is less: 10,000 for
        // the row of 10,000 emoji, 20,000 for the longer texts.
        const int laidOut = label.laidOutLength(width);
        if (text.size() < 1'000)
            QCOMPARE(laidOut, text.size());
        else
            QVERIFY2(laidOut <= std::min<qsizetype>(20'000, text.size() / 2), qPrintable(QStringLiteral("%1 characters laid out").arg(laidOut)));
        const int height = label.heightForWidth(width);
        // With only part of the text laid out the height may differ from the earlier one, but it
        // must still fill the area being compared.
        QVERIFY(height >= seen.height());
        label.resize(width, height);
        // What the window can show of the label is drawn the same.
        QCOMPARE(renderPart(label, seen), whole);
    }

    void shrinkToFitKeepsOneLineWhole()
    {
        Label label;
        label.setFont(SystemFont::regular(17));
        label.setText(QStringLiteral("A title a little too long"));
        // A width of 0 serves as no width limit, which gives the length of the text on one line at
        // full size.
        const double natural = label.sizeThatFits(0).width();
        const int width = int(natural * 0.8);
        QVERIFY(label.isTruncated(width));
        // Fitting into 0.8 of the natural width needs a scale near 0.8, above the minimum of 0.5.
        // The last check asks for 0.3, which is below it.
        label.setAdjustsFontSizeToFitWidth(true, 0.5);
        QVERIFY(!label.isTruncated(width));
        // Below the minimum scale the text cannot shrink further and is cut.
        QVERIFY(label.isTruncated(int(natural * 0.3)));
    }

    void attributedRunsDrawInTheirColour()
    {
        AttributedString text(QStringLiteral("plain words #tagged"));
        // "plain words " is 12 characters long, so the run covers exactly the 7 of "#tagged".
        text.addAttributes(12, 7, QColor(Qt::red));
        Label label;
        label.setFont(SystemFont::bold(20));
        label.setAttributedText(text);
        label.resize(300, 40);
        const QImage image = render(label);
        const QList<int> red = columnsWith(image, Qt::red);
        QVERIFY(!red.isEmpty());
        const double tagStart = QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("plain words "));
        // Two pixels of slack, because a glyph's antialiased edge can fall slightly before its
        // measured start.
        QVERIFY(red.first() >= tagStart - 2);
        QVERIFY(!columnsWith(image, Qt::black).isEmpty());
        QVERIFY(columnsWith(image, Qt::black).last() < red.first());
    }

    // Measured and drawn once, then changed: measured and drawn as a label made that way.
    void aChangedLabelIsLaidOutAnew_data()
    {
        // These numbers select the cases of the switch in the test below, so the two must be kept
        // in step.
        QTest::addColumn<int>("change");
        QTest::newRow("text") << 0;
        QTest::newRow("a run's font") << 1;
        QTest::newRow("font") << 2;
        QTest::newRow("line limit") << 3;
        QTest::newRow("line spacing") << 4;
        QTest::newRow("alignment") << 5;
        QTest::newRow("layout direction") << 6;
    }

    void aChangedLabelIsLaidOutAnew()
    {
        QFETCH(int, change);
        const auto setUp = [](Label& label) {
            label.setFont(SystemFont::regular(15));
            label.setNumberOfLines(0);
            label.setText(QStringLiteral("Three short words and then some more of them"));
            label.resize(120, 120);
        };
        const auto changed = [change](Label& label) {
            AttributedString bigger(label.text());
            // Enlarges only "Three", the first five characters, and passes no colour.
            bigger.addAttributes(0, 5, std::nullopt, SystemFont::bold(24));
            switch (change) {
            case 0: return label.setText(QStringLiteral("Fewer words"));
            case 1: return label.setAttributedText(bigger);
            case 2: return label.setFont(SystemFont::regular(22));
            case 3: return label.setNumberOfLines(2);
            case 4: return label.setLineSpacing(9);
            case 5: return label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            default: return label.setLayoutDirection(Qt::RightToLeft);
            }
        };
        Label measured;
        setUp(measured);
        const QSizeF before = measured.sizeThatFits(120);
        render(measured);
        changed(measured);
        // Gets the same setup and the same change, but is neither measured nor drawn in between.
        // Anything the other label kept from its first layout therefore shows up as a difference.
        Label fresh;
        setUp(fresh);
        changed(fresh);
        QCOMPARE(measured.sizeThatFits(120), fresh.sizeThatFits(120));
        QCOMPARE(measured.heightForWidth(120), fresh.heightForWidth(120));
        QCOMPARE(render(measured), render(fresh));
        // Changes 0 to 4 must alter the size, which proves that the comparison above had something
        // to detect. Alignment and direction only move the text within the label, so the picture
        // alone covers them.
        if (change < 5)
            QVERIFY(fresh.sizeThatFits(120) != before);
    }

    void textIsNeverMarkup()
    {
        Label label;
        label.setText(QStringLiteral("<b>5 < 6</b>"));
        QCOMPARE(label.text(), QStringLiteral("<b>5 < 6</b>"));
        // text() would return the source even if the tags were interpreted. The width shows that
        // they are laid out as characters.
        QVERIFY(label.sizeThatFits(0).width() > QFontMetricsF(label.font()).horizontalAdvance(QStringLiteral("5 < 6")));
    }

    void overlongClustersAreCutForDrawing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        const QString mark(QChar(0x0301));
        QString arabicMarks;
        // Cycles through the eight marks from U+064B to U+0652; the ninth is U+064B again.
        for (int i = 0; i < 80'000; ++i)
            arabicMarks += QChar(0x064B + i % 8);
        // Real sequences can be long as well: four people with four skin tones and three joiners
        // make one cluster of 11 code points.
        QTest::newRow("families") << QStringLiteral("A family 👨‍👩‍👧‍👦 and 👨🏻‍👩🏻‍👧🏻‍👦🏻") << false;
        QTest::newRow("flags") << QStringLiteral("🇩🇪🇯🇵 🏴󠁧󠁢󠁳󠁣󠁴󠁿") << false;
        QTest::newRow("skin tones") << QStringLiteral("👍🏽👋🏿 👩🏻‍❤️‍💋‍👨🏼") << false;
        QTest::newRow("Arabic with its marks") << QStringLiteral("مَرْحَبًا بِكُمْ، شُكْرًا جَزِيلًا ﷺ") << false;
        QTest::newRow("a long text of words") << QStringLiteral("Words and more words ").repeated(4'000) << false;
        // With the letter this is 32 code points, which stay whole. The next row has 33 and is
        // cut.
        QTest::newRow("a letter with marks to the bound") << "e" + mark.repeated(31) << false;
        QTest::newRow("a letter with marks past the bound") << "e" + mark.repeated(32) << true;
        // Joiners between pictographs bind all of them into one cluster, here 33,333 emoji and
        // 33,332 joiners.
        QTest::newRow("emoji chained by joiners") << QStringList(33'333, QStringLiteral("😀")).join(QChar(0x200D)) << true;
        QTest::newRow("a letter under 80,000 marks") << QStringLiteral("ب") + arabicMarks << true;
    }

    // Drawing cuts a grapheme cluster no real text holds into pieces a shaper gets through
    // quickly, keeping every character and run, and leaves real text alone.
    void overlongClustersAreCutForDrawing()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        AttributedString original(text);
        const int third = int(text.size() / 3);
        // Colours the middle third, so in the rows with one huge cluster the run starts and ends
        // inside it. For the letter with 32 marks that is units 11 to 21 of 33. Cuts put in before
        // or within the run must shift and lengthen it.
        original.addAttributes(third, third, QColor(Qt::red));
        const AttributedString drawn = original.withOverlongClustersSplit();

        Label label;
        label.setAttributedText(original);
        // The label hands back the text it was given; cuts belong to drawing and must not leak
        // into it.
        QCOMPARE(label.attributedText(), original);
        if (!cut) {
            QCOMPARE(drawn, original);
            return;
        }
        QVERIFY(drawn.text().size() > text.size());
        QCOMPARE(withoutCuts(drawn.text()), text);
        QVERIFY(longestClusterInCodePoints(drawn.text()) <= AttributedString::longestDrawnCluster);
        // A cut inside the run must not break it into several.
        QCOMPARE(drawn.runs().size(), 1);
        const AttributedString::Run run = drawn.runs().constFirst();
        const QString runText = drawn.text().mid(run.start, run.length);
        QCOMPARE(withoutCuts(runText), text.mid(third, third));
        // The run has to begin and end on its own characters, not on an inserted cut. The
        // comparison above strips cuts and would not notice.
        QCOMPARE(runText.front(), text.at(third));
        QCOMPARE(runText.back(), text.at(2 * third - 1));
    }

    void roundedClippingAndAlpha()
    {
        View container;
        container.resize(100, 100);
        container.setBackgroundColour(Qt::white);
        View card(&container);
        card.setGeometry(0, 0, 100, 100);
        card.setCornerRadius(30);
        card.setClipsToBounds(true);
        View fill(&card);
        fill.setGeometry(0, 0, 100, 100);
        fill.setBackgroundColour(Qt::blue);

        QImage image = render(container);
        // The corner's arc is centred at (30, 30) with radius 30. This pixel lies about 39 from
        // that centre, so it is outside the arc and shows the container.
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::white)); // the child is cut at the round corner
        QCOMPARE(QColor(image.pixel(50, 50)), QColor(Qt::blue));

        card.setAlpha(0.5);
        image = render(container);
        const QColor half(image.pixel(50, 50));
        // Half-transparent blue over white keeps blue near 255 and brings red to about 128. Opaque
        // blue would leave red at 0, and an invisible card would leave it at 255.
        QVERIFY(half.blue() > 200 && half.red() > 100 && half.red() < 155);
    }

    // A shadow that follows what a view draws lies under all of it at any scale, not
    // under a shrunken copy in its corner: exported pictures are drawn at 3×.
    void aContentShadowLiesUnderTheWholeContentAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("3x") << qreal(3);
    }

    void aContentShadowLiesUnderTheWholeContentAtEveryScale()
    {
        QFETCH(qreal, scale);
        View container;
        container.resize(60, 60);
        container.setBackgroundColour(Qt::white);
        View square(&container);
        square.setGeometry(10, 10, 30, 30);
        square.setBackgroundColour(Qt::white);
        square.setShadow({ Qt::black, 1.0, 1.0, QPointF(0, 4), true });

        const QImage image = render(container, scale);
        // Takes points and reads device pixels: at(35, 42) at 3x is pixel (105, 126).
        const auto at = [&](double x, double y) { return QColor(image.pixel(int(x * scale), int(y * scale))); };
        // The square covers 10 to 40 both ways and hides the shadow here. Moved 4 down, the shadow
        // reaches about 44, so (35, 42) below sees only shadow and (55, 55) sees neither.
        QCOMPARE(at(25, 25), QColor(Qt::white));
        // Under the square's bottom-right part, which a shrunken shadow never reaches.
        QVERIFY2(at(35, 42).lightness() < 128, qPrintable(at(35, 42).name()));
        QCOMPARE(at(55, 55), QColor(Qt::white));
    }

    // A picture of a window is drawn a band at a time, and the screen repaints only what
    // changed: a layer cut by the painter's edge draws just its part, which must be the
    // whole picture's pixels, shadows, scaled and translucent cards included.
    void aLayerDrawnInPartsJoinsUpIntoTheWhole_data()
    {
        QTest::addColumn<double>("scaleDown");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<bool>("clipped");
        QTest::newRow("a card with its shadow") << 1.0 << 1.0 << false;
        QTest::newRow("rounded and clipped") << 1.0 << 1.0 << true;
        QTest::newRow("scaled down") << 0.7 << 1.0 << true;
        QTest::newRow("translucent") << 1.0 << 0.6 << false;
    }

    void aLayerDrawnInPartsJoinsUpIntoTheWhole()
    {
        QFETCH(double, scaleDown);
        QFETCH(double, alpha);
        QFETCH(bool, clipped);
        constexpr qreal scale = 3;
        View container;
        container.resize(120, 160);
        container.setBackgroundColour(Qt::white);
        View card(&container);
        card.setGeometry(15, 20, 90, 110);
        card.setBackgroundColour(QColor(250, 250, 250));
        card.setCornerRadius(12);
        card.setClipsToBounds(clipped);
        card.setShadow({ Qt::black, 0.3, 4.0, QPointF(0, 3) });
        card.setTransform(LayerTransform::scale(scaleDown, scaleDown));
        card.setAlpha(alpha);
        View stripe(&card);
        // Runs from -10 to 100 in a card 90 wide, so it sticks out by 10 on both sides. The
        // clipped rows must cut it off and the others must draw it beyond the card.
        stripe.setGeometry(-10, 30, 110, 20);
        stripe.setBackgroundColour(Qt::blue);

        const QImage whole = render(container, scale);
        QImage joined(whole.size(), whole.format());
        // Nothing in the scene is red, so any row the bands fail to cover makes the comparison
        // fail.
        joined.fill(Qt::red);
        // 160 points make 17 bands of 9 and a last one of 7. The edges fall across the card, its
        // shadow and the stripe.
        constexpr int bandPoints = 9;
        for (int top = 0; top < container.height(); top += bandPoints) {
            const QRect area(0, top, container.width(), std::min(bandPoints, container.height() - top));
            QImage band((QSizeF(area.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            band.setDevicePixelRatio(scale);
            band.fill(Qt::white);
            container.render(&band, QPoint(), QRegion(area));
            // Back to one pixel per unit so that the band is pasted pixel for pixel; at ratio 3 it
            // would be drawn at a third of its size.
            band.setDevicePixelRatio(1);
            QPainter painter(&joined);
            // Replaces the red beneath instead of blending with it.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, int(top * scale)), band);
        }
        // Set only after pasting, which counts in device pixels, so that both images agree in
        // ratio as well as in content.
        joined.setDevicePixelRatio(scale);
        QCOMPARE(joined, whole);
    }
};

// Creates the application object that widgets and fonts need before any test runs. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(ViewsTest)
#include "tst_views.moc"
