/*
 * Draws a wheel picker and turns its columns. Each column keeps a fractional offset, the row at
 * the middle, and painting and the selection are both worked out from it. A drag writes the offset
 * directly, while a flick, tap or wheel turn goes through settle, which animates to a whole row
 * and then has report tell the delegate. Row counts are kept from the last reload, so a change in
 * the data needs another one, whereas titles and widths are asked of the delegate whenever they
 * are needed.
 */
#include "Platform/UI/Controls/PickerView.h"

#include "Platform/UI/Controls/PickerLook.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/SystemFont.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace platform {

using namespace pickerLook;

namespace {

// Lays the title out as one unwrapped line and centres it in the box by its natural width. A 60
// wide title in a 100 wide box starts 20 in; one wider than the box starts at its left edge and
// has its end clipped.
void drawTitle(QPainter& painter, const AttributedString& title, const QRectF& box)
{
    const QFont font = SystemFont::regular(fontSize);
    QTextLayout layout(title.text(), font);
    layout.setFormats(title.formatRanges());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(box.width());
    layout.endLayout();
    const double width = line.naturalTextWidth();
    const double x = box.left() + std::max(0.0, (box.width() - width) / 2);
    const double y = box.center().y() - line.height() / 2;
    painter.save();
    painter.setPen(textColour);
    painter.setClipRect(box);
    layout.draw(&painter, QPointF(x, y));
    painter.restore();
}

} // namespace

PickerView::PickerView(QWidget* parent)
    : View(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::WheelFocus);
}

void PickerView::setDataSource(PickerViewDataSource* dataSource)
{
    // Held as a plain pointer and not owned, so it must outlive its use here.
    m_dataSource = dataSource;
    reloadAllComponents();
}

void PickerView::setDelegate(PickerViewDelegate* delegate)
{
    m_delegate = delegate;
    // A repaint is enough, since no title or width is stored. The new delegate is not told of the
    // current selection.
    update();
}

void PickerView::reloadAllComponents()
{
    const int count = m_dataSource ? std::max(0, m_dataSource->numberOfComponents(this)) : 0;
    // Columns that remain keep their offsets, so a reload leaves the wheels where they were as far
    // as the new row counts allow.
    m_columns.resize(count);
    for (int c = 0; c < count; ++c)
        reloadComponent(c);
    update();
}

void PickerView::reloadComponent(int component)
{
    if (component < 0 || component >= m_columns.size() || !m_dataSource)
        return;
    Column& column = m_columns[component];
    column.rows = std::max(0, m_dataSource->numberOfRowsInComponent(this, component));
    // A column with 10 rows resting at 9 moves to 3 when it comes back with 4 rows.
    column.offset = clampedOffset(component, std::round(column.offset), 0);
    // Taking the row as already reported keeps a selection moved by the reload from reaching the
    // delegate as the user's choice.
    column.reported = selectedRowInComponent(component);
    update();
}

int PickerView::numberOfRowsInComponent(int component) const
{
    return component >= 0 && component < m_columns.size() ? m_columns[component].rows : 0;
}

int PickerView::selectedRowInComponent(int component) const
{
    if (component < 0 || component >= m_columns.size() || m_columns[component].rows == 0)
        return -1;
    const Column& column = m_columns[component];
    // A drag may pull the offset half a row past either end, so the rounded row is clamped: -0.5
    // rounds to -1 and gives row 0.
    return std::clamp(int(std::lround(column.offset)), 0, column.rows - 1);
}

void PickerView::selectRow(int row, int component, bool animated)
{
    if (component < 0 || component >= m_columns.size() || m_columns[component].rows == 0)
        return;
    const double target = std::clamp(row, 0, m_columns[component].rows - 1);
    // A selection made by code is not the user's, so the delegate is not told of it.
    m_columns[component].reported = int(target);
    if (animated)
        animate(settleDuration, 0, AnimationCurve::EaseOut, [&] { setOffset(component, target); });
    else
        setOffset(component, target);
}

// With 5 rows and a slack of 0.5 the range is -0.5 to 4.5. A column without rows is treated as if
// it had row 0. The component must be a valid index.
double PickerView::clampedOffset(int component, double offset, double slack) const
{
    const int rows = m_columns[component].rows;
    return std::clamp(offset, -slack, std::max(0, rows - 1) + slack);
}

