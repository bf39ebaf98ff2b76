#include "Platform/Services/Localization.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

void Localization::install()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return;
    translator = new QTranslator(QCoreApplication::instance());
    // Without a table for the locale, English; without that either, the keys show.
    if (!translator->load(QLocale(), QStringLiteral("zimble5"), QStringLiteral("_"), QStringLiteral(":/i18n"))
        && !translator->load(QStringLiteral(":/i18n/zimble5_en.qm")))
        qWarning("No translation table is embedded; texts show their keys.");
    QCoreApplication::installTranslator(translator);
}

QString localized(const char* key)
{
    Localization::install();
    return qtTrId(key);
}

QString localized(const QString& key)
{
    return localized(key.toUtf8().constData());
}

QString localizedCount(const char* key, int count)
{
    Localization::install();
    return qtTrId(key, count);
}

QString localizedFormat(const char* key, const QString& argument)
{
    return localized(key).arg(argument);
}

} // namespace platform
