#pragma once

#include <QString>

#include <functional>

namespace platform {

// Why a write failed, in words a person can act on: the file system's own reports
// of a full disk ("disk I/O error", "Unknown error") say nothing of the cause.
class DiskSpace
{
public:
    // Below this many free bytes a failed write is put down to a full disk.
    static constexpr qint64 nearlyFull = 1024 * 1024;

    // `error` unchanged, or a sentence naming the full disk and where it is, when the
    // disk holding `path` is (nearly) full.
    static QString explainWriteFailure(const QString& path, const QString& error);

    // The free bytes on the disk holding a path; replaceable so that tests can fill a disk.
    using FreeSpace = std::function<qint64(const QString& path)>;
    static void setFreeSpace(FreeSpace query);
};

} // namespace platform
