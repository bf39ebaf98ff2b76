#include "Platform/UI/Lists/TableViewDelegate.h"

#include "Platform/UI/Lists/TableView.h"

namespace platform {

double TableViewDelegate::heightForRowAt(TableView* tableView, const IndexPath& indexPath)
{
    Q_UNUSED(indexPath);
    return tableView->rowHeight();
}

double TableViewDelegate::estimatedHeightForRowAt(TableView* tableView, const IndexPath& indexPath)
{
    Q_UNUSED(indexPath);
    return tableView->estimatedRowHeight();
}

QWidget* TableViewDelegate::viewForHeaderInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return nullptr;
}

double TableViewDelegate::heightForHeaderInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return TableView::automaticDimension;
}

QWidget* TableViewDelegate::viewForFooterInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return nullptr;
}

double TableViewDelegate::heightForFooterInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return TableView::automaticDimension;
}

} // namespace platform
