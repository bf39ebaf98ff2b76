#include "Platform/UI/Controls/TextField.h"

#include "Platform/UI/Core/SystemFont.h"

#include <QLineEdit>

namespace platform {

namespace {
constexpr double fontSize = 17;
constexpr int fieldHeight = 34;
constexpr int horizontalPadding = 8;
constexpr double fieldCornerRadius = 5;
constexpr double fieldBorderWidth = 0.5;
const QColor fieldBorderColour { 204, 204, 204 };
const QColor placeholderColour { 60, 60, 67, 76 };
}

TextField::TextField(QWidget* parent)
    : View(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setFont(SystemFont::regular(fontSize));
    connect(m_edit, &QLineEdit::textChanged, this, &TextField::textChanged);
    connect(m_edit, &QLineEdit::returnPressed, this, &TextField::returnPressed);
    connect(m_edit, &QLineEdit::editingFinished, this, &TextField::editingDidEnd);
    setFocusProxy(m_edit);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setBorderStyle(BorderStyle::RoundedRect);
    applyPalette();
}

TextField::~TextField()
{
    // The line edit goes after this object and may report losing the focus on the
    // way; nothing of this object may hear it then.
    m_edit->disconnect(this);
}

QString TextField::text() const { return m_edit->text(); }
void TextField::setText(const QString& text) { m_edit->setText(text); }
QString TextField::placeholder() const { return m_edit->placeholderText(); }
void TextField::setPlaceholder(const QString& placeholder) { m_edit->setPlaceholderText(placeholder); }
void TextField::setFont(const QFont& font) { m_edit->setFont(font); }
void TextField::setTextAlignment(Qt::Alignment alignment) { m_edit->setAlignment(alignment); }

void TextField::setTextColour(const QColor& colour)
{
    m_textColour = colour;
    applyPalette();
}

void TextField::applyPalette()
{
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Text, m_textColour);
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::PlaceholderText, placeholderColour);
    m_edit->setPalette(palette);
}

void TextField::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    const bool rounded = style == BorderStyle::RoundedRect;
    setBackgroundColour(rounded ? QColor(Qt::white) : QColor(Qt::transparent));
    setCornerRadius(rounded ? fieldCornerRadius : 0);
    setBorder(rounded ? fieldBorderWidth : 0, fieldBorderColour);
    placeEdit();
}

void TextField::becomeFirstResponder() { m_edit->setFocus(Qt::OtherFocusReason); }
void TextField::resignFirstResponder() { m_edit->clearFocus(); }

QSize TextField::sizeHint() const
{
    return QSize(m_edit->sizeHint().width(), fieldHeight);
}

void TextField::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    placeEdit();
}

void TextField::placeEdit()
{
    const int padding = m_borderStyle == BorderStyle::RoundedRect ? horizontalPadding : 0;
    m_edit->setGeometry(rect().adjusted(padding, 0, -padding, 0));
}

} // namespace platform
