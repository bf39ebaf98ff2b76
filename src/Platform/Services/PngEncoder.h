#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QIODevice;

namespace platform {

// The one way this program writes the pictures it draws (renders, exports, screenshots,
// saves into the album): plain 8-bit PNG files that any viewer opens, with a fraction
// of the effort of Qt's default encoding and no larger. A picture of a screen is flat
// colour plus a photo: each row is stored as its difference from the row above (PNG's
// "up" filter), which turns both into runs and small numbers, and those are packed by
// zlib's deflate a band of rows at a time, each packed piece written out as soon as it
// is full: a 3x screen is encoded in a few hundred kilobytes besides its own pixels,
// where a whole-picture buffer of filtered rows and another of packed bytes took 18 MB.
// An opaque picture is stored without an alpha channel.
class PngEncoder
{
public:
    // zlib's level 4: as small as Qt's default (zlib's level 6 with every filter tried
    // on each row) on screens and photos, in a quarter of its time or less.
    static constexpr int compressionLevel = 4;

    // The file's bytes; empty for a null picture.
    static QByteArray encode(const QImage& picture);
    // False and `error` when the device refuses the bytes; a null picture writes nothing.
    static bool write(const QImage& picture, QIODevice* device, QString* error);

    // The rows [top, top + rows) of a picture, as wide as it is.
    using Band = std::function<QImage(int top, int rows)>;
    // An opaque picture of `size` (its alpha is not kept) drawn a band of `bandRows` rows
    // at a time, top first, for a picture too large to be held whole beside its file.
    // The bands are drawn on the calling thread while the one before is packed and
    // written on another; the device is used from that thread until this returns.
    static bool writeOpaque(QSize size, int bandRows, const Band& band, QIODevice* device, QString* error);
};

} // namespace platform
