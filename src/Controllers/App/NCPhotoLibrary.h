#pragma once

#include <QString>

// The album that exported pictures are saved into.
class NCPhotoLibrary
{
public:
    // The album's title: empty until launch sets it, read when the album is first needed.
    static QString albumName();
    static void setAlbumName(const QString& name);
};
