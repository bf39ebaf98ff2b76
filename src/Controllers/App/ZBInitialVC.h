#pragma once

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Screens/ViewController.h"

#include <QPointer>

#include <functional>

// The first screen: it hands over to the tabs at once, behind a short fade.
class ZBInitialVC : public platform::ViewController
{
    Q_OBJECT

public:
    explicit ZBInitialVC(QObject* parent = nullptr);

    // Opens what comes after this screen; whoever shows this screen sets it first.
    std::function<void()> handOverBlock;

    // Never started: the hand-over is too quick for a spinner to mean anything.
    QPointer<platform::ActivityIndicator> activityIndicator;
    QPointer<platform::ImageView> imageViewMark;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
};
