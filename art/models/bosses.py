"""The two bosses. Each shows its face to the player, on its -z side, and every node flies off when it is beaten."""

from kit.export import export
from world.machines import *

ARMOUR = rgb("4a3f78")


def scowl(part, at, size):
    """Two glaring eyes under heavy brows."""
    with part.placed(at, scale=size):
        for _ in part.both_sides():
            slab(part, [(0.16, -0.12), (0.2, 0.02), (0.92, 0.32), (0.95, -0.05), (0.7, -0.26), (0.32, -0.26)], 0.14, glowing(LEMON))
            disc(part, 0.13, (0.48, -0.06, -0.09), glowing(NIGHT), 8)
            part.box((1.02, 0.2, 0.26), (0.56, 0.25, -0.04), NIGHT, 0.04, (0, 0, 23))


def grin(part, width, height, at, teeth):
    part.box((width + 0.2, height + 0.16, 0.2), at, NIGHT, 0.06)
    half = width / teeth / 2
    with part.placed((at[0], at[1], at[2] - 0.13)):
        for way, places in ((1, spread(-width / 2, width / 2, teeth)), (-1, steps(-width / 2, width / 2, teeth)[1:-1])):
            for x in places:
                slab(part, [(x - half, way * height / 2), (x + half, way * height / 2), (x, -way * height * 0.2)], 0.08, mix(WHITE, glowing(WHITE), 0.6))


def spike(part, foot, tip, radius):
    part.tube([foot, tip], [radius, 0], CHROME, 6)


def monster_wheel(root, name, axle, radius):
    wheel = root.part(name, axle)
    road_wheel(wheel, axle, radius, 0.85, AMBER, 14)
    outward = math.copysign(1, axle[0])
    spike(wheel, (axle[0] + outward * 0.4, *axle[1:]), (axle[0] + outward * 0.8, *axle[1:]), 0.2)
    for i, angle in enumerate(spread(0, 360, 14)):
        with wheel.placed(axle, (angle, 0, 0)):
            wheel.box((0.48, 0.14, 0.24), ((-1) ** i * 0.16, radius - 0.04, 0), INK, 0)


def mortar(body, at):
    cannon = body.part("cannon", at)
    with cannon.placed(at):
        cannon.ball(0.62, (0, 0, 0), ARMOUR, 12)
        profile = [(0.4, 0.2), (0.34, 1.35), (0.5, 1.42), (0.5, 1.8), (0.34, 1.8), (0.3, 1.55)]
        cannon.lathe(profile, (0, 0, 0), lambda centre: glowing(ORANGE) if centre.xz.length < 0.1 else
                     NIGHT if centre.y > 1.5 and centre.xz.length < 0.35 else AMBER if centre.y > 1.35 else INK, 12, (90, 0, 0))
        for _ in cannon.both_sides():
            cannon.lathe([(0.3, 0), (0.24, 0.2)], (0.52, 0, 0), AMBER, 8, (0, 0, -90))


def car(root):
    """A monster truck with a mortar on its roof."""
    body, wheels = root.part("body", (0, 1.2, 0)), root.part("wheel")
    hull = body.part("hull", (0, 1.7, 0))
    hull.prism([(-2.4, 1.05), (-2.45, 2.25), (1, 2.25), (2.5, 1.95), (2.6, 1.05)], 2.6, RED, 0.16)
    hull.box((1.7, 0.5, 4.2), (0, 0.9, 0), INK, 0.08)
    block(hull, (0.9, 0.5, 0.9), (0, 2.05, 1.7), CHROME, bevel=0.08)
    grin(hull, 2, 0.62, (0, 1.68, -2.42), 5)
    cab = body.part("cab", (0, 2.7, -0.9))
    block(cab, (2.4, 1, 2.9), (0, 2.2, -0.85), RED, (0.88, 0.85), bevel=0.14)
    cab.box((2.3, 0.4, 1.6), (0, 2.75, -0.3), NIGHT, 0.05)
    cab.lathe([(0.85, 0), (0.75, 0.25)], (0, 3.18, -0.7), AMBER, 12)
    scowl(cab, (0, 2.68, -2.28), 1.08)
    for _ in cab.both_sides():
        cab.tube([(0.9, 3, -1.7), (1.4, 3.25, -1.8), (1.55, 3.7, -1.85), (1.4, 4.1, -1.85)], [0.26, 0.22, 0.14, 0], CREAM, 7)
    bumper = body.part("bumper", (0, 0.95, -2.6))
    bumper.box((3, 0.5, 0.4), (0, 0.95, -2.55), ARMOUR, 0.08)
    warning_stripes(bumper, (2.8, 0.32), (0, 0.95, -2.77), (AMBER, NIGHT), 11)
    plough = body.part("plough", (0, 1, 2.8))
    plough.prism([(2.5, 0.5), (2.5, 1.6), (2.8, 1.6), (3.3, 0.5)], 3, AMBER, 0.08)
    for name, side in (("Left", -1), ("Right", 1)):
        armour = body.part(f"armour{name}", (side * 1.65, 2.1, -0.6))
        with armour.placed(scale=(side, 1, 1)):
            armour.prism([(-2.5, 1.75), (-2.1, 2.25), (-0.7, 2.25), (-0.2, 1.75), (-0.8, 2.02), (-2, 2.02)], 0.9, ARMOUR, 0.05, x=1.62)
            for z in (-1.9, -1.4, -0.9):
                spike(armour, (1.8, 2.2, z), (2.05, 2.75, z), 0.17)
            armour.tube([(1.3, 1.4, 0.3), (1.5, 1.7, 0.2), (1.5, 3, 0), (1.6, 3.4, -0.3)], 0.19, CHROME, 8)
            armour.tube([(1.6, 3.38, -0.28), (1.7, 3.85, -0.65)], [0.16, 0], glowing(ORANGE), 5)
        monster_wheel(wheels, f"rear{name}", (side * 1.6, 0.95, -1.4), 0.92)
        monster_wheel(wheels, f"front{name}", (side * 1.6, 0.85, 1.6), 0.82)
    mortar(body, (0, 3.75, -0.7))


