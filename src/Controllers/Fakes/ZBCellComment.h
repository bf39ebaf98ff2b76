#pragma once

#include "Controllers/Fakes/Parts/LookStyle.h"
#include "Model/RecordPointers.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/View.h"
#include "Platform/UI/Lists/TableViewCell.h"
#include "Themes/ZBAppearance.h"
#include "Themes/ZBBadge.h"

#include <QPointer>

// One top-level comment of a fake screen, in the look of the screen's platform:
// author, avatar, verified mark, highlighted text, date and counts. The theme's
// layout decides where each goes; an outlet it leaves out is skipped.
class ZBCellComment : public platform::TableViewCell
{
    Q_OBJECT

public:
    explicit ZBCellComment(QWidget* parent = nullptr);

    CommentPtr comment;

    QPointer<platform::View> viewAvatar;
    QPointer<platform::ImageView> imageViewAvatar;
    QPointer<platform::Label> labelAuthorName;
    QPointer<platform::Label> labelAuthorTitle;
    QPointer<platform::ImageView> imageViewVerified;
    QPointer<platform::Label> labelMessage;
    QPointer<platform::Label> labelDate;
    QPointer<platform::ImageView> imageViewLikes;
    QPointer<platform::Label> labelLikes;
    QPointer<platform::ImageView> imageViewReposts;
    QPointer<platform::Label> labelReposts;
    QPointer<platform::View> viewComment;

    // Binds the outlets from the views laid out in the content view and gives them
    // their fixed look; a cell runs it once, after its layout is set up.
    virtual void awakeFromLayout();
    // Fills every field from `comment`.
    virtual void fillComment();
    // Styles the cell anew when its screen is drawn in another appearance than the
    // cell last was.
    void adoptLookStyle(const LookStyle& style, ZBAppearance appearance);


protected:
    // Sets up the theme's layout in the content view, styles its texts and wakes the cell.
    // The style is the look's usual appearance's, which the cell is made in.
    template <typename Layout>
    void setUpLayout(const LookStyle& style, ZBAppearance appearance)
    {
        Layout layout;
        layout.setupUi(contentView());
        style.applyTo(contentView());
        m_appearance = appearance;
        awakeFromLayout();
    }
    template <typename T>
    void bind(QPointer<T>& outlet, const char* name)
    {
        platform::bindOutlet(contentView(), outlet, name);
    }
    // As on the fake screen: the mark of a badge kind and the avatar's shape by it.
    virtual void showBadge(platform::ImageView*, ZBBadge) {}
    virtual void shapeAvatar(platform::ImageView*, platform::View*, ZBBadge) {}
    // The text of the author's name, or the no-name wording.
    QString authorName() const;
    // The name in its look's style, one space, then the message.
    void prefixMessageWithName(const QString& name, const QFont& nameFont);
    void showRelativeDate();

private:
    std::optional<ZBAppearance> m_appearance;
    // The look's links in its screen's appearance; invalid until the screen says.
    QColor m_linkColour;
};
