#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace platform {

// Typed values by key, kept in one file under the data root's Preferences folder.
// Every write is flushed at once, as a phone's defaults survive a killed process.
class UserDefaults
{
public:
    static UserDefaults& standard();
    // Drops the cached settings so that the next use reads the current data root.
    static void reset();

    bool boolForKey(const QString& key) const;
    int integerForKey(const QString& key) const;
    QVariant objectForKey(const QString& key) const;
    bool contains(const QString& key) const;

    void setBool(bool value, const QString& key);
    void setInteger(int value, const QString& key);
    void setObject(const QVariant& value, const QString& key);
    void removeObject(const QString& key);

private:
    void sync();
    explicit UserDefaults(const QString& file);
    std::unique_ptr<QSettings> m_settings;
};

} // namespace platform
