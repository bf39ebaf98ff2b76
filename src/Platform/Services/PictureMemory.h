#pragma once

#include <QImage>

namespace platform {

// Pixels for the large pictures this program draws (a screen at 3x, the bands of a
// screenshot, a card's layer and shadow), each in memory of its own, given back to the
// system with the last copy of its picture so that a long run of pictures stays as
// small as one. The memory comes in huge pages where the system offers them: touching a
// fresh 12 MB picture a 4 KiB page at a time took thousands of page faults, on a virtual
// machine a good part of the time spent drawing it. Small pictures are plain ones.
class PictureMemory
{
public:
    static QImage image(QSize size, QImage::Format format);
};

} // namespace platform
