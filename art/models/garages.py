"""The two workshops, built round an item at the origin for a portrait camera on the -z side."""

from random import Random

from kit.export import export
from world.machines import *
from world.props import bunting

HALF_WIDTH, WALL_Z, WALL_HEIGHT, FLOOR_FRONT = 4.5, 2.8, 4.75, -5.2
DADO_HEIGHT = 0.75
LAMP_X, LAMP_HEIGHT = 1.6, 2.75
LAMPLIGHT = rgb("fff0c0")


def lit(color):
    """A colour under the lamps: bright about the item and below each lamp, dim in the corners."""
    def at(point):
        pool = max(0, 1 - math.hypot(abs(point.x) - LAMP_X, (point.y - LAMP_HEIGHT + 0.7) * 0.8, point.z - WALL_Z) / 1.5)
        spot = max(0, 1 - point.length / 2.8)
        dimmed = shade(color, min(0.5, max(0, (point.xz.length - 2.4) * 0.14)))
        return (*(min(1, channel * (1 + (0.8 * pool**1.5 + 0.45 * spot) * light)) for channel, light in zip(dimmed, LAMPLIGHT[:3])), 0.6)
    return Blend(at)


def room(part, bricks, dado, tiles):
    """A brick wall and a tiled floor, in pieces small enough to carry the light and the occlusion."""
    rng = Random(1)
    for row, y in enumerate(spread(0, WALL_HEIGHT, 19)):
        for x in spread(-HALF_WIDTH, HALF_WIDTH, 15):
            color = varied(dado if y < DADO_HEIGHT else bricks, rng, 0.07)
            panel(part, (0.575, 0.225), (x + row % 2 * 0.3, y, WALL_Z), lit(color))
    panel(part, (2 * HALF_WIDTH + 1, WALL_HEIGHT), (0, WALL_HEIGHT / 2, WALL_Z + 0.02), glowing(shade(bricks, 0.35)))
    part.box((2 * HALF_WIDTH, 0.08, 0.06), (0, DADO_HEIGHT, WALL_Z), mix(CREAM, glowing(CREAM), 0.6), 0)
    for row, z in enumerate(spread(FLOOR_FRONT, WALL_Z + 0.05, 14)):
        for column, x in enumerate(spread(-HALF_WIDTH, HALF_WIDTH, 15)):
            patch(part, (0.6, 0.575), (x, 0, z), lit(cycle(tiles, row + column)))


def pendant_lamps(part, color):
    for _ in part.both_sides():
        at = (LAMP_X, LAMP_HEIGHT, WALL_Z - 0.5)
        part.lathe([(0.34, 0), (0.28, 0.14), (0.1, 0.26), (0.06, 0.36)], at, color, 14)
        part.ball(0.13, at, glowing(LAMPLIGHT))
        beam(part, at, (LAMP_X, WALL_HEIGHT, at[2]), 0.02, NIGHT)


def pegboard(part, size, color):
    part.box((*size, 0.06), (0, 0, -0.03), shade(color, 0.3), 0.02)
    panel(part, (size[0] - 0.1, size[1] - 0.1), (0, 0, -0.065), mix(color, glowing(color), 0.7))
    for x in spread(-size[0] / 2, size[0] / 2, int(size[0] / 0.16))[1:-1]:
        for y in spread(-size[1] / 2, size[1] / 2, int(size[1] / 0.16))[1:-1]:
            panel(part, (0.025, 0.025), (x, y, -0.07), shade(color, 0.35))


def spanner(part, length):
    part.box((0.06, length, 0.03), (0, 0, 0), CHROME, 0.01)
    ring(part, 0.06, 0.032, (0, length / 2 + 0.05, 0), CHROME, 130, 410, 6)
    ring(part, 0.045, 0.025, (0, -length / 2 - 0.04, 0), CHROME, count=6)


def hammer(part, length):
    part.box((0.06, length, 0.05), (0, 0, 0), LEATHER, 0.015)
    part.box((0.27, 0.12, 0.1), (0, length / 2, 0), STEEL, 0.025)


def screwdriver(part, length):
    part.tube([(0, -length / 2, 0), (0, 0.1, 0)], 0.016, CHROME, 4)
    part.box((0.08, 0.22, 0.06), (0, length / 2 - 0.1, 0), RED, 0.025)


