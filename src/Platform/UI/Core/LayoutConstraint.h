#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

// A constant of a layout that code changes: a view's height or width, or one margin
// of its layout. Layout files declare one by giving the view a dynamic property
// ("constraintHeight", "constraintWidth", "constraintMarginTop", "constraintMarginBottom",
// "constraintMarginLeft", "constraintMarginRight") whose value is the constraint's name.
// Setting the constant inside platform::animate() animates it. A view may also give a
// "constraintAnchor": the constant is then measured from that offset (a margin that
// starts at the safe area, say), so it can be negative and still fall inside the view.
class LayoutConstraint : public QObject
{
    Q_OBJECT

public:
    enum class Attribute { Height, Width, MarginTop, MarginBottom, MarginLeft, MarginRight };

    LayoutConstraint(QWidget* view, Attribute attribute, QObject* parent = nullptr);

    // Finds the constraint of that name among the views under `root`; null if none.
    static LayoutConstraint* find(QWidget* root, const QString& name, QObject* parent);

    double constant() const { return m_constant; }
    void setConstant(double constant);
    QWidget* view() const { return m_view; }
    Attribute attribute() const { return m_attribute; }

private:
    void apply(double value);
    double current() const;

    QPointer<QWidget> m_view;
    Attribute m_attribute;
    double m_anchor = 0;
    double m_constant = 0;
    double m_presented = 0;
};

} // namespace platform
