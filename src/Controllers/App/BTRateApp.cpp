/*
 * Reads the stored count, saves it plus one, then compares the old value: 3 gives true, 4 false.
 */
#include "Controllers/App/BTRateApp.h"

#include "Platform/Services/UserDefaults.h"

bool BTRateApp::shouldRequestReview()
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    const int counted = defaults.integerForKey(runCounterKey);
    defaults.setInteger(counted + 1, runCounterKey);
    return counted == runsBeforeAsking;
}
