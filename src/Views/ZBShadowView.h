#pragma once

#include "Platform/UI/Core/View.h"

// A card with a soft light-grey glow all round. The corners are the layout's.
class ZBShadowView : public platform::View
{
    Q_OBJECT

public:
    explicit ZBShadowView(QWidget* parent = nullptr);
};
