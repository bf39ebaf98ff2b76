#pragma once

#include "Controllers/Editors/ZBEditorVC.h"
#include "Model/RecordPointers.h"
#include "Platform/UI/Core/LayoutConstraint.h"
#include "Platform/UI/Lists/TableView.h"
#include "Views/ZBButtonAdd.h"
#include "Views/ZBViewAuthor.h"

#include <QPointer>

#include <functional>

// The author editor: the badge on top, five rows (avatar, remove the avatar, name,
// subtitle, verified mark and its kind) and two buttons. Picture and mark changes are saved at
// once; name and subtitle wait for the next save.
class ZBAuthorVC : public ZBEditorVC
{
    Q_OBJECT

public:
    enum Options { avatar = 0, deleteAvatar = 1, title = 2, message = 3, verified = 4 };
    static constexpr int optionCount = 5;
    using Completion = std::function<void(AuthorPtr)>;

    explicit ZBAuthorVC(QObject* parent = nullptr);

    AuthorPtr author;
    bool noDelete = false;
    Completion completionBlock;

    QPointer<ZBViewAuthor> viewAuthor;

    // Opens the editor over the top-most screen; a new author is made when none is given.
    static ZBAuthorVC* openEditor(AuthorPtr author, bool noDelete, Completion completion);

    void saveAuthor();
    void onButtonSave();
    void onButtonDelete();

    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    platform::View* slidingCard() const override { return viewAuthor; }

private:
    void report(AuthorPtr reported);
    void refresh();
    bool hasStoredAvatar() const;
    void pickAvatar(const QString& file = QString());
    void removeAvatar();
    void editName(Options option);
    void chooseBadge();
};
