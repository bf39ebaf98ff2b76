#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>

#include <optional>

namespace platform {

enum class ControlState { Normal, Highlighted, Disabled, Focused };
inline size_t qHash(ControlState state, size_t seed = 0) { return ::qHash(int(state), seed); }

struct TextAttributes
{
    std::optional<QColor> colour;
    std::optional<QFont> font;
};

// Title attributes of bar buttons, per state.
struct BarButtonAppearance
{
    QHash<ControlState, TextAttributes> states;
    TextAttributes attributes(ControlState state) const { return states.value(state); }
};

struct NavigationBarAppearance
{
    QColor backgroundColour;
    TextAttributes titleAttributes;
    TextAttributes largeTitleAttributes;
    BarButtonAppearance buttonAppearance;
    BarButtonAppearance backButtonAppearance;
    BarButtonAppearance doneButtonAppearance;
    QColor shadowColour;
    bool opaque = true;

    // The look of a bar no one has styled: light grey-white with a hairline.
    static NavigationBarAppearance standard();
};

// The process-wide appearance of navigation bars: set once, it styles every bar
// created afterwards and the ones already showing.
class NavigationBarAppearanceProxy : public QObject
{
    Q_OBJECT

public:
    static NavigationBarAppearanceProxy& shared();

    const NavigationBarAppearance& standardAppearance() const { return m_standard; }
    void setStandardAppearance(const NavigationBarAppearance& appearance);
    const NavigationBarAppearance& scrollEdgeAppearance() const { return m_scrollEdge; }
    void setScrollEdgeAppearance(const NavigationBarAppearance& appearance);
    const NavigationBarAppearance& compactAppearance() const { return m_compact; }
    void setCompactAppearance(const NavigationBarAppearance& appearance);

Q_SIGNALS:
    void changed();

private:
    NavigationBarAppearance m_standard = NavigationBarAppearance::standard();
    NavigationBarAppearance m_scrollEdge = NavigationBarAppearance::standard();
    NavigationBarAppearance m_compact = NavigationBarAppearance::standard();
};

struct TabBarItemStateAppearance
{
    TextAttributes titleAttributes;
    std::optional<QColor> iconColour;
};

struct TabBarItemAppearance
{
    TabBarItemStateAppearance normal;
    TabBarItemStateAppearance selected;
};

struct TabBarAppearance
{
    QColor backgroundColour;
    TabBarItemAppearance stackedLayout;
    TabBarItemAppearance inlineLayout;
    TabBarItemAppearance compactInlineLayout;
    QColor shadowColour;
    bool opaque = true;

    static TabBarAppearance standard();
};

} // namespace platform
