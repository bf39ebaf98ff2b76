#pragma once

#include "Platform/UI/Sheets/ShareItem.h"

#include <QByteArray>
#include <QImage>
#include <QList>

namespace platform {

// The slow part of a share sheet, worked out before it shows: the header's thumbnail
// and the first picture encoded as PNG. Making one touches no widget, so it may run
// on a background queue.
struct SharePreview
{
    QImage thumbnail;           // null when the first item is not a picture
    QByteArray encodedPicture;  // PNG of the first picture; empty when there is none

    static SharePreview make(const QList<ShareItem>& items);
};

} // namespace platform
