#pragma once

#include "Platform/UI/Lists/IndexPath.h"

class QWidget;

namespace platform {

class TableView;

// How a TableView sizes its rows and what happens when they are chosen. Heights
// below zero (TableView::automaticDimension) mean "size it from its layout".
class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;

    virtual double heightForRowAt(TableView* tableView, const IndexPath& indexPath);
    virtual double estimatedHeightForRowAt(TableView* tableView, const IndexPath& indexPath);
    virtual void didSelectRowAt(TableView* tableView, const IndexPath& indexPath)
    {
        Q_UNUSED(tableView);
        Q_UNUSED(indexPath);
    }
    virtual void didDeselectRowAt(TableView* tableView, const IndexPath& indexPath)
    {
        Q_UNUSED(tableView);
        Q_UNUSED(indexPath);
    }
    // Views returned here belong to the table from then on.
    virtual QWidget* viewForHeaderInSection(TableView* tableView, int section);
    virtual double heightForHeaderInSection(TableView* tableView, int section);
    virtual QWidget* viewForFooterInSection(TableView* tableView, int section);
    virtual double heightForFooterInSection(TableView* tableView, int section);
};

} // namespace platform
