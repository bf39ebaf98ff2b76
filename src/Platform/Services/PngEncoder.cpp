#include "Platform/Services/PngEncoder.h"

#include <QIODevice>
#include <QtEndian>

#include <libdeflate.h>

#include <memory>

namespace platform {

namespace {
constexpr char signature[] = "\x89PNG\r\n\x1a\n";
constexpr char upFilter = 2;
// IHDR's bytes after the size: 8 bits a sample, then the colour type, and the standard
// compression and filtering with no interlacing.
constexpr char colourTypeRgb = 2;
constexpr char colourTypeRgba = 6;

bool everyPixelOpaque(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return true;
    const QImage argb = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied
        ? picture
        : picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

void appendBigEndian(QByteArray& bytes, quint32 value)
{
    const quint32 stored = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}
} // namespace

QByteArray PngEncoder::filteredRows(const QImage& packed)
{
    const qsizetype rowBytes = qsizetype(packed.width()) * packed.depth() / 8;
    QByteArray rows(qsizetype(packed.height()) * (rowBytes + 1), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(rows.data());
    for (int y = 0; y < packed.height(); ++y) {
        const uchar* row = packed.constScanLine(y);
        const uchar* above = y > 0 ? packed.constScanLine(y - 1) : nullptr;
        *out++ = upFilter;
        for (qsizetype i = 0; i < rowBytes; ++i)
            *out++ = uchar(row[i] - (above ? above[i] : 0));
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
    const bool opaque = everyPixelOpaque(picture);
    const QImage packed = picture.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    const QByteArray data = compressed(filteredRows(packed));
    if (data.isEmpty())
        return {};
    QByteArray header;
    appendBigEndian(header, quint32(packed.width()));
    appendBigEndian(header, quint32(packed.height()));
    const char layout[] = { 8, opaque ? colourTypeRgb : colourTypeRgba, 0, 0, 0 };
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
