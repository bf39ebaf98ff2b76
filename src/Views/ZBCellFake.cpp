/*
 * Shows one post as a table row. The constructor builds the layout, binds the outlets and sets the
 * styling that stays the same; setFake() then fills in the texts for a post, and setSelected()
 * fades the card between white and the accent colour. The two icon views are bound but otherwise
 * left as the layout made them.
 */
#include "Views/ZBCellFake.h"

#include "Model/Author.h"
#include "Model/Fake.h"
#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Themes/ZBColours.h"
#include "Themes/ZBTheme.h"
#include "Views/PostsLook.h"

#include "ui_ZBCellFake.h"

using namespace postsLook;

ZBCellFake::ZBCellFake(QWidget* parent)
    : TableViewCell(parent)
{
    Ui::ZBCellFake layout;
    layout.setupUi(contentView());
    platform::bindOutlet(contentView(), viewContainer, "viewContainer");
    platform::bindOutlet(contentView(), labelTitle, "labelTitle");
    platform::bindOutlet(contentView(), imageViewService, "imageViewService");
    platform::bindOutlet(contentView(), labelService, "labelService");
    platform::bindOutlet(contentView(), imageViewMesseges, "imageViewMesseges");
    platform::bindOutlet(contentView(), labelMesseges, "labelMesseges");
    // The choice is shown on the card by setSelected(), so the row's own selection style is turned
    // off.
    setSelectionStyle(SelectionStyle::None);
    if (viewContainer)
        viewContainer->setCornerRadius(postCornerRadius);
    if (labelTitle)
        labelTitle->setFont(platform::SystemFont::semibold(postTitleSize));
    // Either label may be null when the layout lacks it, hence the check inside the loop.
    for (platform::Label* detail : { labelService.data(), labelMesseges.data() })
        if (detail) {
            detail->setFont(platform::SystemFont::regular(postDetailSize));
            detail->setTextColour(postDetailColour);
        }
}

void ZBCellFake::setFake(const FakePtr& fake)
{
    m_fake = fake;
    // A null post is remembered, so fake() returns null, but the labels keep their last texts.
    if (!fake)
        return;
    // Empty when no theme is found for the post; labelService is then cleared, so a reused row
    // does not show the previous post's look.
    const std::optional<ZBTheme> theme = ZBTheme::ofPost(fake.get());
    const AuthorPtr author = fake->author();
    if (labelTitle)
        labelTitle->setText(fake->name().value_or(platform::localized("t_no_name")));
    if (labelService)
        labelService->setText(theme ? theme->displayName() : QString());
    // A post without an author and an author without a name both become an empty optional here,
    // and so both show the "t_no_name" text.
    if (labelMesseges)
        labelMesseges->setText((author ? author->name() : std::nullopt).value_or(platform::localized("t_no_name")));
}

void ZBCellFake::setSelected(bool selected, bool animated)
{
    TableViewCell::setSelected(selected, animated);
    if (!viewContainer)
        return;
    // Chosen before the animation starts; the callback carries its own copy.
    const QColor colour = selected ? ZBColours::accent() : QColor(Qt::white);
    platform::animate(selectionDuration, 0, platform::AnimationCurve::EaseInOut,
                      [this, colour] {
                          if (viewContainer)
                              viewContainer->setBackgroundColour(colour);
                      });
}
