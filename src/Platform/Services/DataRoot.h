#pragma once

#include <QString>

namespace platform {

// The one folder that holds every piece of state the application keeps: the group
// container with the record store, the documents folder with pictures, the user
// defaults and the photo album. Moving the root (a command-line option or a test)
// moves all of them together.
class DataRoot
{
public:
    static QString path();
    static void setPath(const QString& root);

    // Creates the root folder; false when it cannot be created or written.
    static bool ensureWritable(QString* error = nullptr);

    static QString documentsPath();
    static QString groupContainerPath(const QString& groupIdentifier);
    static QString preferencesPath();
    static QString picturesPath();
};

} // namespace platform
