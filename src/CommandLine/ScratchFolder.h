#pragma once

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A folder of the system's temporary folder for a run's own store, removed when the run
// ends. It holds a lock for as long as its run lives, so that a later run can tell the
// folder of a killed run from that of one still working, and sweeps the first kind.
class ScratchFolder
{
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool isValid() const;
    QString path() const;
    QString errorString() const;

    // Removes the scratch folders that no living run owns.
    static void sweepAbandoned();

private:
    QTemporaryDir m_folder;
    // Released before the folder is removed (declared after it).
    std::unique_ptr<QLockFile> m_owner;
};
