#pragma once

#include "Controllers/App/ZBPromoter.h"
#include "Platform/UI/Lists/TableView.h"
#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "Platform/UI/Screens/ViewController.h"

#include <QPointer>

// The settings tab: share the application, the privacy policy and the disclaimer,
// rating and the maker's page with the version, and the maker's other editions, the
// ones not looked at yet marked in red.
class ZBSettingsTVC : public platform::ViewController, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT

public:
    enum Section { shareSection = 0, legalSection, infoSection, moreSection };

    explicit ZBSettingsTVC(QObject* parent = nullptr);

    QPointer<platform::TableView> tableView;

    // "1.4 (27)": the short version, then the build in brackets.
    static QString versionText(const QString& shortVersion, const QString& build);

    int numberOfSections(platform::TableView* tableView) override;
    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    QString titleForHeaderInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;
    void didSelectRowAt(platform::TableView* tableView, const platform::IndexPath& indexPath) override;

protected:
    void loadView(platform::View* view) override;
    void bindOutlets() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void shareApplication();
    void chooseEdition(ZBPromoter::Edition edition);
};
