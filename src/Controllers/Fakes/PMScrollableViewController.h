#pragma once

#include "Controllers/Fakes/PMViewController.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Lists/ScrollView.h"

#include <QPointer>

// A screen with a scroll view that can show a soft shadow under a fixed bar, fading
// in as the content scrolls under it.
class PMScrollableViewController : public PMViewController
{
    Q_OBJECT

public:
    explicit PMScrollableViewController(QObject* parent = nullptr);

    QPointer<platform::ImageView> imageViewShadow;
    double shadowStartEdge = 0;
    double shadowEndEdge = 10;
    QPointer<platform::ScrollView> scrollView;

    // Puts a new shadow across the view at `y`, transparent until the content scrolls.
    void addShadow(double y);
    void scrollViewDidScroll(platform::ScrollView* scrollView);

protected:
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
};
