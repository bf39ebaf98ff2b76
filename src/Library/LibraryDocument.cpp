#include "Library/LibraryDocument.h"

const QString LibraryDocument::formatName = QStringLiteral("zimble-library");

namespace {
// In raw-value order: the words files written by hand and by other tools use.
const char* const themeKeys[] = { "facebook", "twitter",         "instagram", "linkedin",
                                  "tiktok",   "tiktok-comments", "dribbble",  "pinterest" };
} // namespace

QString LibraryDocument::themeKey(ZBTheme theme)
{
    return QString::fromLatin1(themeKeys[theme.rawValue()]);
}

std::optional<ZBTheme> LibraryDocument::themeForKey(const QString& key)
{
    for (ZBTheme theme : ZBTheme::allCases())
        if (key == QLatin1String(themeKeys[theme.rawValue()]))
            return theme;
    return std::nullopt;
}
