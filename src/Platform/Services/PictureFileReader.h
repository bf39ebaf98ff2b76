#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class QImageReader;

namespace platform {

// Reads one still picture from a file a person chose. Whatever the file holds, the
// reader refuses rather than decode something that is not a picture, is cut short
// or damaged, or claims dimensions that would exhaust memory. Any thread may read.
class PictureFileReader
{
public:
    enum class Failure { None, NotAPicture, TooLarge, Damaged };

    struct Result
    {
        QImage image;
        Failure failure = Failure::None;
        QString detail; // for the debug log
        QByteArray format; // "png", "jpeg" …: what the content turned out to be
    };

    // Larger pictures than this are refused; 50 megapixels keeps the largest phone photos.
    static constexpr qint64 maximumPixels = 50'000'000;
    static constexpr int maximumSide = 32'767;

    static Result read(const QString& path);
    // The same checks for a picture held in memory, decoded only as `format` ("png",
    // "jpeg"): no other decoder sees the bytes, whatever they hold. Some decoders (SVG)
    // would read further files that the picture names.
    static Result readData(const QByteArray& bytes, const QByteArray& format);
    // "png" or "jpeg" when the bytes begin as a file of that format does; empty for
    // anything else. Pictures from other people's files are taken in these two only.
    static QByteArray pngOrJpegFormat(const QByteArray& bytes);
    // "*.png *.jpg …" for every format this machine's image plugins read.
    static QStringList nameFilters();

private:
    static Result read(QImageReader& reader);
};

} // namespace platform
