"""Props that fly or sail past the race, towards +z. What flaps or spins is a node of its own."""

from random import Random

from kit.export import export
from world import props
from world.props import *


def balloon(root):
    hot_air_balloon(root.part("balloon"), (PINK, WHITE, AMBER, WHITE), 16)


def sailboat(root):
    root.occlusion_share = 0
    props.sailboat(root.part("boat"), Random(1), PINK)


def plane(root):
    """A biplane that tows a string of pennants."""
    body = root.part("body")
    body.hull([(-2.5, 0.25, 0.1, 0.12), (-0.8, 0.05, 0.45, 0.48), (1, 0, 0.58, 0.58), (1.7, 0, 0.58, 0.58), (2, 0, 0.4, 0.4)],
              lambda centre: BLUE if centre.z > 1 else AMBER)
    body.prism([(-2.6, 0.2), (-2.7, 1.3), (-2.2, 1.3), (-1.5, 0.3)], 0.12, BLUE, 0.04)
    body.box((2.3, 0.1, 0.7), (0, 0.3, -2.2), WHITE, 0.04)
    body.ball(0.32, (0, 0.7, -0.4), LEATHER, 8)
    for y in (-0.35, 1.15):
        body.box((4.6, 0.16, 1.2), (0, y, 0.7), WHITE, 0.06)
        for _ in body.both_sides():
            body.box((0.9, 0.18, 1.2), (2.7, y, 0.7), BLUE, 0.08)
    for _ in body.both_sides():
        beam(body, (2, -0.35, 0.7), (2, 1.15, 0.7), 0.07, INK)
        beam(body, (0.4, -0.4, 1), (0.7, -1, 1.1), 0.06, INK)
        body.ball((0.14, 0.3, 0.3), (0.75, -1, 1.1), RUBBER, 7)
    bunting(body, (0, 0.25, -2.6), (0, 0.25, -7.4), 0.2, 6)
    propeller = root.part("propeller", (0, 0, 2.1))
    propeller.ball((1.15, 0.16, 0.05), (0, 0, 2.1), CREAM, 8)
    propeller.ball(0.2, (0, 0, 2.1), CHROME, 6)


def gulls(root):
    for i, at in enumerate(((0, 0, 1.5), (-1.9, 0.4, -0.3), (2, -0.3, -1))):
        gull = root.part(f"gull{i}", at)
        with gull.placed(at):
            gull.hull([(-0.75, 0.05, 0.22, 0.02), (-0.4, 0, 0.1, 0.08), (0, 0, 0.22, 0.2), (0.4, 0.08, 0.12, 0.12)], WHITE, 6)
            gull.ball(0.19, (0, 0.14, 0.5), WHITE, 7)
            gull.tube([(0, 0.12, 0.62), (0, 0.08, 0.95)], [0.08, 0], AMBER, 4)
        for name, side in (("Left", -1), ("Right", 1)):
            wing = gull.part(f"wing{name}{i}", at)
            with wing.placed(at, scale=(side, 1, 1)):
                cloth(wing, [(0.1, 0.08, 0.25), (0.7, 0.4, 0.35), (0.7, 0.36, -0.15), (0.1, 0.04, -0.25)], WHITE)
                cloth(wing, [(0.7, 0.4, 0.35), (1.45, 0.2, -0.2), (0.7, 0.36, -0.15)], Blend(lambda point: WHITE if point.x < 1 else SLATE))


def ufo(root):
    saucer = root.part("saucer")
    saucer.lathe([(0.9, -0.65), (1.9, -0.35), (2.5, 0), (2.4, 0.15), (1.2, 0.6)], (0, 0, 0), lambda centre: VIOLET if centre.y < 0.1 else CHROME, 16)
    saucer.lathe([(1.15, 0.55), (1.05, 1.1), (0.6, 1.55), (0, 1.7)], (0, 0, 0), rising(glowing(TEAL), glowing(LIME), 0.5, 1.7), 12)
    saucer.lathe([(0.4, -0.9), (0.85, -0.62)], (0, 0, 0), glowing(LEMON), 12)
    saucer.tube([(0, 1.6, 0), (0, 2.2, 0)], 0.04, CHROME, 4)
    saucer.ball(0.15, (0, 2.25, 0), glowing(PINK), 6)
    for i, (c, s) in enumerate(circle(10)):
        saucer.ball(0.22, (2.4 * c, 0.05, 2.4 * s), glowing(cycle((LEMON, PINK), i)), 6)


def airship(root):
    ship = root.part("airship")
    profile = [(0, -5), (1.1, -4), (1.9, -2), (2.15, 0), (2, 2), (1.3, 3.8), (0, 4.7)]
    spun(ship, profile, (0, 0, 0), (WHITE, BLUE), 12, (90, 0, 0))
    for angle in (0, 90, 180, 270):
        with ship.placed(turn=(0, 0, angle)):
            ship.prism([(-4.6, 0.4), (-5, 2.3), (-3.8, 2.3), (-2.4, 1.5)], 0.16, AMBER, 0.05)
    ship.box((1.1, 0.9, 2.6), (0, -2.35, 0.4), AMBER, 0.2)
    ship.box((1.14, 0.3, 2.1), (0, -2.35, 0.5), glowing(GLASS), 0)


def build():
    for make in (balloon, sailboat, plane, gulls, ufo, airship):
        export(f"Elements/{make.__name__}", make, reach=0.05, grounded=False)
