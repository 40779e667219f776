"""White particle pictures that effects tint. Whatever has a direction points up."""
from draw import *

LIGHT_SHADE = "#d2d2d2"
FLAME = path("M4 -56C8 -32 38 -18 38 18C38 42 20 56 0 56C-22 56 -38 42 -38 18C-38 4 -32 -8 -24 -18C-22 -8 -18 -4 -14 -2C-18 -24 -10 -42 4 -56")
DROP = path("M0 -56C10 -28 36 -4 36 20A36 36 0 0 1 -36 20C-36 -4 -10 -28 0 -56")
BURST = spikes([60, 26, 44, 24, 58, 28, 40, 22, 61, 27, 46, 23, 57, 28, 42, 24, 60, 25, 45, 27])


def two_tone(shape, depth=10):
    return flat(shape, LIGHT_SHADE) + flat(shape & shape.at(-depth * 0.5, -depth))


def smoke():
    lumps = [(-4, -26, 30), (28, -10, 28), (-32, -2, 26), (20, 26, 28), (-18, 28, 27), (-2, 0, 31)]
    return join(two_tone(circle(*lump), 7) for lump in lumps)


def snowflake():
    return flat(line("M0 0V-54M-15 -44L0 -30 15 -44", 9).around(6) + star(3, 18, 18))


def shard():
    return flat(path("M6 -58L38 8 -2 56 -34 -6")) + flat(path("M6 -58L38 8 -2 56 8 2"), LIGHT_SHADE)


def hexagon():
    cell = star(3, 58, 58)
    return halo(cell, 0.08, 0.16, 0.6) + flat(cell.grown(2) - cell.grown(-5))


def shield_bubble():
    cells = join((star(3, 23, 23) - star(3, 20, 20)).at(40 * column + 20 * (row % 2), 35 * row)
                 for row in range(-4, 5) for column in range(-4, 4))
    ball = circle(0, 0, 122)
    return halo(ball, 0, 0.03, 0.08, 0.2, 0.65) + halo(ball & cells, 0, 0.15, 0.8) + flat(ring(122, 5)) + glint(-62, -74, 26)


def muzzle_flash():
    flash = path("M0 -62L13 -4 38 -26 24 22 52 20 16 52Q0 62 -16 52L-52 20 -24 22 -38 -26 -13 -4")
    return flat(flash, WHITE, 0.7) + flat(flash.at(0, 16, 0.66))


def scorch():
    splat = spikes([54, 30, 42, 28, 56, 33, 38, 30, 52, 27, 46, 32, 57, 29, 40, 31, 50, 28, 44, 33, 55, 30])
    return blurred(splat, 2.5, opacity=0.75) + halo(circle(0, 0, 44), 1, 0.85, 0)


def tyre_track():
    return flat(join(path("M3 0L26 -12V6L3 18").mirrored().at(0, y) for y in range(-96, 97, 32)))


def light_beam():
    return join(fade(box(0, 0, width, 256), 0, 0.04, 0.11, 0.2, 0.3) for width in range(6, 64, 5))


def weapon_trail():
    """The newest end is on the right and the weapon's tip at the top."""
    streaks = ((128, 0, 0.55), (26, -48, 1), (8, -18, 0.7), (5, 12, 0.5))
    return join(fade(oval(0, 0, height / 2, 256).at(y, -128) & box(0, 0, 128, 256), 0, alpha, 0).at(turn=90)
                for height, y, alpha in streaks)


def pictures():
    yield "soft_dot", 128, 128, halo(circle(0, 0, 64), 1, 0.82, 0.45, 0.14, 0)
    yield "hard_dot", 64, 64, flat(circle(0, 0, 30))
    yield "smoke", 128, 128, smoke()
    yield "flame", 128, 128, flat(FLAME, "#dadada") + flat(FLAME.at(0, 20, 0.56))
    yield "spark", 32, 128, flat(path("M0 -62C16 -46 8 0 0 62C-8 0 -16 -46 0 -62"))
    yield "star", 128, 128, two_tone(star(5, 54, 27, 6).at(0, 4), 7)
    yield "twinkle", 128, 128, halo(circle(0, 0, 40), 0.8, 0.25, 0) + twinkle(0, 0, 62)
    yield "ring", 256, 256, halo(circle(0, 0, 118), 0, 0, 0, 0.06, 0.45) + flat(ring(118, 12))
    yield "impact", 256, 256, (flat(BURST, "#dadada") + flat(BURST.at(scale=0.62, turn=18))).at(scale=2)
    yield "slash", 256, 128, flat(path("M-124 54C-90 -84 96 -84 124 54C80 -30 -60 -44 -124 54")) + flat(
        path("M-84 50C-40 -20 60 -16 96 58C50 4 -30 -2 -84 50"), WHITE, 0.6)
    yield "speed_line", 16, 256, fade(oval(0, 0, 6, 127), 0.2, 1, 0.6, 0)
    yield "confetti", 64, 64, two_tone(path("M-18 -28Q0 -22 14 -28Q6 0 18 28Q0 22 -14 28Q-26 0 -18 -28"), 6)
    yield "shard", 128, 128, shard()
    yield "droplet", 128, 128, two_tone(DROP)
    yield "snowflake", 128, 128, snowflake()
    yield "light_beam", 64, 256, light_beam()
    yield "hexagon", 128, 128, hexagon()
    yield "shield", 256, 256, shield_bubble()
    yield "muzzle_flash", 128, 128, muzzle_flash()
    yield "scorch", 128, 128, scorch()
    yield "blob_shadow", 128, 128, halo(circle(0, 0, 64), 1, 1, 0.85, 0.4, 0)
    yield "weapon_trail", 256, 128, weapon_trail()
    yield "chevron", 128, 128, flat(path("M0 -44L52 4V42L0 -4 -52 42V4", 4))


def sprites():
    for name, width, height, art in pictures():
        yield Sprite(name, width, height, art, PARTICLES)
    yield Sprite("tyre_track", 64, 128, tyre_track(), PARTICLES, repeat=True)
