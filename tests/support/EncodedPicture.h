#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The bytes of a picture file of `format` ("PNG", "JPEG" …) holding `image`.
inline QByteArray encodedPicture(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
