#pragma once

#include <QString>

namespace platform {

class PhotoLibrary;

// A handle of one album of the photo library: its title and the folder that holds
// its pictures. Only the library makes them; a copy may travel between threads.
class PhotoAlbum
{
public:
    QString title() const { return m_title; }
    QString path() const { return m_path; }

    friend bool operator==(const PhotoAlbum&, const PhotoAlbum&) = default;

private:
    friend class PhotoLibrary;
    PhotoAlbum(const QString& title, const QString& path)
        : m_title(title)
        , m_path(path)
    {
    }

    QString m_title;
    QString m_path;
};

} // namespace platform
