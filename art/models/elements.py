"""What lies on the road: obstacles, slow zones, helps, prizes and the finish. Riders come from -z."""

from random import Random

from kit.export import assemble, export, write
from kit.shapes import arc
from world.machines import *
from world.props import FESTIVE, flag

PAINT_HEIGHT = 0.02
MINT = rgb("5cff9d")
BANNER_SIZE, BANNER_HEIGHT = (10.24, 1.92), 7.4


def cones(root):
    for i, (x, z) in enumerate(((-0.8, 0.15), (0, -0.15), (0.8, 0.15))):
        traffic_cone(root.part(f"piece{i}", (x, 0.5, z)), (x, 0, z))


def barrels(root):
    for i, (x, z, color) in enumerate(((-0.48, -0.35, RED), (0.48, -0.35, ORANGE), (0, 0.48, RED))):
        drum(root.part(f"piece{i}", (x, 0.6, z)), (x, 0, z), color, WHITE)


def crates(root):
    root.occlusion_share = 0.2
    for i, (x, y) in enumerate(((-0.48, 0), (0.48, 0), (0, 0.9))):
        crate(root.part(f"piece{i}", (x, y + 0.45, 0)), 0.9, (x, y, 0), mix(ORANGE, AMBER, 0.35), RED)


def barrier(root):
    for i, x in enumerate((-1, 1)):
        leg = root.part(f"piece{i}", (x, 0.7, 0.1))
        block(leg, (0.34, 0.16, 0.8), (x, 0, 0.1), INK, bevel=0.04)
        block(leg, (0.16, 1.3, 0.14), (x, 0.1, 0.1), WHITE, bevel=0.03)
        leg.lathe([(0.17, -0.06), (0.17, 0.04), (0.1, 0.1)], (x, 1.52, 0.1), glowing(AMBER), 10, TO_FRONT)
    for i, y in enumerate((0.52, 1.08), 2):
        board = root.part(f"piece{i}", (0, y, -0.03))
        board.box((2.6, 0.44, 0.1), (0, y, -0.03), RED, 0.03)
        warning_stripes(board, (2.5, 0.36), (0, y, -0.09), (RED, WHITE), 9)


def tyres(root):
    for i, (x, level) in enumerate(((-0.56, 0), (-0.56, 1), (-0.56, 2), (0.56, 0), (0.56, 1))):
        y = level * 0.385
        tyre(root.part(f"piece{i}", (x, y + 0.19, 0)), (x, y, 0), WHITE if level == 1 and x < 0 else RED if x < 0 or level else ORANGE)


def hay(root):
    straw, rng = mix(ORANGE, AMBER, 0.6), Random(1)
    for i, (x, y) in enumerate(((-0.62, 0), (0.62, 0), (0, 0.66))):
        bale = root.part(f"piece{i}", (x, y + 0.33, 0))
        with bale.placed((x, y, 0)):
            block(bale, (1.2, 0.66, 0.8), (0, 0, 0), rising(ORANGE, straw, -0.4, 0.2), bevel=0.1)
            for strap in (-0.3, 0.3):
                block(bale, (0.13, 0.68, 0.83), (strap, 0, 0), RED, bevel=0.05)
            for height in spread(0.1, 0.6, 6):
                start = rng.uniform(-0.5, 0.2)
                stroke(bale, (start, height, -0.405), (start + 0.3, height + rng.uniform(-0.04, 0.04), -0.405), 0.012, LEMON)
            for wisp in spread(-0.55, 0.55, 5):
                bale.tube([(wisp, 0.6, rng.uniform(-0.3, 0.3)), (wisp * 1.3, 0.8, rng.uniform(-0.4, 0.4))], [0.04, 0], LEMON, 3)


