#include "Library/LibraryPicture.h"

#include "Platform/Services/PictureFileReader.h"
#include "Platform/Services/PngEncoder.h"

#include <QFile>

LibraryPicture LibraryPicture::held(const QByteArray& bytes)
{
    LibraryPicture picture;
    picture.m_bytes = bytes;
    return picture;
}

LibraryPicture LibraryPicture::inFile(const QString& path)
{
    LibraryPicture picture;
    picture.m_file = path;
    return picture;
}

QByteArray LibraryPicture::bytes(QString* error) const
{
    if (m_file.isEmpty())
        return m_bytes;
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1 %2").arg(m_file, reason);
        return QByteArray();
    };
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot be read: ") + file.errorString());
    // Checked when the library was read; changed since, it is refused rather than stored.
    const QByteArray bytes = file.readAll();
    if (platform::PictureFileReader::pngOrJpegFormat(bytes).isEmpty())
        return fail(QStringLiteral("is no longer a PNG or a JPEG picture"));
    return bytes;
}

QByteArray LibraryPicture::png(QString* error) const
{
    const QByteArray given = bytes(error);
    const QByteArray format = platform::PictureFileReader::pngOrJpegFormat(given);
    if (given.isEmpty() || format == "png")
        return given;
    const QByteArray converted = platform::PngEncoder::encode(platform::PictureFileReader::readData(given, format).image);
    if (converted.isEmpty() && error)
        *error = QStringLiteral("a JPEG picture cannot be converted to PNG");
    return converted;
}
