#include "Platform/Services/PictureFileReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

namespace platform {

namespace {

constexpr int bytesPerPixel = 4;
constexpr int bytesPerMegabyte = 1024 * 1024;
// Room for the decoder's own buffers beside the picture itself.
constexpr int allocationHeadroomMegabytes = 64;

// Decoders report a picture that ends early or holds bad data only as a warning in
// their logging category (a cut-short JPEG still "decodes", with grey below the
// cut), so the reader listens for those warnings while it decodes.
QMutex watchLock;
bool damageSeen = false;
QtMessageHandler previousHandler = nullptr;

void watchDecoderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool fromDecoder = context.category && QByteArray(context.category).startsWith("qt.gui.imageio");
    if (fromDecoder && type >= QtWarningMsg)
        damageSeen = true;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

QStringList PictureFileReader::nameFilters()
{
    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return filters;
}

PictureFileReader::Result PictureFileReader::read(const QString& path)
{
    QImageReader reader(path);
    return read(reader);
}

PictureFileReader::Result PictureFileReader::readData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return read(reader);
}

PictureFileReader::Result PictureFileReader::read(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(int(maximumPixels * bytesPerPixel / bytesPerMegabyte) + allocationHeadroomMegabytes);
    if (!reader.canRead())
        return { {}, Failure::NotAPicture, reader.errorString(), {} };

    // The header's claim is checked before a single pixel is allocated.
    const QSize size = reader.size();
    if (size.isValid()
        && (size.width() > maximumSide || size.height() > maximumSide
            || qint64(size.width()) * size.height() > maximumPixels))
        return { {}, Failure::TooLarge, QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()), {} };

    QImage image;
    bool damaged = false;
    {
        QMutexLocker lock(&watchLock);
        damageSeen = false;
        previousHandler = qInstallMessageHandler(watchDecoderWarnings);
        image = reader.read();
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
        damaged = damageSeen;
    }
    if (image.isNull())
        return { {}, reader.error() == QImageReader::InvalidDataError ? Failure::Damaged : Failure::NotAPicture,
                 reader.errorString(), {} };
    if (damaged)
        return { {}, Failure::Damaged, QStringLiteral("the decoder reported damaged data"), {} };
    if (qint64(image.width()) * image.height() > maximumPixels)
        return { {}, Failure::TooLarge, QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()), {} };
    return { image, Failure::None, {}, reader.format() };
}

} // namespace platform
