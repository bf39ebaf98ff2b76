#include "Platform/Services/PngEncoder.h"

#include <QBuffer>
#include <QIODevice>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <optional>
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
// Enough rows that each call into deflate has work to do, few enough that their
// filtered bytes stay small beside the picture.
constexpr int rowsPerPacking = 16;
// What one IDAT chunk holds: the packed bytes are written out whenever this is full.
constexpr qsizetype chunkCapacity = 64 * 1024;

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

// A chunk as PNG frames it: its length, its type, its data and the CRC of type and data.
bool writeChunk(QIODevice* device, const char (&type)[5], QByteArrayView data)
{
    QByteArray head;
    appendBigEndian(head, quint32(data.size()));
    head.append(type, 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // Handed no bytes at all, zlib's CRC starts over instead of going on.
    if (!data.isEmpty())
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(data.data()), size_t(data.size()));
    QByteArray tail;
    appendBigEndian(tail, quint32(crc));
    return device->write(head) == head.size() && (data.isEmpty() || device->write(data.data(), data.size()) == data.size())
        && device->write(tail) == tail.size();
}

// A picture's rows, each as its filter byte and its difference from the row above,
// made from its 32-bit pixels a band at a time.
class FilteredRows
{
public:
    FilteredRows(int width, bool withAlpha)
        : m_width(width)
        , m_withAlpha(withAlpha)
        , m_rowBytes(qsizetype(width) * (withAlpha ? 4 : 3))
        , m_above(size_t(m_rowBytes), 0)
        , m_current(size_t(m_rowBytes), 0)
    {
    }

    // Rows [top, top + count) of `pixels`, which come next in the picture; valid until
    // the next call.
    QByteArrayView band(const QImage& pixels, int top, int count)
    {
        m_band.resize(size_t(count) * size_t(m_rowBytes + 1));
        uchar* out = m_band.data();
        for (int y = top; y < top + count; ++y)
            out = filterRow(reinterpret_cast<const QRgb*>(pixels.constScanLine(y)), out);
        return QByteArrayView(m_band.data(), qsizetype(m_band.size()));
    }

private:
    uchar* filterRow(const QRgb* source, uchar* out)
    {
        uchar* packed = m_current.data();
        for (int x = 0; x < m_width; ++x) {
            *packed++ = uchar(qRed(source[x]));
            *packed++ = uchar(qGreen(source[x]));
            *packed++ = uchar(qBlue(source[x]));
            if (m_withAlpha)
                *packed++ = uchar(qAlpha(source[x]));
        }
        *out++ = upFilter;
        for (qsizetype i = 0; i < m_rowBytes; ++i)
            *out++ = uchar(m_current[size_t(i)] - m_above[size_t(i)]);
        std::swap(m_above, m_current);
        return out;
    }

    const int m_width;
    const bool m_withAlpha;
    const qsizetype m_rowBytes;
    std::vector<uchar> m_above;
    std::vector<uchar> m_current;
    std::vector<uchar> m_band;
};

// One zlib stream, the picture's data, written as IDAT chunks as its bytes come.
class ImageDataStream
{
public:
    explicit ImageDataStream(QIODevice* device)
        : m_device(device)
        , m_chunk(chunkCapacity, Qt::Uninitialized)
    {
        m_ready = deflateInit(&m_stream, PngEncoder::compressionLevel) == Z_OK;
        takeChunk();
    }
    ~ImageDataStream() { deflateEnd(&m_stream); }
    ImageDataStream(const ImageDataStream&) = delete;
    ImageDataStream& operator=(const ImageDataStream&) = delete;

    bool isReady() const { return m_ready; }
    bool deviceFailed() const { return m_deviceFailed; }

    bool add(QByteArrayView bytes) { return pack(bytes, Z_NO_FLUSH); }
    bool finish() { return pack({}, Z_FINISH) && flushChunk(); }

private:
    bool pack(QByteArrayView bytes, int flush)
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        m_stream.avail_in = uInt(bytes.size());
        for (;;) {
            const int result = deflate(&m_stream, flush);
            if (result == Z_STREAM_ERROR)
                return false;
            const bool chunkFull = m_stream.avail_out == 0;
            if (chunkFull && !flushChunk())
                return false;
            if (result == Z_STREAM_END)
                return true;
            // Room left over means deflate took everything it was given.
            if (!chunkFull)
                return flush != Z_FINISH;
        }
    }

    bool flushChunk()
    {
        const qsizetype filled = chunkCapacity - qsizetype(m_stream.avail_out);
        if (filled > 0 && !writeChunk(m_device, "IDAT", QByteArrayView(m_chunk.constData(), filled))) {
            m_deviceFailed = true;
            return false;
        }
        takeChunk();
        return true;
    }

    void takeChunk()
    {
        m_stream.next_out = reinterpret_cast<Bytef*>(m_chunk.data());
        m_stream.avail_out = uInt(chunkCapacity);
    }

    QIODevice* m_device;
    QByteArray m_chunk;
    z_stream m_stream {};
    bool m_ready = false;
    bool m_deviceFailed = false;
};

