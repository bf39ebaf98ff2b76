#pragma once

#include "Platform/UI/Core/AttributedString.h"
#include "Platform/UI/Screens/Storyboard.h"
#include "Themes/ZBTheme.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// How the platforms print counts, dates and post texts. Stateless; every screen
// and cell prints a value through these so that it reads the same everywhere.

// A count the way the platforms abbreviate it: 9999, 12.3K, 1.0M, -2.1B.
QString abbreviatedText(std::int32_t count);
// Grouped decimal digits of the current locale (12,345 in English).
QString decimalText(std::int64_t value);
// The time from `shown` to `reference` in its largest whole calendar unit (months,
// days, hours, minutes), in the current time zone, as the localised text of that unit.
QString relativeText(const QDateTime& reference, const QDateTime& shown);
// Month and day without padding or year: 3-5, 12-31.
QString monthDayText(const QDateTime& date);
// The locale's short time without spaces, then its short date: 3:45PM • 3/15/24 •
QString tweetDateText(const QDateTime& date);
// The records keep times as seconds since 1970; these turn them into moments and back.
QDateTime momentOf(double seconds);
double secondsOf(const QDateTime& moment);
// Seconds since 1970 of 12:00 local time on the day of `date`.
double noonOfDay(const QDateTime& date);
// `text` with its hashtags, mentions and links in the theme's highlight colour; the
// rest carries no attributes, so the label's own font and colour apply.
platform::AttributedString highlight(ZBTheme theme, const QString& text);
// The same in a colour of the caller's: a look's links in another appearance.
platform::AttributedString highlight(const QColor& colour, const QString& text);
// The class name without its namespaces, as cells and screens are registered under.
using platform::classIdentifier;
