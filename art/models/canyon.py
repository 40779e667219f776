"""The desert canyon: banded cliffs, cacti and what travellers have left between them."""

from world.machines import drum
from world.props import *
from world.segment import Contour, River, Theme, crossed_by, export_segments

DESERT, CLAY = rgb("ffc56e"), rgb("f59a56")
STRATA = tuple(map(rgb, ("e9764a", "ffab66", "f58a52", "ffd08f", "dd6a4a")))
CACTUS, BONE = rgb("3fbf6f"), rgb("fff5dc")


def cactus(part, rng):
    height, paint = rng.uniform(3, 4.2), rising(shade(CACTUS, 0.15), mix(CACTUS, LIME, 0.5), 0, 4)
    part.tube([(0, y, 0) for y in (-0.3, height - 0.3, height)], [0.4, 0.44, 0.2], paint, 7)
    for _ in part.both_sides():
        y = rng.uniform(1.1, height * 0.55)
        part.tube([(0.2, y, 0), (0.85, y + 0.05, 0), (1.02, y + 0.4, 0), (1.02, y + 1.2, 0), (1.02, y + 1.4, 0)], [0.25, 0.27, 0.28, 0.28, 0.12], paint, 5)
    part.lathe([(0.08, -0.05), (0.26, 0.2)], (0, height, 0), PINK, 5)


def agave(part, rng):
    if not part.far:
        with part.placed(scale=1.3):
            tuft(part, rng, rng.choice((TEAL, CACTUS, AMBER)))


def red_rock(part, rng):
    boulder(part, rng, rng.choice(STRATA[:3]))


def butte(part, rng, radius=3.6, height=None):
    height = height or rng.uniform(7, 12)
    shape = ((1.4, -0.15), (1.05, 0.2), (0.92, 0.42), (0.97, 0.52), (0.85, 0.78), (0.92, 0.88), (0.82, 1))
    crag(part, [(radius * r, height * y) for r, y in shape], (0, 0, 0),
         lambda centre: cycle(STRATA, sum(centre.y > height * y for _, y in shape[1:])), rng)


def hoodoo(part, rng):
    """A boulder balanced on a pillar."""
    crag(part, [(1.7, -0.4), (1.1, 1.6), (1.2, 2.8), (0.7, 4.4), (0.45, 5.6)], (0, 0, 0), bands(STRATA, 1.4), rng, 6)
    crag(part, [(0.6, 0), (1.7, 0.7), (1.6, 1.6), (0.7, 2.2)], (0.2, 5.4, 0), STRATA[2], rng, 6)


def wind_pump(part):
    for c, s in circle(4):
        beam(part, (c * 1.4, -0.3, s * 1.4), (c * 0.2, 7.5, s * 0.2), 0.11, LEATHER)
    for y in (2.3, 4.7):
        block(part, (2.2 - y * 0.22, 0.16, 2.2 - y * 0.22), (0, y, 0), WOOD)
    for i, angle in enumerate(spread(0, 360, 12)):
        with part.placed((0, 7.7, -0.5), (0, 0, angle)):
            cloth(part, [(0, 0, 0), (-0.36, 2, 0), (0.36, 2, 0.15)], cycle((WHITE, TEAL), i))


def mesas(segment):
    for x, z, radius, height in ((-13, 12, 4.6, 13), (13.5, 28, 5, 15)):
        with segment.large(x, z, y=0, room=radius + 1) as part:
            butte(part, segment.rng, radius, height)
    for x, z in ((8.6, 12), (-8.6, 29)):
        with segment.large(x, z, room=2.2) as part:
            hoodoo(part, segment.rng)


def arch(segment):
    with segment.large(0, 22, y=0) as part:
        rock_arch(part, segment.rng, bands(STRATA, 2.2), 10, 14.8, 2.8)
    for side in (-1, 1):
        with segment.large(side * 15, 23, y=0, room=8) as part:
            butte(part, segment.rng, 4.4, 10 + side * 2)


