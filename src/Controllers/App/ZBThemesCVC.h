#pragma once

#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "Platform/UI/Screens/ViewController.h"
#include "Themes/ZBTheme.h"

#include <QPointer>

#include <functional>
#include <optional>

// The grid of the eight looks. Shown for a new post, it reports the chosen look (or
// none when cancelled) and closes itself.
class ZBThemesCVC : public platform::ViewController, public platform::CollectionViewDataSource, public platform::CollectionViewDelegate
{
    Q_OBJECT

public:
    explicit ZBThemesCVC(QObject* parent = nullptr);

    std::function<void(std::optional<ZBTheme>)> completionBlock;
    std::optional<ZBTheme> current;
    std::optional<QList<ZBTheme>> allThemes;
    bool isModal = false;

    QPointer<platform::CollectionView> collectionView;

    void onButtonCancel();
    bool handleEscape() override
    {
        onButtonCancel();
        return true;
    }

    // The tile size for a screen `screenWidth` points wide.
    static QSizeF itemSize(double screenWidth);

    int numberOfItemsInSection(platform::CollectionView* collectionView, int section) override;
    platform::CollectionViewCell* cellForItemAt(platform::CollectionView* collectionView,
                                                const platform::IndexPath& indexPath) override;
    QSizeF sizeForItemAt(platform::CollectionView* collectionView, const platform::IndexPath& indexPath) override;
    void didSelectItemAt(platform::CollectionView* collectionView, const platform::IndexPath& indexPath) override;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
