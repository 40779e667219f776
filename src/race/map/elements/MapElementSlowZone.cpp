/*
 * Ties the spill's effect name, sound key and drag to fields of the same names.
 */
#include "race/map/elements/MapElementSlowZone.h"

#include "engine/scene/Fields.h"

namespace rumble {

void MapElementSlowZone::Read(Fields& fields) {
    fields("ITOEffectName", ITOEffectName);
    fields("TriggerSoundKey", TriggerSoundKey);
    fields("drag", drag);
}

}  // namespace rumble