def diner(segment):
    with segment.large(10.4, 24, turn=12, room=6) as part:
        for y, height, inset, color in ((-0.5, 1.6, 0, TEAL), (1.1, 1.5, 0.2, WINDOW_BLUE), (2.6, 0.5, -0.5, PINK), (3.1, 0.5, 0.2, CHROME)):
            block(part, (6.4 - inset, height, 8 - inset), (0, y, 0), color, bevel=0.15)
        for wall in seen_walls(part, 6.4, 8):
            chequers(part, int(wall / 0.4) - 1, 1, 0.4, (0, 0.7, -0.04), (WHITE, INK))
            for x in steps(0.2 - wall / 2, wall / 2 - 0.2, 4):
                panel(part, (0.25, 1.5), (x, 1.85, 0), WHITE)
        burger(part, (-0.6, 3.6, -1.4))
    with segment.large(-8.6, 17, room=2.5) as part:
        for x in (-1, 1):
            beam(part, (x, -0.3, 0.2), (x, 6, 0.2), 0.16, CHROME)
        signboard(part, "DINER", 1, (0, 6.2, 0), PINK, glowing(WHITE))
        signboard(part, "24H", 0.7, (0, 4.4, 0), TEAL, glowing(LEMON))
        slab(part, star(1, (0, 8)), 0.3, AMBER)


def burger(part, at):
    bun = rgb("ffb04a")
    layers = (([(1.7, 0), (2, 0.6)], bun, 10), ([(2.15, 0.6), (2.15, 1.1)], LEATHER, 10), ([(2.7, 1), (2.4, 1.25)], AMBER, 4),
              ([(2.35, 1.2), (2, 1.5)], GREEN, 9), ([(2.1, 1.5), (1.9, 2.2), (1.1, 2.8), (0, 3)], bun, 10))
    for profile, color, sides in layers:
        part.lathe(profile, at, color, sides)


@crossed_by(River(2, 6, -7, TEAL, STRATA[0]))
def gorge(segment):
    with segment.large(0, 20, y=0) as part:
        bow = [(5.8, 12.4 * (1 - (z / 16) ** 4), z) for z in steps(-16, 16, 8)]
        for _ in part.both_sides():
            part.tube(bow, 0.42, TEAL, 4)
            for (x, y, z), following in zip(bow[1:-1], bow[2:]):
                beam(part, (x, -0.5, z), (x, y, z), 0.2, TEAL)
                part.tube([(x, 0, z), following], 0.1, CREAM, 3)
            for z in (-16, 16):
                block(part, (1.5, 2.6, 2.4), (6.1, -1, z), CREAM, (0.8, 0.8))
        for x, y, z in bow[2:-2]:
            truss(part, (-x, y - 0.3, z), (x, y - 0.3, z), (0, 1.1, 0), 6, TEAL)


def shop_front(part, name, color):
    block(part, (4.6, 4.3, 5), (0, -0.5, 0), shade(color, 0.08))
    slab(part, [(-2.5, 0), (-2.5, 4.8), (-1.5, 4.8), (-1.5, 5.7), (1.5, 5.7), (1.5, 4.8), (2.5, 4.8), (2.5, 0)], 0.25, color, z=-2.5)
    signboard(part, name, 0.7, (0, 4.1, -2.7), CREAM, LEATHER, LEATHER)
    awning(part, 4.8, (0, 3, -2.65), (WOOD, tint(WOOD, 0.2)), 1.4)
    window(part, (1, 1.9), (0, 0.95, -2.63), LEATHER)
    for _ in part.both_sides():
        window(part, (0.9, 1), (1.55, 1.4, -2.63), WINDOW_BLUE)
        beam(part, (2.25, -0.2, -3.9), (2.25, 2.4, -3.9), 0.11, LEATHER)


def town(segment):
    for x, z, name, color in ((-9.4, 9, "SALOON", TEAL), (9.4, 19, "BANK", VIOLET), (-9.4, 29, "HOTEL", PINK)):
        with segment.large(x, z, turn=25, room=4.4) as part:
            shop_front(part, name, tint(color, 0.2))
    with segment.large(9.2, 32, room=3) as part:
        for c, s in circle(4):
            beam(part, (c * 2.2, -0.4, s * 2.2), (c * 1.6, 6, s * 1.6), 0.18, LEATHER)
        for _ in part.both_sides():
            beam(part, (1.5, 0.6, -1.5), (-1.2, 5.4, -1.2), 0.1, WOOD)
        part.lathe([(2.1, y) for y in (6, 6.5, 6.7, 8.3, 8.5, 9)], (0, 0, 0), lambda centre: INK if 0.8 < abs(centre.y - 7.5) < 1 else WOOD, 10)
        part.lathe([(2.5, 9), (0, 10.5)], (0, 0, 0), TEAL, 10)