def spill(root, colors, gleam):
    """Rings of colour in one lobed outline, 3.2 by 5 m, with splashes around it."""
    part, rng, count = root.part("spill"), Random(colors[0][0]), 28
    part.occlusion_share = 0
    lobes = [0.86 + 0.09 * math.sin(i * math.tau * 5 / count) + 0.05 * math.sin(i * math.tau * 3 / count + 1) for i in range(count)]
    rings = [[(1.6 * c * lobe * size, PAINT_HEIGHT, 2.5 * s * lobe * size) for (c, s), lobe in zip(circle(count), lobes)]
             for size in (1, 0.9, 0.62, 0.5)]
    for outer, inner, color in zip(rings, rings[1:], colors):
        for i in range(count):
            sheet(part, [outer[i - 1], outer[i], inner[i], inner[i - 1]], color)
    sheet(part, rings[-1], colors[-1])
    for c, s in circle(7, 0.2):
        puddle(part, (0.17, 0.24), (1.62 * c, PAINT_HEIGHT * 1.3, 2.5 * s), colors[0], rng, 7)
    for c, s in circle(5):
        size = rng.uniform(0.1, 0.2)
        part.lathe([(1, 0), (0.7, 0.35), (0, 0.5)], (c * rng.uniform(0.3, 1), PAINT_HEIGHT, s * rng.uniform(0.6, 1.7)), gleam, 7, scale=size)


def mud(root):
    spill(root, (rgb("e07b35"), rgb("a3552b"), rgb("8a4526"), rgb("74381f")), rgb("cf7f45"))


def oil(root):
    spill(root, (ORANGE, NIGHT, rgb("6b3aa8"), rgb("2b2450")), rgb("a070e0"))


def chevron(part, half_width, length, thickness, at, color):
    with part.placed(at):
        for _ in part.both_sides():
            sheet(part, [(0, 0, length), (half_width, 0, thickness), (half_width, 0, 0), (0, 0, length - thickness)], color)


def runway(part, width, length, arrows, bed, first, last):
    """Glowing arrows, coloured from `first` to `last`, on a bed between two light strips."""
    for z in spread(-length / 2, length / 2, arrows):
        color = glowing(mix(first, last, z / length + 0.5))
        patch(part, (width - 0.3, length / arrows), (0, 0, z), glowing(bed))
        chevron(part, width / 2 - 0.28, length / arrows, 0.72, (0, 0.012, z - length / arrows / 2), color)
        for _ in part.both_sides():
            patch(part, (0.15, length / arrows), (width / 2 - 0.075, 0, z), glowing(tint(CYAN, 0.6)))


def boost(root):
    part = root.part("ribbon")
    with part.placed((0, PAINT_HEIGHT, 0)):
        runway(part, 2.4, 6, 4, rgb("0b7fa8"), CYAN, MINT)


def ramp(root):
    part, rise, length = root.part("ramp"), 1.3, 5
    part.prism([(-2.5, 0), (2.5, rise - 0.03), (2.5, 0)], 2.7, TEAL, 0)
    with part.placed((0, rise / 2 + 0.01, 0), (-math.degrees(math.atan2(rise, length)), 0, 0)):
        runway(part, 2.6, math.hypot(rise, length), 3, rgb("2fc455"), LIME, WHITE)
    for _ in part.both_sides():
        part.prism([(-2.5, 0), (-2.5, 0.16), (2.2, rise + 0.16), (2.55, rise + 0.16), (2.55, 0)], 0.26, CYAN, 0.05, x=1.42)
        beam(part, (1.42, rise, 2.35), (1.42, rise + 1.2, 2.35), 0.05, WHITE)
        cloth(part, [(1.42, rise + 1.2, 2.35), (1.42, rise + 0.6, 2.35), (2.1, rise + 0.9, 2.35)], glowing(MINT))


