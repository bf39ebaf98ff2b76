#include "Controllers/Editors/ZBTextViewVC.h"

#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Screens/Window.h"

#include "ui_ZBTextViewVC.h"

#include <QPlainTextEdit>

ZBTextViewVC::ZBTextViewVC(QObject* parent)
    : platform::ViewController(parent)
{
}

void ZBTextViewVC::loadView(platform::View* view)
{
    Ui::ZBTextViewVC layout;
    layout.setupUi(view);
}

void ZBTextViewVC::bindOutlets()
{
    bindOutlet(textField, "textField");
}

void ZBTextViewVC::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
    if (!textField)
        return;
    textField->setText(text);
    textField->textEdit()->moveCursor(QTextCursor::End);
    textField->becomeFirstResponder();
}

void ZBTextViewVC::viewDidAppear(bool animated)
{
    platform::ViewController::viewDidAppear(animated);
    // Closing the window leaves the screen too: what was typed is kept, as Back keeps it.
    if (platform::Window* shownIn = window())
        connect(shownIn, &platform::Window::willClose, this, &ZBTextViewVC::reportText, Qt::UniqueConnection);
}

void ZBTextViewVC::viewWillDisappear(bool animated)
{
    platform::ViewController::viewWillDisappear(animated);
    if (platform::Window* shownIn = window())
        disconnect(shownIn, &platform::Window::willClose, this, &ZBTextViewVC::reportText);
    reportText();
}

void ZBTextViewVC::reportText()
{
    // Keeping the edit means a return to this screen shows it rather than the old text.
    if (textField)
        text = textField->text();
    if (completionBlock)
        completionBlock(text);
}
