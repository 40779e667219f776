"""The seated skeleton and the body in its suit."""

import math

from kit.head import HAIR_RADII
from kit.palette import INK, WHITE, mix, rgb
from kit.rig import ARM, LEG, SIDES, Marker, Skeleton, on_side, sided
from kit.shapes import circle

from .fit import CROWN_RADIUS, FOOTREST, GRIP, HAT_HEIGHT, HEAD_CENTRE, HEAD_RADIUS, SEAT, SUIT_PANELS, SUIT_PIXELS

SHOULDER, ELBOW = (0.24, 1.33, -0.13), (0.41, 1.15, 0.0)
HIP, KNEE, ANKLE = (0.13, 0.9, -0.25), (0.31, 0.77, 0.08), (0.29, FOOTREST[1] + 0.14, FOOTREST[2] - 0.04)
SKELETON = Skeleton((0, SEAT[1] + 0.12, SEAT[2] + 0.02), (0, 1.02, -0.24), (0, 1.43, -0.1), (SHOULDER, ELBOW, GRIP), (HIP, KNEE, ANKLE))

# A stick in the right hand points up and outwards while that hand holds the bar, so it shows from behind.
CARRIED_STICK = (-58, 105, 0)

# The suit's texture gives the colours.
PLAIN = rgb("ffffff")
# Height, centre z, half width and half depth.
TORSO = ((0.79, -0.27, 0.16, 0.13), (0.88, -0.27, 0.22, 0.18), (1.02, -0.24, 0.2, 0.16), (1.17, -0.19, 0.24, 0.185),
         (1.33, -0.14, 0.27, 0.19), (1.44, -0.11, 0.18, 0.13))
PANEL_MARGIN_PIXELS = 5


def markers():
    # Without a hat, the crown's ring rests on the hair.
    crown_height = math.sqrt((HEAD_RADIUS * HAIR_RADII) ** 2 - CROWN_RADIUS ** 2)
    found = {"Hat": Marker("Head", (0, HEAD_CENTRE[1] + HAT_HEIGHT, HEAD_CENTRE[2])),
             "Crown": Marker("Head", (0, HEAD_CENTRE[1] + crown_height, HEAD_CENTRE[2])),
             "weaponRocket": Marker("Spine", (0.4, 1.53, -0.08))}
    for side, letter in SIDES.items():
        found["weapon" + letter] = Marker(f"{letter} Hand", on_side(side, GRIP), (CARRIED_STICK[0], side * CARRIED_STICK[1], 0))
        found["weaponGun" + letter] = Marker(f"{letter} Hand", on_side(side, GRIP))
    return found


def on_panel(name, across=0.5, down=0.5):
    left, top, right, bottom = SUIT_PANELS[name]
    spans = ((left, right, across), (top, bottom, down))
    return tuple((low + PANEL_MARGIN_PIXELS + (high - low - 2 * PANEL_MARGIN_PIXELS) * min(max(share, 0), 1)) / SUIT_PIXELS for low, high, share in spans)


def swatch(name):
    return lambda point, centre: on_panel(name)


def jacket(point, centre):
    """Projects the back and the front straight onto their panels."""
    (low, low_z, *_), (high, high_z, *_) = TORSO[0], TORSO[-1]
    behind = centre.z < low_z + (high_z - low_z) * (centre.y - low) / (high - low) + 0.03
    return on_panel("back" if behind else "front", 0.5 + point.x / 0.56, (high - point.y) / (high - low))


def along_limb(panel, joints):
    def cloth(point, _):
        start, end = (math.dist((abs(point.x), point.y, point.z), joint) for joint in (joints[0], joints[-1]))
        return on_panel(panel, start / (start + end))
    return cloth


def limb(skin, joints, radii):
    """A tube with a ring on each side of the middle joint, which keeps it full when bent."""
    start, middle, end = joints
    if skin.far:
        skin.tube(joints, radii, PLAIN)
    else:
        skin.tube([start, mix(middle, start, 0.25), middle, mix(middle, end, 0.25), end], [radii[0], *[radii[1]] * 3, radii[2]], PLAIN)


def torso(skin):
    sections = [TORSO[i] for i in (0, 2, 4, 5)] if skin.far else TORSO
    around = circle(6 if skin.far else 12, phase=0)
    with skin.bound("Pelvis", "Spine", cloth=jacket):
        skin.loft([[(wide * c, y, z + deep * math.copysign(abs(s) ** 0.8, s)) for c, s in around] for y, z, wide, deep in sections], PLAIN)


def arm(skin, upper, fore, hand):
    joints = (SHOULDER, ELBOW, mix(ELBOW, GRIP, 0.8))
    with skin.bound(upper, fore, cloth=along_limb("sleeve", joints)):
        limb(skin, joints, (0.095, 0.078, 0.065))
    if not skin.far:
        with skin.bound(upper, cloth=swatch("trim")):
            skin.ball((0.12, 0.105, 0.12), mix(SHOULDER, ELBOW, 0.1), PLAIN, 8, turn=(0, 0, -35))
        with skin.bound(fore, cloth=swatch("glove")):
            skin.tube([mix(ELBOW, GRIP, 0.42), mix(ELBOW, GRIP, 0.9)], [0.112, 0.07], PLAIN)
    with skin.bound(hand, cloth=swatch("glove")):
        skin.ball((0.105, 0.12, 0.115), GRIP, PLAIN, 8, turn=(0, 0, 90))
        skin.ball((0.048, 0.07, 0.048), (GRIP[0] - 0.1, GRIP[1] + 0.025, GRIP[2] + 0.01), PLAIN, 5, turn=(70, -20, 0))


def leg(skin, thigh, calf, foot):
    joints, (x, y, z) = (HIP, KNEE, ANKLE), ANKLE
    with skin.bound(thigh, calf, cloth=along_limb("leg", joints)):
        limb(skin, joints, (0.125, 0.1, 0.07))
    if not skin.far:
        with skin.bound(calf, cloth=swatch("boot")):
            skin.tube([mix(KNEE, ANKLE, 0.5), mix(KNEE, ANKLE, 1.1)], [0.118, 0.085], PLAIN)
    shoe = [(-0.11, -0.05, 0.07, 0.07), (-0.03, -0.03, 0.095, 0.09), (0.16, -0.04, 0.11, 0.085), (0.25, -0.07, 0.07, 0.05)]
    with skin.bound(foot, cloth=swatch("boot")), skin.placed((x, y, z), turn=(0, 10, 0)):
        skin.hull(shoe[::2] if skin.far else shoe, PLAIN, 6)
        if not skin.far:
            skin.box((0.19, 0.045, 0.36), (0, -0.11, 0.07), mix(INK, WHITE, 0.2), bevel=0)


def body(skin):
    torso(skin)
    for side in skin.both_sides():
        arm(skin, *sided(side, ARM))
        leg(skin, *sided(side, LEG))
