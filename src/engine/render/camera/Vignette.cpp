/*
 * Reads the four strengths that `Graphics` hands to the painter when this node's camera draws.
 */
#include "engine/render/camera/Vignette.h"

#include "engine/scene/Fields.h"

namespace rumble {

void Vignette::Read(Fields& fields) {
    fields("intensity", intensity);
    fields("blur", blur);
    fields("blurSpread", blurSpread);
    fields("chromaticAberration", chromaticAberration);
}

}  // namespace rumble
