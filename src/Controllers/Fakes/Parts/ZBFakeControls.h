#pragma once

#include "Platform/UI/Core/View.h"

// The editing controls of a post screen, one row over the bottom of the screen:
// close, author, post, add comment, preview, and save where "add comment" was once
// the preview is on. Every look places the same row; the screen binds the buttons
// by name and fades them with its state.
class ZBFakeControls : public platform::View
{
    Q_OBJECT

public:
    explicit ZBFakeControls(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void shareRowWidth();
};