void PickerView::setOffset(int component, double offset)
{
    const double from = m_columns[component].offset;
    QPointer<PickerView> self = this;
    // The column number in the key lets columns turn independently, and mousePressEvent builds the
    // same key to stop one. The step checks the picker and the column count because either may be
    // gone by the time it runs.
    Animator::animateProperty(this, "offset" + QByteArray::number(component), [self, component, from, offset](double t) {
        if (!self || component >= self->m_columns.size())
            return;
        self->m_columns[component].offset = from + (offset - from) * t;
        self->update();
    });
}

void PickerView::settle(int component, double target, bool animated)
{
    // Rounding comes before clamping, so the column comes to rest on a whole row and a hard flick
    // ends at the first or last one.
    target = clampedOffset(component, std::round(target), 0);
    QPointer<PickerView> self = this;
    animate(animated ? settleDuration : 0, 0, AnimationCurve::EaseOut, [&] { setOffset(component, target); },
            [self, component](bool finished) {
                if (self && finished)
                    self->report(component);
            });
}

void PickerView::report(int component)
{
    if (component >= m_columns.size())
        return;
    const int row = selectedRowInComponent(component);
    if (row < 0 || row == m_columns[component].reported)
        return;
    // Stored before the call, so a delegate that calls back into the picker finds its state up to
    // date.
    m_columns[component].reported = row;
    if (m_delegate)
        m_delegate->didSelectRow(this, row, component);
}

QRect PickerView::componentRect(int component) const
{
    if (component < 0 || component >= m_columns.size())
        return {};
    const int count = int(m_columns.size());
    const int available = width() - 2 * bandInset - columnSpacing * (count - 1);
    QList<double> widths(count, 0.0);
    double fixed = 0;
    int flexible = 0;
    for (int c = 0; c < count; ++c) {
        // A width of 0, or a negative one, marks a column that shares what the fixed columns
        // leave.
        widths[c] = m_delegate ? std::max(0.0, m_delegate->widthForComponent(const_cast<PickerView*>(this), c)) : 0;
        fixed += widths[c];
        flexible += widths[c] == 0 ? 1 : 0;
    }
    const double share = flexible ? std::max(0.0, (available - fixed) / flexible) : 0;
    // Columns asking for more than there is give up width in proportion.
    const double fit = fixed > available && fixed > 0 ? available / fixed : 1.0;
    double total = 0;
    for (double& w : widths) {
        w = w == 0 ? share : w * fit;
        total += w;
    }
    // Three fixed columns of 140, 56 and 80 in a 320 wide picker have 296 available. They total
    // 284 with their gaps, so the first starts at 8 + 10 = 18.
    total += columnSpacing * (count - 1);
    // Fixed columns that leave room over sit together in the middle, as on a phone.
    double x = bandInset + std::max(0.0, (available + columnSpacing * (count - 1) - total) / 2);
    for (int c = 0; c < component; ++c)
        x += widths[c] + columnSpacing;
    return QRectF(x, 0, widths[component], height()).toAlignedRect();
}

// Half of the gap beside a column counts as part of it, so a press between two columns still finds
// one. Gives -1 beyond the outer columns.
int PickerView::componentAt(double x) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        const QRect r = componentRect(c);
        if (x >= r.left() - columnSpacing / 2.0 && x <= r.right() + columnSpacing / 2.0)
            return c;
    }
    return -1;
}

QSize PickerView::sizeHint() const
{
    return { 320, defaultHeight };
}

QSize PickerView::minimumSizeHint() const
{
    return { 100, defaultHeight };
}

