#pragma once

#include "Platform/Store/ManagedObjectContext.h"
#include "Platform/Store/ManagedObjectModel.h"

#include <QList>
#include <QString>

#include <memory>

// The application's one record store: the file "Zimble5.sqlite" in the group
// container, opened on first use, and its main context that holds every record
// for the life of the process.
class ZBCoreData
{
public:
    static ZBCoreData& shared();
    // The store if something has already opened it, else nullptr.
    static ZBCoreData* sharedIfCreated();
    // Closes the shared store; the next use opens the store of the data root of that
    // moment. Records still held are not to be used afterwards.
    static void close();
    // Drops the shared store, so that a test starts again from its own data root.
    static void resetForTesting() { close(); }

    static QString storePath();
    // A context on the store file at `path` with the application's model, or
    // nullptr and `error`; the file is then left exactly as it was.
    static std::unique_ptr<platform::store::ManagedObjectContext> openContext(const QString& path, QString* error);

    // Opens the store for the main context now, unless it is open already; false and
    // `error` when it cannot be, the process going on.
    bool open(QString* error);

    // The main context. The first call opens the store; a store that cannot be
    // opened is logged and ends the process.
    platform::store::ManagedObjectContext* managedObjectContext();

    // Deletes the record and saves at once; a failed save is logged and the
    // deletion stays pending for the next save.
    static void deleteAndSave(const std::shared_ptr<platform::store::ManagedObject>& record,
                              platform::store::ManagedObjectContext* context);

private:
    ZBCoreData() = default;

    std::unique_ptr<platform::store::ManagedObjectContext> m_context;
};
