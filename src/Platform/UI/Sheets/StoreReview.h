#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace platform {

// The store's rating request. There is no store on this desktop, so the phone's
// rating prompt shows inside the key window instead, and the stars chosen are kept
// in the user defaults. As on the phone, the prompt shows at most three times in
// 365 days; a request beyond that, or while a prompt shows, does nothing.
class StoreReview
{
public:
    using Clock = std::function<QDateTime()>;

    static constexpr int promptsPerPeriod = 3;
    static constexpr int periodDays = 365;

    static void requestReview();

    // The catalogue picture shown as the application's icon; none until set.
    static void setAppIconName(const QString& name);
    static QString appIconName();

    // Replaces the clock that dates the prompts; an empty clock restores the system's.
    static void setClock(Clock clock);

    // When the prompt showed within the last period, oldest first.
    static QList<QDateTime> promptDates();
    // The stars last submitted, or 0 when the person never rated.
    static int lastRating();
};

} // namespace platform
