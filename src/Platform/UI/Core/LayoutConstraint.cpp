#include "Platform/UI/Core/LayoutConstraint.h"

#include "Platform/UI/Core/Animator.h"

#include <QLayout>

#include <cmath>

namespace platform {

namespace {
const std::pair<const char*, LayoutConstraint::Attribute> declarations[] = {
    { "constraintHeight", LayoutConstraint::Attribute::Height },
    { "constraintWidth", LayoutConstraint::Attribute::Width },
    { "constraintMarginTop", LayoutConstraint::Attribute::MarginTop },
    { "constraintMarginBottom", LayoutConstraint::Attribute::MarginBottom },
    { "constraintMarginLeft", LayoutConstraint::Attribute::MarginLeft },
    { "constraintMarginRight", LayoutConstraint::Attribute::MarginRight },
};
}

LayoutConstraint::LayoutConstraint(QWidget* view, Attribute attribute, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_attribute(attribute)
    , m_anchor(view ? view->property("constraintAnchor").toDouble() : 0)
{
    m_constant = m_presented = current() - m_anchor;
}

LayoutConstraint* LayoutConstraint::find(QWidget* root, const QString& name, QObject* parent)
{
    if (!root)
        return nullptr;
    QList<QWidget*> candidates = root->findChildren<QWidget*>();
    candidates.prepend(root);
    for (QWidget* widget : candidates)
        for (const auto& [property, attribute] : declarations)
            if (widget->property(property).toString() == name)
                return new LayoutConstraint(widget, attribute, parent);
    return nullptr;
}

double LayoutConstraint::current() const
{
    if (!m_view)
        return 0;
    const QMargins margins = m_view->layout() ? m_view->layout()->contentsMargins() : QMargins();
    switch (m_attribute) {
    case Attribute::Height: return m_view->minimumHeight();
    case Attribute::Width: return m_view->minimumWidth();
    case Attribute::MarginTop: return margins.top();
    case Attribute::MarginBottom: return margins.bottom();
    case Attribute::MarginLeft: return margins.left();
    case Attribute::MarginRight: return margins.right();
    }
    return 0;
}

void LayoutConstraint::apply(double value)
{
    if (!m_view)
        return;
    const int v = int(std::lround(value + m_anchor));
    QLayout* layout = m_view->layout();
    QMargins margins = layout ? layout->contentsMargins() : QMargins();
    switch (m_attribute) {
    case Attribute::Height: m_view->setFixedHeight(std::max(0, v)); return;
    case Attribute::Width: m_view->setFixedWidth(std::max(0, v)); return;
    case Attribute::MarginTop: margins.setTop(v); break;
    case Attribute::MarginBottom: margins.setBottom(v); break;
    case Attribute::MarginLeft: margins.setLeft(v); break;
    case Attribute::MarginRight: margins.setRight(v); break;
    }
    if (layout)
        layout->setContentsMargins(margins);
}

void LayoutConstraint::setConstant(double constant)
{
    const double from = m_presented;
    m_constant = constant;
    Animator::animateProperty(this, "constant", [this, from, constant](double t) {
        m_presented = from + (constant - from) * t;
        apply(m_presented);
    });
}

} // namespace platform
