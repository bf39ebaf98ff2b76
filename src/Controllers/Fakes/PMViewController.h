#pragma once

#include "Platform/UI/Screens/ViewController.h"

#include <QRect>

// A screen that remembers its view's bounds around every layout pass and whether it
// has disappeared since it last appeared.
class PMViewController : public platform::ViewController
{
    Q_OBJECT

public:
    explicit PMViewController(QObject* parent = nullptr);

    QRect prevViewBounds;
    bool didDissappearBefore = false;

protected:
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;
    void viewDidAppear(bool animated) override;
};
