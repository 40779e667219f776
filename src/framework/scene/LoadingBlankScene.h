#pragma once

#include "engine/core/Log.h"
#include "engine/core/files/Resources.h"
#include "engine/scene/Component.h"

namespace rumble {

/// For an empty scene between two heavy ones: lets go of every resource that nothing uses.
class LoadingBlankScene final : public Component {
    void OnStart() override {
        Log::Info("Loading Blank Scene: release resources.");
        Resources::UnloadUnused();
    }
};

}  // namespace rumble
