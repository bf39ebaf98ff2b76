#pragma once

#include "Themes/ZBTheme.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <future>
#include <optional>

// Where the pictures of one run go. Files already there are replaced only when the
// run is forced. Every picture is written under a temporary name beside its place,
// and all are renamed into place once the last one is written: a run that fails
// leaves the folder as it was. Pictures are encoded on other threads while the next
// one is rendered, one at a time per core.
class PictureFolder
{
public:
    explicit PictureFolder(bool replaceExisting) : m_replaceExisting(replaceExisting) { }
    ~PictureFolder();

    // "007-twitter-launch-day.png": the post's number, padded to as many digits as
    // the largest number of the run, its look and its title in plain letters.
    static QString fileName(int number, int largestNumber, ZBTheme theme, const std::optional<QString>& title);

    // Creates the folder when it does not exist.
    static bool makeFolder(const QString& folder, QString* error);
    // False and `error` naming the first file that is there already, unless the run replaces files.
    bool checkFree(const QStringList& paths, QString* error) const;
    // Starts writing the picture; false and `error` when one written before it failed.
    bool write(const QImage& picture, const QString& path, QString* error);
    // Waits for every picture and puts them all in their places.
    bool commit(QString* error);

private:
    struct Written
    {
        QString temporary; // empty when nothing could be created
        QString path;
        QString error;     // empty when the picture is complete
    };
    static Written encode(const QImage& picture, const QString& path);
    // Waits for the oldest picture still being written; false and `error` when it failed.
    bool finishOldest(QString* error);

    bool m_replaceExisting;
    std::deque<std::future<Written>> m_writing;
    QList<Written> m_written;
};
