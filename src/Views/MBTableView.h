#pragma once

#include "Platform/UI/Lists/TableView.h"

#include <QMetaObject>
#include <QSizeF>

#include <functional>

// A table that tells whoever watches it each new size of its content: the comments
// table of a fake screen, which grows with its rows instead of scrolling.
class MBTableView : public platform::TableView
{
    Q_OBJECT

public:
    explicit MBTableView(QWidget* parent = nullptr);
    ~MBTableView() override;

    // The watch on the content size; dropped with the table.
    QMetaObject::Connection kvoToken;
    std::function<void(QSizeF size)> completionBlock;
};
