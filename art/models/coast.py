"""The coast: green hills on the left, a beach and the sea on the right."""

from world.props import *
from world.segment import Contour, River, Theme, crossed_by, export_segments

SEA_LEVEL = -0.5
GRASS, BEACH = rgb("7ed94f"), rgb("ffe3a0")
LAGOON, SEA = rgb("45e0dc"), rgb("21b4ee")
CORAL, TILES, CLIFF = rgb("ff7a66"), rgb("f0764a"), rgb("ffd09a")
PASTELS = tuple(tint(color, 0.35) for color in (PINK, AMBER, TEAL, VIOLET, BLUE))


def palm(part, rng):
    top = Vector((rng.uniform(0.7, 1.3), rng.uniform(4.6, 6.2), 0))
    trunk = [(top.x * share**2, top.y * share - 0.2, 0) for share in steps(0, 1, 2 if part.far else 5)]
    part.tube(trunk, steps(0.32, 0.17, len(trunk) - 1), WOOD if part.far else bands((WOOD, shade(WOOD, 0.12)), top.y / 5, -0.2), 5)
    for i in range(7):
        with part.placed(top, (0, i * 360 / 7 + rng.uniform(-12, 12), rng.uniform(-12, 22))):
            frond(part, mix(FOREST, GREEN, 0.3 + 0.7 * (i % 2)))
    for c, s in () if part.far else circle(3):
        part.ball(0.24, top + Vector((c * 0.28, -0.5, s * 0.28)), LEATHER, 5)


def frond(part, color):
    points = [(0, -0.2, 0), (1.3, 0.45, 0), (2.6, -0.6, 0), (1.3, 0.1, -0.55), (1.3, 0.1, 0.55)]
    part.polygons(points, [(0, 1, 3), (1, 2, 3), (0, 4, 1), (1, 4, 2)], Blend(lambda point: mix(color, LIME, point.x / 4)))
    part.polygons(points, [(0, 3, 4), (3, 2, 4)], color)


def bush(part, rng):
    crown(part, (0.95, 0.75, 0.95), (0, 0.4, 0), mix(FOREST, GREEN, rng.uniform(0.4, 1)))


def flowers(part, rng):
    if not part.far:
        tuft(part, rng, GREEN, rng.choice((WHITE, PINK, LEMON)))


def parasol(part, rng):
    color = rng.choice((PINK, BLUE, AMBER, VIOLET))
    patch(part, (0.9, 1.7), (0.5, 0.12, -0.6), tint(color, 0.2))
    with part.placed(turn=(0, 0, 10)):
        part.tube([(0, -0.2, 0), (0, 2.1, 0)], 0.05, WHITE, 3)
        spun(part, [(1.25, 1.75), (0.75, 2.15), (0, 2.35)], (0, 0, 0), (color, WHITE))


def wave(part, rng):
    length = rng.uniform(0.9, 1.6)
    sheet(part, [(-length, 0.06, 0), (0, 0.06, 0.55), (length, 0.06, 0), (0, 0.06, 0.15)], WHITE)


def buoy(part, rng):
    part.lathe([(0.55, -0.1), (0.5, 0.3), (0.3, 0.7), (0.1, 1.4)], (0, 0, 0), bands((AMBER, WHITE), 0.35), 6, (0, 0, rng.uniform(-10, 10)))


def islet(part, rng, radius=3.5, height=2.2):
    puddle(part, (radius * 1.35, radius * 1.35), (0, 0.05, 0), WHITE, rng)
    profile = [(radius, -0.3), (radius * 0.85, height * 0.8), (radius * 0.9, height * 0.82), (radius * 0.7, height)]
    crag(part, profile, (0, 0, 0), lambda centre: GRASS if centre.y > height * 0.8 else CLIFF, rng)


def beach_hut(part, color):
    for i, x in enumerate(spread(-1.1, 1.1, 5)):
        top = 2.9 - abs(x) * 0.75
        panel(part, (0.44, top), (x, top / 2, -1.23), cycle((color, WHITE), i))
    slab(part, [(-1.1, -0.5), (-1.1, 2.1), (0, 2.95), (1.1, 2.1), (1.1, -0.5)], 2.4, color)
    gable_roof(part, 2.2, 2.4, 2.1, 0.85, shade(color, 0.1), 0.18, 0.25)
    window(part, (0.7, 1.5), (0, 0.9, -1.24), shade(color, 0.1))
    block(part, (2.4, 0.7, 0.8), (0, -0.55, -1.6), WOOD)


def surfboard(part, color, at):
    with part.placed(at, (8, 0, 8)):
        slab(part, [(-0.22, 0), (-0.36, 1.1), (-0.24, 1.9), (0, 2.3), (0.24, 1.9), (0.36, 1.1), (0.22, 0)], 0.1, color)
        panel(part, (0.14, 2), (0, 1, -0.07), WHITE)


