/*
 * On entry, adds a Rocket to the child named weaponRocket if there is one, and otherwise clears
 * the reference.
 */
#include "race/map/elements/MapElementJumpingPlatform.h"

#include "race/boss/Rocket.h"

namespace rumble {

void MapElementJumpingPlatform::Enter() {
    MapElement::Enter();
    Node* launcher = node().FindChild("weaponRocket");
    setRocket(launcher ? &launcher->Add<Rocket>() : nullptr);
}

void MapElementJumpingPlatform::setRocket(Rocket* rocket) { mRocket = rocket; }

}  // namespace rumble
