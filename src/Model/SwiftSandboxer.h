#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

// The pictures that records name: one PNG file "<name>.png" per picture in the
// folder "Photos" of the documents area. Records keep only the name. A name must
// be one plain file name; any other is refused and no file is touched.
class SwiftSandboxer
{
public:
    // The folder, created first when it does not exist.
    static QString photosDirectory();
    // Writes the picture atomically, replacing one of the same name.
    static void saveImage(const QImage& image, const QString& name);
    // Writes a picture already encoded as PNG, as it is, atomically; false and
    // `error` when it cannot be written, in which case no file is left behind.
    static bool savePngData(const QByteArray& png, const QString& name, QString* error = nullptr);
    // The stored file's bytes, as written; empty when there is none. A file that is a
    // link, not a plain file or not a PNG or JPEG picture is not read: empty, and
    // `refusal` says why (a copied data folder may link to any file of the reader's).
    static QByteArray pngData(const QString& name, QString* refusal = nullptr);
    // The picture saved under the name; a null image when there is none, it cannot be
    // decoded or pngData refuses the file (logged once).
    static QImage loadImage(const QString& name);
    static bool imageExists(const QString& name);
    static void removeImage(const QString& name);
    static void removeFile(const QString& path);

    static bool isValidName(const QString& name);

    // The name of a picture stored at `moment`: "MMddy_HHmmss" in local time.
    static QString pictureName(const QDateTime& moment);
    // That name, or when a picture already has it, the name with "_2", "_3" … after it:
    // two pictures in one second must not share a file. With `suffix`, the search starts
    // there (1 is the bare name) and it is left at the number after the name returned,
    // for a caller naming many pictures of one moment.
    static QString unusedPictureName(const QDateTime& moment, int* suffix = nullptr);
};
