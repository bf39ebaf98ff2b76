#pragma once

namespace platform {

class PickerView;

// How many columns (components) a PickerView shows and how many rows each has.
class PickerViewDataSource
{
public:
    virtual ~PickerViewDataSource() = default;

    virtual int numberOfComponents(PickerView* pickerView) = 0;
    virtual int numberOfRowsInComponent(PickerView* pickerView, int component) = 0;
};

} // namespace platform
