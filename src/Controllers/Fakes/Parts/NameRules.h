#pragma once

#include <QString>

// How the platforms turn an author's name into the name they print.
namespace nameRules {

// Instagram's handle: lower-cased, spaces become dots.
inline QString handle(const QString& name)
{
    return name.toLower().replace(QLatin1Char(' '), QLatin1Char('.'));
}

// Twitter's name: "@" in front unless there is one, spaces removed.
inline QString atName(const QString& text)
{
    QString name = text.startsWith(QLatin1Char('@')) ? text : QLatin1Char('@') + text;
    return name.remove(QLatin1Char(' '));
}

} // namespace nameRules
