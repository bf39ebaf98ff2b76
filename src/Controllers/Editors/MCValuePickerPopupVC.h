#pragma once

#include "Controllers/Editors/MBPopupVC.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"

#include <QList>
#include <QMetaType>
#include <QStringList>

#include <functional>

// Asks for one row in each column of a wheel picker. Parameters: 0 title (QString),
// 1 columns (QList<QStringList>), 2 initial rows (QList<int>, one per column, each a
// valid row), 3 completion (MCValuePickerPopupVC::Completion), called only by Done.
class MCValuePickerPopupVC : public MBPopupVC, private platform::PickerViewDataSource, private platform::PickerViewDelegate
{
    Q_OBJECT

public:
    using Completion = std::function<void(QList<int>)>;

    explicit MCValuePickerPopupVC(QObject* parent = nullptr);

    QPointer<platform::PickerView> pickerView;

    std::optional<QString> titleText;
    QList<QStringList> values;
    QList<int> initialIndexes;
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
    int numberOfComponents(platform::PickerView* picker) override;
    int numberOfRowsInComponent(platform::PickerView* picker, int component) override;
    platform::AttributedString attributedTitleForRow(platform::PickerView* picker, int row, int component) override;
};

Q_DECLARE_METATYPE(MCValuePickerPopupVC::Completion)
