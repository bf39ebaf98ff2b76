#pragma once

namespace platform {

// Hands the services the screens they show: the photo-access prompt and the route
// of the settings address to the settings page. The services sit below the
// screens and cannot reach them on their own. Idempotent; main thread.
void installSystemSheets();

} // namespace platform
