#pragma once

#include "Platform/UI/Sheets/AlertAction.h"
#include "Platform/UI/Sheets/CardController.h"

#include <QList>
#include <QPointer>

namespace platform {

class Button;

// An alert (a centred card) or an action sheet (cards at the bottom), presented
// over the current screen with a cross-dissolve. Choosing an action dismisses the
// alert, then runs the action's handler, once. Tapping beside an action sheet
// chooses its cancel action, if it has one.
class AlertController : public CardController
{
    Q_OBJECT

public:
    enum class Style { Alert, ActionSheet };

    AlertController(const QString& title, const QString& message, Style style, QObject* parent = nullptr);

    QString message() const { return m_message; }
    Style preferredStyle() const { return m_style; }
    void addAction(const AlertAction& action);
    const QList<AlertAction>& actions() const { return m_actions; }

    Button* actionButton(const QString& title) override;
    // Escape chooses the cancel action; Return the preferred one: the only action of the
    // default style, so that Return never deletes nor guesses between two.
    bool handleEscape() override;
    bool handleReturn() override;

protected:
    void loadView(View* view) override;
    void viewDidLayoutSubviews() override;
    QList<View*> entranceCards() const override;

private:
    void buildAlert();
    void buildActionSheet();
    QWidget* header(bool sheet);
    Button* makeButton(int index, bool sheet);
    void choose(int index);
    int cancelIndex() const;
    int preferredIndex() const;

    QString m_message;
    Style m_style;
    QList<AlertAction> m_actions;
    QList<QPointer<Button>> m_buttons; // by action index
    View* m_card = nullptr;        // the alert, or the sheet's group of actions
    View* m_cancelCard = nullptr;  // the sheet's separate cancel card
};

} // namespace platform
