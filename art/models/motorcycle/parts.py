"""Wheels, forks, engines and lamps. Every motorcycle has the same axles, so one physics template serves all."""

import math

from kit.palette import *
from kit.rig import on_side
from kit.shapes import arc
from rider.fit import FOOTREST, GRIP, SEAT

WHEEL_RADIUS = 0.33
WHEEL_SIDES = 20
FRONT_AXLE = (0, WHEEL_RADIUS, 0.72)
REAR_AXLE = (0, WHEEL_RADIUS, -0.66)
HEADSTOCK = (0, 0.98, 0.42)
PIPE_SMOOTH_DEGREES = 62


def rolling_chassis(root, widths, rim, **style):
    """Adds both wheels, each under a holder that stays upright, and returns the part for all the rest."""
    root.smooth_degrees = PIPE_SMOOTH_DEGREES
    chassis = root.part("paintwork")
    for name, axle, width in zip(("frontwheel", "rearwheel"), (FRONT_AXLE, REAR_AXLE), widths):
        part = root.part(name + "Holder", axle).part(name, axle)
        with part.placed(axle, turn=(0, 0, 90)):
            wheel(part, width / 2, rim, **style)
    return chassis


def wheel(part, half, rim, spokes=3, knobs=0):
    """Lies flat about the origin. The tread is striped, so that it is seen to turn from behind."""
    outer, inner = WHEEL_RADIUS - (0.025 if knobs else 0), WHEEL_RADIUS * 0.55

    def color(centre):
        if centre.xz.length < inner * 1.15:
            return rim if part.far or centre.xz.length > inner / 2 else NIGHT
        striped = abs(centre.y) < half / 4 and int(math.atan2(centre.z, centre.x) / math.tau * WHEEL_SIDES + WHEEL_SIDES + 0.5) % 2
        return tint(RUBBER, 0.08) if striped else RUBBER

    side = [(inner * 0.9, half * 0.4), (inner * 1.2, half), (outer * 0.9, half * 0.95), (outer, half * 0.5)]
    side = [(inner, half), (outer, half * 0.7)] if part.far else side
    part.lathe(side + [(radius, -y) for radius, y in reversed(side)], (0, 0, 0), color, 16 if part.far else WHEEL_SIDES)
    if not part.far:
        part.lathe([(0.06, -half), (0.06, half)], (0, 0, 0), CHROME, 6)
        ring_of_blocks(part, spokes, (0.06, half * 1.5, inner), inner * 0.55, rim)
        ring_of_blocks(part, knobs, (0.09, half * 1.7, 0.06), WHEEL_RADIUS - 0.03, RUBBER)


def ring_of_blocks(part, count, size, distance, color):
    for i in range(count):
        with part.placed(turn=(0, 360 * i / count, 0)):
            part.box(size, (0, 0, distance), color, bevel=0)


def boost_anchors(root, *mouths):
    """Marks where the boost flames come out; a mouth off the middle stands for a pair."""
    anchors = root.part("accelerate")
    for mouth in mouths:
        for side in (1, -1) if mouth[0] else (1,):
            anchors.part(f"exhaust{len(anchors.children) + 1}", on_side(side, mouth))


def shell(chassis, sections, color, stripe=None, squareness=0.7):
    """Rounded bodywork, with a stripe along its top."""
    def paint(centre):
        return stripe if stripe and not chassis.far and abs(centre.x) < 0.005 else color
    kept = [*sections[:-1:2], sections[-1]] if chassis.far else sections
    chassis.hull(kept, paint, 10 if chassis.far else 12, squareness)


def mudguard(chassis, axle, start, end, width, color, gap=0.04):
    radius, centre = WHEEL_RADIUS + gap, (axle[2], axle[1])
    section = [(-0.5, 0), (0, 0.07), (0.5, 0)] if chassis.far else [(-0.5, -0.03), (-0.36, 0.05), (0.36, 0.05), (0.5, -0.03)]
    rails = [[(x * width, y, z) for z, y in arc(radius + lift, start, end, 3 if chassis.far else 5, centre)] for x, lift in section]
    chassis.loft(list(zip(*rails)), color)


def saddle(chassis, color, tail=-0.62, rise=0.07, width=0.34):
    y = SEAT[1]
    chassis.prism([(-0.02, y - 0.12), (-0.02, y + 0.02), (-0.44, y), (-0.54, y + rise), (tail, y + rise), (tail - 0.03, y - 0.08)], width, color, 0.035)


def fork(chassis, color, spread=0.15):
    for _ in chassis.both_sides():
        foot, top = (spread, *FRONT_AXLE[1:]), (0.12, *HEADSTOCK[1:])
        chassis.tube([foot, top], 0.034, CHROME)
        if not chassis.far:
            chassis.tube([foot, mix(foot, top, 0.45)], 0.052, color)
    if not chassis.far:
        chassis.box((0.34, 0.07, 0.13), HEADSTOCK, INK, 0, turn=(-20, 0, 0))


