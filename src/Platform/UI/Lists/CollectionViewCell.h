#pragma once

#include "Platform/UI/Lists/ReusableCell.h"

namespace platform {

// One item of a CollectionView; its views go into contentView(). Unlike a table
// row it shows no selection unless it is given a selected background view.
class CollectionViewCell : public ReusableCell
{
    Q_OBJECT

public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    virtual void setSelected(bool selected);
    virtual void setHighlighted(bool highlighted);
    // Called when the collection hands the cell out again for another item.
    virtual void prepareForReuse();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace platform
