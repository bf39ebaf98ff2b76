#pragma once

#include "Platform/Store/ManagedObjectContext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Writes a whole store as a library file: every author, every post in the list's
// order with its comment tree, and every picture as a data URL holding the picture
// file's own bytes, so that importing the file gives back the same records and files.
class LibraryWriter
{
public:
    struct Summary
    {
        int authors = 0;
        int posts = 0;
        int comments = 0; // replies included
        int pictures = 0;
        // Picture names that records give but whose files are gone; written as absent.
        QStringList missingPictures;
        // Posts of a look this program does not know (a damaged record): left out, since
        // no file could name their look.
        int postsLeftOut = 0;
        // The first value no library reader would take back (a text over the length
        // limit), with its place, a stored picture that is a link or no picture, or
        // replies that are their own ancestors; empty when the whole store can be read back.
        QString fault;
    };

    // The library text of the store; empty when its comments are replies to one another
    // in a circle, which no file could hold.
    static QByteArray write(platform::store::ManagedObjectContext* context, Summary* summary = nullptr);
    // Writes it to `path` under a temporary name renamed into place when complete,
    // so that a failure leaves whatever was at `path` as it was. A store that could not
    // be read back from the file is not written: a backup must restore.
    static std::optional<Summary> backup(platform::store::ManagedObjectContext* context, const QString& path,
                                         QString* error);
};
