/*
 * Keeps one name for the whole process in a function's static, built at first use.
 */
#include "Controllers/App/NCPhotoLibrary.h"

namespace {
QString& album()
{
    static QString name;
    return name;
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
