/*
 * Assigns fresh values to three shared objects and destroys the registry and the settings store,
 * which are built again on next use.
 */
#include "foundation/ProcessState.h"

#include "cabinet/BoostCharms.h"
#include "foundation/HeldCallbacks.h"
#include "foundation/NativeCallListener.h"
#include "foundation/SM.h"
#include "foundation/UserSettings.h"

namespace slots {

void forgetProcessState() {
    HeldCallbacks::shared() = {};
    NativeCallListener::getListener() = {};
    BoostCharms::shared() = {};
    SM::forget();
    UserSettings::forget();
}

} // namespace slots
