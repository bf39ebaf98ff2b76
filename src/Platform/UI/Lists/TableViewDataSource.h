#pragma once

#include "Platform/UI/Lists/IndexPath.h"

#include <QString>

namespace platform {

class TableView;
class TableViewCell;

// What a TableView shows. Cells come from tableView->dequeueReusableCell().
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView* tableView) { Q_UNUSED(tableView); return 1; }
    virtual int numberOfRowsInSection(TableView* tableView, int section) = 0;
    virtual TableViewCell* cellForRowAt(TableView* tableView, const IndexPath& indexPath) = 0;
    // A title gives the section a standard header when the delegate has no view for it.
    virtual QString titleForHeaderInSection(TableView* tableView, int section)
    {
        Q_UNUSED(tableView);
        Q_UNUSED(section);
        return {};
    }
};

} // namespace platform
