"""The weapons, oversized to be read on a phone. The grip is at the origin and +z runs along the weapon; sticks strike with their -x side."""

from kit.accessory import export_accessory
from kit.palette import *


def turned(part, profile, color, sides=8, y=0, scale=1):
    """A (radius, z) profile spun about the weapon's length."""
    part.lathe(profile, (0, y, 0), color, sides, turn=(90, 0, 0), scale=scale)


def bands(first, *changes):
    """Colours for `turned`: `first`, then each (z, colour) from there on."""
    return lambda centre: next((color for start, color in reversed(changes) if centre.y > start), first)


def trail(part, base, tip):
    part.part("base", (0, 0, base))
    part.part("tip", (0, 0, tip))


def bat(part):
    profile = [(0.06, -0.2), (0.06, -0.16), (0.036, -0.14), (0.04, 0.2), (0.085, 0.56), (0.095, 0.66), (0.102, 0.76), (0.105, 0.94), (0.06, 1.01)]
    turned(part, profile, bands(BLUE, (0.2, tint(WOOD, 0.25)), (0.56, RED), (0.66, WHITE), (0.76, tint(WOOD, 0.25))))
    trail(part, 0.3, 1.0)


def pan(part):
    """Still with the egg in it."""
    turned(part, [(0.03, -0.18), (0.052, -0.13), (0.042, 0.22), (0.026, 0.23), (0.026, 0.385)], bands(RED, (0.22, CHROME)), 6)
    with part.placed((0, 0, 0.66), turn=(0, 0, -90)):
        dish = [(0.23, -0.05), (0.3, 0.05), (0.27, 0.05), (0.22, -0.02)]
        part.lathe(dish, (0, 0, 0), lambda centre: CHROME if centre.y > 0.04 else STEEL if -0.04 < centre.y < 0.01 and centre.xz.length > 0.1 else INK, 18)
        part.lathe([(0.15, -0.02), (0.135, 0)], (0.01, 0, 0), WHITE, 9, scale=(1, 1, 1.15))
        part.ball((0.07, 0.045, 0.07), (0.03, 0, 0.02), AMBER, 8)
    trail(part, 0.36, 0.96)


def wrench(part):
    part.box((0.08, 0.12, 0.6), (0, 0, 0.1), RED, 0.025)
    part.box((0.06, 0.11, 0.3), (0, 0, 0.52), CHROME, 0)
    jaw = [(0.58, 0.07), (0.7, 0.21), (0.88, 0.22), (1.04, 0.11), (0.84, 0.09), (0.77, 0)]
    part.prism(jaw + [(z, -y) for z, y in reversed(jaw[:-1])], 0.1, CHROME, 0.018)
    part.tube([(-0.06, 0, 0.67), (0.06, 0, 0.67)], 0.05, AMBER)
    trail(part, 0.35, 1.04)


def broom(part):
    turned(part, [(0.045, -0.3), (0.034, -0.22), (0.034, 0.9)], bands(TEAL, (-0.22, WOOD)), 6)
    turned(part, [(0.05, 0.8), (0.11, 0.88), (0.115, 0.97), (0.2, 1.14), (0.24, 1.34)], bands(AMBER, (0.88, RED), (0.97, AMBER)), 10, scale=(0.6, 1, 1))
    for y in (-0.18, -0.06, 0.06, 0.18):
        part.tube([(0, y * 0.8, 1.26), (0, y * 1.1, 1.38), (0, y * 1.4, 1.5)], [0.1, 0.075, 0], LEMON, 4)
    trail(part, 0.6, 1.48)


def mallet(part):
    """A fairground mallet."""
    turned(part, [(0.06, -0.22), (0.042, -0.16), (0.042, 0.18), (0.036, 1.0)], bands(BLUE, (0.18, CREAM)), 6)
    half = [(0.17, 0.33), (0.23, 0.29), (0.23, 0.2), (0.2, 0.19), (0.215, 0.05)]
    part.lathe(half + [(radius, -y) for radius, y in reversed(half)], (0, 0, 1.02),
               lambda centre: AMBER if abs(centre.y) > 0.19 else RED if abs(centre.y) > 0.05 else WHITE, 10, turn=(0, 0, 90))
    trail(part, 0.6, 1.24)


def fist(part):
    """A boxing glove, which stands for bare hands in the garage."""
    mitt = [(-0.04, 0, 0.11, 0.11), (0.06, 0.01, 0.15, 0.16), (0.18, 0.01, 0.17, 0.2), (0.3, 0, 0.18, 0.22), (0.39, -0.01, 0.16, 0.2), (0.45, -0.02, 0.12, 0.15), (0.48, -0.02, 0.05, 0.07)]
    part.hull(mitt, RED, 16, 0.85)
    part.ball((0.09, 0.17, 0.09), (0.13, -0.16, 0.14), tint(RED, 0.12), 12, turn=(115, 14, 0))
    turned(part, [(0.12, -0.24), (0.15, -0.22), (0.145, -0.16), (0.142, -0.11), (0.14, -0.04), (0.11, -0.02)], bands(WHITE, (-0.16, AMBER), (-0.11, WHITE)), 14)


