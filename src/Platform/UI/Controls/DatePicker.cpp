#include "Platform/UI/Controls/DatePicker.h"

#include "Platform/Services/Localization.h"
#include "Platform/UI/Controls/PickerLook.h"
#include "Platform/UI/Controls/PickerView.h"

#include <QVBoxLayout>

namespace platform {

using namespace pickerLook;

namespace {
constexpr int minutesPerHour = 60;
constexpr int hoursPerDay = 24;
// Repetitions of a cyclic wheel's values; enough that no one spins to an end.
constexpr int wheelCycles = 400;
constexpr int recentreMargin = 20;
constexpr int secondsPerMinute = 60;
} // namespace

DatePicker::DatePicker(QWidget* parent)
    : View(parent)
    , m_picker(new PickerView(this))
    , m_date(QDateTime::currentDateTime())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_picker->setDelegate(this);
    rebuild();
}

QDate DatePicker::minimumDate() const
{
    return QDate(firstYear, 1, 1);
}

QDate DatePicker::maximumDate() const
{
    return QDate(lastYear, 12, 31);
}

void DatePicker::setDatePickerMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    rebuild();
}

void DatePicker::setDate(const QDateTime& date, bool animated)
{
    QDateTime shown = date.isValid() ? date.toLocalTime() : QDateTime::currentDateTime();
    if (shown.date() < minimumDate())
        shown.setDate(minimumDate());
    else if (shown.date() > maximumDate())
        shown.setDate(maximumDate());
    m_date = shown;
    showValues(animated);
}

void DatePicker::setCountDownDuration(int seconds)
{
    const int minutes = std::clamp(seconds / secondsPerMinute, 0, hoursPerDay * minutesPerHour - 1);
    m_countDown = minutes * secondsPerMinute;
    showValues(false);
}

bool DatePicker::uses12HourClock() const
{
    const QString format = m_locale.timeFormat(QLocale::ShortFormat);
    return format.contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

void DatePicker::rebuild()
{
    m_fields.clear();
    switch (m_mode) {
    case Mode::Date: {
        // The wheels follow the order of the locale's short date.
        const QString format = m_locale.dateFormat(QLocale::ShortFormat);
        QList<std::pair<qsizetype, Field>> order {
            { format.indexOf(QLatin1Char('M')), Field::Month },
            { format.indexOf(QLatin1Char('d')), Field::Day },
            { format.indexOf(QLatin1Char('y')), Field::Year },
        };
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : order)
            m_fields.append(entry.second);
        break;
    }
    case Mode::DateAndTime:
        m_fields.append(Field::CalendarDay);
        [[fallthrough]];
    case Mode::Time:
        m_fields.append({ Field::Hour, Field::Minute });
        if (uses12HourClock())
            m_fields.append(Field::Meridiem);
        break;
    case Mode::CountDownTimer:
        m_fields = { Field::CountHours, Field::CountMinutes };
        break;
    }
    m_picker->setDataSource(this);
    showValues(false);
}

int DatePicker::rowCount(Field field) const
{
    switch (field) {
    case Field::Month: return 12;
    case Field::Day: return m_date.date().daysInMonth();
    case Field::Year: return lastYear - firstYear + 1;
    case Field::CalendarDay: return int(minimumDate().daysTo(maximumDate())) + 1;
    case Field::Hour: return uses12HourClock() ? 12 : hoursPerDay;
    case Field::Minute: return minutesPerHour;
    case Field::Meridiem: return 2;
    case Field::CountHours: return hoursPerDay;
    case Field::CountMinutes: return minutesPerHour;
    }
    return 0;
}

int DatePicker::rowFor(Field field) const
{
    const QDate day = m_date.date();
    const QTime time = m_date.time();
    switch (field) {
    case Field::Month: return day.month() - 1;
    case Field::Day: return day.day() - 1;
    case Field::Year: return day.year() - firstYear;
    case Field::CalendarDay: return int(minimumDate().daysTo(day));
    case Field::Hour: return uses12HourClock() ? (time.hour() + 11) % 12 : time.hour();
    case Field::Minute: return time.minute();
    case Field::Meridiem: return time.hour() >= 12 ? 1 : 0;
    case Field::CountHours: return m_countDown / secondsPerMinute / minutesPerHour;
    case Field::CountMinutes: return m_countDown / secondsPerMinute % minutesPerHour;
    }
    return 0;
}

QString DatePicker::title(Field field, int row) const
{
    switch (field) {
    case Field::Month: return m_locale.standaloneMonthName(row + 1, QLocale::LongFormat);
    case Field::Day: return m_locale.toString(row + 1);
    case Field::Year: return QString::number(firstYear + row);
    case Field::CalendarDay: {
        const QDate day = minimumDate().addDays(row);
        const bool monthFirst = m_locale.dateFormat(QLocale::ShortFormat).indexOf(QLatin1Char('M'))
            < m_locale.dateFormat(QLocale::ShortFormat).indexOf(QLatin1Char('d'));
        return m_locale.toString(day, monthFirst ? QStringLiteral("ddd MMM d") : QStringLiteral("ddd d MMM"));
    }
    case Field::Hour: return uses12HourClock() ? QString::number(row + 1) : QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    case Field::Minute: return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    case Field::Meridiem: return row == 0 ? m_locale.amText() : m_locale.pmText();
    case Field::CountHours: return localizedCount("t_picker_hours", row);
    case Field::CountMinutes: return localizedCount("t_picker_minutes", row);
    }
    return {};
}

