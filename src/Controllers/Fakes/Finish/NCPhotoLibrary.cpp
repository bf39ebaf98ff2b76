#include "Controllers/Fakes/Finish/NCPhotoLibrary.h"

#include "Platform/Services/DebugLog.h"
#include "Platform/Services/Queues.h"

namespace {
QString& album()
{
    static QString name;
    return name;
}

void onMainThread(const NCPhotoLibrary::SaveCompletion& done, const QString& path, const QString& error)
{
    if (!error.isEmpty())
        platform::DebugLog::write(QStringLiteral("Image save error: ") + error);
    platform::MainQueue::async([done, path, error] {
        if (done)
            done(path, error);
    });
}
} // namespace

QString NCPhotoLibrary::albumName()
{
    return album();
}

void NCPhotoLibrary::setAlbumName(const QString& name)
{
    album() = name;
}

NCPhotoLibrary::NCPhotoLibrary()
{
    // Early, so that the album is usually there by the first save.
    platform::PhotoLibrary::shared().createAlbum(albumName());
}

NCPhotoLibrary& NCPhotoLibrary::shared()
{
    static NCPhotoLibrary library;
    return library;
}

void NCPhotoLibrary::save(const QImage& picture, SaveCompletion done)
{
    // The library's queue runs one change after another: the album is there (or the
    // reason it is not is known) before the picture goes in.
    platform::PhotoLibrary& library = platform::PhotoLibrary::shared();
    library.createAlbum(albumName(), [picture, done](std::optional<platform::PhotoAlbum> found, const QString& error) {
        if (!found) {
            onMainThread(done, QString(), error);
            return;
        }
        platform::PhotoLibrary::shared().addImage(picture, *found, [done](const QString& path, const QString& failure) {
            onMainThread(done, path, failure);
        });
    });
}

void NCPhotoLibrary::requestAccess(platform::PhotoLibrary::AuthorizationHandler handler)
{
    platform::PhotoLibrary::requestAuthorization(platform::PhotoLibrary::AccessLevel::AddOnly, std::move(handler));
}