QByteArray header(QSize size, bool withAlpha)
{
    QByteArray bytes;
    appendBigEndian(bytes, quint32(size.width()));
    appendBigEndian(bytes, quint32(size.height()));
    const char layout[] = { 8, withAlpha ? colourTypeRgba : colourTypeRgb, 0, 0, 0 };
    bytes.append(layout, sizeof layout);
    return bytes;
}

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

QString unencodable()
{
    return QStringLiteral("the picture cannot be encoded as PNG");
}

// Every row of `pixels`, the next ones of the picture, into the stream.
bool pack(const QImage& pixels, FilteredRows& rows, ImageDataStream& data)
{
    for (int top = 0; top < pixels.height(); top += rowsPerPacking)
        if (!data.add(rows.band(pixels, top, std::min(rowsPerPacking, pixels.height() - top))))
            return false;
    return true;
}

// The bands of a picture, handed one at a time from the thread that draws them to the
// one that packs them: the next band is drawn while the one before is packed, and no
// more than those two are held.
class BandHandover
{
public:
    // Waits until the packer has taken the band; false when it has stopped taking.
    bool give(QImage band)
    {
        QMutexLocker lock(&m_mutex);
        m_band = std::move(band);
        m_changed.wakeAll();
        while (m_band && !m_stopped)
            m_changed.wait(&m_mutex);
        return !m_stopped;
    }

    // The next band, or nothing once the drawer is done.
    std::optional<QImage> take()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_band && !m_finished)
            m_changed.wait(&m_mutex);
        std::optional<QImage> band = std::exchange(m_band, std::nullopt);
        m_changed.wakeAll();
        return band;
    }

    // The drawer has no more bands.
    void finish()
    {
        QMutexLocker lock(&m_mutex);
        m_finished = true;
        m_changed.wakeAll();
    }

    // The packer takes no more bands.
    void stop()
    {
        QMutexLocker lock(&m_mutex);
        m_stopped = true;
        m_changed.wakeAll();
    }

private:
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::optional<QImage> m_band;
    bool m_finished = false;
    bool m_stopped = false;
};

// The file around the rows that `packRows` hands to the stream, band by band.
bool writeFile(QSize size, bool withAlpha, const std::function<bool(ImageDataStream&)>& packRows, QIODevice* device,
               QString* error)
{
    ImageDataStream data(device);
    if (!data.isReady())
        return fail(error, unencodable());
    if (device->write(signature, sizeof signature - 1) != sizeof signature - 1
        || !writeChunk(device, "IHDR", header(size, withAlpha)))
        return fail(error, device->errorString());
    if (!packRows(data) || !data.finish())
        return fail(error, data.deviceFailed() ? device->errorString() : unencodable());
    if (!writeChunk(device, "IEND", {}))
        return fail(error, device->errorString());
    return true;
}
} // namespace

QByteArray PngEncoder::encode(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return write(picture, &buffer, nullptr) ? png : QByteArray();
}

bool PngEncoder::write(const QImage& picture, QIODevice* device, QString* error)
{
    if (picture.isNull())
        return fail(error, unencodable());
    const QImage pixels = thirtyTwoBitPixels(picture);
    const bool withAlpha = pixels.format() == QImage::Format_ARGB32 && !everyPixelOpaque(pixels);
    return writeFile(pixels.size(), withAlpha, [&pixels, withAlpha](ImageDataStream& data) {
        FilteredRows rows(pixels.width(), withAlpha);
        return pack(pixels, rows, data);
    }, device, error);
}

bool PngEncoder::writeOpaque(QSize size, int bandRows, const Band& band, QIODevice* device, QString* error)
{
    if (size.isEmpty() || bandRows < 1)
        return fail(error, unencodable());
    return writeFile(size, false, [&](ImageDataStream& data) {
        // Drawing stays on this thread (it may be a window's); filtering, packing and
        // writing the file go on another, the device untouched here until it is done.
        BandHandover handover;
        bool packed = true;
        const std::unique_ptr<QThread> packer(QThread::create([&] {
            FilteredRows rows(size.width(), false);
            while (const std::optional<QImage> pixels = handover.take()) {
                if (!pack(*pixels, rows, data)) {
                    packed = false;
                    handover.stop();
                    return;
                }
            }
        }));
        packer->start();
        bool drawn = true;
        for (int top = 0; drawn && top < size.height(); top += bandRows) {
            const int count = std::min(bandRows, size.height() - top);
            QImage pixels = thirtyTwoBitPixels(band(top, count));
            drawn = pixels.size() == QSize(size.width(), count) && handover.give(std::move(pixels));
        }
        handover.finish();
        packer->wait();
        return drawn && packed;
    }, device, error);
}

} // namespace platform
