"""The city at night. The dark is painted into its colours; windows, lamps and neon shine by themselves."""

from world.props import *
from world.segment import LENGTH, Contour, River, Theme, crossed_by, export_segments

PAVEMENT, IRON, LAMPLIGHT = rgb("6a63a8"), rgb("33336b"), rgb("ffd98a")
WALLS = tuple(map(rgb, ("4b48a0", "6545a3", "3a56a6", "7a4596", "37407f")))
NEON = tuple(glowing(color) for color in (rgb("ff5ad1"), rgb("ffe25a"), rgb("6aa8ff"), rgb("c08aff")))
LIT_WINDOWS = tuple(glowing(rgb(code)) for code in ("ffd97a", "ffd97a", "fff0b8", "ffb86b", "a8d4ff"))
LAMPS = tuple(((-1) ** i * 5.9, z) for i, z in enumerate(spread(0, LENGTH, 4)))
LAMP_POOL, LAMP_REACH = rgb("ffb0b8"), 7


def lamplight(point, color):
    """Pools of light, which carry on across a segment's ends."""
    distance = min(math.hypot(point.x - x * 0.65, math.remainder(point.z - z, LENGTH)) for x, z in LAMPS)
    return mix(color, LAMP_POOL, 0.6 * max(0, 1 - distance / LAMP_REACH) ** 1.5)


def street_lamp(part):
    part.tube([(0, 0, 0), (0, 0.9, 0), (0, 5.2, 0)], [0.24, 0.12, 0.09], IRON, 4)
    part.lathe([(0.22, 0), (0.5, 0.5), (0.42, 0.85)], (0, 5.1, 0), glowing(tint(LAMPLIGHT, 0.4)), 6)
    part.lathe([(0.62, 0), (0, 0.4)], (0, 5.95, 0), IRON, 6)
    cloth(part, [(0.12, 4.6, 0), (0.85, 4.6, 0), (0.85, 3.2, 0), (0.48, 3.5, 0), (0.12, 3.2, 0)], PINK)


def outline(part, size, at, color, half_width=0.08):
    corners = [(at[0] + a * size[0] / 2, at[1] + b * size[1] / 2, at[2]) for a, b in ((-1, -1), (-1, 1), (1, 1), (1, -1))]
    for i in range(4):
        stroke(part, corners[i - 1], corners[i], half_width, color)


def building(part, rng, size, first_window=1.5, pitch=1.9):
    width, height, depth = size
    walls = rng.choice(WALLS)
    block(part, size, (0, 0, 0), rising(mix(walls, PINK, 0.2), shade(walls, 0.2), -height / 2, height / 2))
    block(part, (width + 0.3, 0.25, depth + 0.3), (0, height, 0), rng.choice(NEON + (tint(walls, 0.2),) * 3))
    block(part, (width * 0.5, 1.4, depth * 0.5), (0, height + 0.25, 0), walls)
    for wall in seen_walls(part, width, depth):
        for y in spread(first_window, height - 0.3, int((height - first_window) / pitch)):
            for x in spread(0.3 - wall / 2, wall / 2 - 0.3, int(wall / pitch * 1.15)):
                panel(part, (pitch * 0.48, pitch * 0.55), (x, y, -0.06), rng.choice(LIT_WINDOWS) if rng.random() < 0.62 else IRON)


def shop(part, rng, name=None):
    neon = rng.choice(NEON)
    building(part, rng, (5.4, rng.uniform(7.5, 12), 6.4), 3.4)
    for wall in seen_walls(part, 5.4, 6.4):
        panel(part, (wall - 1, 2), (0, 1.3, -0.06), rising(glowing(LAMPLIGHT), neon, 0.3, 3.5))
        awning(part, wall - 0.6, (0, 3.1, 0), (mix(neon, WHITE, 0.2), WHITE), 0.9)
    name = name or rng.choice(("CAFE", "BAR", "TAXI", "CLUB", "TOYS", "HOTEL"))
    height = len(name) * 1.05 + 0.4
    with part.placed((-3.3, 3.6 + height / 2, -3)):
        part.box((1.3, height, 0.3), (0, 0, 0), NIGHT, 0)
        outline(part, (1.3, height), (0, 0, -0.2), neon, 0.06)
        for letter, y in zip(name, spread(height / 2 - 0.2, 0.2 - height / 2, len(name))):
            lettering(part, letter, 0.85, (0, y, -0.2), tint(neon, 0.5))


