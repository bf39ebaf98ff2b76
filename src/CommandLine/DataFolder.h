#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The data folder a run works in: every piece of state is kept under it, and one
// copy of the program at a time may use it, since two would both write the store.
class DataFolder
{
public:
    // Makes `path` (the user's own data folder when empty) the data folder, checks that
    // it can be written and takes its lock; nullptr and `error` when one of them fails.
    static std::unique_ptr<QLockFile> open(const QString& path, QString* error);
};
