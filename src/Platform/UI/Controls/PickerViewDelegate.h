#pragma once

#include "Platform/UI/Core/AttributedString.h"

#include <QtGlobal>

namespace platform {

class PickerView;

// What a PickerView's rows say and what it reports when the user settles on a row.
class PickerViewDelegate
{
public:
    virtual ~PickerViewDelegate() = default;

    // A row's text; runs without a colour are drawn in black.
    virtual AttributedString attributedTitleForRow(PickerView* pickerView, int row, int component) = 0;
    // A column's share of the width in points; 0 lets the columns share the width equally.
    virtual double widthForComponent(PickerView* pickerView, int component)
    {
        Q_UNUSED(pickerView);
        Q_UNUSED(component);
        return 0;
    }
    virtual void didSelectRow(PickerView* pickerView, int row, int component)
    {
        Q_UNUSED(pickerView);
        Q_UNUSED(row);
        Q_UNUSED(component);
    }
};

} // namespace platform