def tower_block(part, rng):
    building(part, rng, (7, rng.uniform(13, 21), 7), 4, 2.7)


def neon_sign(part, text, height, at, color):
    signboard(part, text, height, at, NIGHT, tint(color, 0.5), color)


def blossom_tree(part, rng):
    round_tree(part, rng, (mix(PINK, glowing(PINK), 0.5), mix(VIOLET, glowing(PINK), 0.5)))


def avenue(segment):
    with segment.large(10.6, 20, y=0, room=4.5) as part:
        building(part, segment.rng, (6, 9, 7), 5.4)
        part.box((7.6, 1.3, 8.6), (0, 3.6, 0), NEON[0], 0)
        for wall in seen_walls(part, 7.6, 8.6):
            panel(part, (wall - 0.4, 0.9), (0, 3.6, -0.05), glowing(CREAM))
            lettering(part, "CINEMA", 0.7, (0, 3.6, -0.1), NIGHT)
            panel(part, (wall - 3, 2.4), (0, 1.3, 0.74), glowing(LAMPLIGHT))
        slab(part, star(2, (-1.6, 11)), 0.4, NEON[1], z=-3)


def towers(segment):
    for x, z, height in ((-11, 12, 17), (11, 27, 21)):
        with segment.large(x, z, y=0, room=4.6) as part:
            building(part, segment.rng, (6.4, height, 6.4), 1, 2.2)
            for c, s in circle(4):
                beam(part, (c * 4.55, 0, s * 4.55), (c * 4.55, height, s * 4.55), 0.14, NEON[2])
            part.lathe([(2, 0), (0.3, 2.5), (0, 7)], (0, height + 1.6, 0), NEON[3], 4)
    with segment.large(9.4, 10, y=0, room=3) as part:
        part.lathe([(1.5, 0), (0.6, 3), (0.45, 10), (0.1, 16)], (0, 0, 0), tint(WALLS[0], 0.2), 8)
        part.lathe([(0.5, 9), (2.3, 10.2), (2.3, 10.9), (0.3, 12)], (0, 0, 0), lambda centre: NEON[1] if 10.2 < centre.y < 10.9 else WALLS[3], 10)


def overpass(segment):
    with segment.large(0, 20, y=0) as part:
        part.box((60, 1.1, 2.6), (0, 11.6, 0), PAVEMENT, 0)
        panel(part, (60, 0.2), (0, 11.3, -1.35), NEON[0])
        for side in part.both_sides():
            block(part, (1.2, 11.1, 1.4), (7, 0, 0), PAVEMENT, (1.9, 1.3))
            stroke(part, (7, 1, -0.8), (7, 10, -0.95), 0.1, NEON[2])
            for x in (8, 18):
                segment.claim(side * x, 20, 2.4)
        for x in (-8.4, -2, 4.4):
            part.box((6.1, 2.2, 2.2), (x, 13.3, 0), CHROME, 0.4)
            panel(part, (5.3, 0.25), (x, 12.8, -1.14), NEON[2])
            for offset in spread(-2.6, 2.6, 4):
                panel(part, (1, 0.8), (x + offset, 13.55, -1.14), LIT_WINDOWS[2])


def lantern(part, at, color):
    part.lathe([(0.2, -0.9), (0.52, -0.65), (0.52, -0.25), (0.2, 0)], at, color, 6)


def lanterns(segment):
    with segment.large(0, 10, y=0) as part:
        part.box((14.6, 0.9, 0.9), (0, 11.5, 0), PINK, 0)
        for width, y in ((8.6, 12), (4.6, 13.8)):
            eave = [(width * x, y + rise) for x, rise in ((1, 1.1), (0.85, 0), (-0.85, 0), (-1, 1.1), (-0.8, 0.8), (-0.55, 1.6), (0.55, 1.6), (0.8, 0.8))]
            slab(part, eave, 2.2, WALLS[2])
            for start, end in zip(eave, eave[1:4]):
                stroke(part, (*start, -1.15), (*end, -1.15), 0.12, NEON[1])
        for _ in part.both_sides():
            part.lathe([(0.85, 0), (0.8, 1), (0.55, 1.2), (0.5, 11.5)], (6.5, 0, 0), lambda centre: AMBER if centre.y < 1.2 else PINK, 8)
            for y in (5.2, 6.4, 7.6):
                lantern(part, (5.6, y, -0.7), NEON[1])
    for z in (20, 30):
        with segment.large(0, z, y=0) as part:
            rope = sag((-7, 13.2, 0), (7, 13.2, 0), 1.3, 7)
            part.tube(rope, 0.05, IRON, 3)
            for i, point in enumerate(rope[1:-1]):
                lantern(part, point, cycle(NEON[:2], i))
            for x in (-7, 7):
                beam(part, (x, 0, 0), (x, 13.4, 0), 0.14, IRON)


