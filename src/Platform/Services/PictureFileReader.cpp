#include "Platform/Services/PictureFileReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace platform {

namespace {

constexpr int bytesPerPixel = 4;
constexpr int bytesPerMegabyte = 1024 * 1024;
// Room for the decoder's own buffers beside the picture itself.
constexpr int allocationHeadroomMegabytes = 64;

// Decoders report a picture that ends early or holds bad data only as a warning in
// their logging category (a cut-short JPEG still "decodes", with grey below the
// cut), so the reader listens for those warnings while it decodes. Each thread keeps
// its own mark, so that pictures can be read on several threads at once and a
// warning of one never marks another.
thread_local bool watching = false;
thread_local bool damageSeen = false;
QMutex installLock;
int watchers = 0;
std::atomic<QtMessageHandler> previousHandler = nullptr;

void watchDecoderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromDecoder = context.category && QByteArray(context.category).startsWith("qt.gui.imageio");
    if (watching && fromDecoder && type >= QtWarningMsg)
        damageSeen = true;
    if (const QtMessageHandler previous = previousHandler.load())
        previous(type, context, message);
}

// Listens on this thread for as long as it lives; the handler stays installed while any thread listens.
class DamageWatch
{
public:
    DamageWatch()
    {
        QMutexLocker lock(&installLock);
        if (watchers++ == 0)
            previousHandler = qInstallMessageHandler(watchDecoderWarnings);
        watching = true;
        damageSeen = false;
    }
    ~DamageWatch()
    {
        watching = false;
        QMutexLocker lock(&installLock);
        if (--watchers == 0)
            qInstallMessageHandler(previousHandler.load());
    }
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    bool damaged() const { return damageSeen; }
};

} // namespace

QStringList PictureFileReader::nameFilters()
{
    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return filters;
}

QByteArray PictureFileReader::pngOrJpegFormat(const QByteArray& bytes)
{
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    static const QByteArray jpegSignature("\xff\xd8\xff", 3);
    if (bytes.startsWith(pngSignature))
        return QByteArrayLiteral("png");
    if (bytes.startsWith(jpegSignature))
        return QByteArrayLiteral("jpeg");
    return {};
}

PictureFileReader::Result PictureFileReader::read(const QString& path)
{
    // A file the person picked themselves: whatever format its content shows.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return read(reader);
}

PictureFileReader::Result PictureFileReader::readData(const QByteArray& bytes, const QByteArray& format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    return read(reader);
}

PictureFileReader::Result PictureFileReader::read(QImageReader& reader)
{
    reader.setAutoTransform(true);
    reader.setAllocationLimit(int(maximumPixels * bytesPerPixel / bytesPerMegabyte) + allocationHeadroomMegabytes);
    if (!reader.canRead())
        return { {}, Failure::NotAPicture, reader.errorString(), {} };
    // Known once the content was looked at, and forgotten again by reading.
    const QByteArray format = reader.format();

    // The header's claim is checked before a single pixel is allocated.
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > maximumSide || size.height() > maximumSide
            || qint64(size.width()) * size.height() > maximumPixels))
        return { {}, Failure::TooLarge, QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()), {} };

    QImage image;
    bool damaged = false;
    {
        const DamageWatch watch;
        image = reader.read();
        damaged = watch.damaged();
    }
    if (image.isNull())
        return { {}, reader.error() == QImageReader::InvalidDataError ? Failure::Damaged : Failure::NotAPicture,
                 reader.errorString(), {} };
    if (damaged)
        return { {}, Failure::Damaged, QStringLiteral("the decoder reported damaged data"), {} };
    if (qint64(image.width()) * image.height() > maximumPixels)
        return { {}, Failure::TooLarge, QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()), {} };
    return { image, Failure::None, {}, format };
}

} // namespace platform
