#include "Platform/UI/Screens/BarAppearance.h"

#include "Platform/UI/Core/SystemFont.h"

namespace platform {

namespace {
const QColor systemBlue(0, 122, 255);
const QColor systemGrey(153, 153, 153);
const QColor hairline(0, 0, 0, 77);
}

NavigationBarAppearance NavigationBarAppearance::standard()
{
    NavigationBarAppearance appearance;
    appearance.backgroundColour = QColor(249, 249, 249);
    appearance.titleAttributes = { QColor(Qt::black), SystemFont::semibold(17) };
    appearance.largeTitleAttributes = { QColor(Qt::black), SystemFont::bold(34) };
    appearance.buttonAppearance.states.insert(ControlState::Normal, { systemBlue, SystemFont::regular(17) });
    appearance.backButtonAppearance = appearance.buttonAppearance;
    appearance.doneButtonAppearance.states.insert(ControlState::Normal, { systemBlue, SystemFont::semibold(17) });
    appearance.shadowColour = hairline;
    return appearance;
}

TabBarAppearance TabBarAppearance::standard()
{
    TabBarAppearance appearance;
    appearance.backgroundColour = QColor(249, 249, 249);
    TabBarItemAppearance item;
    item.normal = { { systemGrey, SystemFont::medium(10) }, systemGrey };
    item.selected = { { systemBlue, SystemFont::medium(10) }, systemBlue };
    appearance.stackedLayout = appearance.inlineLayout = appearance.compactInlineLayout = item;
    appearance.shadowColour = hairline;
    return appearance;
}

NavigationBarAppearanceProxy& NavigationBarAppearanceProxy::shared()
{
    static NavigationBarAppearanceProxy proxy;
    return proxy;
}

void NavigationBarAppearanceProxy::setStandardAppearance(const NavigationBarAppearance& appearance)
{
    m_standard = appearance;
    Q_EMIT changed();
}

void NavigationBarAppearanceProxy::setScrollEdgeAppearance(const NavigationBarAppearance& appearance)
{
    m_scrollEdge = appearance;
    Q_EMIT changed();
}

void NavigationBarAppearanceProxy::setCompactAppearance(const NavigationBarAppearance& appearance)
{
    m_compact = appearance;
    Q_EMIT changed();
}

} // namespace platform
