"""The rider's three heads. All are the same size, so that every hat fits."""

from kit.head import Head
from kit.palette import *

from .fit import HEAD_CENTRE, HEAD_RADIUS

NECK = (0, 1.43, -0.1)
GINGER = rgb("d9682a")
BRONZE = rgb("c98858")


def collar(skin, color):
    if not skin.far:
        skin.lathe([(0.16, -0.03), (0.2, 0.015), (0.15, 0.07)], NECK, color, 8, turn=(12, 0, 0))


def rookie(skin):
    """Wind in the hair, a red scarf and a lopsided grin."""
    with skin.bound("Head"):
        head = Head(skin, HEAD_CENTRE, HEAD_RADIUS, SKIN, GINGER)
        head.eyes(shade(GINGER, 0.45), frown=8)
        head.nose(0.045)
        head.ears()
        head.paint([(-22, -25), (0, -25), (30, -17), (24, -34), (6, -42), (-12, -37)], shade(RED, 0.65))
        head.paint([(-18, -26), (0, -26), (27, -19.5), (23, -28), (2, -33), (-13, -31)], WHITE, 2)
        for yaw, pitch in ((-30, 52), (0, 50), (30, 52)):
            head.spike((yaw, pitch), (yaw * 0.8 + 10, pitch - 14), 1.42, 0.085, GINGER)
        for yaw, pitch in ((140, 0), (180, 4), (220, 0), (158, -24), (202, -24)):
            head.spike((yaw, pitch), (yaw, pitch - 18), 1.42, 0.09, GINGER)
    with skin.bound("Spine"):
        collar(skin, RED)
        for tip in ((0.3, 1.56, -0.52), (0.13, 1.6, -0.58)):
            knot = (0.08, 1.47, -0.26)
            skin.tube([knot, mix(knot, tip, 0.6), tip], [0.025, 0.06, 0], RED, 4)


def punk(skin):
    """A pink crest, dark glasses and a sneer."""
    with skin.bound("Head"):
        head = Head(skin, HEAD_CENTRE, HEAD_RADIUS, BRONZE, shade(VIOLET, 0.35))
        head.nose(0.05)
        head.ears()
        for pitch in range(52, 200, 24):
            head.spike((0, pitch), (0, pitch + 8), 1.85 - abs(pitch - 100) / 260, 0.1, PINK)
        for _ in skin.both_sides():
            head.paint([(0, 14), (22, 19), (48, 22), (42, 0), (28, -8), (10, -5), (0, 6)], NIGHT, 2)
            head.paint([(22, 14), (30, 15), (22, -2), (16, -1)], CYAN, 4)
            head.paint([(6, 20), (38, 28), (38, 35), (6, 28)], PINK)
        head.paint([(-26, -20), (-4, -25), (22, -27), (22, -36), (-4, -38), (-26, -37)], NIGHT)
        head.paint([(-23, -23), (-4, -27), (20, -29), (20, -34), (-4, -36), (-23, -34)], WHITE, 2)
        head.paint([(-14, -25), (-6, -26.5), (-6, -35.5), (-14, -35)], AMBER, 4)
        skin.ball(0.035, head.at(-90, -22, 1.12), AMBER, 5)
    with skin.bound("Spine"):
        collar(skin, NIGHT)
        for yaw in range(60, 301, 48):
            with skin.placed(NECK, turn=(0, yaw, 0)):
                skin.tube([(0, 0.03, 0.17), (0, 0.07, 0.29)], [0.035, 0], CHROME, 4)


def robot(skin):
    """A tin head with a scowling screen and a wind-up key at the back."""
    with skin.bound("Head"):
        head = Head(skin, HEAD_CENTRE, HEAD_RADIUS, CHROME, BLUE)
        for _ in skin.both_sides():
            head.paint([(0, 22), (24, 24), (46, 20), (50, 4), (44, -10), (22, -12), (0, -10), (0, 6)], NIGHT, 2)
            head.paint([(8, 7), (36, 16), (37, 3), (28, -4), (13, -4)], glowing(CYAN), 4)
            skin.lathe([(0.1, 0), (0.085, 0.07), (0.04, 0.08)], head.at(90, 0, 0.9), AMBER, 8, turn=(0, 0, -90))
        head.paint([(-24, -21), (24, -21), (22, -38), (-22, -38)], INK, 2)
        for yaw in (-15, -5, 5, 15):
            head.paint([(yaw - 3, -24), (yaw + 3, -24), (yaw + 3, -35), (yaw - 3, -35)], WHITE, 4)
        skin.tube([head.at(90, 0, 1.15), head.at(100, 45, 1.75)], 0.014, INK, 4)
        skin.ball(0.045, head.at(100, 45, 1.75), glowing(RED), 6)
        skin.tube([head.at(180, -8), head.at(180, -6, 1.45)], 0.025, STEEL, 4)
        for _ in skin.both_sides():
            skin.lathe([(0.075, -0.02), (0.075, 0.02)], head.at(169, -4, 1.5), AMBER, 6, turn=(50, 0, 0))
    with skin.bound("Spine"):
        collar(skin, SLATE)


LOOKS = {"skinRookie": rookie, "skinPunk": punk, "skinRobot": robot}
