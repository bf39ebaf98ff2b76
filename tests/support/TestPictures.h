#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

// Picture files made byte by byte, for the tests of everything that reads them.

// The bytes of a picture file of `format` ("PNG", "JPEG" …) holding `image`.
inline QByteArray encodedPicture(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The checksum PNG chunks end with.
inline quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One chunk of a PNG file: length, type, data and checksum.
inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    char number[4];
    qToBigEndian<quint32>(quint32(data.size()), number);
    QByteArray chunk(number, 4);
    const QByteArray body = type + data;
    qToBigEndian<quint32>(crc32(body), number);
    return chunk.append(body).append(number, 4);
}

// A PNG whose header claims `width` x `height`, with valid checksums and a few pixels.
inline QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 2; // colour type: RGB
    const QByteArray pixels = QByteArray::fromHex("789c636000000002000186"); // a little deflated data
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", pixels)
        + pngChunk("IEND", {});
}
