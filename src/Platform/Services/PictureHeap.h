#pragma once

#include <cstddef>

namespace platform {

// Memory for the large, short-lived pictures a screen is drawn with: a window's
// screenshot, the bands it is drawn in, each card's layer and shadow. Each was taken
// fresh from the system and given back, a page fault for every 4 KiB touched, and on a
// virtual machine those faults were a good part of drawing the first screen. Prepared,
// the heap keeps such pictures and hands their memory to the next, and asks the system
// for huge pages where it grows (where the system offers them; harmless elsewhere).
class PictureHeap
{
public:
    // Grows the heap by `bytes` without touching them; call once, early.
    static void prepare(std::size_t bytes);
};

} // namespace platform
