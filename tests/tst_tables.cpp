/*
 * Checks table and collection views by showing them in a phone window, driving them with synthetic
 * wheel, tap and drag events, and comparing the cells they show with the data they were given.
 * Each test builds a Screen, then a Rows or Tiles object that registers a cell factory and makes
 * itself data source and delegate, and then calls reloadData so that the view asks that object for
 * counts and cells. The factories count the cells they make, which tells reuse from fresh
 * creation, and the delegate calls record selections in lists.
 */
#include "PhoneStage.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Screens/ViewController.h"
#include "Platform/UI/Screens/Window.h"

#include <QBoxLayout>
#include <QSignalSpy>
#include <QtTest>

using namespace platform;

namespace {

// A custom cell that sizes itself from a wrapping label.
class TextCell : public TableViewCell
{
public:
    TextCell()
    {
        label = new Label;
        label->setNumberOfLines(0);
        auto* layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(16, 10, 16, 10);
        layout->addWidget(label);
    }
    Label* label = nullptr;
};

// A cell whose label sits in a bubble: a view with a layout of its own.
class BubbleCell : public TextCell
{
public:
    BubbleCell()
    {
        // The base constructor has already put the label straight into the content layout. Adding
        // it to the inner layout moves it out of there and under the bubble, so the text ends up
        // inset by both sets of margins: 16 + 12 = 28 at each side, 10 + 8 = 18 above and below.
        auto* bubble = new View;
        auto* inside = new QVBoxLayout(bubble);
        inside->setContentsMargins(12, 8, 12, 8);
        inside->addWidget(label);
        contentView()->layout()->addWidget(bubble);
    }
};

// Serves one list of strings as the rows of a table and records what the table reports back. The
// table and the factory both hold this object's address, so it must stay alive and in place while
// the table can ask for rows. A test may change `texts` directly, but has to tell the table
// afterwards through reloadData or insertRows.
class Rows : public TableViewDataSource, public TableViewDelegate
{
public:
    explicit Rows(TableView* table, QStringList texts)
        : texts(std::move(texts))
    {
        table->registerCell("TextCell", [this] {
            // Counts factory calls, not dequeues: a cell handed out again from reuse leaves the
            // number as it was.
            ++created;
            return new TextCell;
        });
        table->setDataSource(this);
        table->setDelegate(this);
    }

    int numberOfRowsInSection(TableView*, int) override { return int(texts.size()); }
    TableViewCell* cellForRowAt(TableView* table, const IndexPath& path) override
    {
        // The cast holds as long as whatever is registered under "TextCell" makes a TextCell or a
        // class derived from it, as BubbleCell is. The text is set on each call because a reused
        // cell still carries that of its former row.
        auto* cell = static_cast<TextCell*>(table->dequeueReusableCell("TextCell", path));
        cell->label->setText(texts[path.row]);
        return cell;
    }
    void didSelectRowAt(TableView*, const IndexPath& path) override { selected << path; }
    void didDeselectRowAt(TableView*, const IndexPath& path) override { deselected << path; }

    QStringList texts;
    int created = 0;
    QList<IndexPath> selected;
    QList<IndexPath> deselected;
};

// Gives "Row 0" to "Row count-1", so the text of a cell reveals which row it was filled for; a
// count of zero gives an empty list.
QStringList numberedRows(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("Row %1").arg(i);
    return rows;
}

// A screen whose view holds `content` under the status bar.
ViewController* screenHolding(QWidget* content)
{
    auto* controller = new ViewController;
    auto* layout = new QVBoxLayout(controller->view());
    layout->setContentsMargins(0, Window::phoneSafeArea.top(), 0, 0);
    layout->addWidget(content);
    return controller;
}

// A screen whose view holds one table under the status bar, shown in a phone window.
struct Screen
{
    explicit Screen(TableView::Style style = TableView::Style::Plain)
        : table(new TableView(style))
        , stage(screenHolding(table))
    {
    }

