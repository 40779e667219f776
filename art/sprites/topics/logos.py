"""The game's logo, in letters of its own, and the publisher's and developer's marks."""
from draw import *
from topics.particles import FLAME

#: Each letter's width, outline and counters, 100 tall.
LETTERS = {
    "R": (72, "M0 0H44Q70 0 70 30Q70 50 56 57L73 100H44L32 66H27V100H0", "M27 22H37Q44 22 44 33Q44 44 37 44H27"),
    "U": (70, "M0 0H27V68Q27 76 35 76Q43 76 43 68V0H70V68Q70 101 35 101Q0 101 0 68", ""),
    "M": (94, "M0 0H30L47 42 64 0H94V100H68V52L55 84H39L26 52V100H0", ""),
    "B": (71, "M0 0H42Q68 0 68 26Q68 42 58 48Q71 54 71 72Q71 100 44 100H0", "M27 21H35Q42 21 42 30Q42 39 35 39H27ZM27 59H36Q44 59 44 69Q44 79 36 79H27"),
    "L": (57, "M0 0H27V74H57V100H0", ""),
    "E": (61, "M0 0H61V25H27V38H55V62H27V75H61V100H0", ""),
    "W": (112, "M0 0H27L35 52 45 10H67L77 52 85 0H112L94 100H66L56 60 46 100H18", ""),
    "A": (72, "M24 0H56L80 100H53L50 84H30L27 100H0", "M40 32L46 62H34"),
    "Y": (78, "M0 0H29L39 34 49 0H78L53 64V100H25V64", ""),
}
GAP = 8
KERNING = {"WA": -14, "AY": -9}


def word(characters):
    placed, x = [], 0
    for index, character in enumerate(characters):
        width, outline, counters = LETTERS[character]
        letter = path(outline, 1.5) - path(counters) if counters else path(outline, 1.5)
        placed.append(letter.at(x, -50))
        x += width + GAP + KERNING.get(characters[index:index + 2], 0)
    return join(placed).at(-(x - GAP) / 2).slanted(12)


def burning_wheel():
    trail = path("M0 -50C-50 -62 -90 -30 -150 -44C-134 -24 -116 -20 -100 -18C-136 -2 -170 -14 -212 -4"
                 "C-176 20 -140 10 -110 22C-122 32 -138 36 -156 36C-100 60 -50 50 0 52")
    flames = solid(trail, "#ff7a29") + flat(trail.at(-8, 2, 0.7), "#ffe14d")
    tyre = circle(0, 0, 53)
    tread = flat(line("M-3 -52L3 -43", 4).around(14), OUTLINE)
    rim = solid(circle(0, 0, 32), WHITE, 3) + flat(path("M0 -13L7 -23H-7", 2).around(5), OUTLINE) + solid(circle(0, 0, 6), AMBER, 2)
    return flames + solid(tyre, SLATE) + tread + rim


def rumbleway():
    plate = path("M-284 -126H330L308 -66 326 -60 288 36H-332L-308 -24 -326 -30", 3)
    strip = path("M-60 36H312L286 122H-86", 3)
    chequers = flat(checks(26, 4, 30).slanted(17).at(0, 64) & strip, INK)
    back = solid(strip, WHITE) + chequers + solid(plate, RED, 12) + burning_wheel().at(-98, 92, 1.05)
    return (back + lettering(word("RUMBLE").at(scale=1.12), 112, "#fff27a", "#ffb000").at(0, -48)
            + lettering(word("WAY").at(scale=1.04), 104, WHITE, "#8fe9ff").at(104, 82) + twinkle(-246, -102, 24) + twinkle(236, 34, 16)).at(0, -2, turn=-5)


def quessa():
    """A round bird whose tail makes it a Q."""
    bird = (solid(path("M8 8L48 34 34 36 38 48 0 28", 2), LEAF, 3) + solid(line("M-4 -36Q0 -48 12 -47", 7), LEAF, 2) + solid(circle(0, 0, 38), "#25cfb0")
            + solid(path("M-34 -14L-52 -4 -34 4", 1), AMBER, 3) + solid(circle(-6, -6, 17), WHITE, 3) + flat(circle(-9, -6, 8), OUTLINE) + glint(-12, -9, 3.5))
    return bird.at(-162, 0, 1.3) + lettering(text("quessa", 92).at(0, -10), 80, WHITE, "#a8f5e2").at(68, -6)


def cindral():
    """An ember with a face."""
    face = flat(oval(11, 16, 4, 6), OUTLINE).mirrored() + stroke("M-6 28Q0 33 6 28", 3)
    ember = solid(FLAME.at(scale=0.9), "#ff5c33") + flat(FLAME.at(0, 13, 0.64), AMBER) + face
    return ember.at(-186, 0, 1.3) + lettering(text("CINDRAL", 78), 72, WHITE, "#ffd9a0").at(56, -10) + flat(
        text("G  A  M  E  S", 24).at(56, 54), "#ff7a29")


def sprites():
    yield Sprite("logo_rumbleway", 700, 360, rumbleway())
    yield Sprite("logo_quessa", 500, 170, quessa())
    yield Sprite("logo_cindral", 500, 170, cindral())
