#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Lists/TableViewCell.h"

#include <QPointer>

// A settings row: a rounded icon tile, a title and a subtitle.
class ZBCellBasic : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit ZBCellBasic(QWidget* parent = nullptr);

    QPointer<platform::ImageView> imageViewIcon;
    QPointer<platform::Label> labelTitle;
    QPointer<platform::Label> labelSubtitle;
};
