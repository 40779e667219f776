"""Coins, gems and flags: single, heaped, and at the sizes at which the screens show them."""
from draw import *


def coin():
    face, emblem = circle(0, -1, 31), star(5, 19, 10, 3)
    return (solid(circle(0, 0, 44), AMBER) + flat(face, shade(AMBER)) + flat(face & face.at(1.5, 4), "#ffb400")
            + flat(emblem.at(1, 4), shade(shade(AMBER))) + solid(emblem, "#ffe564", 3, False) + glint(-25, -28, 7, -42))


def gem(colour=CYAN):
    outline = path("M-25 -33H25L44 -9 0 40 -44 -9", 3)
    facets = (flat(path("M-50 -40H50V-9H-50"), mix(colour, WHITE, 0.35)) + flat(path("M0 -37L19 -9H-19"), mix(colour, WHITE, 0.8))
              + flat(path("M-27 -37L-19 -9H-50"), mix(colour, WHITE, 0.62)) + flat(path("M27 -37L19 -9H50"), colour)
              + flat(path("M19 -9H52L0 48"), mix(shade(colour), BLUE, 0.4)) + flat(path("M-19 -9H-52L0 48"), mix(colour, BLUE, 0.35)))
    return solid(outline, colour, 0) + facets.within(outline) + twinkle(-19, -19, 13)


def flag_pole():
    return solid(line("M-33 -36V42", 8), STEEL, 2) + solid(circle(-33, -39, 7.5), AMBER, 3)


def flag():
    pennant = path("M-28 -35C-6 -46 14 -24 44 -32L28 -8 44 16C14 24 -6 2 -28 13", 2)
    return solid(pennant, RED) + stroke("M-15 -24L-4 -13 -15 -3M2 -22L13 -10 2 0", 6.5, "#ffe14d") + flag_pole()


def coin_stack(count):
    disc = (solid(box(0, 4, 42, 8) + oval(0, 8, 21, 9), ORANGE, 2) + flat(oval(0, 0, 21, 9), "#ffd93b")
            + flat(oval(0, 0, 13, 4.6), "#ffb400"))
    return join(disc.at((level % 2) * 2 - 1, -10 * level) for level in range(count))


def coin_pile():
    return (coin_stack(6).at(2, 14) + coin_stack(3).at(-26, 22) + coin_stack(2).at(26, 26)
            + coin().at(-3, 24, 0.5, -10) + twinkle(16, -33, 9))


def gem_pile():
    return gem(PURPLE).at(0, -20, 0.6, 6) + gem().at(-25, 6, 0.5, -24) + gem().at(25, 6, 0.5, 24) + gem().at(0, 17, 0.68)


def coin_bag():
    sack = path("M-12 -22C-48 0 -50 42 -12 42H12C50 42 48 0 12 -22", 1)
    neck = path("M-11 -22L-22 -41Q-10 -46 0 -40Q10 -46 22 -41L11 -22", 2)
    return solid(neck, WOOD, 4) + solid(sack, WOOD, 8) + solid(box(0, -21, 34, 8, 4), RED, 2) + coin().at(0, 14, 0.45)


def sprites():
    yield from icons("icon_", coin, gem, flag)
    yield from icons("icon_", coin_pile, gem_pile, coin_bag, size=192)
    yield icon("sign_coin1", coin(), 56)
    yield icon("sign_diamond", gem(), 56)
    yield icon("game_diamond", gem(), 56)
    yield icon("home_leveldiamond", gem(), 36)
    yield icon("challengebar_diamond", gem_pile(), 72)
    yield icon("remind_coin", coin_pile(), 160)
    yield icon("remind_dom", gem_pile(), 160)
    for drawing in (coin, gem, flag):
        yield icon(drawing.__name__, drawing(), folder=PARTICLES)
