"""The challenge's raceway: a stadium on its festival day."""

from world.machines import tyre
from world.props import *
from world.segment import Contour, Theme, export_segments

LAWN = rgb("62d45a")
SHIRTS = (PINK, AMBER, TEAL, WHITE, BLUE, LEMON, VIOLET, LIME)
FACES = (SKIN, SKIN, WOOD, LEATHER)


def sunlit(color):
    return mix(color, glowing(color), 0.7)


def spectator(part, rng, at):
    x, y, z = at
    y += rng.uniform(0, 0.2)
    shoulders = rng.choice((0.2, 0.42))
    sheet(part, [(x - 0.3, at[1], z), (x - shoulders, y + 0.7, z), (x + shoulders, y + 0.7, z), (x + 0.3, at[1], z)], sunlit(rng.choice(SHIRTS)), FRONT)
    disc(part, 0.26, (x, y + 0.88, z - 0.03), sunlit(rng.choice(FACES)), 5)


def grandstand(part, rng, color=None):
    """Turned half towards the riders, so that they see the crowd."""
    color, rows = color or rng.choice((VIOLET, BLUE, PINK)), 4
    stairs = [(row * 1.1 - 2.2 + tread, 1.2 + row * 0.9) for row in range(rows) for tread in (0, 1.1)]
    part.prism([(-2.2, -0.2)] + stairs + [(2.2, 5.4), (2.4, 5.4), (2.4, -0.2)], 7, shade(color, 0.3), 0)
    chequers(part, 14, 2, 0.5, (0, 0.6, -2.25), (WHITE, color))
    for z, y in stairs[::2]:
        for x in spread(-3.4, 3.4, 8):
            spectator(part, rng, (x + rng.uniform(-0.12, 0.12), y, z + 0.4))
    with part.placed((0, 7.4, 2.4), scale=(1, 1.6, 1)):
        awning(part, 7.4, (0, 0, 0), (color, WHITE), 3.6)
    for x in (-3.4, 3.4):
        flag(part, 4, AMBER, (x, 5, 2.3))


def floodlight(part):
    block(part, (0.6, 10, 0.6), (0, -0.2, 0), CHROME, (0.5, 0.5))
    with part.placed((0, 10.4, -0.3), (-15, 20, 0)):
        part.box((2.9, 2, 0.4), (0, 0, 0), INK, 0)
        for x in (-0.9, 0, 0.9):
            for y in (-0.45, 0.45):
                disc(part, 0.4, (x, y, -0.25), glowing(CREAM), 6)


def toy_balloon(part, at, color, size=0.55):
    part.lathe([(0, -1.25), (0.85, -0.4), (0.95, 0.35), (0.55, 0.92), (0, 1.1)], at, color, 9, scale=size)


def balloon_bunch(part, rng):
    for color, (x, y) in zip(rng.sample(FESTIVE, 3), ((-0.4, 3), (0.5, 3.3), (0, 4))):
        toy_balloon(part, (x, y, 0), color)
        stroke(part, (0, 0, 0), (x, y - 0.6, 0), 0.02, WHITE)


def feather_flag(part, color):
    part.tube([(0, 0, 0), (0, 4.2, 0)], 0.06, WHITE, 3)
    cloth(part, [(0, 1.3, 0), (0, 4.3, 0), (0.6, 4.2, 0), (0.95, 3.6, 0), (0.85, 1.6, 0)], rising(color, tint(color, 0.4), 1.3, 4.3))


def grandstands(segment):
    for side in (-1, 1):
        for color, z in zip((VIOLET, PINK, BLUE), spread(1, 39, 3)):
            with segment.large(side * 11, z, turn=50, room=5.5) as part:
                grandstand(part, segment.rng, color)


def gantry(segment):
    with segment.large(0, 20, y=0) as part:
        truss(part, (-7.6, 11.3, 0), (7.6, 11.3, 0), (0, 1.5, 0), 10, WHITE)
        signboard(part, "RUMBLEWAY", 1.25, (0, 12.3, -0.4), VIOLET, glowing(WHITE), AMBER)
        for x in spread(-4, 4, 5):
            slab(part, star(0.75, (x, 14.3)), 0.2, AMBER)
        for side in part.both_sides():
            truss(part, (6.4, 0, 0), (6.4, 12.8, 0), (1.2, 0, 0), 9, WHITE)
            block(part, (2.2, 1.2, 1.4), (7, -0.1, 0), VIOLET, bevel=0.12)
            part.box((1.2, 3.2, 0.6), (7, 6, -0.4), INK, 0.12)
            for y in (5, 6, 7):
                disc(part, 0.4, (7, y, -0.75), glowing(LIME))
            segment.claim(side * 7, 20, 1.6)


def balloons(segment):
    with segment.large(0, 12, y=0) as part:
        for i, angle in enumerate(steps(-0.5, math.pi + 0.5, 19)):
            toy_balloon(part, (8.2 * math.cos(angle), 5 + 9.2 * math.sin(angle), i % 2 * 0.5), cycle(FESTIVE, i), 1.1)
    for x, y, z, color in ((-10, 2.5, 26, VIOLET), (11, 5, 32, PINK)):
        with segment.large(x, z, y=y, room=3) as part:
            hot_air_balloon(part, (color, WHITE, AMBER, WHITE))


