#pragma once

#include "Platform/UI/ViewController.h"

// The first screen: it hands over to the tabs at once, behind a short fade.
class ZBInitialVC : public platform::ViewController
{
    Q_OBJECT

public:
    explicit ZBInitialVC(QObject* parent = nullptr);

protected:
    void loadView(platform::View* view) override;
    void viewDidLoad() override;
};
