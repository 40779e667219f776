#include "framework/ui/UiHooks.h"

#include "engine/core/Run.h"

namespace rumble {

UiHooks& UiHooks::current() {
    static PerRun<UiHooks> hooks;
    return *hooks;
}

}  // namespace rumble