def huts(segment):
    for color, z in zip((PINK, AMBER, TEAL, VIOLET, BLUE), spread(4, 32, 5)):
        with segment.large(7.5, z, y=0, turn=25, scale=1.15, room=2.4) as part:
            beach_hut(part, color)
    with segment.large(-8.6, 22, turn=20, room=4) as part:
        block(part, (3.6, 1.1, 3), (0, 0, 0), TEAL)
        block(part, (3.9, 0.15, 3.3), (0, 1.1, 0), CREAM)
        for c, s in circle(4):
            beam(part, (c * 2.2, 0, s * 1.8), (c * 2.2, 3, s * 1.8), 0.12, WOOD)
        spun(part, [(3, 2.7), (1.2, 4), (0, 5.2)], (0, 0, 0), (SAND, shade(SAND, 0.1)), 10)
        signboard(part, "SURF", 0.75, (0, 4.2, -2), PINK, WHITE)
        for color, x in zip((AMBER, VIOLET, PINK), (-1.4, -0.4, 0.6)):
            surfboard(part, color, (x, -0.1, -2.6))


def lighthouse(segment):
    with segment.large(12, 24, y=SEA_LEVEL, room=6) as part:
        islet(part, segment.rng, 4.8, 2.2)
        part.lathe([(2.1 - i * 0.16, i * 1.7) for i in range(6)], (0, 2.1, 0), bands((WHITE, CORAL), 1.7), 12)
        part.lathe([(1.3, 0), (2, 0.4), (2, 0.8)], (0, 10.5, 0), INK, 12)
        part.lathe([(1.05, 0), (1.05, 1.5)], (0, 11.3, 0), glowing(LEMON), 8)
        part.lathe([(1.6, 0), (0.9, 0.8), (0.15, 1.2), (0, 2)], (0, 12.8, 0), CORAL, 12)
        for y, z in ((3, -2.02), (6.3, -1.72), (9.6, -1.42)):
            window(part, (0.55, 0.9), (0, y, z), BLUE, INK)
    with segment.large(-10, 14, turn=15, room=4) as part:
        house(part, (4.2, 2.8, 4.6), WHITE, BLUE)


def pier(segment):
    with segment.large(6, 22, y=0) as part:
        for i, x in enumerate(spread(0, 16, 10)):
            block(part, (1.55, 0.3, 5), (x, 0.3, 0), cycle((WOOD, tint(WOOD, 0.15)), i))
        for x in spread(0, 16, 6):
            part.tube([(x, -1.2, -2.6), (x, 1.5, -2.6)], 0.2, WHITE, 5)
        beam(part, (0.5, 1.3, -2.6), (15.5, 1.3, -2.6), 0.09, WHITE)
        with part.placed((7, 0.6, 1)):
            big_wheel(part, 5.4, WHITE, (PINK, AMBER, BLUE, VIOLET))
        part.lathe([(1.1, 0), (1.1, 1.9)], (2.2, 0.6, -0.8), CREAM, 8)
        spun(part, [(1.6, 2.4), (0.5, 3.2), (0, 4.1)], (2.2, 0, -0.8), (PINK, WHITE))
    for x in (8, 13, 18):
        segment.claim(x, 21, 4.5)


@crossed_by(River(2, 6, SEA_LEVEL, LAGOON, BEACH))
def bridge(segment):
    suspension_bridge(segment, CORAL, WHITE)
    for x, z in ((-12, 21), (14, 27)):
        with segment.large(x, z, y=SEA_LEVEL, turn=70) as part:
            sailboat(part, segment.rng)


def village(segment):
    places = ((-8.9, 5, 3), (-9.2, 13, 4.8), (-8.9, 21, 3), (-9.4, 34, 4.8), (-16, 12, 4.8), (-17, 33, 3))
    for i, (x, z, height) in enumerate(places):
        with segment.large(x, z, turn=12, room=3.6) as part:
            house(part, (4, height, 4.4), cycle(PASTELS, i), cycle((TILES, BLUE, TILES), i), BLUE)
    with segment.large(-13.5, 26, room=3) as part:
        block(part, (2.8, 10, 2.8), (0, -1, 0), WHITE)
        part.lathe([(1.9, 9), (1.8, 10), (1, 11), (0, 11.5)], (0, 0, 0), BLUE, 10)
        disc(part, 0.95, (0, 7.4, -1.45), AMBER)
        for hand in ((0, 8.05), (0.45, 7.2)):
            stroke(part, (0, 7.4, -1.5), (*hand, -1.5), 0.08, INK)


