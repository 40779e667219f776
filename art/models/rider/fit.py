"""The measures that the rider, every motorcycle and every suit share."""

SEAT = (0, 0.80, -0.28)
GRIP = (0.34, 1.10, 0.30)
FOOTREST = (0.25, 0.36, -0.08)

HEAD_CENTRE = (0, 1.66, -0.05)
HEAD_RADIUS = 0.25
# Hats sit this far above the head's centre.
HAT_HEIGHT = 0.12
# The leader's crown rests on the head or the hat by its lowest ring, of this radius.
CROWN_RADIUS = 0.2

SUIT_PIXELS = 256
# Left, top, right and bottom on a suit's texture. Sleeves and legs run from the body at the left.
SUIT_PANELS = {
    "back": (0, 0, 160, 160),
    "front": (160, 0, 256, 160),
    "sleeve": (0, 160, 160, 208),
    "leg": (0, 208, 160, 256),
    "glove": (160, 160, 208, 208),
    "boot": (208, 160, 256, 208),
    "trim": (160, 208, 256, 256),
}