def controls(chassis, color=CHROME):
    x, y, z = GRIP
    if chassis.far:
        chassis.tube([(-x, y, z), HEADSTOCK, GRIP], 0.03, color, 3)
        return
    for _ in chassis.both_sides():
        chassis.tube([HEADSTOCK, (0.14, y - 0.01, z + 0.06), (x, y, z)], 0.026, color, 4)
        chassis.tube([(x - 0.08, y, z + 0.015), (x + 0.15, y, z - 0.015)], 0.04, RUBBER, 5)
        chassis.tube([(0.1, *FOOTREST[1:]), (FOOTREST[0] + 0.1, *FOOTREST[1:])], 0.028, RUBBER, 4)


def mirrors(chassis, color):
    for _ in () if chassis.far else chassis.both_sides():
        top = (0.42, 1.38, 0.44)
        chassis.tube([(0.18, 1.08, 0.36), top], 0.014, CHROME, 3)
        chassis.lathe([(0.075, 0), (0.045, 0.05)], top, lambda centre: GLASS if centre.y < 0.01 else color, 6, turn=(90, 0, 0))


def engine(chassis, cylinders=(15,)):
    """A crankcase with one finned cylinder for each tilt."""
    if chassis.far:
        chassis.box((0.3, 0.5, 0.6), (0, 0.48, 0.02), SLATE)
        return
    chassis.box((0.3, 0.24, 0.5), (0, 0.36, 0.02), STEEL, 0.05)
    chassis.tube([(-0.19, 0.36, 0.14), (0.19, 0.36, 0.14)], 0.1, CHROME, 8)
    for tilt in cylinders:
        with chassis.placed((0, 0.36, 0.05), turn=(tilt, 0, 0)):
            for fin in range(3):
                chassis.box((0.3, 0.035, 0.22), (0, 0.18 + fin * 0.06, 0), CHROME, bevel=0)
            chassis.box((0.22, 0.26, 0.16), (0, 0.22, 0), INK, bevel=0)


def frame(chassis, color, spring, spread=0.18):
    """The cradle, the swinging arm and its springs."""
    axle = (spread, *REAR_AXLE[1:])
    for _ in () if chassis.far else chassis.both_sides():
        chassis.tube([(0.04, 0.92, 0.42), (0.1, 0.3, 0.32), (0.12, 0.24, -0.2), axle], 0.034, color, 4)
        chassis.tube([axle, (0.15, 0.74, -0.48)], 0.04, spring, 5)


def exhaust(chassis, pipe, mouth, radius, color=CHROME, flare=0.85):
    """A header along `pipe`, then a silencer up to `mouth`."""
    if chassis.far:
        chassis.tube([pipe[-1], mouth], [0.05, radius], color)
        return
    if len(pipe) > 1:
        chassis.tube(pipe, 0.038, STEEL, 4)
    stations = [mix(pipe[-1], mouth, share) for share in (0, 0.25, 0.88, 1)]
    chassis.tube(stations, [0.04, radius * 0.85, radius, radius * flare], color, 8)
    chassis.tube([stations[2], mix(pipe[-1], mouth, 1.01)], [0, radius * flare * 0.72], NIGHT)


def jet(chassis, mouth, radius, color, fire):
    """A bell-shaped nozzle that glows inside."""
    profile = [(0.7, -1.1), (1, 0)] if chassis.far else [(0.62, -1.1), (0.92, -0.5), (1, 0), (0.82, 0), (0.45, -0.3)]

    def paint(centre):
        if centre.xz.length < 0.1:
            return glowing(tint(fire, 0.3 if chassis.far else 0.7))
        return glowing(fire) if centre.y > -0.2 and centre.xz.length < 0.7 else color
    chassis.lathe(profile, mouth, paint, 10, turn=(-90, 0, 0), scale=radius)


def headlamp(chassis, at, radius, color):
    chassis.lathe([(radius * 0.4, -radius), (radius * 0.9, -radius * 0.5), (radius, radius * 0.3)], at, color, 8, turn=(90, 0, 0))
    chassis.lathe([(radius * 0.82, radius * 0.3), (radius * 0.45, radius * 0.55)], at, glowing(LEMON), 8, turn=(90, 0, 0))


def tail_lamp(chassis, at, width=0.18):
    chassis.box((0.31 if chassis.far else width, 0.08, 0.07), at, glowing(RED), bevel=0)
    for _ in chassis.both_sides():
        chassis.box((0.06, 0.06, 0.05), (width / 2 + 0.05, at[1], at[2] + 0.02), glowing(AMBER), bevel=0)


def fin(chassis, outline, root, roll, color, thickness=0.04):
    """A plate standing on `root`, rolled outwards by `roll` degrees."""
    with chassis.placed(root, turn=(0, 0, -roll)):
        chassis.prism(outline, thickness, color, bevel=0)
