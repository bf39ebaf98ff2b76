#pragma once

namespace platform {

// Whether the status bar draws dark content (for light screens) or light content.
enum class StatusBarStyle { DarkContent, LightContent };

} // namespace platform
