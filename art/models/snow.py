"""The snowy pass: firs, chalets and ice between white slopes."""

from world.props import *
from world.segment import Contour, River, Theme, crossed_by, export_segments

SNOW, DRIFT, ICE = rgb("f6faff"), rgb("cfe0ff"), rgb("8fdcff")
GRANITE, BERRY, HEARTH = rgb("8a93c4"), rgb("e8508a"), glowing(rgb("ffd966"))


def fir(part, rng, tiers=3):
    needles = mix(FOREST, TEAL, rng.uniform(0, 0.5))
    if not part.far:
        part.tube([(0, -0.3, 0), (0, 1.2, 0)], 0.26, LEATHER, 4)
    for share in steps(0, 1, tiers)[:-1]:
        radius, height = 1.65 - share * 1.05, 1.4 + 2.4 / tiers
        profile = [(radius, 0), (radius * 0.62, height * 0.36), (0, height)]
        part.lathe(profile, (0, 0.8 + share * 3.8, 0), lambda centre: SNOW if centre.y > height * 0.36 and share else needles, 6, (0, share * 90, 0))


def distant_fir(part, rng):
    fir(part, rng, 2)


def snowy_rock(part, rng):
    boulder(part, rng, GRANITE, SNOW)


def peak(part, rng):
    crag(part, [(7, -3), (4.6, 4), (2.6, 8), (0, 13)], (0, 0, 0), lambda centre: SNOW if centre.y > rng.uniform(3, 7.5) else GRANITE, rng, 7, 0.22)


def crystals(part, rng):
    for lean, size in ((4, 1), (-30, 0.65), (34, 0.55)):
        part.lathe([(0.35, -0.3), (0.55, 2.1), (0, 3)], (0, 0, 0), rising(BLUE, glowing(tint(ICE, 0.6)), -1, 3), 5, (rng.uniform(-15, 15), 0, lean), size)


def snowman(part, scarf):
    for radius, y in ((1, 0.7), (0.74, 1.95), (0.56, 2.95)):
        part.ball(radius, (0, y, 0), SNOW, 9)
    part.lathe([(0.62, 0), (0.58, 0.26)], (0, 2.42, 0), scarf, 8)
    panel(part, (0.28, 0.8), (0.3, 2.1, -0.76), scarf)
    part.lathe([(0.62, 0), (0.36, 0.1), (0.42, 0.7)], (0, 3.35, 0), INK, 8)
    part.tube([(0, 2.92, -0.45), (0, 2.88, -1.1)], [0.13, 0], ORANGE, 4)
    for _ in part.both_sides():
        disc(part, 0.08, (0.2, 3.1, -0.53), NIGHT, 5)
        part.tube([(0.6, 2, 0), (1.5, 2.7, 0)], 0.06, LEATHER, 3)


def penguin(part, rng):
    part.lathe([(0.35, 0), (0.5, 0.4), (0.36, 1.1), (0.15, 1.4)], (0, 0, 0), lambda centre: WHITE if centre.z < -0.2 and centre.y < 1 else INK, 6)
    part.tube([(0, 1.12, -0.25), (0, 1.08, -0.62)], [0.12, 0], AMBER, 3)


def chalet(part, size, walls):
    width, height, depth = size
    house(part, size, walls, LEATHER, HEARTH, width * 0.45)
    gable_roof(part, width, depth, height + 0.25, width * 0.45, SNOW, 0.45, 0.55)
    block(part, (width + 0.3, 0.55, 0.7), (0, 2.15, -depth / 2 - 0.35), CREAM)


def forest(segment):
    for side in (-1, 1):
        segment.scatter(segment.large, fir, 4, (side * 8.6, side * 11), 2.6, (1.5, 2))
    with segment.large(7, 20, scale=0.9, turn=20, room=1.5) as part:
        snowman(part, BERRY)


def chalets(segment):
    for x, z, color in ((-9.6, 8, WOOD), (9.6, 16, BERRY), (-9.8, 25, TEAL), (9.8, 33, AMBER)):
        with segment.large(x, z, turn=14, room=4.6) as part:
            chalet(part, (5, 4.4, 5), color)


