"""Icons of the home page, its panels and their rewards."""
from draw import *
from topics.currency import flag
from topics.glyphs import ARROW, PLAY, TICK

MEDAL_METALS = {2: "#c9d5ee", 3: "#e8914e"}


def advert():
    def barred(y):
        bar = box(0, y, 80, 15, 4)
        return solid(bar, WHITE, 2) + flat(join(path("M0 -9h12l-8 18h-12").at(x, y) for x in (-28, -4, 20)) & bar, INK)

    return solid(box(0, 15, 80, 54, 9), BLUE) + barred(0).at(-2, -29, turn=-13) + barred(-10) + solid(PLAY.at(-1, 19, 0.36), WHITE, 3)


def lock():
    keyhole = circle(0, 10, 8) + path("M-3 12H3L5 29H-5", 1)
    return solid(line("M-21 0V-18A21 21 0 0 1 21 -18V0", 13), STEEL, 3) + solid(box(0, 17, 74, 55, 14), AMBER) + flat(keyhole, OUTLINE) + glint(-25, 1, 6)


def done():
    return solid(circle(0, 0, 44), LEAF) + solid(TICK.at(scale=0.6), WHITE, 3)


def upgrade():
    return solid(ARROW.at(scale=1.08), GREEN) + glint(-9, -19, 9, -50)


def rating_star():
    return solid(star(5, 41, 21, 6).at(0, 3), AMBER, 7) + glint(-8, -14, 7, -58)


def trophy():
    cup = path("M-26 -38H26V-14C26 4 12 12 5 14V28H-5V14C-12 12 -26 4 -26 -14", 1)
    return (solid(line("M24 -27H41C43 -8 34 -1 20 1", 7), ORANGE, 2).mirrored() + solid(cup, AMBER) + solid(box(0, -39, 62, 10, 5), AMBER, 2)
            + solid(box(0, 36, 52, 17, 5), WOOD, 4) + flat(box(0, 36, 22, 6, 3), CREAM) + flat(star(5, 12, 6, 1.5).at(0, -13)))


def medal(place):
    metal = MEDAL_METALS[place]
    strap = path("M-34 -44H-12L12 -8H-10", 1)
    digit = text(str(place), 38).at(0, 12)
    return (solid(strap.flipped(), BLUE, 3) + solid(strap, RED, 3) + solid(star(12, 31, 28, 2).at(0, 13), metal)
            + flat(circle(0, 12, 23), shade(metal)) + flat(digit.grown(2.5), OUTLINE) + flat(digit))


def clock():
    return (solid(box(0, -39, 24, 12, 4) + box(0, -30, 10, 12), STEEL, 3) + solid(box(0, -42, 14, 12, 3).at(0, 7, turn=44), STEEL, 3)
            + solid(circle(0, 7, 38), BLUE) + solid(circle(0, 7, 26), WHITE, 4) + flat(path("M0 7V-16A23 23 0 0 1 20 -4"), PINK) + stroke("M0 -11V7L13 14", 5))


def gift():
    bow = solid(path("M0 -20C8 -48 36 -46 30 -28C26 -20 12 -19 0 -20", 1), AMBER, 4).mirrored()
    return (bow + solid(box(0, 19, 70, 50, 7), RED) + solid(box(0, 19, 14, 50), AMBER, 3) + solid(box(0, -9, 84, 22, 6), RED, 4)
            + solid(box(0, -9, 18, 22), AMBER, 3))


def chest():
    lid = path("M-42 -2V-14Q-42 -36 -20 -36H20Q42 -36 42 -14V-2")
    return (solid(box(0, 18, 82, 42, 6), WOOD) + solid(lid, "#e0914c") + stroke("M-38 -19H38M-38 20H38", 2, shade(shade(WOOD)))
            + solid(box(27, 1, 10, 76, 3), AMBER, 3).mirrored() + solid(box(0, 0, 88, 9, 4), AMBER, 2)
            + solid(box(0, 4, 22, 26, 7), AMBER, 3) + flat(circle(0, 1, 4) + box(0, 6, 4, 10, 2), OUTLINE) + twinkle(-14, -26, 8))


def calendar():
    page = box(0, 5, 80, 76, 12)
    return (solid(page, WHITE) + solid(page & box(0, -26, 90, 28), RED, 3) + solid(box(20, -34, 9, 20, 4.5), STEEL, 3).mirrored()
            + solid(TICK.at(0, 15, 0.5), GREEN, 3))


def tasks():
    rows = join(stroke(f"M0 {y}H18", 6, STEEL) for y in (-12, 6, 24))
    marks = flat(TICK.at(-15, -12, 0.22) + TICK.at(-15, 6, 0.22), LEAF) + flat(ring(4.5, 3).at(-15, 24), STEEL)
    return (solid(box(0, 4, 74, 82, 11), ORANGE) + solid(box(0, 4, 54, 62, 4), WHITE, 3) + rows + marks
            + solid(box(0, -33, 36, 14, 5) + circle(0, -39, 8), STEEL, 3))


def exchange():
    arrow = line("M-2 -32H14Q31 -32 31 -18", 9) + path("M20 -19H42L31 -5", 2)
    return solid(arrow, GREEN, 3) + solid(arrow.at(turn=180), AMBER, 3) + flag().at(-24, -22, 0.5) + gift().at(23, 22, 0.54)


def identity():
    photo = box(-21, 0, 32, 40, 5)
    return (solid(box(0, 0, 90, 66, 11), WHITE) + solid(photo, CYAN, 0) + flat((circle(-21, -5, 8.5) + oval(-21, 20, 14, 14)) & photo, SLATE)
            + stroke("M6 -15H34", 7, BLUE) + stroke("M6 -1H34M6 11H20", 5, STEEL) + done().at(31, 27, 0.36))


def thumb(cuff):
    hand = path("M-16 -4C-6 -12 -4 -24 -2 -38C14 -44 18 -24 12 -10H28V38H-2L-16 32", 1)
    fingers = join(solid(box(27 - step * 1.5, -5 + step * 12.6, 30 - step * 2, 12, 6), SKIN, 3) for step in (3, 2, 1, 0))
    return solid(hand, SKIN) + fingers + solid(box(-31, 16, 22, 50, 6), cuff, 4)


def thumb_up():
    return thumb(GREEN)


def thumb_down():
    return thumb(RED).at(turn=180)


def more_games():
    pad = path("M-22 -26H22C46 -26 52 30 36 30C26 30 24 14 14 14H-14C-24 14 -26 30 -36 30C-52 30 -46 -26 -22 -26")
    return (solid(pad, PURPLE) + flat(line("M-32 -5H-14M-23 -14V4", 7)) + solid(circle(17, 0, 5), AMBER, 2) + solid(circle(29, -10, 5), GREEN, 2))


def sprites():
    yield from icons("icon_", advert, lock, done, upgrade, trophy, clock, gift, chest, calendar, tasks, exchange, identity,
                     thumb_up, thumb_down, more_games)
    yield icon("icon_star", rating_star())
    for place in MEDAL_METALS:
        yield icon(f"icon_medal_{place}", medal(place))
