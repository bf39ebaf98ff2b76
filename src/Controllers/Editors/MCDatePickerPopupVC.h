#pragma once

#include "Controllers/Editors/MBPopupVC.h"
#include "Platform/UI/Controls/DatePicker.h"

#include <QDateTime>
#include <QMetaType>

#include <functional>
#include <optional>

// Asks for a date on a date wheel. Parameters (none at all, or all three):
// 0 start date (QDateTime), 1 mode (platform::DatePicker::Mode),
// 2 completion (MCDatePickerPopupVC::Completion), which gets no date when cancelled.
class MCDatePickerPopupVC : public MBPopupVC
{
    Q_OBJECT

public:
    using Completion = std::function<void(std::optional<QDateTime>)>;

    explicit MCDatePickerPopupVC(QObject* parent = nullptr);

    QPointer<platform::DatePicker> datePicker;

    QDateTime startDate = QDateTime::currentDateTime();
    platform::DatePicker::Mode mode = platform::DatePicker::Mode::Date;
    Completion completionBlock;

    void onDone() override;
    void onClose() override;
    void setup() override;
    void onTapOutside() override;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;

private:
    void applyToPicker();
    void report(std::optional<QDateTime> date);
};

Q_DECLARE_METATYPE(MCDatePickerPopupVC::Completion)