def park(segment):
    with segment.large(12, 24, y=0, room=7) as part:
        big_wheel(part, 5.6, NEON[3], NEON)
    with segment.large(-9.4, 20, y=0, room=3.4) as part:
        part.lathe([(2.7, 0), (2.7, 0.7), (2.3, 0.7)], (0, 0, 0), lambda centre: NEON[2] if centre.xz.length < 1 else STONE, 10)
        part.lathe([(0.4, 0.7), (0.3, 1.8), (1.3, 2.3)], (0, 0, 0), STONE, 8)
        for c, s in circle(5):
            part.tube([(c * r, y, s * r) for r, y in ((0, 2.3), (0.5, 4.4), (1.3, 4), (1.9, 0.7))], [0.08, 0.16, 0.16, 0.08], tint(NEON[2], 0.5), 3)
    for side in (-1, 1):
        segment.scatter(segment.small, blossom_tree, 5, (side * 8, side * 9), 2.6, (0.9, 1.15))


@crossed_by(River(2, 6, -1.6, rgb("2c3f9e"), IRON))
def bridge(segment):
    suspension_bridge(segment, WALLS[1], NEON[0])
    for side in (-1, 1):
        for z in spread(11, 29, 9):
            with segment.flat(side * segment.rng.uniform(8, 18), z, y=-1.55) as part:
                patch(part, (segment.rng.uniform(1, 3), 0.35), (0, 0, 0), segment.rng.choice(NEON))


def hoops(segment):
    for i, z in enumerate(spread(2, 38, 6)):
        with segment.large(0, z, y=0) as part:
            ring(part, 8.2, 0.26, (0, 5, 0), cycle(NEON, i), -39, 219, 14, 3)
    with segment.large(-10.6, 20, y=0, room=4.2) as part:
        building(part, segment.rng, (5.4, 6, 6))
        neon_sign(part, "PIZZA", 1.1, (0, 7.6, -2.6), NEON[1])


def kerbside(segment):
    segment.extrude([(0, 0), (0.04, 0.5), (0.04, 0.64), (0.06, 0.78), (0.4, 0.78), (0.45, -0.1)],
                    lambda edge, span: cycle((NEON[3], NEON[0]), span) if edge == 1 else cycle((PAVEMENT, tint(PAVEMENT, 0.1)), span))
    for x, z in LAMPS:
        with segment.small(x, z, y=0) as part:
            street_lamp(part)


def dress(segment):
    for side in (-1, 1):
        for z in spread(0, LENGTH, 4):
            if segment.is_free(side * 10.4, z, 3):
                with segment.large(side * 10.4, z, y=0) as part:
                    (shop if (z // 10 + side // 2) % 2 else plain_house)(part, segment.rng)
        segment.scatter(segment.large, tower_block, 2, (side * 18, side * 21), 4.6, turn=0)


def plain_house(part, rng):
    building(part, rng, (5, rng.uniform(5, 9), 7))


STREET = (Contour(6.4, -0.05, PAVEMENT), Contour(8, -0.05, tint(PAVEMENT, 0.08)), Contour(14, -0.05, shade(PAVEMENT, 0.3)), Contour(60, -0.05, IRON))
CITY = Theme("city", asphalt=rgb("4c4c9a"), dust=rgb("6d66b0"), marks=mix(WHITE, glowing(GLASS), 0.5), kerb=(rgb("a9a3dc"), PAVEMENT),
             left=STREET, right=STREET, rails=kerbside, dress=dress, ground_paint=lamplight)


def build():
    export_segments(CITY, (avenue, towers, overpass, lanterns, park, bridge, hoops))
