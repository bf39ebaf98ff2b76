/*
 * Gives navigation bars a single look. barAppearance() builds it as a plain value, and
 * viewDidLoad() hands that value to the shared proxy for the standard, scroll-edge and compact
 * cases, so the three cannot differ. The tint is set on the controller's own bar, not through the
 * proxy.
 */
#include "Views/ZBNavigationController.h"

#include "Platform/UI/Core/SystemFont.h"
#include "Platform/UI/Screens/NavigationBar.h"
#include "Themes/ZBColours.h"

namespace {
constexpr double highlightedAlpha = 0.7;
constexpr double disabledAlpha = 0.3;
constexpr int doneFontSize = 15;

// Takes an opacity from 0 to 1, the range setAlphaF() works in.
QColor whiteAt(double alpha)
{
    QColor colour(Qt::white);
    colour.setAlphaF(float(alpha));
    return colour;
}
} // namespace

ZBNavigationController::ZBNavigationController(platform::ViewController* root, QObject* parent)
    : platform::NavigationController(root, parent)
{
}

platform::NavigationBarAppearance ZBNavigationController::barAppearance()
{
    using platform::ControlState;
    // Plain and back buttons share this value. It names colours only; the done button below also
    // carries its bold font, repeated in all four states.
    platform::BarButtonAppearance plain;
    plain.states.insert(ControlState::Normal, { QColor(Qt::white), std::nullopt });
    plain.states.insert(ControlState::Focused, { QColor(Qt::white), std::nullopt });
    plain.states.insert(ControlState::Highlighted, { whiteAt(highlightedAlpha), std::nullopt });
    plain.states.insert(ControlState::Disabled, { whiteAt(disabledAlpha), std::nullopt });

    const QFont doneFont = platform::SystemFont::bold(doneFontSize);
    platform::BarButtonAppearance done;
    done.states.insert(ControlState::Normal, { QColor(Qt::white), doneFont });
    done.states.insert(ControlState::Disabled, { whiteAt(disabledAlpha), doneFont });
    done.states.insert(ControlState::Focused, { QColor(Qt::white), doneFont });
    done.states.insert(ControlState::Highlighted, { whiteAt(highlightedAlpha), doneFont });

    // Starting from the standard appearance leaves whatever is not set below at its standard
    // value.
    platform::NavigationBarAppearance appearance = platform::NavigationBarAppearance::standard();
    appearance.opaque = true;
    appearance.buttonAppearance = plain;
    appearance.backButtonAppearance = plain;
    appearance.doneButtonAppearance = done;
    appearance.backgroundColour = ZBColours::accent();
    appearance.titleAttributes.colour = QColor(Qt::white);
    appearance.largeTitleAttributes.colour = QColor(Qt::white);
    appearance.shadowColour = Qt::transparent;
    return appearance;
}

void ZBNavigationController::viewDidLoad()
{
    platform::NavigationController::viewDidLoad();
    // Each controller that loads installs the look again in the shared proxy, built afresh by
    // barAppearance().
    const platform::NavigationBarAppearance appearance = barAppearance();
    auto& proxy = platform::NavigationBarAppearanceProxy::shared();
    proxy.setStandardAppearance(appearance);
    proxy.setScrollEdgeAppearance(appearance);
    proxy.setCompactAppearance(appearance);
    navigationBar()->setTintColour(Qt::white);
}
