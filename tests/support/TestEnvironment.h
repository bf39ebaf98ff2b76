#pragma once

#include <QStringList>
#include <QTemporaryDir>

// Gives a test its own data root (store, pictures, defaults, album) and captures the
// debug log, so tests never touch a user's files and can read what was logged.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }
    const QStringList& logLines() const { return m_log; }
    bool logged(const QString& line) const { return m_log.contains(line); }
    void clearLog() { m_log.clear(); }

private:
    QTemporaryDir m_dir;
    QStringList m_log;
};
