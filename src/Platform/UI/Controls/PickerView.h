#pragma once

#include "Platform/UI/Core/View.h"

#include <QElapsedTimer>
#include <QList>

namespace platform {

class PickerViewDataSource;
class PickerViewDelegate;

// A phone's spinning wheel picker: one or more columns (components) of rows, each
// column turning on its own; the row in the middle band is the column's selection.
// Drag or flick a column, turn the mouse wheel over it, or tap a row to bring it to
// the middle. The delegate hears of a selection once the column has come to rest.
class PickerView : public View
{
    Q_OBJECT

public:
    explicit PickerView(QWidget* parent = nullptr);

    void setDataSource(PickerViewDataSource* dataSource);
    void setDelegate(PickerViewDelegate* delegate);
    void reloadAllComponents();
    void reloadComponent(int component);

    int numberOfComponents() const { return int(m_columns.size()); }
    int numberOfRowsInComponent(int component) const;
    // The row in the middle band; -1 for a column without rows or out of range.
    int selectedRowInComponent(int component) const;
    void selectRow(int row, int component, bool animated);

    // Where a column lies, for tests that tap or drag it.
    QRect componentRect(int component) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool clipsWithLayer() const override { return false; }

private:
    struct Column
    {
        int rows = 0;
        double offset = 0;  // the row at the middle, fractional while turning
        int reported = -1;  // the last row the delegate heard of
    };

    int componentAt(double x) const;
    void setOffset(int component, double offset);
    void settle(int component, double target, bool animated);
    void report(int component);
    double clampedOffset(int component, double offset, double slack) const;

    PickerViewDataSource* m_dataSource = nullptr;
    PickerViewDelegate* m_delegate = nullptr;
    QList<Column> m_columns;

    int m_dragColumn = -1;
    bool m_dragging = false;
    double m_pressY = 0;
    double m_pressOffset = 0;
    double m_lastY = 0;
    double m_velocity = 0; // rows per second
    QElapsedTimer m_moveClock;
};

} // namespace platform
