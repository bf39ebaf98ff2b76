#pragma once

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
    // The picture saved under the name; a null image when there is none or it cannot be decoded.
    static QImage loadImage(const QString& name);
    static bool imageExists(const QString& name);
    static void removeImage(const QString& name);
    static void removeFile(const QString& path);

    static bool isValidName(const QString& name);
};
