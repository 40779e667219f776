"""Things that stand in more than one theme. Each stands on the origin, with its front to -z and the road to -x."""

from kit.palette import *

from .forms import *

FESTIVE = (PINK, AMBER, TEAL, VIOLET, WHITE, BLUE)
STONE = rgb("b9b4cf")


def boulder(part, rng, color=STONE, cap=None):
    paint = (lambda centre: cap if centre.y > 0.6 else color) if cap else rising(shade(color, 0.15), tint(color, 0.15), 0, 1)
    crag(part, [(0.85, -0.3), (1, 0.4), (0.55, 0.95)], (0, 0, 0), paint, rng, 5, 0.25, (1, rng.uniform(0.8, 1.2), 1))


def crown(part, radius, at, color):
    """A round mass of leaves."""
    part.lathe([(0.5, -0.8), (1, -0.2), (0.85, 0.5), (0.35, 0.9)], at, rising(shade(color, 0.2), tint(color, 0.2), -0.8, 0.9), 7, scale=radius)


def round_tree(part, rng, leaves=(GREEN, LIME)):
    color = mix(*leaves, rng.random())
    part.tube([(0, -0.4, 0), (0.1, 2.4, 0)], [0.32, 0.2], LEATHER, 4)
    crown(part, 1.7, (0, 3.5, 0), color)
    crown(part, 1.1, (1.1, 2.6, -0.5), shade(color, 0.06))


def tuft(part, rng, color=LIME, bloom=None):
    for angle in (0, 120, 240):
        with part.placed(turn=(0, angle, 0)):
            tip = (rng.uniform(0.25, 0.45), rng.uniform(0.5, 0.8), 0)
            cloth(part, [(0, -0.05, -0.16), (0, -0.05, 0.16), tip], rising(shade(color, 0.2), tint(color, 0.2), 0, 0.7))
            if bloom:
                puddle(part, (0.22, 0.22), tip, bloom, rng, 5, 0)


def window(part, size, at, glass=GLASS, frame=WHITE):
    panel(part, (size[0] + 0.28, size[1] + 0.28), (at[0], at[1], at[2] - 0.03), frame)
    panel(part, size, (at[0], at[1], at[2] - 0.07), rising(shade(glass, 0.3), glass, at[1] - size[1] / 2, at[1] + size[1] / 2))


def seen_walls(part, width, depth):
    """Draws a loop's body on the front wall, then on the one that faces the road; yields each wall's width."""
    with part.placed((0, 0, -depth / 2)):
        yield width
    with part.placed((-width / 2, 0, 0), TO_ROAD):
        yield depth


def gable_roof(part, width, depth, eaves, rise, color, thickness=0.25, overhang=0.4):
    reach, drop = width / 2 + overhang, overhang * rise / (width / 2)
    under = [(-reach, eaves - drop), (0, eaves + rise), (reach, eaves - drop)]
    slab(part, under + [(x, y + thickness) for x, y in reversed(under)], depth + 2 * overhang, color)


def house(part, size, walls, roof, glass=GLASS, rise=None):
    """A gabled house with a door and as many windows as fit."""
    width, height, depth = size
    rise = rise or width * 0.38
    slab(part, [(-width / 2, -1.5), (-width / 2, height), (0, height + rise), (width / 2, height), (width / 2, -1.5)], depth, walls)
    gable_roof(part, width, depth, height, rise, roof)
    block(part, (0.6, rise + 0.5, 0.6), (width / 4, height, depth / 5), shade(walls, 0.1))
    for wall in seen_walls(part, width, depth):
        for storey, y in enumerate(spread(0, height, max(1, int(height / 2.2)))):
            for i, x in enumerate(spread(-wall / 2, wall / 2, max(1, int(wall / 1.7)))):
                if storey == i == 0:
                    window(part, (0.8, 1.7), (x, 0.85, 0), roof)
                else:
                    window(part, (0.75, 0.95), (x, y + 0.15, 0), glass)
    disc(part, 0.35, (0, height + rise * 0.35, -depth / 2 - 0.05), glass, 6)


def awning(part, width, at, colors, reach=1.2):
    """A striped blind that hangs from a front wall."""
    count = round(width / 0.6)
    borders = steps(-width / 2, width / 2, count)
    with part.placed(at):
        for i, (left, right) in enumerate(zip(borders, borders[1:])):
            sheet(part, [(left, 0, 0), (right, 0, 0), (right, -0.55, -reach), (left, -0.55, -reach)], cycle(colors, i))
            panel(part, (right - left, 0.3), ((left + right) / 2, -0.7, -reach), cycle(colors, i))


def flag(part, height, color, at=(0, 0, 0)):
    with part.placed(at):
        beam(part, (0, 0, 0), (0, height, 0), 0.07, WHITE)
        cloth(part, [(0, height, 0), (0, height - 0.9, 0), (1.5, height - 0.55, 0.3)], color)


def bunting(part, start, end, depth, count, colors=FESTIVE):
    points = sag(start, end, depth, count)
    for i, (a, b) in enumerate(zip(points, points[1:])):
        cloth(part, [a, b, (a + b) / 2 - Vector(UP) * (b - a).length], cycle(colors, i))


def signboard(part, text, height, at, board, ink, rim=WHITE):
    width = height * (0.85 * len(text) + 0.7)
    part.box((width + 0.3, height * 1.6 + 0.3, 0.3), at, rim, 0)
    panel(part, (width, height * 1.6), (at[0], at[1], at[2] - 0.19), board)
    lettering(part, text, height, (at[0], at[1], at[2] - 0.24), ink)


