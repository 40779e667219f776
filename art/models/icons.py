"""The garage's pictures of the motorcycles and weapons, outlined in ink like the other icons."""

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
# The camera's roll lays a weapon along the icon's diagonal.
MOTORCYCLE_VIEW, WEAPON_VIEW = (14, -122, 0), (18, -108, -36)


def outlined(picture):
    distance = distance_transform_edt(numpy.array(picture.getchannel("A")) < 128)
    ink = Image.new("RGBA", picture.size, tuple(round(255 * value) for value in INK))
    ink.putalpha(Image.fromarray(((OUTLINE_PIXELS * OVERSAMPLING - distance).clip(0, 1) * 255).astype("u1")))
    return Image.alpha_composite(ink, picture)


def save_icon(name, view):
    path = RESOURCES / "UI/game" / f"{name}.png"
    portrait(path, (ICON_PIXELS * OVERSAMPLING,) * 2, view, margin=1.1)
    outlined(Image.open(path)).reduce(OVERSAMPLING).save(path, optimize=True)
    print(f"made {name}")


def build():
    for make in MOTORCYCLES:
        assemble(make)
        save_icon(f"motor_{make.__name__}", MOTORCYCLE_VIEW)
    for make in WEAPONS:
        assemble(single_mesh(make), reach=OCCLUSION_REACH_METRES, grounded=False)
        save_icon(f"weapon_{make.__name__}", WEAPON_VIEW)
