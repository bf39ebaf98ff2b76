#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The data folder a run works in: every piece of state is kept under it, and one
// copy of the program at a time may use it, since two would both write the store.
class DataFolder
{
public:
    enum class Store { madeWhenMissing, mustExist };

    // Makes `path` (the user's own data folder when empty) the data folder, checks that
    // it can be written and takes its lock; nullptr and `error` when one of them fails,
    // when the store must exist and does not (nothing is created then), or when the
    // store there cannot be opened (the lock is removed again).
    static std::unique_ptr<QLockFile> open(const QString& path, Store store, QString* error);
};
