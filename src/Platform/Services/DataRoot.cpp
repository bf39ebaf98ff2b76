#include "Platform/Services/DataRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

namespace {
QString& overriddenRoot()
{
    static QString root;
    return root;
}
} // namespace

QString DataRoot::path()
{
    if (!overriddenRoot().isEmpty())
        return overriddenRoot();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void DataRoot::setPath(const QString& root)
{
    overriddenRoot() = root.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(root).absoluteFilePath());
}

bool DataRoot::ensureWritable(QString* error)
{
    const QString root = path();
    if (!QDir().mkpath(root)) {
        if (error)
            *error = QStringLiteral("cannot create the data folder %1").arg(root);
        return false;
    }
    QTemporaryFile probe(root + QStringLiteral("/.write-test-XXXXXX"));
    if (!probe.open()) {
        if (error)
            *error = QStringLiteral("cannot write in the data folder %1").arg(root);
        return false;
    }
    return true;
}

QString DataRoot::documentsPath()
{
    return path() + QStringLiteral("/Documents");
}

QString DataRoot::groupContainerPath(const QString& groupIdentifier)
{
    return path() + QLatin1Char('/') + groupIdentifier;
}

QString DataRoot::preferencesPath()
{
    return path() + QStringLiteral("/Preferences");
}

QString DataRoot::picturesPath()
{
    return path() + QStringLiteral("/Pictures");
}

} // namespace platform
