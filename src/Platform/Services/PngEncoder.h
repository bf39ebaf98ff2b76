#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

namespace platform {

// The one way this program writes the pictures it draws (renders, exports, screenshots,
// saves into the album): plain 8-bit PNG files that any viewer opens, with a fraction
// of the effort of Qt's default encoding and no larger. A picture of a screen is flat
// colour plus a photo: each row is stored as its difference from the row above (PNG's
// "up" filter), which turns both into runs and small numbers, and those are packed by
// libdeflate, several times quicker than zlib at the same level for as many bytes.
// An opaque picture is stored without an alpha channel.
class PngEncoder
{
public:
    // libdeflate's level 4: as small as Qt's default (zlib's level 6 with every filter
    // tried on each row) on screens and photos, at a seventh of its time.
    static constexpr int compressionLevel = 4;

    // The file's bytes; empty for a null picture.
    static QByteArray encode(const QImage& picture);
    // False and `error` when the device refuses the bytes.
    static bool write(const QImage& picture, QIODevice* device, QString* error);

private:
    // Each row as bytes of red, green, blue (and alpha), after the filter byte.
    static QByteArray filteredRows(const QImage& pixels, bool withAlpha);
    static QByteArray compressed(const QByteArray& rows);
    static QByteArray chunk(const char (&type)[5], const QByteArray& data);
};

} // namespace platform
