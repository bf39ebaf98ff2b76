#pragma once

#include "Themes/ZBTheme.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// Where the pictures of one run go. Files already there are replaced only when the
// run is forced. Every picture is written under a temporary name beside its place,
// and all are renamed into place once the last one is written: a run that fails
// leaves the folder as it was.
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
    bool write(const QImage& picture, const QString& path, QString* error);
    // Puts every picture written in its place.
    bool commit(QString* error);

private:
    struct Pending
    {
        QString temporary;
        QString path;
    };
    bool m_replaceExisting;
    QList<Pending> m_pending;
};