def tool_chest(part, color):
    block(part, (1, 0.85, 0.55), (0, 0.12, 0), color, bevel=0.04)
    block(part, (1.06, 0.06, 0.6), (0, 0.97, 0), INK, bevel=0.02)
    for y in spread(0.17, 0.93, 4):
        part.box((0.86, 0.15, 0.05), (0, y, -0.28), tint(color, 0.12), 0.015)
        part.box((0.5, 0.035, 0.04), (0, y + 0.02, -0.32), CHROME, 0)
    for x in (-0.38, 0.38):
        part.ball(0.08, (x, 0.08, -0.18), RUBBER, 6)


def shelf(part, width):
    part.box((width, 0.06, 0.3), (0, -0.03, -0.15), WOOD, 0.015)
    for _ in part.both_sides():
        part.prism([(0, -0.06), (-0.22, -0.06), (0, -0.24)], 0.04, INK, 0, width * 0.35)


def tin(part, at, color):
    part.lathe([(0.1, 0), (0.1, 0.06), (0.1, 0.18), (0.1, 0.24), (0.04, 0.3)], at, lambda centre: WHITE if 0.06 < centre.y < 0.18 else color, 10)


def cup(part, at):
    part.lathe([(0.1, 0), (0.09, 0.05), (0.025, 0.08), (0.025, 0.16), (0.11, 0.24), (0.14, 0.42)], at, AMBER, 10)
    for x in (-0.14, 0.14):
        ring(part, 0.06, 0.018, (at[0] + x, at[1] + 0.31, at[2]), AMBER, count=6)


def stage(part, radius, depth, color):
    """A round platform whose top is at y = 0, in a ring of light."""
    profile = [(radius + 0.12, -depth), (radius + 0.1, -depth * 0.6), (radius + 0.06, -depth * 0.25), (radius, 0), (radius * 0.9, 0), (radius * 0.86, 0)]
    paints = (INK, glowing(color), CHROME, CHROME, glowing(color))
    for (outer, inner), paint in zip(zip(profile, profile[1:]), paints):
        rims = [[(r * c, y, r * s) for c, s in circle(36)] for r, y in (outer, inner)]
        part.polygons(rims[0] + rims[1], [(i, (i - 1) % 36, (i - 1) % 36 + 36, i + 36) for i in range(36)], paint)
    puddle(part, (radius * 0.86,) * 2, (0, 0, 0), Blend(lambda point: mix(INK, STEEL, point.length / radius)), Random(), 36, 0)


def tool_wall(part):
    with part.placed((0, 1.62, WALL_Z)):
        pegboard(part, (2.1, 1), SAND)
        tools = ((spanner, 0.5), (spanner, 0.4), (spanner, 0.3), (hammer, 0.6), (screwdriver, 0.6), (screwdriver, 0.45), (hammer, 0.45))
        for (tool, length), x in zip(tools, spread(-0.98, 0.98, len(tools))):
            with part.placed((x, 0.27 - length / 2, -0.12)):
                tool(part, length)
    for side in part.both_sides():
        with part.placed((1.8, 1.75, WALL_Z)):
            shelf(part, 1.1)
            for x, color in zip(spread(-0.5, 0.5, 3), (PINK, AMBER, LIME)):
                if side < 0:
                    tin(part, (x, 0, -0.15), color)
                else:
                    cup(part, (x, 0, -0.15))


def motorcycle(root):
    stage(root.part("turntable"), 1.3, 0.14, CYAN)
    shell, fittings = root.part("room"), root.part("fittings")
    fittings.occlusion_share = 0.45
    with shell.placed((0, -0.14, 0)), fittings.placed((0, -0.14, 0)) as part:
        room(shell, rgb("3fa8d8"), rgb("2c63b8"), (rgb("8f9bd0"), rgb("6f7bb8")))
        pendant_lamps(part, AMBER)
        tool_wall(part)
        bunting(part, (-3.4, 3.6, 2.4), (3.4, 3.6, 2.4), 0.35, 22)
        with part.placed((-1.7, 0, 2.3), (0, -12, 0)):
            tool_chest(part, RED)
            block(part, (0.5, 0.2, 0.26), (0.1, 1.03, 0), AMBER, bevel=0.04)
            ring(part, 0.1, 0.025, (0.1, 1.22, 0), INK, 0, 180, 4)
        for level, color in enumerate((RUBBER, RUBBER, WHITE, RUBBER)):
            tyre(part, (1.8 + level % 2 * 0.05, level * 0.29, 2.2), color, 0.42, 16)
        traffic_cone(part, (-1.75, 0, 0.9), 0.55)
        for side in part.both_sides():
            drum(part, (2.9, 0, 2.1), TEAL if side < 0 else AMBER, WHITE)


