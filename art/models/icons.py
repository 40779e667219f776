"""The garage's pictures of the motorcycles and weapons, outlined in ink like the other icons."""

import math

import numpy
from PIL import Image
from scipy.ndimage import distance_transform_edt

from kit.accessory import OCCLUSION_REACH_METRES, single_mesh
from kit.export import RESOURCES, assemble
from kit.palette import INK
from kit.portrait import portrait
from motorcycles import MOTORCYCLES
from weapons import WEAPONS

ICON_PIXELS = 256
OUTLINE_PIXELS = 6
OVERSAMPLING = 2
MOTORCYCLE_VIEW, WEAPON_VIEW = (14, -122, 0), (14, -110, 0)
LIGHT = (0.65, 0.7, 0.2)
# Lays a weapon along the icon's diagonal.
WEAPON_TILT_DEGREES = -40
# Shows the side of a head that would be seen end on.
WEAPON_ROLL_DEGREES = {"mallet": 80}


def outlined(picture):
    distance = distance_transform_edt(numpy.array(picture.getchannel("A")) < 128)
    ink = Image.new("RGBA", picture.size, tuple(round(255 * value) for value in INK))
    ink.putalpha(Image.fromarray(((OUTLINE_PIXELS * OVERSAMPLING - distance).clip(0, 1) * 255).astype("u1")))
    return Image.alpha_composite(ink, picture)


def save_icon(name, view):
    path = RESOURCES / "UI/game" / f"{name}.png"
    portrait(path, (ICON_PIXELS * OVERSAMPLING,) * 2, view, margin=1.1, light=LIGHT)
    outlined(Image.open(path)).reduce(OVERSAMPLING).save(path, optimize=True)
    print(f"made {name}")


def build():
    for make in MOTORCYCLES:
        assemble(make)
        save_icon(f"motor_{make.__name__}", MOTORCYCLE_VIEW)
    for make in WEAPONS:
        weapon = assemble(single_mesh(make), reach=OCCLUSION_REACH_METRES, grounded=False)[make.__name__]
        weapon.rotation_mode = "YXZ"
        weapon.rotation_euler = math.radians(WEAPON_TILT_DEGREES), math.radians(WEAPON_ROLL_DEGREES.get(make.__name__, 0)), 0
        save_icon(f"weapon_{make.__name__}", WEAPON_VIEW)