def ski_lift(segment):
    with segment.large(0, 20, y=0) as part:
        for _ in part.both_sides():
            block(part, (1.3, 15, 1.3), (8, -0.5, 0), BLUE, (0.5, 0.5))
            part.box((0.8, 0.6, 5.6), (8, 14.3, 0), AMBER, 0.1)
        for z, cabins in ((-2.4, ((-4, BERRY), (3, AMBER), (12.5, VIOLET))), (2.4, ((-12.5, AMBER), (-0.6, TEAL)))):
            part.tube([(x, y, z) for x, y in ((-34, 13), (-8, 14.7), (8, 14.7), (34, 13))], 0.08, INK, 3)
            for x, color in cabins:
                beam(part, (x, 13.2, z), (x, 14.7, z), 0.08, INK)
                part.lathe([(0.95, 0), (1.3, 0.9), (1.2, 1.7), (0.7, 2.15)], (x, 11.1, z), lambda centre: WINDOW_BLUE if 0.9 < centre.y < 1.7 else color, 8)
    for side in (-1, 1):
        segment.claim(side * 8, 20, 1.5)
    with segment.large(-10, 10, turn=15, room=4) as part:
        chalet(part, (4.4, 2.9, 4), BLUE)
        signboard(part, "LIFT", 0.7, (0, 3.4, -2.7), WHITE, BLUE, AMBER)
    for i, z in enumerate(spread(2, 17, 4)):
        with segment.small(6.6 + i % 2, z, room=0.8) as part:
            flag(part, 2.6, cycle((BERRY, BLUE), i))


def gallery(segment):
    """An avalanche shelter: timber frames under a load of snow."""
    for z in spread(5, 35, 5):
        with segment.large(0, z, y=0) as part:
            gable_roof(part, 13, 0.1, 11.2, 2, WOOD, 0.8, 0.5)
            gable_roof(part, 13, 1.6, 12, 2, SNOW, 0.6, 0.7)
            for _ in part.both_sides():
                block(part, (1.4, 2.2, 1.4), (6.3, -0.2, 0), GRANITE, (0.85, 0.85))
                block(part, (0.8, 9.4, 0.8), (6.3, 2, 0), WOOD)
                part.lathe([(0.2, 0), (0.36, 0.6), (0, 0.9)], (5.55, 4.6, -0.3), HEARTH, 4)
                for x, length in ((1.2, 1.3), (2.6, 0.8), (3.8, 0.9)):
                    part.tube([(x, 13.3 - x * 0.31, -0.6), (x, 13.2 - x * 0.31 - length, -0.6)], [0.25, 0], ICE, 3)
        for side in (-1, 1):
            segment.claim(side * 6.3, z, 1.4)


@crossed_by(River(2, 6, -0.5, ICE, DRIFT))
def lake(segment):
    with segment.large(-9.6, 23, turn=25) as part:
        dome = [(2.7 * math.cos(angle), 2.7 * math.sin(angle)) for angle in steps(0, math.pi / 2, 4)]
        part.lathe(dome, (0, 0, 0), lambda centre: segment.rng.choice((SNOW, SNOW, DRIFT)), 10)
        part.tube([(0, 0.3, -1.5), (0, 0.3, -3.4)], 1.2, SNOW, 8)
        disc(part, 0.8, (0, 0.3, -3.45), HEARTH, 8)
        flag(part, 1.8, BERRY, (0, 2.6, 0))
    with segment.large(9.4, 26, turn=15, scale=2.1) as part:
        snowman(part, VIOLET)
    for x, z in ((-7, 14), (-8.3, 16), (7, 13), (8.2, 16), (7, 19)):
        with segment.small(x, z, turn=segment.rng.uniform(0, 50), scale=1.3) as part:
            penguin(part, segment.rng)


