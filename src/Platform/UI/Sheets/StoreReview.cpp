#include "Platform/UI/Sheets/StoreReview.h"

#include "Platform/Services/UserDefaults.h"
#include "Platform/UI/Screens/Window.h"
#include "Platform/UI/Sheets/ReviewPromptController.h"

#include <QGuiApplication>
#include <QPointer>

#include <algorithm>

namespace platform {

namespace {

const QString promptDatesKey = QStringLiteral("platform.storeReview.promptDates");
const QString ratingKey = QStringLiteral("platform.storeReview.rating");

QString& iconName()
{
    static QString name;
    return name;
}

StoreReview::Clock& clock()
{
    static StoreReview::Clock current;
    return current;
}

QDateTime now()
{
    return clock() ? clock()() : QDateTime::currentDateTimeUtc();
}

QPointer<ReviewPromptController>& showingPrompt()
{
    static QPointer<ReviewPromptController> prompt;
    return prompt;
}

QList<QDateTime> storedDatesSince(const QDateTime& start)
{
    QList<QDateTime> dates;
    const QStringList stored = UserDefaults::standard().objectForKey(promptDatesKey).toStringList();
    for (const QString& text : stored) {
        const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (date.isValid() && date > start)
            dates << date;
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}

} // namespace

void StoreReview::requestReview()
{
    const QDateTime current = now();
    QList<QDateTime> dates = storedDatesSince(current.addDays(-periodDays));
    if (dates.size() >= promptsPerPeriod || showingPrompt())
        return;
    Window* window = Window::keyWindow();
    ViewController* top = window ? window->topViewController() : nullptr;
    if (!top)
        return;

    auto* prompt = new ReviewPromptController(QGuiApplication::applicationDisplayName(), iconName());
    prompt->onSubmit = [](int rating) { UserDefaults::standard().setInteger(rating, ratingKey); };
    showingPrompt() = prompt;
    // Only the dates that still count are kept, so the list never grows past the limit.
    dates << current;
    QStringList stored;
    for (const QDateTime& date : dates)
        stored << date.toUTC().toString(Qt::ISODateWithMs);
    UserDefaults::standard().setObject(stored, promptDatesKey);
    top->present(prompt, true);
}

void StoreReview::setAppIconName(const QString& name)
{
    iconName() = name;
}

QString StoreReview::appIconName()
{
    return iconName();
}

void StoreReview::setClock(Clock replacement)
{
    clock() = std::move(replacement);
}

QList<QDateTime> StoreReview::promptDates()
{
    return storedDatesSince(now().addDays(-periodDays));
}

int StoreReview::lastRating()
{
    return UserDefaults::standard().integerForKey(ratingKey);
}

} // namespace platform