    // Presses and releases where a finger would, on the widget that is there.
    void tap(const QPoint& inWindow)
    {
        // childAt finds the innermost visible child at that point, or null where there is none. A
        // failed QVERIFY returns from this helper alone, so the calling test carries on with the
        // failure already recorded.
        QWidget* target = window.childAt(inWindow);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, inWindow));
    }

    // A finger pressed on `widget` moves by `distance` in small steps, then lifts; the
    // pressed widget receives the moves, as with a real press.
    void drag(QWidget* widget, const QPoint& distance)
    {
        const QPointF start = widget->rect().center();
        // Fixed before the press because the widget travels with the content it scrolls; mapping
        // it again halfway would mix the finger's movement with the widget's.
        const QPointF global = widget->mapToGlobal(start);
        QTest::mousePress(widget, Qt::LeftButton, {}, start.toPoint());
        constexpr int steps = 10;
        for (int step = 1; step <= steps; ++step) {
            // Computed in floating point, so short distances are not truncated: a distance of -200
            // gives -20, -40 and so on to -200, stamped from 16 to 160 milliseconds. A move
            // reports no button of its own, just the left one as held down.
            const QPointF moved = QPointF(distance) * step / steps;
            QMouseEvent move(QEvent::MouseMove, start + moved, global + moved, Qt::NoButton, Qt::LeftButton, {});
            move.setTimestamp(ulong(step * 16));
            QApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, {}, (start + QPointF(distance)).toPoint());
    }

    // The widget has to be a descendant of the window, since mapTo walks up through its parents.
    QPoint centreOf(const QWidget* widget) const { return widget->mapTo(&window, widget->rect().center()); }

    // The order of these members matters, as they are initialised in this order: the stage takes a
    // screen built around the table, and the last two refer into the stage.
    TableView* table;
    PhoneStage stage;
    Window& window = stage.window;
    ViewController* controller = stage.screen;
};

// The collection counterpart of Rows: a fixed number of items, all of one size.
class Tiles : public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    Tiles(CollectionView* collection, int count, QSizeF size)
        : count(count)
        , size(size)
    {
        collection->registerCell("Tile", [this] {
            ++created;
            auto* cell = new CollectionViewCell;
            cell->setBackgroundColour(Qt::red);
            return cell;
        });
        collection->setDataSource(this);
        collection->setDelegate(this);
    }

    int numberOfItemsInSection(CollectionView*, int) override { return count; }
    CollectionViewCell* cellForItemAt(CollectionView* collection, const IndexPath& path) override
    {
        CollectionViewCell* cell = collection->dequeueReusableCell("Tile", path);
        // Names the cell after its item, so that a test can tell whether a reused cell was set up
        // again for the item it now shows.
        cell->setObjectName(QString::number(path.item()));
        return cell;
    }
    QSizeF sizeForItemAt(CollectionView*, const IndexPath&) override { return size; }
    void didSelectItemAt(CollectionView*, const IndexPath& path) override { selected << path; }

    int count;
    QSizeF size;
    int created = 0;
    QList<IndexPath> selected;
};

// A missing cell gives a null string, so a failed lookup shows up as a mismatch in the comparison
// instead of a crash.
QString shownText(TableViewCell* cell)
{
    return cell ? static_cast<TextCell*>(cell)->label->text() : QString();
}

} // namespace

class TablesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each of its data rows, scaling animation time to zero so that
    // results don't depend on how long a transition takes.
    void init() { Animator::setTimeScale(0); }

    void tenThousandRowsMakeAScreenfulOfCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<TableView::ScrollPosition>("position");
        QTest::newRow("middle") << 5000 << TableView::ScrollPosition::Top;
        QTest::newRow("end") << 9999 << TableView::ScrollPosition::Bottom;
        QTest::newRow("near the start") << 30 << TableView::ScrollPosition::Middle;
    }

    void tenThousandRowsMakeAScreenfulOfCells()
    {
        QFETCH(int, row);
        QFETCH(TableView::ScrollPosition, position);
        Screen screen;
        Rows rows(screen.table, numberedRows(10000));
        screen.table->reloadData();

        const int screenful = int(screen.table->visibleCells().size());
        QVERIFY(screenful >= 15);
        // The limit is on cells made in total, not on those shown now. It is checked again after
        // the jump, where it can hold just if cells that left the screen were used again.
        QVERIFY(rows.created < 40);
        QCOMPARE(shownText(screen.table->cellForRow({ 0, 0 })), QStringLiteral("Row 0"));

        // An angle delta of 120 is one notch of an ordinary wheel, and a negative one scrolls
        // down. This leaves the table well away from its start, so the jump that follows begins
        // with cells already recycled.
        for (int notch = 0; notch < 20; ++notch) {
            QWheelEvent wheel(QPointF(100, 300), screen.table->mapToGlobal(QPointF(100, 300)), {}, QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(screen.table, &wheel);
        }
        QVERIFY(screen.table->contentOffset().y() > 500);
        screen.table->scrollToRow({ 0, row }, position, false);

        QVERIFY(rows.created < 40);
        QCOMPARE(shownText(screen.table->cellForRow({ 0, row })), QStringLiteral("Row %1").arg(row));
        const QRect shown = screen.table->cellForRow({ 0, row })->geometry();
        // Holds only if the whole cell lies inside the table; a row cut off at an edge fails.
        QVERIFY(screen.table->rect().contains(shown));
        for (TableViewCell* cell : screen.table->visibleCells())
            QCOMPARE(shownText(cell), QStringLiteral("Row %1").arg(screen.table->indexPathForCell(cell)->row));
    }

    void rowsSizeToTheirText()
    {
        Screen screen;
        const QString words = QStringLiteral("A comment that keeps going and going ");
        Rows rows(screen.table, { "Short", words.repeated(4), words.repeated(12) });
        screen.table->reloadData();

        const double shortRow = screen.table->rectForRow({ 0, 0 }).height();
        const double middleRow = screen.table->rectForRow({ 0, 1 }).height();
        const double longRow = screen.table->rectForRow({ 0, 2 }).height();
        QVERIFY(shortRow < middleRow);
        QVERIFY(middleRow < longRow);
        // Row rectangles are fractional while widget heights are whole pixels, hence the rounding.
        QCOMPARE(screen.table->cellForRow({ 0, 2 })->height(), qRound(longRow));
    }

    void aReloadMeasuresReusedCellsByTheirNewText()
    {
        Screen screen;
        screen.table->setScrollEnabled(false);
        const QString words = QStringLiteral("A comment that keeps going and going ").repeated(6);
        Rows rows(screen.table, { "Short" });
        // Has to come after Rows, whose constructor registers its own factory under the same
        // identifier, and before the reload that makes the first cell. These cells don't add to
        // `created`.
        screen.table->registerCell("TextCell", [] { return new BubbleCell; });
        screen.table->reloadData();
        activateLayouts(&screen.window);
        const double shortRow = screen.table->rectForRow({ 0, 0 }).height();

        // The one cell comes back from reuse with a text six lines long.
        rows.texts = QStringList { words };
        screen.table->reloadData();
        activateLayouts(&screen.window);
        const double longRow = screen.table->rectForRow({ 0, 0 }).height();
        QVERIFY(longRow > 2 * shortRow);
        QCOMPARE(screen.table->cellForRow({ 0, 0 })->height(), qRound(longRow));
    }

    void tableWithoutScrollingGrowsToItsContent()
    {
        Screen screen;
        screen.table->setScrollEnabled(false);
        // Attached before the data source, so the size changes of the first load are recorded too.
        QSignalSpy sizes(screen.table, &ScrollView::contentSizeChanged);
        Rows rows(screen.table, numberedRows(30));
        screen.table->reloadData();
        activateLayouts(&screen.window);

        QCOMPARE(screen.table->visibleCells().size(), 30);
        const QRectF last = screen.table->rectForRow({ 0, 29 });
        QCOMPARE(screen.table->contentSize().height(), last.bottom());
        // Makes sure the content is taller than the window; otherwise showing all 30 rows would
        // prove nothing.
        QVERIFY(last.bottom() > screen.window.height());
        // A size hint is in whole pixels and is rounded up, so a fractional bottom edge such as
        // 1320.5 needs 1321.
        QCOMPARE(screen.table->sizeHint().height(), qCeil(last.bottom()));
        QVERIFY(!sizes.isEmpty());
        QCOMPARE(sizes.last().first().toSizeF().height(), last.bottom());

        // The data grows first, so the table finds 31 rows when it is told about the new one,
        // whose index 30 equals the old count.
        rows.texts << "One more";
        screen.table->insertRows({ { 0, 30 } });
        QCOMPARE(sizes.last().first().toSizeF().height(), screen.table->rectForRow({ 0, 30 }).bottom());
    }

    void tappingARowSelectsIt_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("top then below") << 0 << 5;
        QTest::newRow("below then top") << 7 << 1;
    }

    void tappingARowSelectsIt()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        Screen screen;
        Rows rows(screen.table, numberedRows(50));
        screen.table->reloadData();

        screen.tap(screen.centreOf(screen.table->cellForRow({ 0, first })));
        QCOMPARE(rows.selected, QList<IndexPath>({ { 0, first } }));
        QVERIFY(screen.table->cellForRow({ 0, first })->isSelected());

        screen.tap(screen.centreOf(screen.table->cellForRow({ 0, second })));
        QCOMPARE(rows.selected, QList<IndexPath>({ { 0, first }, { 0, second } }));
        QCOMPARE(rows.deselected, QList<IndexPath>({ { 0, first } }));
        QVERIFY(!screen.table->cellForRow({ 0, first })->isSelected());
        QCOMPARE(screen.table->indexPathForSelectedRow(), std::optional<IndexPath>({ 0, second }));
    }

    void draggingScrollsWithoutSelecting()
    {
        Screen screen;
        Rows rows(screen.table, numberedRows(50));
        screen.table->reloadData();

        screen.drag(screen.table->cellForRow({ 0, 8 }), QPoint(0, -200));
        Animator::waitUntilIdle();

        QVERIFY(rows.selected.isEmpty());
        // At least the finger's distance, which leaves room for the content to run on after the
        // lift.
        QVERIFY(screen.table->contentOffset().y() >= 200);
    }

    void collectionsMakeOnlyTheCellsOnScreen_data()
    {
        QTest::addColumn<CollectionView::ScrollDirection>("direction");
        QTest::addColumn<QSizeF>("itemSize");
        // A unit vector pointing from item 0 to item 1. A vertical grid fills across, so it is (1,
        // 0); a horizontal strip fills downwards first, so it is (0, 1). The dot product in the
        // test is positive when the second item lies that way.
        QTest::addColumn<QPointF>("nextItemStep");
        QTest::newRow("grid") << CollectionView::ScrollDirection::Vertical << QSizeF(150, 120) << QPointF(1, 0);
        QTest::newRow("strip") << CollectionView::ScrollDirection::Horizontal << QSizeF(120, 44) << QPointF(0, 1);
    }

    void collectionsMakeOnlyTheCellsOnScreen()
    {
        QFETCH(CollectionView::ScrollDirection, direction);
        QFETCH(QSizeF, itemSize);
        QFETCH(QPointF, nextItemStep);
        Screen screen;
        auto* collection = new CollectionView;
        collection->setScrollDirection(direction);
        screen.controller->view()->layout()->addWidget(collection);
        collection->show();
        // The collection needs its real size before the reload, since that size decides how many
        // cells make a screenful.
        activateLayouts(&screen.window);
        Tiles tiles(collection, 1000, itemSize);
        collection->reloadData();

        const int screenful = tiles.created;
        QVERIFY(screenful > 0);
        QVERIFY(screenful < 40);
        const QRectF first = collection->frameForItem({ 0, 0 });
        const QRectF second = collection->frameForItem({ 0, 1 });
        QVERIFY(QPointF::dotProduct(second.topLeft() - first.topLeft(), nextItemStep) > 0);

        collection->setContentOffset(collection->maximumContentOffset() / 2);
        // A view stopped between two lines can show a part of one at each end, so a few more cells
        // than at the start are allowed.
        QVERIFY(tiles.created <= screenful + 4);
        const IndexPath shown = collection->indexPathsForVisibleItems().first();
        QVERIFY(shown.item() > 100);
        QCOMPARE(collection->cellForItem(shown)->objectName(), QString::number(shown.item()));

        CollectionViewCell* cell = collection->cellForItem(shown);
        screen.tap(screen.centreOf(cell));
        QCOMPARE(tiles.selected, QList<IndexPath>({ shown }));
    }
};

// QTEST_MAIN supplies main and runs the slots. The moc output is included because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TablesTest)
#include "tst_tables.moc"
