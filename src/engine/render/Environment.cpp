/*
 * Holds the fog colour and the sky's material in one PerRun record, which the getters and setters
 * use directly; the sky starts as null.
 */
#include "engine/render/Environment.h"

#include "engine/core/Run.h"

namespace rumble::Environment {
namespace {

struct Air {
    Color fog{0.79f, 0.95f, 1, 1};
    std::shared_ptr<Material> sky;
};

PerRun<Air> sAir;

}  // namespace

Color fogColor() { return sAir->fog; }
void setFogColor(Color color) { sAir->fog = color; }
const std::shared_ptr<Material>& sky() { return sAir->sky; }
void setSky(std::shared_ptr<Material> sky) { sAir->sky = std::move(sky); }

}  // namespace rumble::Environment