def ice_arch(segment):
    rng = segment.rng
    with segment.large(0, 22, y=0) as part:
        rock_arch(part, rng, lambda centre: SNOW if centre.y > 15.2 else mix(mix(ICE, BLUE, rng.uniform(0, 0.45)), glowing(ICE), 0.4), height=15)
        for x in spread(-5.5, 5.5, 7):
            part.tube([(x, 14.4 - abs(x) * 0.25, -1), (x, rng.uniform(11, 11.8), -1)], [0.55, 0], tint(ICE, 0.5), 4)
    for side in (-1, 1):
        segment.claim(side * 9.5, 22, 4)
        segment.scatter(segment.large, crystals, 4, (side * 8, side * 9.5), 2, (1.2, 2), 30)


def viaduct(segment):
    with segment.large(0, 22, y=0) as part:
        for x, half in ((0, 6), (12, 3.6), (-12, 3.6), (21.6, 3.6), (-21.6, 3.6)):
            vault = [(x + half * math.cos(angle), 10.2 + 2.4 * math.sin(angle)) for angle in steps(0, math.pi, 6)]
            left, right = x - half - 1.2, x + half + 1.2
            slab(part, vault + [(x - half, -1), (left, -1), (left, 13.2), (right, 13.2), (right, -1), (x + half, -1)], 2.4, GRANITE)
        part.box((53, 0.5, 3), (0, 13.4, 0), SNOW, 0)
        for side in part.both_sides():
            for i, y in enumerate(spread(0.5, 12.5, 8)):
                panel(part, (1.1, 0.6), (6.7 + i % 2 * 0.9, y, -1.24), tint(GRANITE, 0.35))
            segment.claim(side * 7.2, 22, 2.6)
        with part.placed((0, 13.6, 0)):
            train(part)


def train(part):
    for x, color in ((-6.6, AMBER), (-1.9, TEAL), (1.9, BERRY)):
        length = 2 if color is BERRY else 4.2
        block(part, (length, 2, 2), (x, 0.4, 0), color)
        block(part, (length + 0.3, 0.3, 2.3), (x, 2.4, 0), SNOW)
        for offset in spread(-length / 2, length / 2, int(length / 1.3)):
            panel(part, (0.85, 0.8), (x + offset, 1.7, -1.04), HEARTH)
            disc(part, 0.45, (x + offset, 0.45, -1.08), NIGHT, 8)
    part.tube([(2.8, 1.2, 0), (5.6, 1.2, 0)], 0.9, INK, 8)
    part.lathe([(0.25, 0), (0.55, 1.2)], (4.9, 2, 0), AMBER, 6)


def snow_banks(segment):
    segment.extrude([(0, -0.02), (0.12, 0.5), (0.55, 0.8), (1.1, 0.55), (1.5, -0.6)],
                    lambda edge, span: mix(SNOW, DRIFT, (0.7, 0.1, 0, 0.5)[edge] + span % 2 * 0.2))
    for part, i in segment.along_both_sides(5.45, 8):
        part.lathe([(0.13, y) for y in (0.6, 1.1, 1.5, 1.9)], (0, 0, 0), bands((WHITE, cycle((BLUE, BERRY), i)), 0.4, 0.3), 4)


def dress(segment):
    for side in (-1, 1):
        segment.scatter(segment.large, peak, 1, (side * 22, side * 25), 11)
        segment.scatter(segment.small, fir, 4, (side * 7.5, side * 9), 1.9, (0.75, 1.15))
        segment.scatter(segment.large, distant_fir, 5, (side * 11.5, side * 17), 2.4, (1, 1.4))
        segment.scatter(segment.small, snowy_rock, 2, (side * 7, side * 9), 1.2, (0.7, 1.2))


SLOPE = (Contour(7, -0.05, DRIFT, 0.2), Contour(10, 0.2, SNOW, 0.6), Contour(14, 1, mix(SNOW, DRIFT, 0.5), 1), Contour(20, 3.2, SNOW, 1.5),
         Contour(29, 7, DRIFT, 2), Contour(42, 13, SNOW, 3), Contour(60, 15, SNOW))
SNOWY_PASS = Theme("snow", asphalt=rgb("7590c0"), dust=SNOW, marks=WHITE, kerb=(SNOW, DRIFT), left=SLOPE, right=SLOPE, rails=snow_banks, dress=dress)


def build():
    export_segments(SNOWY_PASS, (forest, chalets, ski_lift, gallery, lake, ice_arch, viaduct))
