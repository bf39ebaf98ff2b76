#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Lists/TableViewCell.h"

#include <QPointer>

// The message of an empty list. It cannot be selected: it takes no touches at all.
class ZBCellText : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit ZBCellText(QWidget* parent = nullptr);

    QPointer<platform::Label> label;
};
