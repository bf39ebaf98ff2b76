#pragma once

#include <QString>

// Counts the runs of the application that show the list of posts, and answers when
// to ask for a store rating: once, on the fourth such run.
class BTRateApp
{
public:
    static inline const QString runCounterKey = QStringLiteral("com.brisko.zimble5.promo.nextpromo");
    static constexpr int runsBeforeAsking = 3;

    // Counts this run; true only when the runs counted before it were exactly three.
    static bool shouldRequestReview();
};