def finish(root):
    line, gate, banner = root.part("line"), root.part("gate"), root.part("banner", material="FinishBanner")
    line.occlusion_share = gate.occlusion_share = 0
    with line.placed((0, PAINT_HEIGHT, 0), (90, 0, 0)):
        chequers(line, 12, 3, 10 / 12, (0, 0, 0), (WHITE, NIGHT))
    panel(banner, BANNER_SIZE, (0, BANNER_HEIGHT, -0.42), glowing(WHITE))
    gate.box((11.4, 2.4, 0.7), (0, BANNER_HEIGHT, 0), AMBER, 0.12)
    gate.box((10.8, 0.9, 0.4), (0, 9.05, 0), INK, 0)
    chequers(gate, 24, 2, 0.44, (0, 9.05, -0.25), (glowing(WHITE), NIGHT))
    slab(gate, star(1.15, (0, 10.1)), 0.4, glowing(AMBER), z=-0.3)
    for _ in gate.both_sides():
        block(gate, (1.5, 0.9, 1.5), (6.1, -0.1, 0), BLUE, (0.85, 0.85), bevel=0.1)
        block(gate, (1.1, 8.6, 1.1), (6.1, 0.6, 0), WHITE, bevel=0.08)
        chequers(gate, 2, 11, 0.48, (6.1, 3.5, -0.59), (WHITE, NIGHT))
        block(gate, (1.45, 0.45, 1.45), (6.1, 9.1, 0), BLUE, bevel=0.1)
        flag(gate, 2.2, GREEN, (6.1, 9.5, 0))
        for color, (x, y) in zip(FESTIVE, ((6.9, 4.6), (7.6, 3.9), (6.8, 3.4))):
            gate.ball((0.5, 0.6, 0.5), (x, y, -0.9), color, 9)
            gate.tube([(x, y, -0.9), (6.6, 0.7, -0.6)], 0.025, WHITE, 3)


def export_finish():
    mesh = assemble(finish)["banner"].data
    for corner, mapped in zip(mesh.loops, mesh.uv_layers.new().data):
        point = mesh.vertices[corner.vertex_index].co
        mapped.uv = (0.5 - point.x / BANNER_SIZE[0], 0.5 + (point.z - BANNER_HEIGHT) / BANNER_SIZE[1])
    write("Elements/finish")


def gem(root):
    diamond(root.part("gem"), 0.5, (0, 0, 0))


def treasure(root):
    """A chest so full of gems that its lid stands ajar."""
    chest = root.part("chest")
    block(chest, (1.9, 0.95, 1.25), (0, -0.85, 0), TEAL, (1.08, 1.08), bevel=0.06)
    chest.box((2.16, 0.18, 1.46), (0, 0.08, 0), AMBER, 0.05)
    chest.box((0.44, 0.5, 0.14), (0, -0.1, -0.74), AMBER, 0.05)
    disc(chest, 0.09, (0, -0.06, -0.82), NIGHT, 8)
    panel(chest, (0.07, 0.18), (0, -0.17, -0.82), NIGHT)
    for x, z in ((-0.6, -0.42), (0, -0.48), (0.6, -0.42), (-0.75, 0.1), (0.75, 0.1)):
        diamond(chest, 0.27, (x, 0.27, z))
    for x in (-0.72, 0.72):
        block(chest, (0.26, 0.95, 1.34), (x, -0.9, 0), AMBER, (1, 1.08), bevel=0.04)
    with chest.placed((0, 0.17, 0.68), (20, 0, 0)):
        chest.prism(arc(0.66, 0, 180, 6, (-0.68, 0)), 2.05, TEAL, 0.04)
        for x in (-0.72, 0.72):
            chest.prism(arc(0.72, -3, 183, 6, (-0.68, 0)), 0.26, AMBER, 0.03, x)


def grenade(root):
    bomb = root.part("grenade")
    bomb.lathe(arc(0.46, -90, 90, 7), (0, 0, 0), lambda centre: glowing(AMBER) if abs(centre.y) < 0.08 else RED, 12)
    bomb.lathe([(0.17, 0.4), (0.17, 0.56), (0.12, 0.59)], (0, 0, 0), INK, 8)
    bomb.tube([(0, 0.55, 0), (0.04, 0.7, 0), (0.16, 0.78, 0)], 0.035, CREAM, 4)
    slab(bomb, star(0.16, (0.2, 0.8)), 0.06, glowing(LEMON))
    for c, s in circle(6):
        bomb.tube([(c * 0.42, 0, s * 0.42), (c * 0.64, 0, s * 0.64)], [0.1, 0], INK, 5)


def build():
    for make in (cones, barrels, crates, barrier, tyres, hay):
        export(f"Elements/{make.__name__}", make, far=True, reach=0.12)
    for make in (mud, oil, boost, ramp, gem, treasure, grenade):
        export(f"Elements/{make.__name__}", make, reach=0.15, grounded=False)
    export_finish()