def pits(segment):
    for i, z in enumerate(spread(3, 27, 3)):
        with segment.large(10.4, z, turn=35, room=4) as part:
            block(part, (5, 4, 4), (0, -0.2, 0), WHITE)
            block(part, (5.4, 0.5, 4.4), (0, 3.8, 0), cycle(FESTIVE, i))
            window(part, (3.6, 2.4), (0, 1.2, -2), INK, cycle(FESTIVE, i))
            lettering(part, f"PIT {i + 1}", 0.7, (0, 3.2, -2.06), INK)
    with segment.large(-9.6, 24, room=4) as part:
        block(part, (2.6, 7.5, 2.6), (0, -0.2, 0), WHITE)
        chequers(part, 4, 9, 0.65, (0, 3.6, -1.35), (WHITE, INK))
        part.lathe([(1.6, 6.8), (2.7, 7.8), (3, 9.4), (3.3, 9.5), (0, 10.5)], (0, 0, 0), lambda centre: WINDOW_BLUE if 7.8 < centre.y < 9.4 else AMBER, 8)
        flag(part, 2.4, PINK, (0, 10.3, 0))


def tyre_arch(segment):
    with segment.large(0, 20, y=0) as part:
        hub = (0, 5.3, 0)
        ring(part, 9, 1.7, hub, RUBBER, -40, 220, 16, 6)
        ring(part, 7.8, 0.45, (0, hub[1], -1.2), AMBER, -44, 224, 16)
        for angle in spread(-112, 112, 18):
            with part.placed(hub, (0, 0, angle)):
                part.box((1.2, 0.8, 3), (0, 10.5, 0), INK, 0)
        for letter, angle in zip("FULL SPEED", spread(46, -46, 10)):
            with part.placed(hub, (0, 0, angle)):
                lettering(part, letter, 1.4, (0, 9.1, -1.75), glowing(WHITE))
    for side in (-1, 1):
        with segment.small(side * 7, 14, room=1) as part:
            for level, color in enumerate((BLUE, WHITE, BLUE)):
                tyre(part, (0, level * 0.45, 0), color, 0.65, 7)
        segment.claim(side * 8.5, 20, 3)


def fair(segment):
    with segment.large(-11.4, 16, room=6) as part:
        spun(part, [(4, -0.2), (4, 3), (4.6, 2.9), (4.6, 3.4), (1.8, 5.4), (0, 8)], (0, 0, 0), (PINK, WHITE), 14)
        with part.placed(turn=(0, 30, 0)):
            sheet(part, [(-1.2, 0, -4.05), (0, 2.8, -4.05), (1.2, 0, -4.05)], INK, FRONT)
        flag(part, 1.8, AMBER, (0, 7.8, 0))
    with segment.large(12.4, 26, room=7) as part:
        big_wheel(part, 5.8, WHITE, FESTIVE[:4])


def trophy(segment):
    with segment.large(9.8, 22, room=4) as part:
        block(part, (4.2, 2.4, 4.2), (0, -0.2, 0), VIOLET, (0.85, 0.85), bevel=0.15)
        slab(part, star(0.8, (0, 1.1)), 0.2, AMBER, z=-2.05)
        cup = [(1.5, 0), (1.3, 0.5), (0.4, 1), (0.4, 2.2), (1.6, 3.2), (2.2, 5), (2.2, 6.4), (2.5, 6.7)]
        part.lathe(cup, (0, 2.2, 0), rising(AMBER, mix(LEMON, glowing(LEMON), 0.5), 0, 7), 12)
        lettering(part, "1", 2, (0, 7.3, -2.25), WHITE)
        for _ in part.both_sides():
            ring(part, 1.2, 0.28, (2.1, 6.9, 0), AMBER, -120, 100, 6)
    with segment.large(-10, 14, turn=15, room=3.5) as part:
        for x in (-2, 2):
            beam(part, (x, -0.2, 0.3), (x, 6, 0.3), 0.25, CHROME)
        signboard(part, "BEST", 1.3, (0, 7.2, 0), NIGHT, glowing(LEMON), BLUE)
        signboard(part, "LAP 1", 0.9, (0, 5, 0), NIGHT, glowing(PINK), BLUE)


def hoardings(segment):
    segment.extrude([(0, 0), (0.06, 0.8), (0.4, 0.92), (0.5, -0.1)],
                    lambda edge, span: WHITE if edge or span % 2 else cycle((VIOLET, AMBER, BLUE, PINK), span / 2), 16)
    for part, i in segment.along_both_sides(5.75, 2):
        with part.placed(scale=0.8):
            feather_flag(part, cycle(FESTIVE, i))


def dress(segment):
    for side in (-1, 1):
        for z in [z for z in (7, 33)[::side] if segment.is_free(side * 11.2, z, 4.2)][:1]:
            with segment.large(side * 11.2, z, turn=35, scale=1.1, room=4.5) as part:
                grandstand(part, segment.rng)
        with segment.large(side * 15.5, 20) as part:
            floodlight(part)
        segment.scatter(segment.small, balloon_bunch, 1, (side * 6.6, side * 7.4), 1.2, turn=10)
        segment.scatter(segment.large, round_tree, 1, (side * 17, side * 22), 3.4, (1.1, 1.5))


INFIELD = (Contour(6.6, -0.05, tint(VIOLET, 0.35)), Contour(8.4, -0.05, LAWN), Contour(10.4, -0.05, mix(LAWN, LIME, 0.6)), Contour(13, -0.05, LAWN),
           Contour(17, -0.05, mix(LAWN, LIME, 0.6)), Contour(28, 2.5, LAWN, 1), Contour(60, 6, mix(LAWN, FOREST, 0.4)))
RACEWAY = Theme("challenge", asphalt=rgb("7c7cc0"), dust=rgb("9c98dc"), marks=WHITE, kerb=(WHITE, PINK), left=INFIELD, right=INFIELD,
                rails=hoardings, dress=dress)


def build():
    export_segments(RACEWAY, (grandstands, gantry, balloons, pits, tyre_arch, fair, trophy))
