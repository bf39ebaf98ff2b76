#pragma once

#include "Platform/UI/View.h"

#include <QPointer>

namespace platform {

// One item of a CollectionView; its views go into contentView(). Unlike a table
// row it shows no selection unless it is given a selected background view.
class CollectionViewCell : public View
{
    Q_OBJECT

public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    View* contentView() const { return m_contentView; }

    View* selectedBackgroundView() const { return m_selectedBackground; }
    void setSelectedBackgroundView(View* view);

    bool isSelected() const { return m_selected; }
    bool isHighlighted() const { return m_highlighted; }
    virtual void setSelected(bool selected);
    virtual void setHighlighted(bool highlighted);
    // Called when the collection hands the cell out again for another item.
    virtual void prepareForReuse();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CollectionView;
    template <typename> friend class CellReusePool;
    void updateSelectionBackground();

    QString m_reuseIdentifier;
    View* m_contentView = nullptr;
    QPointer<View> m_selectedBackground;
    bool m_selected = false;
    bool m_highlighted = false;
};

} // namespace platform
