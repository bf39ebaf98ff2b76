#pragma once

#include "Platform/UI/Lists/TableViewDataSource.h"
#include "Platform/UI/Lists/TableViewDelegate.h"
#include "Platform/UI/Screens/ViewController.h"

#include <QPointer>

namespace platform {

class Button;
class Label;
class TableView;

// This application's page of the phone's settings: what the application may do,
// which the user can change at any time. Today that is access to the photo
// library, written where the photo library reads it.
class SettingsPage : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT

public:
    explicit SettingsPage(QObject* parent = nullptr);

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAt(TableView* tableView, const IndexPath& indexPath) override;
    QString titleForHeaderInSection(TableView* tableView, int section) override;
    void didSelectRowAt(TableView* tableView, const IndexPath& indexPath) override;

protected:
    void loadView(View* view) override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;

private:
    View* m_bar = nullptr;
    Label* m_title = nullptr;
    Button* m_done = nullptr;
    TableView* m_table = nullptr;
};

// Shows the settings page over the key window's top screen, unless it is already
// there; returns it, or null when there is no window to show it in.
SettingsPage* openSettingsPage();

} // namespace platform
