"""The hats and the leader's crown. A hat's origin is the rider's hat marker, on the line of the brow."""

import functools
import math

from kit.accessory import export_accessory
from kit.palette import *
from kit.shapes import arc, circle, placement
from mathutils import Vector
from mathutils.bvhtree import BVHTree
from rider.fit import CROWN_RADIUS

DOME_RADIUS = 0.295
# Pushed back, a hat leaves the eyes free.
WORN = {"at": (0, 0, -0.015), "turn": (-16, 0, 0)}


def dome(part, color):
    part.lathe(arc(DOME_RADIUS, 0, 90, 3 if part.far else 4), (0, -0.02, 0), color, 12, scale=(1, 0.85, 1))


def rim(part, color):
    if not part.far:
        part.lathe([(DOME_RADIUS + 0.018, -0.04), (DOME_RADIUS + 0.012, 0.035)], (0, 0, 0), color, 12)


def helmet(part):
    """A racer's pudding basin, with a stripe and goggles."""
    with part.placed(**WORN):
        dome(part, WHITE)
        rim(part, INK)
        stripe = [(z, y * 0.85 - 0.02) for z, y in arc(DOME_RADIUS + 0.004, 0, 180, 6 if part.far else 8)]
        part.prism(stripe, 0.13, RED, bevel=0)
        for _ in part.both_sides():
            part.lathe([(0.09, -0.04), (0.085, 0.04), (0.062, 0.045)], (0.1, 0.075, 0.26), lambda centre: CYAN if centre.y > 0.044 else AMBER, 8, turn=(68, 18, 0))


def viking(part):
    with part.placed(**WORN):
        dome(part, STEEL)
        rim(part, AMBER)
        part.lathe([(0.05, 0.21), (0, 0.33)], (0, 0, 0), AMBER, 5)
        for _ in part.both_sides():
            part.tube([(0.22, 0.08, 0), (0.38, 0.12, 0), (0.47, 0.25, 0.02), (0.44, 0.45, 0.05)], [0.085, 0.08, 0.055, 0], CREAM)


def cowboy(part):
    around = circle(8 if part.far else 14)
    rings = [(0.26, -0.02, 0), (0.46, -0.01, 0.13), (0.46, 0.02, 0.13), (0.295, 0.02, 0), (0.275, 0.09, 0), (0.23, 0.3, 0.04), (0.12, 0.27, 0)]
    with part.placed(**WORN):
        part.loft([[(radius * c, y + curl * c * c, radius * s * 1.06) for c, s in around] for radius, y, curl in (rings[1::2] if part.far else rings)],
                  lambda centre: RED if 0.04 < centre.y < 0.07 and centre.xz.length < 0.32 and not part.far else WOOD)


def tophat(part):
    profile = [(0.39, -0.01), (0.39, 0.025), (0.275, 0.025), (0.265, 0.14), (0.31, 0.44)]
    with part.placed(**WORN):
        part.lathe(profile, (0, 0, 0), lambda centre: PINK if 0.05 < centre.y < 0.14 else INK, 12, turn=(0, 0, 6))


def propeller(part):
    """A child's cap. Its stalk is a chain of two spring bones, "stalk" and "rotor"."""
    with part.placed(**WORN):
        dome(part, lambda centre: (RED, AMBER, BLUE)[int(math.atan2(centre.z, centre.x) / math.tau * 6 + 6.1) % 3])
        part.lathe([(0.21, -0.015), (0.2, 0.015)], (0, 0, 0.27), GREEN, 8)
    stalk = part.part("stalk", (0, 0.2, -0.05))
    stalk.lathe([(0.022, 0.17), (0.018, 0.36)], (0, 0, -0.05), CHROME, 5)
    rotor = stalk.part("rotor", (0, 0.35, -0.05))
    with rotor.placed((0, 0, -0.05)):
        rotor.lathe([(0.018, 0.34), (0.018, 0.46), (0.04, 0.48), (0, 0.53)], (0, 0, 0), CHROME, 5)
        for yaw, color in ((70, RED), (250, LEMON)):
            with rotor.placed((0, 0.47, 0), turn=(0, yaw, 15)):
                rotor.hull([(0, 0, 0.02, 0.01), (0.24, 0, 0.085, 0.014), (0.32, 0, 0.04, 0.01)], color, 4)


def bucket(part):
    """Upside down, with its handle hanging at the back."""
    profile = [(0.32, -0.03), (0.32, 0.01), (0.295, 0.015), (0.27, 0.15), (0.255, 0.24), (0.235, 0.35)]
    with part.placed(**WORN):
        part.lathe(profile, (0, 0, 0), lambda centre: WHITE if centre.y < 0.014 or 0.15 < centre.y < 0.24 else TEAL, 10)
        part.tube([(x, 0.03 - depth * 0.4, -depth) for x, depth in arc(0.33, 0, 180, 6)], 0.016, CHROME, 3)


def seated(make):
    """Adds to a hat its marker "crownSeat": the crown, upright over the top of the hat, is lowered onto it until its
    lowest ring touches."""
    @functools.wraps(make)
    def make_seated(part):
        make(part)
        if part.far:
            return
        surface = BVHTree.FromPolygons(part.points, part.faces)
        top = placement(**WORN) @ Vector((0, DOME_RADIUS, 0))
        heights = []
        for c, s in circle(36):
            hit = surface.ray_cast(Vector((top.x + CROWN_RADIUS * c, 2, top.z + CROWN_RADIUS * s)), Vector((0, -1, 0)))[0]
            if hit:
                heights.append(hit.y)
        part.part("crownSeat", (top.x, max(heights), top.z))
    return make_seated


def crown(part):
    """Its origin is the middle of its lowest ring, which rests on a hat's or a bare head's marker."""
    gold = (*AMBER[:3], 0.55)
    around = circle(10, phase=0)
    walls = ((CROWN_RADIUS, 0, 0), (0.19, 0.05, 0), (0.24, 0.14, 0.15), (0.15, 0.06, 0))
    part.loft([[(radius * (1 + peak * (i % 2)) * s, y + peak * (i % 2), radius * (1 + peak * (i % 2)) * c) for i, (c, s) in enumerate(around)]
               for radius, y, peak in walls], lambda centre: RED if centre.xz.length < 0.01 else gold)
    for c, s in around[1::2]:
        part.ball(0.04, (0.276 * s, 0.3, 0.276 * c), glowing(LEMON), 5)
        part.ball(0.04, (0.21 * s, 0.1, 0.21 * c), glowing(RED), 4)


def build():
    for make in (helmet, viking, cowboy, tophat, propeller, bucket):
        export_accessory("Hats", seated(make))
    # The game shows and hides the crown's one renderer.
    export_accessory("Hats", crown, far=False)
