#include "Platform/Services/PngEncoder.h"

#include <QIODevice>
#include <QtEndian>

#include <libdeflate.h>

#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {
constexpr char signature[] = "\x89PNG\r\n\x1a\n";
constexpr char upFilter = 2;
// IHDR's bytes after the size: 8 bits a sample, then the colour type, and the standard
// compression and filtering with no interlacing.
constexpr char colourTypeRgb = 2;
constexpr char colourTypeRgba = 6;

bool everyPixelOpaque(const QImage& pixels)
{
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// 32-bit pixels whose colours are not multiplied by their alpha: the picture itself
// when it has them (a screen's), so that no copy of it is made.
QImage thirtyTwoBitPixels(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return picture;
    case QImage::Format_ARGB32_Premultiplied:
        // Multiplied by an alpha of 255, a colour is itself.
        return everyPixelOpaque(picture) ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    default:
        return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

void appendBigEndian(QByteArray& bytes, quint32 value)
{
    const quint32 stored = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}
} // namespace

QByteArray PngEncoder::filteredRows(const QImage& pixels, bool withAlpha)
{
    const int channels = withAlpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(pixels.width()) * channels;
    QByteArray rows(qsizetype(pixels.height()) * (rowBytes + 1), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(rows.data());
    std::vector<uchar> above(size_t(rowBytes), 0);
    std::vector<uchar> current(size_t(rowBytes), 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        uchar* packed = current.data();
        for (int x = 0; x < pixels.width(); ++x) {
            *packed++ = uchar(qRed(source[x]));
            *packed++ = uchar(qGreen(source[x]));
            *packed++ = uchar(qBlue(source[x]));
            if (withAlpha)
                *packed++ = uchar(qAlpha(source[x]));
        }
        *out++ = upFilter;
        for (qsizetype i = 0; i < rowBytes; ++i)
            *out++ = uchar(current[size_t(i)] - above[size_t(i)]);
        std::swap(above, current);
    }
    return rows;
}

QByteArray PngEncoder::compressed(const QByteArray& rows)
{
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(compressionLevel), &libdeflate_free_compressor);
    if (!compressor)
        return {};
    // Pages of the bound that the result never reaches are never touched, so cost nothing.
    QByteArray packed(qsizetype(libdeflate_zlib_compress_bound(compressor.get(), size_t(rows.size()))), Qt::Uninitialized);
    const size_t size = libdeflate_zlib_compress(compressor.get(), rows.constData(), size_t(rows.size()), packed.data(),
                                                 size_t(packed.size()));
    packed.truncate(qsizetype(size));
    packed.squeeze();
    return packed;
}

QByteArray PngEncoder::chunk(const char (&type)[5], const QByteArray& data)
{
    QByteArray bytes;
    bytes.reserve(data.size() + 12);
    appendBigEndian(bytes, quint32(data.size()));
    bytes.append(type, 4);
    bytes.append(data);
    appendBigEndian(bytes, quint32(libdeflate_crc32(0, bytes.constData() + 4, size_t(data.size()) + 4)));
    return bytes;
}

QByteArray PngEncoder::encode(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage pixels = thirtyTwoBitPixels(picture);
    const bool withAlpha = pixels.format() == QImage::Format_ARGB32 && !everyPixelOpaque(pixels);
    const QByteArray data = compressed(filteredRows(pixels, withAlpha));
    if (data.isEmpty())
        return {};
    QByteArray header;
    appendBigEndian(header, quint32(pixels.width()));
    appendBigEndian(header, quint32(pixels.height()));
    const char layout[] = { 8, withAlpha ? colourTypeRgba : colourTypeRgb, 0, 0, 0 };
    header.append(layout, sizeof layout);
    return QByteArray(signature, sizeof signature - 1) + chunk("IHDR", header) + chunk("IDAT", data)
        + chunk("IEND", {});
}

bool PngEncoder::write(const QImage& picture, QIODevice* device, QString* error)
{
    const QByteArray png = encode(picture);
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (png.isEmpty())
        return fail(QStringLiteral("the picture cannot be encoded as PNG"));
    if (device->write(png) != png.size())
        return fail(device->errorString());
    return true;
}

} // namespace platform
