#pragma once

#include "Model/RecordPointers.h"

#include <functional>

namespace platform {
class AlertController;
}

// The action sheet that picks the author of a post or comment: create a new one,
// edit or drop the current one, or take any other stored author. The completion
// gets the chosen author, or none to clear it; the caller presents the sheet.
platform::AlertController* authorChooser(const AuthorPtr& current, std::function<void(AuthorPtr)> completion);
