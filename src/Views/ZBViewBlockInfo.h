#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/View.h"

#include <QPointer>

// One count of an editor: the number in the accent colour over what it counts.
class ZBViewBlockInfo : public platform::View
{
    Q_OBJECT

public:
    explicit ZBViewBlockInfo(QWidget* parent = nullptr);

    QPointer<platform::Label> labelValue;
    QPointer<platform::Label> labelTitle;
    QPointer<platform::View> viewSeparator;
};