def target(part, radius):
    for level, color in enumerate((WHITE, RED, WHITE, RED, AMBER)):
        part.lathe([(radius * (1 - level * 0.2), 0), (radius * (0.98 - level * 0.2), 0.06 + level * 0.008)], (0, 0, 0), color, 20, TO_FRONT)
    tail = (radius * 0.55, radius * 0.5, -0.5)
    part.tube([(radius * 0.15, radius * 0.1, 0), tail], 0.014, LEATHER, 4)
    part.ball((0.05, 0.05, 0.1), tail, TEAL, 4)


def club(part, color):
    part.lathe([(0.05, 0), (0.03, 0.05), (0.035, 0.4), (0.08, 0.85), (0.08, 1.08), (0.04, 1.13)], (0, 0, 0), lambda centre: WHITE if centre.y < 0.4 else color, 9)


def mallet(part, color):
    part.tube([(0, 0, 0), (0, 1, 0)], 0.03, WOOD)
    part.tube([(-0.19, 1, 0), (0.19, 1, 0)], 0.13, color, 10)


def pan(part, color):
    part.tube([(0, 0.2, 0), (0, 0.75, 0)], 0.035, color)
    part.lathe([(0.17, 0), (0.22, 0.07), (0.19, 0.07), (0.16, 0.02)], (0, 0.92, 0.03), STEEL, 12, TO_FRONT)


def weapon_rack(part):
    pegboard(part, (1.2, 1.45), CREAM)
    for (arm, color), x in zip(((club, BLUE), (mallet, PINK), (pan, RED)), (-0.42, -0.1, 0.32)):
        with part.placed((x, -0.58, -0.17)):
            arm(part, color)
    part.box((1.1, 0.07, 0.05), (0, -0.25, -0.25), INK, 0.015)


def halo(part, radius):
    """A lit sunburst, against which any weapon stands out."""
    rim = [(radius * c, radius * s, 0) for c, s in circle(24)]
    for i in range(24):
        edge = glowing(cycle((rgb("a98af5"), rgb("9474e8")), i))
        sheet(part, [(0, 0, 0), rim[i - 1], rim[i]], Blend(lambda point: edge if point.length else glowing(CREAM)), FRONT)
    ring(part, radius, 0.045, (0, 0, 0), glowing(AMBER), count=36)


def weapon(root):
    pedestal, shell, fittings = root.part("pedestal"), root.part("room"), root.part("fittings")
    fittings.occlusion_share = pedestal.occlusion_share = 0.45
    with pedestal.placed((0, -0.8, 0)):
        stage(pedestal, 0.6, 0.12, AMBER)
        pedestal.lathe([(0.85, -0.5), (0.82, -0.42), (0.58, -0.36), (0.52, -0.2), (0.68, -0.12)], (0, 0, 0), TEAL, 24)
    with shell.placed((0, -1.3, 0)), fittings.placed((0, -1.3, 0)) as part:
        room(shell, rgb("8668d8"), rgb("55449e"), (rgb("d9965a"), rgb("c9824c")))
        pendant_lamps(part, TEAL)
        with part.placed((0, 1.2, WALL_Z - 0.1)):
            halo(part, 0.98)
        bunting(part, (-3.4, 3.6, 2.4), (3.4, 3.6, 2.4), 0.35, 22)
        with part.placed((-1.7, 1.7, WALL_Z)):
            weapon_rack(part)
        for x, y, radius in ((1.58, 1.95, 0.48), (2.05, 1.2, 0.3), (2.8, 2, 0.4)):
            with part.placed((x, y, WALL_Z)):
                target(part, radius)
        for size, at, turn in ((0.7, (-1.6, 0, 2.1), 15), (0.5, (-1.05, 0, 1.6), -20), (0.9, (-2.7, 0, 2.1), 0), (0.62, (1.25, 0, 2.1), -15)):
            crate(part, size, at, rgb("5fb070"), SAND, turn)
        for x, color in ((1.1, RED), (1.35, BLUE)):
            tin(part, (x, 0.63, 2.05), color)
        for x, y, z in ((1.55, 0.17, 1.3), (1.9, 0.17, 1.35), (1.72, 0.17, 1.6), (1.72, 0.44, 1.42)):
            part.ball(0.18, (x, y, z), INK)
        drum(part, (2.7, 0, 2.1), RED, WHITE)


def build():
    for make in (motorcycle, weapon):
        export(f"Garages/{make.__name__}", make, reach=0.5, grounded=False)
