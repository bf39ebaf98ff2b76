#pragma once

#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "Platform/UI/Core/View.h"

#include <QDateTime>
#include <QList>
#include <QLocale>

namespace platform {

class PickerView;

// A phone's date wheel in one of four modes. The picker keeps the date it was given
// until the user turns a wheel; then the date takes the wheels' values (whole minutes
// where the wheels show time). Columns follow the locale's order and clock.
class DatePicker : public View, private PickerViewDataSource, private PickerViewDelegate
{
    Q_OBJECT

public:
    enum class Mode { Time = 0, Date = 1, DateAndTime = 2, CountDownTimer = 3 };
    Q_ENUM(Mode)

    explicit DatePicker(QWidget* parent = nullptr);

    Mode datePickerMode() const { return m_mode; }
    void setDatePickerMode(Mode mode);

    QDateTime date() const { return m_date; }
    // Dates outside the wheels' years are brought to the nearest one they show.
    void setDate(const QDateTime& date, bool animated = false);

    // The countdown mode's duration in seconds, whole minutes below a day.
    int countDownDuration() const { return m_countDown; }
    void setCountDownDuration(int seconds);

    QDate minimumDate() const;
    QDate maximumDate() const;

    // The wheels, for tests that turn them as a user does.
    PickerView* pickerView() const { return m_picker; }

Q_SIGNALS:
    void dateChanged(const QDateTime& date);

private:
    enum class Field { Month, Day, Year, CalendarDay, Hour, Minute, Meridiem, CountHours, CountMinutes };

    int numberOfComponents(PickerView* pickerView) override;
    int numberOfRowsInComponent(PickerView* pickerView, int component) override;
    AttributedString attributedTitleForRow(PickerView* pickerView, int row, int component) override;
    double widthForComponent(PickerView* pickerView, int component) override;
    void didSelectRow(PickerView* pickerView, int row, int component) override;

    void rebuild();
    void showValues(bool animated);
    int rowFor(Field field) const;
    int rowCount(Field field) const;
    // Months, days, hours and minutes turn round and round, as on a phone: their
    // wheels repeat the values many times and stay near the middle.
    static bool isCyclic(Field field);
    int wheelRowFor(int component, Field field) const;
    int hourAfterTurn(int component) const;
    QString title(Field field, int row) const;
    int selected(Field field) const;
    bool uses12HourClock() const;

    PickerView* m_picker;
    Mode m_mode = Mode::Date;
    QDateTime m_date;
    int m_countDown = 0;
    QList<Field> m_fields;
    QLocale m_locale;
    int m_hourWheelRow = -1; // where the hour wheel was last set, to tell how far it turned
};

} // namespace platform
