#pragma once

#include "Platform/UI/Controls/Button.h"

// The application's primary button (save, delete, add, share, preview, close):
// rounded, its title shrinking to fit, glowing below in its own background colour.
class ZBButtonAdd : public platform::Button
{
    Q_OBJECT

public:
    explicit ZBButtonAdd(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
