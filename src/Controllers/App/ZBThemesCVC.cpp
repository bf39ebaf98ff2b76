#include "Controllers/App/ZBThemesCVC.h"

#include "Platform/Services/Localization.h"
#include "Platform/UI/Screens/BarButtonItem.h"
#include "Platform/UI/Screens/NavigationController.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Platform/UI/Screens/Window.h"
#include "Views/MBHapticManager.h"
#include "Views/PostsLook.h"
#include "Views/ZBCellTheme.h"

#include "ui_ZBThemesCVC.h"

using namespace postsLook;

ZBThemesCVC::ZBThemesCVC(QObject* parent)
    : platform::ViewController(parent)
{
}

void ZBThemesCVC::loadView(platform::View* view)
{
    Ui::ZBThemesCVC layout;
    layout.setupUi(view);
}

void ZBThemesCVC::bindOutlets()
{
    bindOutlet(collectionView, "collectionView");
}

void ZBThemesCVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    setTitle(platform::localized("t_theme"));
    view()->setBackgroundColour(Qt::white);
    const auto& cases = ZBTheme::allCases();
    allThemes = QList<ZBTheme>(cases.begin(), cases.end());
    if (isModal) {
        navigationItem()->setRightItem(new platform::BarButtonItem(
            platform::localized("b_cancel"), platform::BarButtonItem::Style::Plain, [this] { onButtonCancel(); }, this));
    }
    if (collectionView) {
        collectionView->registerCell(ZBCellTheme::reuseIdentifierName(), [] { return new ZBCellTheme; });
        const int spacing = int(themeSpacing);
        collectionView->setSectionInset(QMargins(spacing, spacing, spacing, spacing));
        collectionView->setMinimumLineSpacing(themeSpacing);
        collectionView->setMinimumInteritemSpacing(0);
        collectionView->setBackgroundColour(Qt::white);
        collectionView->setDataSource(this);
        collectionView->setDelegate(this);
    }
}

void ZBThemesCVC::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    if (platform::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
    if (collectionView)
        collectionView->reloadData();
}

QSizeF ZBThemesCVC::itemSize(double screenWidth)
{
    const double width = screenWidth * themeWidthShare - themeWidthInset;
    return { width, (width - themePictureInset) * 4 / 3 + themeTextHeight };
}

int ZBThemesCVC::numberOfItemsInSection(platform::CollectionView*, int)
{
    return allThemes ? int(allThemes->size()) : 0;
}

platform::CollectionViewCell* ZBThemesCVC::cellForItemAt(platform::CollectionView* collection,
                                                         const platform::IndexPath& indexPath)
{
    auto* cell = static_cast<ZBCellTheme*>(collection->dequeueReusableCell(ZBCellTheme::reuseIdentifierName(), indexPath));
    const ZBTheme theme = allThemes->at(indexPath.item());
    cell->setTheme(theme);
    cell->isCurrent = current && *current == theme;
    cell->applyCurrentMarking();
    return cell;
}

QSizeF ZBThemesCVC::sizeForItemAt(platform::CollectionView*, const platform::IndexPath&)
{
    platform::Window* window = platform::Window::keyWindow();
    return itemSize(window ? window->width() : view()->width());
}

void ZBThemesCVC::didSelectItemAt(platform::CollectionView* collection, const platform::IndexPath& indexPath)
{
    collection->deselectItem(indexPath);
    MBHapticManager::shared().tap().impactOccurred();
    if (!isModal || !allThemes)
        return;
    const ZBTheme theme = allThemes->at(indexPath.item());
    const auto completion = completionBlock;
    dismiss(true, [completion, theme] {
        if (completion)
            completion(theme);
    });
}

void ZBThemesCVC::onButtonCancel()
{
    if (completionBlock)
        completionBlock(std::nullopt);
    dismiss(true);
}
