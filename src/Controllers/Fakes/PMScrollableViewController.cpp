#include "Controllers/Fakes/PMScrollableViewController.h"

#include <algorithm>

namespace {
constexpr int shadowHeight = 8;
constexpr double shadowAlphaPerPoint = 0.125;
} // namespace

PMScrollableViewController::PMScrollableViewController(QObject* parent)
    : PMViewController(parent)
{
}

void PMScrollableViewController::bindOutlets()
{
    bindOutlet(scrollView, "scrollView");
}

void PMScrollableViewController::viewDidLoad()
{
    PMViewController::viewDidLoad();
    if (!scrollView)
        return;
    scrollView->setAlwaysBounceVertical(true);
    connect(scrollView, &platform::ScrollView::contentOffsetChanged, this,
            [this] { scrollViewDidScroll(scrollView); });
}

void PMScrollableViewController::addShadow(double y)
{
    if (imageViewShadow)
        imageViewShadow->deleteLater();
    auto* shadow = new platform::ImageView(view());
    shadow->setImageNamed(QStringLiteral("im_ff_shadow_down"));
    shadow->setContentMode(platform::ImageView::ContentMode::ScaleToFill);
    shadow->setUserInteractionEnabled(false);
    shadow->setGeometry(0, int(y), view()->width(), shadowHeight);
    shadow->setAlpha(0);
    shadow->show();
    shadow->raise();
    imageViewShadow = shadow;
}

void PMScrollableViewController::viewDidLayoutSubviews()
{
    PMViewController::viewDidLayoutSubviews();
    // The shadow keeps the view's width.
    if (imageViewShadow)
        imageViewShadow->resize(view()->width(), shadowHeight);
}

void PMScrollableViewController::scrollViewDidScroll(platform::ScrollView* scrolled)
{
    if (!imageViewShadow || !scrolled)
        return;
    const double y = scrolled->contentOffset().y();
    double alpha = y * shadowAlphaPerPoint;
    if (y < 0)
        alpha = 0;
    else if (y < shadowStartEdge || y > shadowEndEdge)
        alpha = 1;
    imageViewShadow->setAlpha(std::min(alpha, 1.0));
}
