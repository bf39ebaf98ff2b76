#pragma once

#include "PhoneStage.h"
#include "TestEnvironment.h"

#include "Platform/Store/ManagedObjectContext.h"

#include <functional>

// The application's screens in a phone window over a data folder and a store of the
// test's own; the store is closed before the window and the folder go.
struct AppStage
{
    using RootScreen = std::function<platform::ViewController*()>;

    // `root` makes the screen the window starts on once the data folder is in place
    // (a plain screen without it); the main storyboard is loaded either way.
    explicit AppStage(const RootScreen& root = {}, PhoneStage::Focus focus = PhoneStage::Focus::Shown);
    ~AppStage();

    platform::store::ManagedObjectContext* context();
    void settle() { phone.settle(); }

    TestEnvironment environment;
    PhoneStage phone;
};
