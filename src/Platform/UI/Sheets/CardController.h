#pragma once

#include "Platform/UI/Screens/ViewController.h"

#include <QColor>
#include <QList>

#include <functional>

namespace platform {

class Button;
class VisualEffectView;

// What the system's cards share (alerts, the share sheet, the rating prompt): they
// show over the dimmed current screen with a cross-dissolve while their cards enter,
// and take one choice, once, only after they have settled. A choice dismisses the
// card, then runs what was chosen. Subclasses build and place their cards.
class CardController : public ViewController
{
    Q_OBJECT

public:
    // How the cards enter: settling from slightly larger (alerts), or rising from
    // the bottom edge (sheets).
    enum class Entrance { Settle, Rise };

    // The button of the choice with that title, once the view is loaded; null if none.
    virtual Button* actionButton(const QString& title) = 0;
    // Chooses as a tap on the button does; false if there is no such button, it is
    // disabled, or the card is not ready for a choice.
    bool triggerAction(const QString& title);
    // A card ends only through one of its choices: Escape without a choice to make
    // leaves it where it is rather than letting the window take it away.
    bool handleEscape() override { return true; }

protected:
    explicit CardController(Entrance entrance, QObject* parent = nullptr);

    // The tappable dimmed background under the cards, made from loadView.
    void addDimming(View* root, const QColor& colour, std::function<void()> onTap = {});
    // A blurred, rounded card on the root view, its rows stacked by an empty
    // vertical layout.
    VisualEffectView* addCard(double cornerRadius);
    // The cards that enter; placed by viewDidLayoutSubviews before they move.
    virtual QList<View*> entranceCards() const = 0;

    // True once, for the first choice after the card has settled; every later or
    // earlier tap changes nothing.
    bool beginChoice();
    bool hasChosen() const { return m_chosen; }
    // Dismisses the card, then runs `then`; runs it at once when nothing presents the card.
    void dismissThen(std::function<void()> then);

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    Entrance m_entrance;
    View* m_dimming = nullptr;
    bool m_ready = false;
    bool m_chosen = false;
};

} // namespace platform
