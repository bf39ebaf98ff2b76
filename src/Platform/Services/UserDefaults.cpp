/*
 * Keeps one settings object over an INI file, made at first use, and answers typed reads from it.
 * The typed setters go through setObject(), which, like removeObject(), syncs the file before it
 * returns. After reset() the next standard() asks for the preferences folder again.
 */
#include "Platform/Services/UserDefaults.h"

#include "Platform/Services/DebugLog.h"
#include "Platform/Services/DiskSpace.h"

#include "Platform/Services/DataRoot.h"

#include <QDir>

namespace platform {

namespace {
std::unique_ptr<UserDefaults>& instance()
{
    static std::unique_ptr<UserDefaults> defaults;
    return defaults;
}
} // namespace

UserDefaults::UserDefaults(const QString& file)
    : m_settings(std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

UserDefaults& UserDefaults::standard()
{
    if (!instance()) {
        const QString folder = DataRoot::preferencesPath();
        QDir().mkpath(folder);
        // Plain new, because make_unique cannot reach the private constructor.
        instance().reset(new UserDefaults(folder + QStringLiteral("/defaults.ini")));
    }
    return *instance();
}

void UserDefaults::reset()
{
    // A reference taken from standard() earlier must not be used after this.
    instance().reset();
}

bool UserDefaults::boolForKey(const QString& key) const
{
    // Values read from an INI file are text: QVariant takes "false", "0" and empty text as false,
    // other text as true.
    return m_settings->value(key, false).toBool();
}

int UserDefaults::integerForKey(const QString& key) const
{
    // Text that is not a number also gives 0; contains() tells a missing key from a stored 0.
    return m_settings->value(key, 0).toInt();
}

QVariant UserDefaults::objectForKey(const QString& key) const
{
    return m_settings->value(key);
}

bool UserDefaults::contains(const QString& key) const
{
    return m_settings->contains(key);
}

void UserDefaults::setBool(bool value, const QString& key)
{
    setObject(value, key);
}

void UserDefaults::setInteger(int value, const QString& key)
{
    setObject(value, key);
}

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    m_settings->setValue(key, value);
    sync();
}

void UserDefaults::removeObject(const QString& key)
{
    m_settings->remove(key);
    sync();
}

void UserDefaults::sync()
{
    m_settings->sync();
    // A value that did not reach the file is gone at the next start: say so. A file
    // that was damaged when read (a format error) has just been written whole again.
    if (m_settings->status() == QSettings::AccessError)
        DebugLog::write(QStringLiteral("The settings cannot be written to %1")
                            .arg(DiskSpace::explainWriteFailure(m_settings->fileName(), m_settings->fileName())));
}

} // namespace platform
