/*
 * Applies a theme row's fog colour and skybox to the global environment, in place of those set
 * before.
 */
#include "data/progress/Theme.h"

#include "engine/core/files/Resources.h"
#include "engine/render/Environment.h"

namespace rumble {

void Theme::SetupGlobalEnvironment() const {
    Environment::setFogColor(ColorFromBytes(mTemplate->fogR, mTemplate->fogG, mTemplate->fogB));
    Environment::setSky(Resources::Load<Material>(mTemplate->skybox));
}

}  // namespace rumble
