#pragma once

#include "Platform/Services/Haptics.h"

// The one source of haptic feedback: a light tap for presses and row selections,
// and notifications for success, warning and error. Both generators are prepared
// when the manager is made, so the first feedback plays without delay.
class MBHapticManager
{
public:
    // Created on first use, once, even when first used from two threads.
    static MBHapticManager& shared();

    MBHapticManager(const MBHapticManager&) = delete;
    MBHapticManager& operator=(const MBHapticManager&) = delete;

    platform::ImpactFeedbackGenerator& tap() { return m_tap; }
    platform::NotificationFeedbackGenerator& feedback() { return m_feedback; }

private:
    MBHapticManager();

    platform::ImpactFeedbackGenerator m_tap { platform::ImpactFeedbackGenerator::Style::Light };
    platform::NotificationFeedbackGenerator m_feedback;
};
