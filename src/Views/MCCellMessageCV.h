#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Lists/CollectionViewCell.h"

#include <QPointer>

// A hint tile of a list: a short message on a tinted, rounded tile.
class MCCellMessageCV : public platform::CollectionViewCell
{
    Q_OBJECT

public:
    explicit MCCellMessageCV(QWidget* parent = nullptr);

    QPointer<platform::Label> label;
};
