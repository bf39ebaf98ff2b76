/*
 * Shows a localized text to read under a localized title. The generated form lays out the views,
 * bindOutlets ties the text view to its pointer, and viewDidLoad fills it, so the binding has to
 * come first.
 */
#include "Controllers/App/ZBDisclaimerVC.h"

#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/SystemFont.h"

#include "ui_ZBDisclaimerVC.h"

namespace {
constexpr double textSize = 16;
const QMargins textInset { 12, 20, 12, 20 };
} // namespace

ZBDisclaimerVC::ZBDisclaimerVC(QObject* parent)
    : platform::ViewController(parent)
{
}

void ZBDisclaimerVC::loadView(platform::View* view)
{
    Ui::ZBDisclaimerVC layout;
    layout.setupUi(view);
}

void ZBDisclaimerVC::bindOutlets()
{
    bindOutlet(textView, "textView");
}

void ZBDisclaimerVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    setTitle(platform::localized("t_disclaimer"));
    view()->setBackgroundColour(Qt::white);
    // Without a bound text view the title and background are still set.
    if (!textView)
        return;
    textView->setEditable(false);
    textView->setFont(platform::SystemFont::regular(textSize));
    textView->setText(platform::localized("msg_disclaimer"));
    textView->setContentInset(textInset);
}
