#pragma once

#include "Platform/Services/PhotoLibrary.h"

#include <QImage>
#include <QString>

#include <functional>

// The album that exported pictures are saved into, found or created in the photo
// library when it is first needed.
class NCPhotoLibrary
{
public:
    // `path` is the new picture's file; empty exactly when `error` says why.
    using SaveCompletion = std::function<void(const QString& path, const QString& error)>;

    // The album's title: empty until launch sets it, read when the album is first needed.
    static QString albumName();
    static void setAlbumName(const QString& name);

    // Created on first use, which starts looking for the album (creating it if needed).
    static NCPhotoLibrary& shared();

    // Adds the picture to the album as a new picture, creating the album first when
    // it is not there (also when it was removed since). `done` runs on the main thread.
    void save(const QImage& picture, SaveCompletion done = {});

    // Asks the user for access to add pictures; the handler runs on the main thread.
    static void requestAccess(platform::PhotoLibrary::AuthorizationHandler handler);

private:
    NCPhotoLibrary();
};
