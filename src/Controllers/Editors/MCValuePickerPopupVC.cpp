/*
 * Shows columns of strings on a wheel picker and reports the chosen row of each column. The popup
 * is the picker's data source and delegate, so setup() must fill the lists before viewDidLoad()
 * connects the picker. Done passes the row numbers to the completion, while the other ways out
 * discard it.
 */
#include "Controllers/Editors/MCValuePickerPopupVC.h"

#include "Themes/ZBColours.h"

#include "ui_MCValuePickerPopupVC.h"

MCValuePickerPopupVC::MCValuePickerPopupVC(QObject* parent)
    : MBPopupVC(parent)
{
}

void MCValuePickerPopupVC::loadView(platform::View* view)
{
    Ui::MCValuePickerPopupVC layout;
    layout.setupUi(view);
}

void MCValuePickerPopupVC::bindOutlets()
{
    MBPopupVC::bindOutlets();
    bindOutlet(pickerView, "pickerView");
}

void MCValuePickerPopupVC::setup()
{
    titleText = parameter<QString>(0);
    // Without usable columns the picker has no components, and Done reports an empty list.
    values = parameter<QList<QStringList>>(1).value_or(QList<QStringList>());
    initialIndexes = parameter<QList<int>>(2).value_or(QList<int>());
    completionBlock = parameter<Completion>(3).value_or(Completion());
}

void MCValuePickerPopupVC::viewDidLoad()
{
    MBPopupVC::viewDidLoad();
    if (labelTitle)
        labelTitle->setText(titleText.value_or(QString()));
    if (!pickerView)
        return;
    pickerView->setDataSource(this);
    pickerView->setDelegate(this);
    // Rows can be selected only once the data source is connected. Initial indexes of {2, 0} put
    // column 0 on row 2 and column 1 on row 0, without animation.
    for (int column = 0; column < initialIndexes.size(); ++column)
        pickerView->selectRow(initialIndexes[column], column, false);
}

int MCValuePickerPopupVC::numberOfComponents(platform::PickerView* picker)
{
    Q_UNUSED(picker);
    return int(values.size());
}

int MCValuePickerPopupVC::numberOfRowsInComponent(platform::PickerView* picker, int component)
{
    Q_UNUSED(picker);
    // QList::value() gives an empty list for a component out of range, so the count is then 0.
    return int(values.value(component).size());
}

platform::AttributedString MCValuePickerPopupVC::attributedTitleForRow(platform::PickerView* picker, int row,
                                                                       int component)
{
    Q_UNUSED(picker);
    // The accent colour marks the row the popup opened with and does not follow the wheel. Columns
    // without an initial index stay black.
    const bool initial = component < initialIndexes.size() && initialIndexes[component] == row;
    return platform::AttributedString(values.value(component).value(row),
                                      initial ? ZBColours::accent() : QColor(Qt::black));
}

void MCValuePickerPopupVC::onDone()
{
    QList<int> selected;
    // The column count comes from the picker, so the result has one row number per column, in
    // column order.
    const int columns = pickerView ? pickerView->numberOfComponents() : 0;
    for (int column = 0; column < columns; ++column)
        selected.append(pickerView->selectedRowInComponent(column));
    if (completionBlock)
        completionBlock(selected);
    hide();
}

void MCValuePickerPopupVC::onClose()
{
    // Emptying the completion also releases whatever it captured; the caller hears nothing of a
    // cancel.
    completionBlock = {};
    hide();
}

void MCValuePickerPopupVC::onTapOutside()
{
    completionBlock = {};
}
