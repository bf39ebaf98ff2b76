/*
 * Points the shared data root, defaults and log sink at one test; the destructor undoes all but
 * the system sheets.
 */
#include "TestEnvironment.h"

#include "Platform/Services/DataRoot.h"
#include "Platform/Services/DebugLog.h"
#include "Platform/Services/UserDefaults.h"
#include "Platform/UI/Sheets/SystemSheets.h"

TestEnvironment::TestEnvironment()
{
    platform::DataRoot::setPath(m_dir.path());
    platform::UserDefaults::reset();
    platform::DebugLog::setSink([this](const QString& line) { m_log.append(line); });
    platform::installSystemSheets();
}

TestEnvironment::~TestEnvironment()
{
    // The sink captures this, so it goes before m_log is destroyed.
    platform::DebugLog::setSink({});
    platform::UserDefaults::reset();
    platform::DataRoot::setPath(QString());
}
