"""Grit, cracks and tyre marks. The road fills most of the screen, and these are what rush past on it.

All stay close to the asphalt's own colour, so that none is taken for a hazard.
"""

import math

from kit.palette import mix, shade, tint
from kit.shapes import Blend, circle

from .forms import patch, puddle, sheet, spread, steps

# Above the bent road, and below the slow zones and ribbons.
HEIGHT = 0.008
LANES = (-3, 0, 3)


def wear_road(segment, asphalt, dust):
    rng = segment.rng
    for z in spread(0.5, 39.5, 64):
        x, size = rng.uniform(-4.3, 4.3), rng.uniform(0.05, 0.13)
        color = segment.road_color(x, z, rng.choice((tint(asphalt, 0.16), shade(asphalt, 0.24))))
        with segment.flat(x, z, y=HEIGHT, turn=rng.uniform(0, 90)) as part:
            patch(part, (size * 1.6, size), (0, 0, 0), color)
    marks = [skid, crack, repair, crack, manhole]
    rng.shuffle(marks)
    for mark, z in zip(marks, spread(1, 39, len(marks))):
        x = rng.choice(LANES) + rng.uniform(-0.3, 0.3)
        with segment.flat(x, z, y=HEIGHT) as part:
            mark(part, rng, segment.road_color(x, z, shade(asphalt, 0.06)))
    for i, z in enumerate(spread(2, 38, 6)):
        x = (-1) ** i * 4.75
        with segment.flat(x, z + rng.uniform(-2, 2), y=HEIGHT * 1.5) as part:
            puddle(part, (rng.uniform(0.5, 0.9), rng.uniform(1.1, 2)), (0, 0, 0), segment.road_color(x, z, dust), rng, 8, 0.3)


def line(part, path, widths, color):
    """A level band through (x, z) points."""
    edges = [((x - width / 2, 0, z), (x + width / 2, 0, z)) for (x, z), width in zip(path, widths)]
    for near, far in zip(edges, edges[1:]):
        sheet(part, [near[0], far[0], far[1], near[1]], color)


def skid(part, rng, asphalt):
    phase = rng.uniform(0, math.tau)
    paint = Blend(lambda point: mix(shade(asphalt, 0.26), asphalt, (point.z / 3.6) ** 2))
    for x in (-0.4, 0.4):
        line(part, [(x + 0.4 * math.sin(phase + z * 0.5), z) for z in steps(-3.6, 3.6, 6)], [0.22] * 7, paint)


def crack(part, rng, asphalt):
    path = [(rng.uniform(0.05, 0.3) * (-1) ** i + z * 0.4, z) for i, z in enumerate(steps(-1.2, 1.2, 5))]
    line(part, path, (0.01, 0.06, 0.1, 0.08, 0.06, 0.01), shade(asphalt, 0.3))
    x, z = path[2]
    line(part, [(x, z), (x - 0.4, z + 0.3), (x - 0.5, z + 0.8)], (0.09, 0.06, 0.01), shade(asphalt, 0.3))


def repair(part, rng, asphalt):
    patch(part, (1.3, 2), (0, 0, 0), shade(asphalt, 0.13))
    patch(part, (0.9, 1.1), (rng.uniform(-0.5, 0.5), HEIGHT / 2, 1.1), tint(asphalt, 0.08))


def manhole(part, rng, asphalt):
    for level, (radius, color) in enumerate(((0.55, tint(asphalt, 0.18)), (0.45, shade(asphalt, 0.2)))):
        sheet(part, [(radius * c, level * HEIGHT / 2, radius * s) for c, s in circle(10)], color)
    for z, width in ((-0.2, 0.5), (0, 0.7), (0.2, 0.5)):
        patch(part, (width, 0.08), (0, HEIGHT, z), tint(asphalt, 0.1))