void PickerView::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double middle = height() / 2.0;
    const QRectF band(bandInset, middle - rowHeight / 2, width() - 2 * bandInset, rowHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bandColour);
    painter.drawRoundedRect(band, bandRadius, bandRadius);

    // The rows sit on a drum whose radius is half the picker's height; a row's angle
    // on the drum sets where it shows, how flat it looks and how faint it is.
    const double radius = middle;
    // The angle from the middle to either rim; a row at or past it faces away and is skipped.
    const double halfTurn = std::numbers::pi / 2;
    for (int c = 0; c < m_columns.size(); ++c) {
        const Column& column = m_columns[c];
        const QRect area = componentRect(c);
        // At a height of 216 the radius is 108 and about 4.99 rows fit between middle and rim,
        // giving a reach of 6. The angle test below drops the surplus.
        const int reach = int(std::ceil(halfTurn * radius / rowHeight)) + 1;
        const int first = std::max(0, int(std::floor(column.offset)) - reach);
        const int last = std::min(column.rows - 1, int(std::ceil(column.offset)) + reach);
        for (int row = first; row <= last; ++row) {
            // One row below the middle at that height, the angle is 34 / 108 = 0.315: the row is
            // drawn 33.4 down, at 0.95 of its height and 0.85 opacity.
            const double angle = (row - column.offset) * rowHeight / radius;
            if (std::abs(angle) >= halfTurn)
                continue;
            const AttributedString title = m_delegate ? m_delegate->attributedTitleForRow(this, row, c) : AttributedString();
            if (title.isEmpty())
                continue;
            painter.save();
            painter.setOpacity(1.0 - (1.0 - rimOpacity) * std::abs(angle) / halfTurn);
            // Moving before scaling flattens the row about its own centre, which is why the box
            // passed to drawTitle is centred on zero.
            painter.translate(0, middle + radius * std::sin(angle));
            painter.scale(1.0, std::cos(angle));
            drawTitle(painter, title, QRectF(area.left() + columnPadding, -rowHeight / 2,
                                             area.width() - 2 * columnPadding, rowHeight));
            painter.restore();
        }
    }
}

void PickerView::mousePressEvent(QMouseEvent* event)
{
    m_dragColumn = event->button() == Qt::LeftButton ? componentAt(event->position().x()) : -1;
    if (m_dragColumn < 0)
        return View::mousePressEvent(event);
    // Must come before the offset is read below, or the turn still running would go on overwriting
    // the drag.
    Animator::stop(this, "offset" + QByteArray::number(m_dragColumn));
    m_dragging = false;
    m_pressY = m_lastY = event->position().y();
    m_pressOffset = m_columns[m_dragColumn].offset;
    m_velocity = 0;
    m_moveClock.start();
}

void PickerView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragColumn < 0)
        return View::mouseMoveEvent(event);
    const double y = event->position().y();
    // Smaller movements leave the press a tap. Once the threshold is passed, the drag lasts until
    // release, even if the pointer returns.
    if (!m_dragging && std::abs(y - m_pressY) < dragThreshold)
        return;
    m_dragging = true;
    // The floor of one millisecond avoids dividing by zero when two moves arrive together.
    const double seconds = std::max(0.001, m_moveClock.restart() / 1000.0);
    // Dragging up turns to later rows, hence the minus: 17 up in 0.05 seconds is 10 rows per
    // second.
    m_velocity = -(y - m_lastY) / rowHeight / seconds;
    m_lastY = y;
    Column& column = m_columns[m_dragColumn];
    // Measured from the press and not summed move by move, so the row stays under the pointer
    // after a pull past the end and back.
    column.offset = clampedOffset(m_dragColumn, m_pressOffset - (y - m_pressY) / rowHeight, overscrollRows);
    update();
}

void PickerView::mouseReleaseEvent(QMouseEvent* event)
{
    const int component = m_dragColumn;
    m_dragColumn = -1;
    if (component < 0 || component >= m_columns.size())
        return View::mouseReleaseEvent(event);
    const Column& column = m_columns[component];
    if (m_dragging) {
        // Released at offset 3.2 with 10 rows per second, the column is sent to 5.7 and settles on
        // row 6.
        settle(component, column.offset + m_velocity * releaseTravelSeconds, true);
        return;
    }
    // A tap turns the tapped row to the middle.
    const double angle = std::asin(std::clamp((event->position().y() - height() / 2.0) / (height() / 2.0), -1.0, 1.0));
    // Undoes the sine used in painting. A tap 54 below the middle of a 216 high picker is an angle
    // of 0.524, or 1.66 rows, so from row 3 the wheel turns to row 5.
    settle(component, column.offset + angle * (height() / 2.0) / rowHeight, true);
}

void PickerView::wheelEvent(QWheelEvent* event)
{
    const int component = componentAt(event->position().x());
    if (component < 0 || m_columns[component].rows == 0)
        return View::wheelEvent(event);
    const double notches = event->angleDelta().y() / 120.0;
    // Starts from the nearest whole row, even while the column is still turning.
    const double current = std::round(m_columns[component].offset);
    settle(component, current - notches * wheelRowsPerNotch, true);
    // Keeps the wheel event from also scrolling a parent widget.
    event->accept();
}

} // namespace platform
