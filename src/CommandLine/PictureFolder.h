#pragma once

#include "Themes/ZBTheme.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <future>
#include <optional>

#include <sys/types.h>

// Where the pictures of one run go. Files already there are replaced only when the
// run is forced. Every picture is written under a temporary name beside its place,
// and all are put in place once the last one is written; a run that fails leaves the
// folder as it was, down to the folders it made and the pictures it would have
// replaced. Pictures are encoded on other threads while the next one is drawn, one
// per core, within a memory budget.
class PictureFolder
{
public:
    explicit PictureFolder(bool replaceExisting);
    ~PictureFolder();
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // "007-twitter-launch-day.png": the post's number, padded to as many digits as
    // the largest number of the run, its look and its title in plain letters.
    static QString fileName(int number, int largestNumber, ZBTheme theme, const std::optional<QString>& title);

    // Removes the pictures that runs killed before they could clean up left hidden in `folder`.
    static void sweepAbandoned(const QString& folder);
    // Creates the folder and any missing parents; a run that fails removes them again.
    bool makeFolder(const QString& folder, QString* error);
    // False and `error` naming the first file that is there already, unless the run replaces files.
    bool checkFree(const QStringList& paths, QString* error) const;
    // Starts writing the picture; false and `error` when one written before it failed.
    bool write(const QImage& picture, const QString& path, QString* error);
    // Waits for every picture and puts them all in their places, or none of them.
    bool commit(QString* error);

private:
    struct Written
    {
        QString temporary; // empty when nothing could be created
        QString path;
        QString error;     // empty when the picture is complete
    };
    struct Writing
    {
        std::future<Written> result;
        qint64 bytes;
    };
    struct Placed
    {
        QString path;
        QString previous; // where the picture it replaced waits until the run succeeds
    };
    static Written encode(const QImage& picture, const QString& path, mode_t permissions);
    // Waits for the oldest picture still being written; false and `error` when it failed.
    bool finishOldest(QString* error);
    bool place(const Written& written, QString* error);
    void undoPlacing();

    bool m_replaceExisting;
    mode_t m_permissions;
    bool m_committed = false;
    std::deque<Writing> m_writing;
    qint64 m_bytesWriting = 0;
    QList<Written> m_written;
    QList<Placed> m_placed;
    QStringList m_createdFolders; // deepest first
};
