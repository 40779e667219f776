"""Wheels and markings that traffic, obstacles, bosses and garages share."""

from kit.palette import *

from .forms import *

AXLE = (0, 0, 90)


def road_wheel(part, at, radius, width, hub=CHROME, sides=12):
    half = width / 2
    side = [(radius * 0.3, half * 1.05), (radius * 0.55, half * 0.9), (radius * 0.85, half), (radius, half * 0.55)]
    side = side[1:3] if part.far else side
    profile = [(r, -y) for r, y in side] + side[::-1]
    part.lathe(profile, at, lambda centre: hub if centre.xz.length < radius * 0.5 else RUBBER, sides, AXLE)


def tyre(part, at, color=RUBBER, radius=0.55, sides=10):
    """Lies on its side, 0.7 of its radius high."""
    profile = [(0.8, 0), (1, 0.16), (1, 0.54), (0.8, 0.7), (0.52, 0.7), (0.46, 0.3)]
    part.lathe(profile, at, lambda centre: NIGHT if centre.xz.length < 0.55 else color, sides, scale=radius)


def warning_stripes(part, size, at, colors, count):
    """An upright board of slanting stripes that faces the front."""
    half, slant = size[0] / 2, size[1] * 0.7
    borders = steps(-half - slant, half, count)
    for i, (left, right) in enumerate(zip(borders, borders[1:])):
        corners = ((left, -1), (left + slant, 1), (right + slant, 1), (right, -1))
        points = [(at[0] + min(half, max(-half, x)), at[1] + y * size[1] / 2, at[2]) for x, y in corners]
        sheet(part, list(dict.fromkeys(points)), cycle(colors, i), FRONT)


def drum(part, at, color, band, sides=12):
    """An oil drum, 1.2 m tall."""
    profile = [(0.4, 0), (0.42, 0.34), (0.46, 0.39), (0.42, 0.44), (0.42, 0.76), (0.46, 0.81), (0.42, 0.86), (0.42, 1.12), (0.45, 1.2), (0.37, 1.2), (0.36, 1.15)]
    part.lathe(profile, at, lambda centre: band if 0.44 < centre.y < 0.76 else color, sides)
    block(part, (0.14, 0.06, 0.14), (at[0] + 0.18, at[1] + 1.15, at[2]), CHROME)


def crate(part, size, at, color, slats, turn=0):
    with part.placed(at, (0, turn, 0), size):
        block(part, (0.9, 0.96, 0.9), (0, 0, 0), color)
        for y in (0, 0.86):
            block(part, (1, 0.14, 1), (0, y, 0), slats)
        patch(part, (0.74, 0.74), (0, 1.005, 0), color)
        for angle in (0, 90, 180, 270):
            with part.placed(turn=(0, angle, 0)):
                block(part, (0.14, 0.72, 0.14), (0.42, 0.14, 0.42), slats)
                stroke(part, (-0.33, 0.17, -0.47), (0.33, 0.83, -0.47), 0.06, slats)


def traffic_cone(part, at, scale=1):
    with part.placed(at, scale=scale):
        block(part, (0.7, 0.09, 0.7), (0, 0, 0), RED, bevel=0.03)
        profile = [(0.29 - y * 0.23, y) for y in (0.08, 0.38, 0.62, 0.95)] + [(0.04, 0.99)]
        part.lathe(profile, (0, 0, 0), lambda centre: WHITE if 0.38 < centre.y < 0.62 else ORANGE, 10)


def diamond(part, radius, at, colors=(CYAN, tint(CYAN, 0.55), mix(CYAN, BLUE, 0.55))):
    """A cut stone, centred on `at`, whose facets half shine by themselves."""
    def facet(centre):
        wedge = math.atan2(centre.z, centre.x) % math.tau / math.tau * 6 + 0.5
        color = tint(colors[1], 0.5) if centre.y > 0.7 else cycle(colors[:2] if centre.y > 0.2 else colors[::2], wedge)
        return mix(color, glowing(color), 0.7)
    part.lathe([(0, -1), (1, 0.2), (0.55, 0.75)], at, facet, 6, scale=radius)
