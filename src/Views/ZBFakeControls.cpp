/*
 * Fills a form-built view of buttons with its fixed look: white titles, the close icon and
 * localized captions.
 */
#include "Views/ZBFakeControls.h"

#include "Platform/Services/Localization.h"
#include "Views/ZBButtonAdd.h"

#include "ui_ZBFakeControls.h"

namespace {
constexpr int closeIconSize = 14;
}

ZBFakeControls::ZBFakeControls(QWidget* parent)
    : View(parent)
{
    Ui::ZBFakeControls layout;
    layout.setupUi(this);
    // setupUi() has to come first: findChildren() sees only buttons that already exist as
    // children.
    for (ZBButtonAdd* button : findChildren<ZBButtonAdd*>())
        button->setTitleColour(Qt::white);
    layout.buttonClose->setImageNamed(QStringLiteral("ic_close"), QSize(closeIconSize, closeIconSize));
    layout.buttonEditAuthor->setTitle(platform::localized("t_author"));
    layout.buttonAddEditPost->setTitle(platform::localized("b_edit_post"));
    layout.buttonAddComment->setTitle(platform::localized("b_add_comment"));
}