def sailboat(part, rng, color=None):
    """Sails towards +z."""
    color = color or rng.choice((PINK, AMBER, BLUE, VIOLET))
    deck = [(-0.7, -1.8), (-0.95, 0), (-0.6, 1.4), (0, 2.4), (0.6, 1.4), (0.95, 0), (0.7, -1.8)]
    rings = [[(x * size, y, z * size) for x, z in deck] for y, size in ((-0.2, 0.7), (0.4, 0.95), (0.62, 1))]
    part.loft(rings, lambda centre: WOOD if centre.y > 0.6 else color if centre.y > 0.4 else WHITE)
    beam(part, (0, 0.6, 0.4), (0, 5.6, 0.4), 0.08, LEATHER)
    mast, leech = ([mix(foot, (0, 5.5, 0.35), share) for share in (0, 0.3, 0.5, 1)] for foot in ((0, 1.1, 0.35), (0.9, 1.2, -2)))
    for i, stripe in enumerate((WHITE, color)):
        cloth(part, [mast[i], mast[i + 1], leech[i + 1], leech[i]], stripe)
    cloth(part, [mast[2], mast[3], leech[2]], WHITE)
    cloth(part, [(0, 0.8, 2.3), (0, 5, 0.5), (0.6, 1, 0.6)], tint(color, 0.4))


def hot_air_balloon(part, colors, sides=12):
    """Stands on its basket, 8 m tall."""
    spun(part, [(0.6, 1.9), (2.1, 3.7), (2.8, 5.2), (2.6, 6.6), (1.6, 7.7), (0, 8.1)], (0, 0, 0), colors, sides)
    block(part, (0.9, 0.8, 0.9), (0, 0, 0), WOOD, top=(1.2, 1.2))
    for _ in part.both_sides():
        beam(part, (0.45, 0.8, 0), (0.6, 2, 0), 0.05, LEATHER)


def big_wheel(part, radius, frame, cabins):
    hub = (0, radius + 1.8, 0)
    ring(part, radius, 0.2, hub, frame, count=16, sides=3)
    ring(part, radius * 0.55, 0.12, hub, cabins[0], count=8, sides=3)
    part.lathe([(0.8, -0.5), (0.8, 0.5), (0, 0.8)], hub, cabins[1], 8, TO_FRONT)
    for i, (c, s) in enumerate(circle(8, phase=0)):
        seat = (c * radius, hub[1] + s * radius, 0)
        part.tube([hub, seat], 0.11, frame, 3)
        part.lathe([(0.5, -1.3), (0.8, -0.7), (0.8, -0.35), (0, 0.2)], (*seat[:2], -0.5), cycle(cabins, i), 5)
    for _ in part.both_sides():
        beam(part, (radius * 0.5, -1, 0.5), (0, hub[1], 0.5), 0.3, frame)


def truss(part, start, end, depth, count, color, radius=0.14):
    """A flat girder: one chord from `start` to `end`, another moved by `depth`, and a zigzag between."""
    chords = [[Vector(mix(start, end, share)) + Vector(depth) * level for share in steps(0, 1, count)] for level in (0, 1)]
    for chord in chords:
        part.tube(chord if abs(start[2] - end[2]) > 5 else [chord[0], chord[-1]], radius * 1.4, color, 4)
    for i in range(count):
        part.tube([chords[i % 2][i], chords[1 - i % 2][i + 1]], radius, color, 3)


def rock_arch(part, rng, color, span=9.5, height=14.5, girth=2.4):
    """Spans the road."""
    rings = []
    for angle in map(math.radians, steps(-8, 188, 13)):
        outward = Vector((math.cos(angle), math.sin(angle), 0))
        centre = Vector((math.copysign(abs(outward.x) ** 0.7, outward.x) * span, math.copysign(abs(outward.y) ** 0.8, outward.y) * height, 0))
        size = girth * (1.25 - 0.5 * abs(outward.y))
        rings.append([centre + (outward * c + Vector((0, 0, s * 1.2))) * size * rng.uniform(0.82, 1.15) for c, s in circle(6)])
    part.loft(rings, color)


def guard_rail(segment, rail, post, count=16):
    """A folded band on stubby posts."""
    segment.extrude([(0.08, 0.35), (0, 0.48), (0, 0.72), (0.12, 0.85), (0.2, 0.35)], lambda edge, span: shade(rail, 0.12) if edge == 0 else rail)
    for part, _ in segment.along_both_sides(5.28, count):
        if part.far:
            panel(part, (0.3, 1.05), (0, 0.5, -0.15), post)
        else:
            block(part, (0.32, 1.1, 0.32), (0, -0.1, 0), rising(post, tint(post, 0.25), 0, 0.5), top=(0.85, 0.85))


def suspension_bridge(segment, tower, cable):
    """One portal in the middle of a segment, with cables down to either end."""
    with segment.large(0, 20, y=0) as part:
        for y in (12.2, 15.6):
            part.box((12.4, 1.1, 0.9), (0, y, 0), tower, 0.12)
        for _ in part.both_sides():
            block(part, (2.6, 3.4, 3.2), (6.9, -3, 0), STONE, top=(0.85, 0.85))
            block(part, (1.5, 17, 1.6), (6.6, 0, 0), tower, top=(0.7, 0.7), bevel=0.14)
            part.lathe([(0.8, 0), (0, 1.3)], (6.6, 17, 0), cable, 4)
            beam(part, (6.2, 12.6, 0), (0, 15.2, 0), 0.25, tower)
            for end in (-18.5, 18.5):
                points = sag((6.4, 16.4, 0), (5.9, 0.6, end), 2.6, 6)
                part.tube(points, 0.17, cable, 4)
                block(part, (1, 1.6, 1.6), (6, -0.5, end), STONE, top=(0.7, 0.7))
                for point in points[1:-1]:
                    part.tube([point, (5.5, 0, point.z)], 0.07, cable, 3)