def rotary_gun(body, at):
    cannon = body.part("cannon", at)
    with cannon.placed(at):
        cannon.ball(0.42, (0, 0, 0), ARMOUR)
        for c, s in circle(5):
            cannon.tube([(c * 0.17, s * 0.17, 0.2), (c * 0.17, s * 0.17, 1.5)], 0.075, STEEL, 5)
        for z in (0.55, 1.25):
            cannon.tube([(0, 0, z), (0, 0, z + 0.14)], 0.3, AMBER, 10)


def rotor(body, name, hub, reach, blades, turn):
    part = body.part(name, hub)
    with part.placed(hub, turn):
        part.lathe([(0.32, -0.12), (0.32, 0.1), (0, 0.32)], (0, 0, 0), AMBER, 8, scale=(reach / 3.6) ** 0.5)
        for angle in spread(0, 360, blades):
            with part.placed(turn=(0, angle, 0), scale=reach):
                part.box((0.12, 0.025, 0.8), (0, 0, 0.42), INK, 0, (0, 0, 12))
                part.box((0.12, 0.025, 0.18), (0, 0, 0.91), AMBER, 0, (0, 0, 12))


def helicopter(root):
    """A shark-faced gunship that flies backwards."""
    body = root.part("body")
    hull = body.part("hull")
    sections = [(-2.1, -0.05, 1, 0.85), (-1.7, 0, 1.3, 1.1), (-0.5, 0.05, 1.45, 1.25), (0.9, 0.15, 1.2, 1.05), (1.8, 0.4, 0.5, 0.5)]
    hull.hull(sections, lambda centre: CREAM if centre.y < -0.75 else RED, 14, 0.6)
    grin(hull, 1.55, 0.5, (0, -0.42, -2.1), 5)
    scowl(hull, (0, 0.33, -2.14), 0.98)
    engine = body.part("engine", (0, 1.35, 0))
    engine.ball((0.7, 0.5, 0.8), (0, 1.05, -1), rising(WINDOW_BLUE, GLASS, 0, 1))
    engine.tube([(0, 1.1, 0), (0, 2.05, 0)], [0.4, 0.14], INK, 8)
    for _ in engine.both_sides():
        engine.tube([(0.85, 1.25, -0.7), (0.85, 1.25, 0.6), (0.75, 1.2, 1.3)], [0.42, 0.44, 0.28], ARMOUR, 10)
        disc(engine, 0.3, (0.85, 1.25, -0.72), glowing(ORANGE))
    tail = body.part("tail", (0, 0.7, 3.2))
    tail.tube([(0, 0.4, 1.6), (0, 0.8, 4.5)], [0.5, 0.2], RED, 8)
    tail.prism([(3.8, 0.7), (4.5, 2.1), (5, 2.1), (4.7, 0.2)], 0.18, ARMOUR, 0.05)
    tail.box((2, 0.12, 0.6), (0, 0.75, 3.7), AMBER, 0.04)
    for name, side in (("Left", -1), ("Right", 1)):
        wing, skid = body.part(f"wing{name}", (side * 2.1, -0.2, -0.2)), body.part(f"skid{name}", (side * 1.2, -1.5, -0.2))
        with wing.placed(scale=(side, 1, 1)):
            wing.box((1.7, 0.22, 1.2), (2, 0.1, -0.1), ARMOUR, 0.07, (0, 0, -8))
            wing.prism([(-0.7, -0.2), (-0.2, 0.7), (0.5, 0.7), (0.5, -0.2)], 0.14, RED, 0.04, x=2.85)
            wing.tube([(2.2, -0.45, -1), (2.2, -0.45, 0.6)], 0.5, AMBER, 10)
            for c, s in circle(4):
                wing.tube([(2.2 + c * 0.26, -0.45 + s * 0.26, z) for z in (-1, -1.25, -1.55)], [0.16, 0.16, 0], lambda centre: RED if centre.z < -1.25 else WHITE)
        with skid.placed(scale=(side, 1, 1)):
            skid.tube([(1.25, -1.35, -2), (1.25, -1.65, -1.6), (1.25, -1.65, 1.2)], 0.11, CHROME)
            for z in (-0.9, 0.6):
                beam(skid, (0.8, -0.8, z), (1.25, -1.65, z), 0.1, INK)
    rotary_gun(body, (0, -1.3, -1.45))
    rotor(body, "mainRotor", (0, 2.1, 0), 3.8, 4, (0, 0, 0))
    rotor(body, "tailRotor", (0.22, 1.6, 4.6), 0.85, 3, (0, 0, -90))


def build():
    export("Bosses/car", car, reach=0.25)
    export("Bosses/helicopter", helicopter, reach=0.25, grounded=False)
