#pragma once

#include <QByteArray>
#include <QString>

// A picture of a library file once checked. A picture file beside the library is kept
// as its path and read again only when it is stored, so that a library of a thousand
// photos is never held in memory whole; a data URL's picture, in memory with the
// file's text anyway, is kept as its bytes. Either is a PNG or a JPEG, as given.
class LibraryPicture
{
public:
    static LibraryPicture held(const QByteArray& bytes);
    static LibraryPicture inFile(const QString& path);

    // The picture as given, a PNG or a JPEG; empty and `error` when its file can no
    // longer be read or no longer holds one of them.
    QByteArray bytes(QString* error = nullptr) const;
    // The bytes of its PNG file: a PNG as it is, so that a library written from a store
    // gives the same files back, and a JPEG converted. Empty and `error` when it cannot be.
    QByteArray png(QString* error = nullptr) const;

private:
    QByteArray m_bytes;
    QString m_file;
};
