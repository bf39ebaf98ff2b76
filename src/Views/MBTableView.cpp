/*
 * Disconnects the content-size watch before the base class is torn down.
 */
#include "Views/MBTableView.h"

MBTableView::MBTableView(QWidget* parent)
    : TableView(parent)
{
}

MBTableView::~MBTableView()
{
    QObject::disconnect(kvoToken);
    completionBlock = nullptr;
}