def gun(part, muzzle, grip_color):
    """The grip, the trigger guard and the bore that all guns have."""
    part.box((0.09, 0.28, 0.12), (0, -0.01, -0.01), grip_color, 0.02, turn=(14, 0, 0))
    part.tube([(0, -0.02, 0.04), (0, -0.01, 0.16), (0, 0.1, 0.19)], 0.016, INK, 4)
    part.part("muzzle", muzzle)


def bore(part, y, z, radius):
    turned(part, [(radius, z - 0.02), (radius, z + 0.004)], NIGHT, 6, y)


def pistol(part):
    """A fat revolver."""
    gun(part, (0, 0.19, 0.56), LEATHER)
    part.box((0.1, 0.17, 0.32), (0, 0.16, 0.07), STEEL, 0.025)
    turned(part, [(0.07, 0.02), (0.105, 0.04), (0.105, 0.18), (0.07, 0.2)], AMBER, 8, 0.16)
    turned(part, [(0.055, 0.2), (0.055, 0.48), (0.072, 0.49), (0.072, 0.56)], bands(CHROME, (0.48, ORANGE)), 8, 0.19)
    bore(part, 0.19, 0.56, 0.045)
    part.prism([(0.42, 0.23), (0.48, 0.31), (0.52, 0.31), (0.52, 0.23)], 0.025, INK, 0)
    part.prism([(-0.04, 0.22), (-0.15, 0.3), (-0.16, 0.26), (-0.08, 0.17)], 0.04, INK, 0)


def smg(part):
    """A gangster's gun with a drum."""
    gun(part, (0, 0.16, 0.74), WOOD)
    part.box((0.13, 0.16, 0.5), (0, 0.16, 0.12), SLATE, 0.03)
    part.prism([(-0.12, 0.2), (-0.38, 0.16), (-0.38, -0.02), (-0.12, 0.1)], 0.09, WOOD, 0.02)
    turned(part, [(0.065, 0.36), (0.065, 0.56), (0.038, 0.57), (0.038, 0.66), (0.065, 0.67), (0.065, 0.74)], bands(STEEL, (0.66, ORANGE)), 8, 0.16)
    bore(part, 0.16, 0.74, 0.04)
    part.lathe([(0.1, -0.075), (0.15, -0.05), (0.15, 0.05), (0.1, 0.075)], (0, -0.02, 0.33), lambda centre: AMBER if abs(centre.y) > 0.07 else INK, 10, turn=(0, 0, 90))
    part.box((0.04, 0.06, 0.08), (0, 0.26, 0), INK, 0)


def shotgun(part):
    """Two barrels that flare like trumpets."""
    gun(part, (0, 0.16, 0.9), LEATHER)
    part.prism([(0, 0.2), (-0.4, 0.14), (-0.42, -0.08), (-0.02, 0.07)], 0.11, LEATHER, 0.025)
    part.box((0.2, 0.17, 0.22), (0, 0.15, 0.08), AMBER, 0.03)
    part.box((0.19, 0.11, 0.32), (0, 0.08, 0.37), WOOD, 0.03)
    for _ in part.both_sides():
        with part.placed((0.055, 0, 0), turn=(0, 2, 0)):
            turned(part, [(0.052, 0.18), (0.055, 0.72), (0.095, 0.9)], bands(STEEL, (0.72, CHROME)), 8, 0.17)
            bore(part, 0.17, 0.9, 0.07)


def blaster(part):
    """A ray gun."""
    gun(part, (0, 0.19, 0.8), INK)
    turned(part, [(0.02, -0.22), (0.11, -0.12), (0.145, 0.02), (0.14, 0.1), (0.11, 0.26), (0.04, 0.36), (0.03, 0.72)], bands(VIOLET, (0.02, WHITE), (0.1, VIOLET), (0.36, CHROME)), 10, 0.19)
    for z, radius in ((0.42, 0.125), (0.52, 0.1), (0.62, 0.08)):
        turned(part, [(radius, z - 0.018), (radius, z + 0.018)], glowing(CYAN), 8, 0.19)
    part.ball(0.06, (0, 0.19, 0.74), glowing(PINK), 6)
    part.prism([(0.16, 0.3), (-0.06, 0.45), (-0.2, 0.46), (-0.1, 0.28)], 0.035, AMBER, 0)


def launcher(part):
    """Rests on the shoulder at its middle; the warhead flies off on its own."""
    tube = [(0.09, -0.56), (0.17, -0.62), (0.11, -0.44), (0.11, -0.2), (0.125, -0.19), (0.125, 0.06), (0.11, 0.07), (0.11, 0.3), (0.135, 0.31), (0.135, 0.38)]
    turned(part, tube, bands(INK, (-0.44, GREEN), (-0.2, WHITE), (0.07, GREEN), (0.3, INK)), 10)
    part.box((0.07, 0.2, 0.09), (0, -0.16, 0.26), INK, 0.015)
    part.box((0.05, 0.13, 0.14), (0, 0.16, 0.16), glowing(CYAN), 0.015)
    warhead = part.part("warhead", (0, 0, 0.55))
    turned(warhead, [(0.06, 0.2), (0.07, 0.4), (0.16, 0.5), (0.17, 0.58), (0.13, 0.7), (0, 0.86)], bands(STEEL, (0.4, RED), (0.5, WHITE), (0.58, RED)), 10)


WEAPONS = (fist, bat, pan, wrench, broom, mallet, pistol, smg, shotgun, blaster)


def build():
    for make in (*WEAPONS, launcher):
        export_accessory("Weapons", make)