def sea_arch(segment):
    with segment.large(0, 22, y=0) as part:
        rock_arch(part, segment.rng, lambda centre: GRASS if centre.y > 14.2 else cycle((CLIFF, CREAM, mix(CLIFF, CORAL, 0.25)), centre.y / 2.5))
    for x, z, radius, height in ((15, 14, 2.2, 6), (19, 28, 3, 9), (-15, 23, 4.5, 8)):
        with segment.large(x, z, room=radius) as part:
            islet(part, segment.rng, radius, height)
            with part.placed((0, height, 0), scale=0.8):
                palm(part, segment.rng)
    for side in (-1, 1):
        segment.claim(side * 9.5, 22, 4.5)


def liner(segment):
    with segment.large(17, 22, y=SEA_LEVEL, turn=205, room=9) as part:
        deck = [(-2.4, -8), (-3, -3), (-3, 2), (-2, 6), (0, 9), (2, 6), (3, 2), (3, -3), (2.4, -8)]
        rings = [[(x * size, y, z * size) for x, z in deck] for y, size in ((0, 0.8), (0.6, 0.85), (2.4, 0.96), (3.1, 1))]
        part.loft(rings, lambda centre: SAND if centre.y > 3 else WHITE if centre.y > 2.4 else INK if centre.y > 0.6 else CORAL)
        for level, length in enumerate((10, 7.5)):
            for y, height, inset, color in ((0, 0.7, 0, WHITE), (0.7, 0.6, 0.2, BLUE), (1.3, 0.3, -0.3, WHITE)):
                block(part, (4.4 - level - inset, height, length - inset), (0, 3.1 + level * 1.6 + y, -1.5), color)
        for z in (-3.4, -0.2):
            part.lathe([(0.95, 0), (0.9, 1.7), (0.88, 2.5)], (0, 6.2, z), bands((AMBER, INK), 1.7), 9, (-8, 0, 0))
        bunting(part, (0, 8.6, -0.4), (0, 3.8, 8.6), 0.4, 9)
    with segment.large(-11, 22, turn=15, room=4) as part:
        part.lathe([(2.3, -1), (1.6, 6)], (0, 0, 0), WHITE, 9)
        part.lathe([(2, 6), (1.3, 7.3), (0, 8.2)], (0, 0, 0), TILES, 9)
        window(part, (0.9, 1.7), (0, 0.9, -2.15), BLUE)
        for angle in (25, 115, 205, 295):
            with part.placed((0, 6.2, -2.2), (0, 0, angle)):
                beam(part, (0, 0, 0), (0, 4.3, 0), 0.12, LEATHER)
                block(part, (1.1, 3.2, 0.08), (0.6, 1.1, 0), CREAM)


def dress(segment):
    segment.scatter(segment.small, palm, 3, (-7.6, -6.9), 2.9, turn=40)
    segment.scatter(segment.small, palm, 2, (6.9, 7.3), 3.2, turn=40)
    segment.scatter(segment.small, parasol, 2, (6.6, 7.2), 1.5)
    segment.scatter(segment.large, round_tree, 4, (-22, -11), 3)
    segment.scatter(segment.small, bush, 5, (-10, -6.6), 1.2)
    segment.scatter(segment.small, flowers, 9, (-8, -5.9), 0.6)
    segment.scatter(segment.large, sailboat, 2, (13, 22), 4)
    segment.scatter(segment.small, buoy, 1, (11, 14), 1)
    segment.scatter(segment.small, boulder, 2, (9, 11), 1.2, (0.5, 0.9))
    segment.scatter(segment.flat, wave, 12, (11, 24), 1, turn=10)


COAST = Theme(
    "coast", asphalt=rgb("7d88b0"), dust=BEACH, marks=WHITE, kerb=(WHITE, rgb("ffd45a")),
    left=(Contour(6.1, -0.05, BEACH, 0.25), Contour(9, 0, GRASS, 0.5), Contour(13, 0.7, mix(GRASS, LIME, 0.5), 1), Contour(19, 3, GRASS, 1.5),
          Contour(27, 7, mix(GRASS, FOREST, 0.3), 2), Contour(40, 10, mix(GRASS, FOREST, 0.5), 3), Contour(60, 7, FOREST)),
    right=(Contour(7.8, -0.15, BEACH, 0.3), Contour(8.8, SEA_LEVEL, rgb("f5cd85"), 0.2), Contour(9.4, SEA_LEVEL, WHITE, 0.35),
           Contour(12, SEA_LEVEL, LAGOON, 0.9), Contour(16, SEA_LEVEL, mix(LAGOON, SEA, 0.55), 1.5), Contour(28, SEA_LEVEL, SEA, 2),
           Contour(42, SEA_LEVEL, mix(SEA, BLUE, 0.5), 2), Contour(60, SEA_LEVEL, BLUE)),
    rails=lambda segment: guard_rail(segment, WHITE, BLUE), dress=dress)


def build():
    export_segments(COAST, (huts, lighthouse, pier, bridge, village, sea_arch, liner))
