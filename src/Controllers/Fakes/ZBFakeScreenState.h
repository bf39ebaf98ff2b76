#pragma once

#include <optional>

// The three states of a fake screen: editing, the picture as it will be saved, and
// the moment of saving, when every control is transparent.
enum class ZBFakeScreenState { normal = 0, preview = 1, save = 2 };

inline std::optional<ZBFakeScreenState> fakeScreenStateFromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue > 2)
        return std::nullopt;
    return ZBFakeScreenState(rawValue);
}
