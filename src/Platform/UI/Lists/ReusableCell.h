#pragma once

#include "Platform/UI/Core/View.h"

#include <QPointer>

namespace platform {

// What table rows and collection items share: a reuse identifier, a content view
// for the cell's own views, and the selected state shown by a selected background
// view under the content.
class ReusableCell : public View
{
    Q_OBJECT

public:
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    View* contentView() const { return m_contentView; }

    View* selectedBackgroundView() const { return m_selectedBackground; }
    // The cell takes `view`, and drops the one it had.
    void setSelectedBackgroundView(View* view);

    bool isSelected() const { return m_selected; }
    bool isHighlighted() const { return m_highlighted; }

protected:
    explicit ReusableCell(const QString& reuseIdentifier = QString(), QWidget* parent = nullptr);

    // Shows or hides the selected background for the current state.
    virtual void updateSelectionBackground(bool animated);
    void resizeEvent(QResizeEvent* event) override;

    QPointer<View> m_selectedBackground;
    bool m_selected = false;
    bool m_highlighted = false;

private:
    template <typename> friend class CellReusePool;

    QString m_reuseIdentifier;
    View* m_contentView = nullptr;
};

} // namespace platform
