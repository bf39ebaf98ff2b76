#pragma once

#include "Platform/UI/Core/View.h"

// A rounded panel with a deep black shadow all round.
class ZBShadowViewAlt : public platform::View
{
    Q_OBJECT

public:
    explicit ZBShadowViewAlt(QWidget* parent = nullptr);
};
