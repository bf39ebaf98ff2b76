/*
 * Lets the user pick a date on the base popup's card and passes it to a completion, or passes no
 * date on cancel. The base viewDidLoad() calls setup(), which reads the parameters and fills the
 * picker. Each way out reports first and hides afterwards; the base class's hiding flag keeps that
 * to one report.
 */
#include "Controllers/Editors/MCDatePickerPopupVC.h"

#include "Platform/Services/Localization.h"

#include "ui_MCDatePickerPopupVC.h"

MCDatePickerPopupVC::MCDatePickerPopupVC(QObject* parent)
    : MBPopupVC(parent)
{
}

void MCDatePickerPopupVC::loadView(platform::View* view)
{
    Ui::MCDatePickerPopupVC layout;
    layout.setupUi(view);
}

void MCDatePickerPopupVC::bindOutlets()
{
    MBPopupVC::bindOutlets();
    bindOutlet(datePicker, "datePicker");
}

void MCDatePickerPopupVC::setup()
{
    // A missing or mistyped parameter falls back on its own: the current time, date mode, or an
    // empty completion that report() skips.
    startDate = parameter<QDateTime>(0).value_or(QDateTime::currentDateTime());
    mode = parameter<platform::DatePicker::Mode>(1).value_or(platform::DatePicker::Mode::Date);
    completionBlock = parameter<Completion>(2).value_or(Completion());
    applyToPicker();
}

void MCDatePickerPopupVC::viewDidLoad()
{
    MBPopupVC::viewDidLoad();
    applyToPicker();
    if (labelTitle)
        labelTitle->setText(platform::localized("t_pick_date"));
}

void MCDatePickerPopupVC::applyToPicker()
{
    if (!datePicker)
        return;
    datePicker->setDatePickerMode(mode);
    datePicker->setDate(startDate);
}

void MCDatePickerPopupVC::report(std::optional<QDateTime> date)
{
    if (completionBlock)
        completionBlock(date);
}

void MCDatePickerPopupVC::onDone()
{
    if (datePicker) {
        QDateTime date = datePicker->date();
        // In date mode the time of day on the wheel is dropped in favour of noonOfDay(), cut to
        // whole seconds. Other modes return the picker's value as it is.
        if (mode == platform::DatePicker::Mode::Date)
            date = QDateTime::fromSecsSinceEpoch(qint64(noonOfDay(date)));
        report(date);
    } else {
        report(std::nullopt);
    }
    hide();
}

void MCDatePickerPopupVC::onClose()
{
    report(std::nullopt);
    hide();
}

void MCDatePickerPopupVC::onTapOutside()
{
    // No hide() here, since onTapGesture() calls it right after this hook.
    report(std::nullopt);
}
