#pragma once

#include "Platform/UI/Sheets/CardController.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace platform {

class Button;

// The phone's rating prompt: a compact alert with the application's icon, five stars
// and "Not Now" / "Submit". Submitting dismisses the prompt, then hands the chosen
// number of stars to onSubmit; "Not Now" only dismisses it.
class ReviewPromptController : public CardController
{
    Q_OBJECT

public:
    // `iconName` is a catalogue picture; an empty or unknown name shows no icon.
    ReviewPromptController(const QString& appName, const QString& iconName, QObject* parent = nullptr);

    int rating() const { return m_rating; }
    // Chooses 1 to 5 stars, as a tap on the star does.
    void setRating(int stars);
    Button* starButton(int stars);

    // "Not Now" or "Submit"; triggerAction chooses either as a tap does.
    Button* actionButton(const QString& title) override;
    static QString notNowTitle();
    static QString submitTitle();
    bool handleEscape() override
    {
        triggerAction(notNowTitle());
        return true;
    }

    std::function<void(int rating)> onSubmit;

protected:
    void loadView(View* view) override;
    void viewDidLayoutSubviews() override;
    QList<View*> entranceCards() const override { return { m_card }; }

private:
    QWidget* header();
    QWidget* stars();
    Button* makeButton(const QString& title, bool preferred);
    void close(bool submit);

    QString m_appName;
    QString m_iconName;
    int m_rating = 0;
    QList<QPointer<Button>> m_stars;
    QPointer<Button> m_notNow;
    QPointer<Button> m_submit;
    View* m_card = nullptr;
};

} // namespace platform
