#include "Controllers/App/ZBInitialVC.h"

#include "Controllers/App/AppDelegate.h"
#include "Platform/UI/ImageView.h"

#include <QVBoxLayout>

namespace {
constexpr int markSize = 96;
}

ZBInitialVC::ZBInitialVC(QObject* parent)
    : platform::ViewController(parent)
{
}

void ZBInitialVC::loadView(platform::View* view)
{
    // The application's mark in the middle of a white screen, as the launch screen shows it.
    auto* layout = new QVBoxLayout(view);
    auto* mark = new platform::ImageView(view);
    mark->setObjectName(QStringLiteral("imageViewMark"));
    mark->setFixedSize(markSize, markSize);
    mark->setContentMode(platform::ImageView::ContentMode::ScaleAspectFit);
    mark->setImageNamed(QStringLiteral("ic_zimble_5"));
    layout->addWidget(mark, 0, Qt::AlignCenter);
}

void ZBInitialVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    if (AppDelegate* delegate = AppDelegate::shared())
        delegate->showMainInterface();
}
