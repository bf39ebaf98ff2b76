#pragma once

#include "Model/RecordPointers.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Screens/ViewController.h"
#include "Views/YCCollectionViewCellDelegate.h"
#include "Views/ZBButtonAdd.h"

#include <QList>
#include <QPointer>

// The Authors tab: every stored author as a badge, a hint tile after them, and a
// button that adds a new one. A tap on a badge opens the author editor.
class ZBAuhtorsVC : public platform::ViewController,
                    public platform::CollectionViewDataSource,
                    public platform::CollectionViewDelegate,
                    public YCCollectionViewCellDelegate
{
    Q_OBJECT

public:
    explicit ZBAuhtorsVC(QObject* parent = nullptr);

    QList<AuthorPtr> authors;

    QPointer<platform::CollectionView> collectionView;
    QPointer<ZBButtonAdd> buttonAdd;

    void reloadAuthors();
    void onButtonAdd();

    int numberOfItemsInSection(platform::CollectionView* collectionView, int section) override;
    platform::CollectionViewCell* cellForItemAt(platform::CollectionView* collectionView,
                                                const platform::IndexPath& indexPath) override;
    QSizeF sizeForItemAt(platform::CollectionView* collectionView, const platform::IndexPath& indexPath) override;
    void cellDidTap(YCCollectionViewCell* cell) override;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void openEditor(const AuthorPtr& author);
};
