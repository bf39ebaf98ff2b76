#include "Platform/UI/Core/SystemFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

QString SystemFont::family()
{
    static const QString name = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& candidate : { QStringLiteral("Inter"), QStringLiteral("Inter Variable") })
            if (families.contains(candidate))
                return candidate;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return name;
}

QFont SystemFont::withWeight(qreal size, QFont::Weight weight)
{
    QFont font(family());
    font.setFamilies({ family(), QStringLiteral("Noto Color Emoji") });
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont SystemFont::regular(qreal size) { return withWeight(size, QFont::Normal); }
QFont SystemFont::medium(qreal size) { return withWeight(size, QFont::Medium); }
QFont SystemFont::semibold(qreal size) { return withWeight(size, QFont::DemiBold); }
QFont SystemFont::bold(qreal size) { return withWeight(size, QFont::Bold); }

} // namespace platform
