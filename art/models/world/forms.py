"""Cheap open surfaces and paints for large things, where a closed, bevelled solid would waste triangles."""

import math

from mathutils import Vector
from mathutils.geometry import normal

from kit.palette import mix, shade, tint
from kit.shapes import Blend, circle

UP, FRONT = (0, 1, 0), (0, 0, -1)
# Turns what is drawn on the front (-z) onto the side that faces the road (-x).
TO_ROAD = (0, 90, 0)
# Turns a shape that is spun about y so that its top faces the front.
TO_FRONT = (-90, 0, 0)


def cycle(items, index):
    return items[math.floor(index) % len(items)]


def spread(start, end, count):
    """The middles of `count` equal shares of a stretch."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


def steps(start, end, count):
    """The borders of `count` equal shares of a stretch."""
    return [start + (end - start) * i / count for i in range(count + 1)]


def sag(start, end, depth, count):
    """Points of a rope that hangs `depth` metres low in its middle."""
    return [Vector(mix(start, end, share)) - Vector(UP) * depth * 4 * share * (1 - share) for share in steps(0, 1, count)]


def bands(colors, height, start=0):
    return lambda centre: cycle(colors, (centre.y - start) / height)


def rising(low, high, bottom, top):
    return Blend(lambda point: mix(low, high, min(1, max(0, (point.y - bottom) / (top - bottom)))))


def varied(color, rng, amount=0.08):
    share = rng.uniform(-amount, amount)
    return tint(color, share) if share > 0 else shade(color, -share)


def sheet(part, points, color, towards=UP):
    """One face, seen from the side `towards`."""
    order = range(len(points))
    part.polygons(points, [list(order if normal(points).dot(Vector(towards)) > 0 else reversed(order))], color)


def cloth(part, points, color):
    """One face, seen from both sides."""
    for order in (points, points[::-1]):
        part.polygons(order, [list(range(len(points)))], color)


def panel(part, size, at, color):
    """An upright rectangle that faces the front."""
    corners = ((-1, -1), (-1, 1), (1, 1), (1, -1))
    sheet(part, [(at[0] + a * size[0] / 2, at[1] + b * size[1] / 2, at[2]) for a, b in corners], color, FRONT)


def disc(part, radius, at, color, sides=10):
    """An upright circle that faces the front."""
    sheet(part, [(at[0] + radius * c, at[1] + radius * s, at[2]) for c, s in circle(sides)], color, FRONT)


def patch(part, size, at, color):
    """A level rectangle."""
    corners = ((-1, -1), (-1, 1), (1, 1), (1, -1))
    sheet(part, [(at[0] + a * size[0] / 2, at[1], at[2] + b * size[1] / 2) for a, b in corners], color)


def puddle(part, radii, at, color, rng, sides=9, ragged=0.2):
    """A level blot."""
    reaches = [rng.uniform(1 - ragged, 1) for _ in range(sides)]
    rim = [(at[0] + radii[0] * c * reach, at[1], at[2] + radii[1] * s * reach) for (c, s), reach in zip(circle(sides), reaches)]
    part.polygons(rim + [at], [(i, (i - 1) % sides, sides) for i in range(sides)], color)


def block(part, size, at, color, top=(1, 1), turn=(0, 0, 0), bevel=0):
    """A box that stands on `at`."""
    with part.placed(at, turn):
        part.box(size, (0, size[1] / 2, 0), color, bevel, top=top)


def beam(part, start, end, radius, color):
    part.tube([start, end], radius, color, 4)


def slab(part, outline, depth, color, z=0, bevel=0):
    """A front view, as (x, y) points, made `depth` thick."""
    part.loft([[(x, y, z + side * depth / 2) for x, y in outline] for side in (-1, 1)], color, bevel)


def spun(part, profile, at, colors, sides=8, turn=(0, 0, 0)):
    """A lathe whose wedges take the colours in turn."""
    around = circle(sides, phase=0)
    with part.placed(at, turn):
        part.loft([[(radius * c, y, radius * s) for c, s in around] for radius, y in profile],
                  lambda centre: cycle(colors, math.atan2(centre.z, centre.x) % math.tau / math.tau * sides))


def crag(part, profile, at, color, rng, sides=7, rough=0.16, scale=1):
    """A lathe with every point pushed about: a rock, a cliff or a mountain."""
    around = [(c * reach, s * reach) for c, s in circle(sides, rng.random()) for reach in [rng.uniform(1 - rough, 1 + rough)]]
    rings = [[(radius * c * reach, y, radius * s * reach) for c, s in around for reach in [rng.uniform(1 - rough / 2, 1 + rough / 2)]]
             for radius, y in profile]
    with part.placed(at, scale=scale):
        part.loft(rings, color)


def ring(part, radius, thickness, at, color, start=0, end=360, count=12, sides=4):
    """An upright hoop, or a stretch of one, that faces the front."""
    angles = [math.radians(angle) for angle in steps(start, end, count)]
    part.loft([[(at[0] + (radius + thickness * c) * math.cos(angle), at[1] + (radius + thickness * c) * math.sin(angle), at[2] + thickness * s)
                for c, s in circle(sides)] for angle in angles], color)


def star(radius, centre=(0, 0), points=5, inner=0.45):
    return [(centre[0] + s * reach, centre[1] + c * reach)
            for i, (c, s) in enumerate(circle(points * 2, phase=0)) for reach in [radius * (inner if i % 2 else 1)]]


def chequers(part, columns, rows, size, at, colors):
    """An upright board of squares, centred on `at`."""
    for column, x in enumerate(spread(-columns * size / 2, columns * size / 2, columns)):
        for row, y in enumerate(spread(-rows * size / 2, rows * size / 2, rows)):
            panel(part, (size, size), (at[0] + x, at[1] + y, at[2]), cycle(colors, column + row))


# Strokes through the keys of a numeric keypad: 7 is top left, 3 bottom right.
LETTERS = {
    "A": "1793 46", "B": "1785 4631", "C": "9713", "D": "178631", "E": "9713 45", "F": "971 45", "G": "971365", "H": "17 39 46",
    "I": "28 13 79", "K": "17 953 45", "L": "713", "M": "17593", "N": "1739", "O": "17931", "P": "17964", "R": "17964 53", "S": "974631",
    "T": "79 82", "U": "7139", "W": "71539", "X": "19 37", "Y": "759 52", "Z": "7913", "1": "482 13", "2": "796413", "3": "7931 56",
    "4": "746 93", " ": "",
}


def lettering(part, text, height, at, color):
    """Block capitals that face the front, centred on `at`; they read rightly in a mirrored prop too."""
    pitch = height * 0.85
    with part.placed(at, scale=(-1 if part.mirrored else 1, 1, 1)):
        for letter, x in zip(text, spread(-pitch * len(text) / 2, pitch * len(text) / 2, len(text))):
            for keys in LETTERS[letter].split():
                path = [Vector((x + ((int(key) - 1) % 3 - 1) * height * 0.24, ((int(key) - 1) // 3 - 1) * height * 0.4, 0)) for key in keys]
                for start, end in zip(path, path[1:]):
                    stroke(part, start, end, height * 0.1, color)


def stroke(part, start, end, half_width, color):
    """A flat line that faces the front."""
    start, end = Vector(start), Vector(end)
    along = (end - start).normalized() * half_width
    across = along.cross(Vector(FRONT))
    sheet(part, [start - along - across, start - along + across, end + along + across, end + along - across], color, FRONT)
