#pragma once

#include "Library/LibraryDocument.h"
#include "Model/RecordPointers.h"
#include "Platform/Store/ManagedObjectContext.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Adds a checked library to a store in one save: its authors (one already stored
// with the same name and subtitle is used instead of a copy), its posts in the
// file's order after those stored, their comment trees and their pictures, named
// as the photo picker names them. A failure leaves nothing behind: neither records
// nor picture files.
class LibraryImporter
{
public:
    struct Summary
    {
        QList<FakePtr> posts; // in the file's order
        int comments = 0;     // replies included
        int authorsAdded = 0;
        int authorsMatched = 0;
        int pictures = 0;
        // Posts of the file that were stored already (same look, title, text and date):
        // the import adds them again.
        int postsAlreadyStored = 0;
    };
    // Called after each post's pictures are written, with the number done and of all.
    using Progress = std::function<void(int done, int total)>;

    // How the pictures go into the store: as the PNG files a person's store keeps (a JPEG
    // converted), or as the library gives them, for a store that lives only while a
    // render draws from it, where converting would be work for nothing.
    enum class PictureForm { png, asGiven };

    static std::optional<Summary> import(const LibraryDocument& document,
                                         platform::store::ManagedObjectContext* context, QString* error,
                                         const Progress& progress = {}, PictureForm form = PictureForm::png);
};
