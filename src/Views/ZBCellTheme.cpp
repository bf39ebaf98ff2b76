/*
 * Fills one tile of the grid of looks. The constructor builds the layout and the fixed styling,
 * setTheme() puts in the name, picture and subtitle, and applyCurrentMarking() colours the tile by
 * the isCurrent flag. setTheme() does not touch the marking, so applyCurrentMarking() has to be
 * called after isCurrent changes, also when the cell is reused for another look.
 */
#include "Views/ZBCellTheme.h"

#include "Platform/Services/Localization.h"
#include "Platform/UI/Core/LayerEffect.h"
#include "Platform/UI/Core/Outlet.h"
#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Themes/ZBColours.h"
#include "Views/PostsLook.h"

#include "ui_ZBCellTheme.h"

using namespace postsLook;

ZBCellTheme::ZBCellTheme(QWidget* parent)
    : CollectionViewCell(parent)
{
    Ui::ZBCellTheme layout;
    layout.setupUi(contentView());
    platform::bindOutlet(contentView(), viewContainer, "viewContainer");
    platform::bindOutlet(contentView(), imageView, "imageView");
    platform::bindOutlet(contentView(), viewText, "viewText");
    platform::bindOutlet(contentView(), labelTitle, "labelTitle");
    platform::bindOutlet(contentView(), labelSubtitle, "labelSubtitle");
    if (viewContainer)
        viewContainer->setCornerRadius(themeCornerRadius);
    if (imageView) {
        imageView->setCornerRadius(themeCornerRadius);
        // An aspect fill scales the picture until it covers the view, so one side can reach past
        // the bounds; clipping keeps it inside the rounded corners.
        imageView->setClipsToBounds(true);
        imageView->setContentMode(platform::ImageView::ContentMode::ScaleAspectFill);
    }
    if (viewText)
        viewText->setCornerRadius(themeCornerRadius);
    if (labelTitle) {
        labelTitle->setFont(platform::SystemFont::semibold(themeTitleSize));
        labelTitle->setAdjustsFontSizeToFitWidth(true, 0.8);
    }
    if (labelSubtitle) {
        labelSubtitle->setFont(platform::SystemFont::regular(themeSubtitleSize));
        labelSubtitle->setTextColour(systemGray);
        labelSubtitle->setAdjustsFontSizeToFitWidth(true);
    }
}

QString ZBCellTheme::reuseIdentifierName()
{
    // Registering and dequeuing the cell have to use the same string, so both should take it from
    // here and not from classIdentifier(), which lacks the final "2".
    return platform::classIdentifier<ZBCellTheme>() + QLatin1Char('2');
}

void ZBCellTheme::setTheme(ZBTheme theme)
{
    m_theme = theme;
    if (labelTitle)
        labelTitle->setText(theme.displayName());
    if (imageView)
        imageView->setImageNamed(theme.themeImageName());
    if (labelSubtitle)
        labelSubtitle->setText(platform::localized("t_available"));
}

void ZBCellTheme::applyCurrentMarking()
{
    if (viewContainer) {
        // Starts from the present shadow and changes just the colour, so its opacity, radius and
        // offset are kept.
        platform::LayerShadow shadow = viewContainer->shadow();
        shadow.colour = isCurrent ? ZBColours::accent() : themeShadowColour;
        viewContainer->setShadow(shadow);
    }
    // Black is set explicitly, so a reused cell that was marked before loses the accent colour.
    if (labelTitle)
        labelTitle->setTextColour(isCurrent ? ZBColours::accent() : QColor(Qt::black));
}
