#pragma once

#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Screens/ViewController.h"

#include <QPointer>

// What the application is for and what it is not: the disclaimer, to read.
class ZBDisclaimerVC : public platform::ViewController
{
    Q_OBJECT

public:
    explicit ZBDisclaimerVC(QObject* parent = nullptr);

    QPointer<platform::TextView> textView;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
};
