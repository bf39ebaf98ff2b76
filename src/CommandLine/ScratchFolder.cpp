#include "CommandLine/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString namePrefix = QStringLiteral("zimble5-scratch-");
const QString ownerFileName = QStringLiteral("owner.lock");

// A run may last longer than any age, so only a dead owner makes a lock stale.
std::unique_ptr<QLockFile> ownerLock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(ownerFileName));
    lock->setStaleLockTime(0);
    return lock;
}
} // namespace

ScratchFolder::ScratchFolder()
    : m_folder(QDir::temp().filePath(namePrefix + QStringLiteral("XXXXXX")))
{
    if (!m_folder.isValid())
        return;
    m_owner = ownerLock(m_folder.path());
    if (!m_owner->tryLock(0))
        m_owner.reset();
}

bool ScratchFolder::isValid() const
{
    return m_folder.isValid() && m_owner;
}

QString ScratchFolder::path() const
{
    return m_folder.path();
}

QString ScratchFolder::errorString() const
{
    if (!m_folder.isValid())
        return m_folder.errorString();
    return QStringLiteral("cannot write in %1").arg(m_folder.path());
}

void ScratchFolder::sweepAbandoned()
{
    const QDir temporary = QDir::temp();
    const QStringList candidates = temporary.entryList({ namePrefix + QStringLiteral("??????") },
                                                       QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : candidates) {
        const QString folder = temporary.filePath(name);
        // A folder without its lock yet may be a run that is just starting.
        if (!QFileInfo::exists(QDir(folder).filePath(ownerFileName)))
            continue;
        const std::unique_ptr<QLockFile> owner = ownerLock(folder);
        if (!owner->tryLock(0))
            continue;
        owner->unlock();
        QDir(folder).removeRecursively();
    }
}