def pump_jack(part, nod):
    block(part, (5, 0.7, 1.6), (0.4, -0.3, 0), STEEL)
    for _ in part.both_sides():
        beam(part, (0.9, 0, 0), (0, 4, 0), 0.2, INK)
    with part.placed((0, 4, 0), (0, 0, nod)):
        part.box((4.6, 0.5, 0.5), (0, 0, 0), AMBER, 0)
        slab(part, [(-2, 0.9), (-2.7, 0.6), (-3, -0.3), (-2.7, -1.3), (-2, -0.3)], 0.7, TEAL)
    beam(part, (-2.8, 0, 0), (-2.8, 3.6, 0), 0.06, INK)
    beam(part, (2, 1.2, 0), (2.1, 4.2, 0), 0.12, INK)
    part.lathe([(1, -0.3), (1, 0.3)], (2, 1.3, 0), TEAL, 9, TO_FRONT)


def oil_field(segment):
    for x, z, nod in ((9.4, 9, 12), (-9.4, 20, -10)):
        with segment.large(x, z, room=3.6) as part:
            pump_jack(part, nod)
            drum(part, (-1.6, 0, -1.8), BLUE, WHITE, 6)
    with segment.large(9, 29, room=2.5) as part:
        wind_pump(part)


def bones(segment):
    """The road runs through the ribs of something very large."""
    with segment.large(0, 0, y=0) as part:
        ribs = list(zip(spread(12, 38, 5), (12.2, 12.8, 13, 12.6, 12)))
        part.tube([(0, height + 0.3, z) for z, height in ribs], 0.55, BONE, 5)
        for z, height in ribs:
            part.lathe([(0.6, -0.6), (1, 0.2), (0.4, 0.9), (0.1, 2)], (0, height + 0.2, z), BONE, 5)
            for _ in part.both_sides():
                path = [(0, height, z), (4.8, height - 0.3, z), (7.4, height * 0.72, z), (8.2, height * 0.36, z), (7.2, -0.3, z)]
                part.tube(path, [0.4, 0.52, 0.6, 0.5, 0.28], rising(SAND, BONE, 0, 6), 5)
    with segment.large(-9.4, 6.5, turn=20, room=4) as part:
        block(part, (3.8, 3.4, 3), (0, -0.2, 1), BONE, (0.8, 0.8), bevel=0.4)
        block(part, (2.6, 1.3, 3), (0, 0.7, -1.6), BONE, (0.8, 0.95), bevel=0.3)
        for _ in part.both_sides():
            disc(part, 0.5, (0.8, 2.4, -0.42), INK, 7)
            disc(part, 0.16, (0.45, 1.5, -3.12), INK, 5)
            part.tube([(1.3, 2.8, 1), (2.5, 3.4, 0.6), (2.7, 5, 0.2)], [0.55, 0.4, 0], CREAM, 5)
            for x, z in ((0.35, -2.8), (1, -2.6), (1.05, -1.6)):
                part.tube([(x, 0.8, z), (x, -0.1, z)], [0.28, 0.05], WHITE, 4)


def fence(segment):
    for y in (0.28, 0.66):
        segment.extrude([(0, y), (0, y + 0.2), (0.14, y + 0.22)], lambda edge, span: cycle((WOOD, tint(WOOD, 0.15)), span))
    for part, i in segment.along_both_sides(5.26, 16):
        block(part, (0.26, 1.2, 0.26), (0, -0.1, 0), LEATHER, turn=(i % 3 * 4 - 4, 0, 0))


def dress(segment):
    for side in (-1, 1):
        segment.scatter(segment.large, butte, 2, (side * 15, side * 19), 6)
        segment.scatter(segment.small, cactus, 3, (side * 7, side * 9.5), 1.6, turn=25)
        segment.scatter(segment.small, red_rock, 4, (side * 6.6, side * 11), 1.3, (0.5, 1.2))
        segment.scatter(segment.small, agave, 7, (side * 6, side * 9), 0.7)


SLOPE = (Contour(6.4, -0.05, CLAY, 0.3), Contour(9, 0, DESERT, 0.6), Contour(13, 0.3, tint(DESERT, 0.2), 1), Contour(18, 1.8, CLAY, 1.2),
         Contour(22, 4.5, STRATA[0], 1), Contour(24, 8.5, STRATA[1], 0.8), Contour(26, 12, STRATA[4], 0.8), Contour(60, 13, DESERT))
CANYON = Theme("canyon", asphalt=rgb("927f9c"), dust=DESERT, marks=LEMON, kerb=(CREAM, CLAY), left=SLOPE, right=SLOPE, rails=fence, dress=dress)


def build():
    export_segments(CANYON, (mesas, arch, diner, gorge, town, oil_field, bones))
