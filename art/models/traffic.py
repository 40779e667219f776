"""The vehicles on the road. They drive towards +z, and every node is a piece that flies off in a crash."""

from kit.export import export
from world.machines import *

WHEEL_RADIUS = 0.42


def running_gear(root, width, length, wheelbase, lamp_height=0.85):
    for name, z in (("Front", wheelbase / 2), ("Rear", -wheelbase / 2)):
        for side, x in (("Left", 0.14 - width / 2), ("Right", width / 2 - 0.14)):
            axle = (x, WHEEL_RADIUS, z)
            road_wheel(root.part(f"wheel{name}{side}", axle), axle, WHEEL_RADIUS, 0.42, CREAM, 10)
    at = (0, 0.48, -length / 2)
    bumper = root.part("bumper", at)
    bumper.box((width + 0.1, 0.26, 0.3), at, CHROME, 0.08)
    bumper.box((0.55, 0.26, 0.06), (0, 0.55, at[2] - 0.16), LEMON, 0)
    bumper.tube([(0.55, 0.28, at[2] + 0.3), (0.55, 0.28, at[2] - 0.25)], 0.08, STEEL)
    lights = root.part("frontlights")
    for _ in lights.both_sides():
        lights.lathe([(0.19, 0), (0.12, 0.1)], (width / 2 - 0.36, lamp_height, length / 2 - 0.03), glowing(LEMON), 8, (90, 0, 0))
        lights.box((0.38, 0.22, 0.12), (width / 2 - 0.34, lamp_height, -length / 2), glowing(LEMON), 0.03)


def body(root, width, length, height, color):
    part = root.part("body", (0, (0.35 + height) / 2, 0))
    block(part, (width, height - 0.35, length), (0, 0.35, 0), color, (0.97, 0.98), bevel=0.15)
    part.box((width + 0.1, 0.24, 0.3), (0, 0.48, length / 2), CHROME, 0.07)
    part.box((width * 0.36, 0.24, 0.1), (0, 0.8, length / 2 - 0.03), INK, 0)
    return part


def cabin(root, size, at, color, roof, taper=(0.85, 0.7), panes=2):
    """A glazed box under a roof; `at` is the middle of its floor."""
    width, height, length = size
    part = root.part("cabin", (0, at[1] + height / 2, at[2]))
    part.occlusion_share = 0.3
    with part.placed(at):
        block(part, size, (0, 0, 0), rising(WINDOW_BLUE, GLASS, -height / 2, height / 2), taper)
        part.box((width * taper[0] + 0.2, 0.22, length * taper[1] + 0.25), (0, height + 0.06, 0), roof, 0.09)
        for _ in part.both_sides():
            for z in steps(-length / 2, length / 2, panes):
                beam(part, (width / 2 - 0.02, -0.05, z), (width / 2 * taper[0], height, z * taper[1]), 0.1, color)
    return part


def car(root):
    """A round little saloon, packed for the holidays."""
    running_gear(root, 1.9, 3.5, 2.1)
    body(root, 1.9, 3.5, 1.1, RED).box((0.5, 0.03, 3.15), (0, 1.1, 0), WHITE, 0)
    cabin(root, (1.62, 0.6, 2.1), (0, 1.08, -0.15), RED, RED)
    luggage = root.part("cargo", (0, 2, -0.15))
    block(luggage, (1.05, 0.3, 0.9), (0, 1.84, -0.15), AMBER, bevel=0.06)
    block(luggage, (0.7, 0.22, 0.6), (0.05, 2.14, -0.15), CREAM, turn=(0, 15, 0), bevel=0.05)
    for x in (-0.3, 0.3):
        block(luggage, (0.08, 0.32, 0.93), (x, 1.84, -0.15), LEATHER)


def van(root):
    """An ice-cream van under a giant cornet."""
    running_gear(root, 2, 3.9, 2.3)
    shell = body(root, 2, 3.9, 1.45, ORANGE)
    warning_stripes(shell, (1.6, 0.24), (0, 1.17, -1.95), (RED, WHITE), 7)
    cabin(root, (1.8, 0.62, 3.55), (0, 1.43, -0.05), ORANGE, CREAM, (0.92, 0.9), 3)
    cornet = root.part("cargo", (0, 2.6, 0))
    with cornet.placed((0, 2.2, 0.7), (-62, 0, 0)):
        cornet.lathe([(0.04, 0), (0.4, 1.2), (0.46, 1.3)], (0, 0, 0), WOOD, 9)
        cornet.ball(0.5, (0, 1.55, 0), tint(RED, 0.45))
        cornet.ball(0.17, (0, 1.95, 0.33), RED, 7)


def pickup(root):
    """A farm truck with a load of pumpkins."""
    running_gear(root, 2, 4.1, 2.5)
    shell = body(root, 2, 4.1, 1.1, RED)
    block(shell, (1.9, 0.35, 0.14), (0, 1.05, -1.93), CREAM, bevel=0.04)
    for _ in shell.both_sides():
        block(shell, (0.14, 0.35, 1.9), (0.88, 1.05, -1), CREAM, bevel=0.04)
    cab = cabin(root, (1.72, 0.72, 1.35), (0, 1.08, 0.6), RED, RED, (0.88, 0.75), 1)
    cab.box((0.7, 0.14, 0.2), (0, 2.03, 0.6), glowing(AMBER), 0.04)
    load = root.part("cargo", (0, 1.5, -1))
    for x, y, z in ((-0.4, 1.38, -1.42), (0.42, 1.38, -1.35), (0, 1.5, -0.62)):
        spun(load, [(0.2, -0.32), (0.44, -0.1), (0.42, 0.18), (0.14, 0.33)], (x, y, z), (ORANGE, mix(ORANGE, AMBER, 0.4)), 6 if load.far else 10)
        block(load, (0.1, 0.18, 0.1), (x, y + 0.3, z), FOREST)


def bus(root):
    running_gear(root, 2.3, 6.2, 3.8)
    shell = body(root, 2.3, 6.2, 1.65, ORANGE)
    warning_stripes(shell, (1.9, 0.34), (0, 1.27, -3.1), (RED, WHITE), 8)
    for _ in shell.both_sides():
        shell.box((0.06, 0.2, 5.7), (1.12, 1.25, 0), RED, 0)
    top = cabin(root, (2.1, 0.85, 5.9), (0, 1.63, 0), ORANGE, ORANGE, (0.95, 0.96), 5)
    top.box((0.9, 0.4, 0.2), (0, 2.45, -2.92), INK, 0.04)
    lettering(top, "BUS", 0.26, (0, 2.45, -3.04), glowing(LEMON))
    hatch = root.part("cargo", (0, 2.75, 0))
    for z in (-1.4, 1.2):
        block(hatch, (1.3, 0.24, 1.7), (0, 2.63, z), CREAM, (0.85, 0.9), bevel=0.06)


def build():
    for make in (car, van, pickup, bus):
        export(f"Elements/{make.__name__}", make, far=True, reach=0.25)
