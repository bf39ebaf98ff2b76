/*
 * Holds the single manager in a function-local static, whose constructor prepares both generators.
 */
#include "Views/MBHapticManager.h"

MBHapticManager& MBHapticManager::shared()
{
    static MBHapticManager manager;
    return manager;
}

MBHapticManager::MBHapticManager()
{
    m_tap.prepare();
    m_feedback.prepare();
}
