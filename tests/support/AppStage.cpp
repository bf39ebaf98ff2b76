/*
 * Calls the root factory while the phone member is initialised, after environment, because members
 * are built in declaration order.
 */
#include "AppStage.h"

#include "Controllers/App/ZBMainStoryboard.h"
#include "Model/ZBCoreData.h"

AppStage::AppStage(const RootScreen& root, PhoneStage::Focus focus)
    : phone(root ? root() : new platform::ViewController, focus)
{
    ZBMainStoryboard::main();
}

AppStage::~AppStage()
{
    ZBCoreData::resetForTesting();
}

platform::store::ManagedObjectContext* AppStage::context()
{
    return ZBCoreData::shared().managedObjectContext();
}