bool DatePicker::isCyclic(Field field)
{
    return field == Field::Month || field == Field::Day || field == Field::Hour || field == Field::Minute;
}

int DatePicker::selected(Field field) const
{
    const int component = int(m_fields.indexOf(field));
    if (component < 0)
        return rowFor(field);
    const int row = m_picker->selectedRowInComponent(component);
    return isCyclic(field) ? row % rowCount(field) : row;
}

int DatePicker::wheelRowFor(int component, Field field) const
{
    const int value = rowFor(field);
    if (!isCyclic(field))
        return value;
    const int count = rowCount(field);
    const int current = std::max(0, m_picker->selectedRowInComponent(component));
    const int cycle = current / count;
    // Stay on the turn of the wheel the user sees, unless it is close to an end.
    if (cycle < recentreMargin || cycle > wheelCycles - recentreMargin)
        return wheelCycles / 2 * count + value;
    return cycle * count + value;
}

void DatePicker::showValues(bool animated)
{
    for (int c = 0; c < m_fields.size(); ++c) {
        if (m_fields[c] == Field::Day)
            m_picker->reloadComponent(c);
        const int row = wheelRowFor(c, m_fields[c]);
        m_picker->selectRow(row, c, animated);
        if (m_fields[c] == Field::Hour)
            m_hourWheelRow = row;
    }
}

int DatePicker::hourAfterTurn(int component) const
{
    // Turning the hour wheel moves the time round the whole day, so a 12-hour wheel
    // passing between 11 and 12 also changes morning to afternoon, as on a phone.
    const int turned = m_picker->selectedRowInComponent(component) - m_hourWheelRow;
    return ((m_date.time().hour() + turned) % hoursPerDay + hoursPerDay) % hoursPerDay;
}

int DatePicker::numberOfComponents(PickerView* pickerView)
{
    Q_UNUSED(pickerView);
    return int(m_fields.size());
}

int DatePicker::numberOfRowsInComponent(PickerView* pickerView, int component)
{
    Q_UNUSED(pickerView);
    const Field field = m_fields.value(component);
    return rowCount(field) * (isCyclic(field) ? wheelCycles : 1);
}

AttributedString DatePicker::attributedTitleForRow(PickerView* pickerView, int row, int component)
{
    Q_UNUSED(pickerView);
    const Field field = m_fields.value(component);
    return AttributedString(title(field, isCyclic(field) ? row % rowCount(field) : row));
}

double DatePicker::widthForComponent(PickerView* pickerView, int component)
{
    Q_UNUSED(pickerView);
    switch (m_fields.value(component)) {
    case Field::Month: return monthColumnWidth;
    case Field::Day: return dayColumnWidth;
    case Field::Year: return yearColumnWidth;
    case Field::CalendarDay: return calendarDayColumnWidth;
    case Field::Hour:
    case Field::Minute:
    case Field::Meridiem: return timeColumnWidth;
    case Field::CountHours:
    case Field::CountMinutes: return countDownColumnWidth;
    }
    return 0;
}

void DatePicker::didSelectRow(PickerView* pickerView, int row, int component)
{
    Q_UNUSED(pickerView);
    Q_UNUSED(row);
    if (m_mode == Mode::CountDownTimer) {
        m_countDown = (selected(Field::CountHours) * minutesPerHour + selected(Field::CountMinutes)) * secondsPerMinute;
        Q_EMIT dateChanged(m_date);
        return;
    }
    QDate day = m_date.date();
    if (m_mode == Mode::Date) {
        const int year = firstYear + selected(Field::Year);
        const int month = selected(Field::Month) + 1;
        // A day the new month lacks becomes its last day, as the wheel then shows.
        day = QDate(year, month, std::min(selected(Field::Day) + 1, QDate(year, month, 1).daysInMonth()));
    } else if (m_mode == Mode::DateAndTime) {
        day = minimumDate().addDays(selected(Field::CalendarDay));
    }
    QTime time = m_date.time();
    if (m_mode != Mode::Date) {
        int hour = selected(Field::Hour);
        if (uses12HourClock())
            hour = hour + 1 == 12 ? 0 : hour + 1;
        if (uses12HourClock() && selected(Field::Meridiem) == 1)
            hour += 12;
        if (m_fields.value(component) == Field::Hour && m_hourWheelRow >= 0)
            hour = hourAfterTurn(component);
        time = QTime(hour, selected(Field::Minute));
    }
    m_date = QDateTime(day, time);
    showValues(true);
    Q_EMIT dateChanged(m_date);
}

} // namespace platform
