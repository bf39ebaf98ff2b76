#pragma once

#include "Platform/UI/Core/View.h"

#include <QPointer>

class QLineEdit;

namespace platform {

// A single line of editable text in the phone's look, with a placeholder.
class TextField : public View
{
    Q_OBJECT

public:
    enum class BorderStyle { None, RoundedRect };

    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    QString text() const;
    void setText(const QString& text);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);
    void setFont(const QFont& font);
    void setTextColour(const QColor& colour);
    void setTextAlignment(Qt::Alignment alignment);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);

    void becomeFirstResponder();
    void resignFirstResponder();
    QLineEdit* lineEdit() const { return m_edit; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void textChanged(const QString& text);
    void returnPressed();
    void editingDidEnd();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyPalette();
    void placeEdit();

    QLineEdit* m_edit = nullptr;
    BorderStyle m_borderStyle = BorderStyle::RoundedRect;
    QColor m_textColour = Qt::black;
};

} // namespace platform
