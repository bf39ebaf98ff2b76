/*
 * Calls handOverBlock as soon as the view has loaded, so a block set later is not run.
 */
#include "Controllers/App/ZBInitialVC.h"

#include "ui_ZBInitialVC.h"

ZBInitialVC::ZBInitialVC(QObject* parent)
    : platform::ViewController(parent)
{
}

void ZBInitialVC::loadView(platform::View* view)
{
    Ui::ZBInitialVC layout;
    layout.setupUi(view);
    layout.layoutRoot->setAlignment(layout.imageViewMark, Qt::AlignCenter);
}

void ZBInitialVC::bindOutlets()
{
    bindOutlet(activityIndicator, "activityIndicator");
    bindOutlet(imageViewMark, "imageViewMark");
}

void ZBInitialVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    // Calling an empty std::function would throw; without a block this screen stays.
    if (handOverBlock)
        handOverBlock();
}
