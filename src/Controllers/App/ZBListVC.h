#pragma once

#include "Model/FakeList.h"
#include "Model/RecordPointers.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "Platform/UI/Screens/ViewController.h"
#include "Themes/ZBTheme.h"
#include "Views/ZBButtonAdd.h"

#include <QPointer>
#include <QSize>

// The first tab: every post, oldest first. A post opens in its look's screen; "New
// post" asks for a look, creates the post, edits it and then opens it. The first time
// the list shows in a run, the run is counted towards the one store-rating request.
class ZBListVC : public platform::ViewController, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT

public:
    explicit ZBListVC(QObject* parent = nullptr);

    QPointer<platform::TableView> tableView;
    QPointer<ZBButtonAdd> buttonNewFake;
    // Read a row at a time as rows come on screen.
    FakeList fakes;

    void onButtonNew();
    void reloadList();
    void openFake(const FakePtr& fake);
    void createFake(ZBTheme theme);

    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }

    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    // Counts this run for the store rating, and asks for it when the time has come.
    static void countRunForReview();

    QSize m_laidOutSize;
};
