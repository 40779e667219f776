"""White symbols for the faces of buttons, and the few buttons that come with theirs."""
from draw import *
from topics.kit import BUTTON_COLOURS, button

TICK = line("M-32 2L-10 25 33 -25", 22)
CROSS = line("M-27 -27L27 27M27 -27L-27 27", 22)
ARROW = path("M0 -38L35 2H15V37H-15V2H-35", 5)
PLAY = path("M-22 -33L35 0 -22 33", 7)
SPEAKER = path("M-40 -13H-24L-2 -32V32L-24 13H-40", 4)


def gear():
    return (circle(0, 0, 33) + path("M-6 -42H6L9 -26H-9", 3).around(8)) - circle(0, 0, 14)


def turning_arrow():
    return line("M26 19A32 32 0 1 1 16 -28", 16) + path("M34 -40L39 -9 8 -11", 4)


def shapes():
    yield "tick", TICK
    yield "left", line("M14 -32L-18 0 14 32", 22)
    yield "right", line("M-14 -32L18 0 -14 32", 22)
    yield "play", PLAY
    yield "refresh", turning_arrow()
    yield "sound", SPEAKER + line("M15 -13Q23 0 15 13M30 -28Q49 0 30 28", 9)
    yield "music", (oval(-25, 29, 16, 13) + oval(23, 21, 16, 13) + line("M-14 28V-28M34 20V-38", 10)
                    + path("M-15 -31L35 -40V-24L-15 -15", 4))
    yield "vibration", (box(0, 0, 44, 80, 11) - box(0, -4, 26, 50, 4)) + line("M37 -22L44 -11 36 0 44 11 37 22", 6).mirrored()
    yield "steering", circle(0, 0, 44) - (circle(0, 0, 31) - (line("M-36 -3Q0 -13 36 -3M0 0V36", 13) + circle(0, -1, 14)))


def whole_button(name, colour, symbol):
    base = button(104, 112, 52, BUTTON_COLOURS[colour])
    face = symbol.at(0, -7, 0.62)
    art = base + flat((face + face.at(0, 3)).grown(3.5), OUTLINE) + solid(face, WHITE, 4, outlined=False)
    return Sprite(name, 88, 95, art, zoom=88 / 104)


def sprites():
    for name, shape in shapes():
        yield icon(f"glyph_{name}", solid(shape, WHITE, 5), 96)
    yield whole_button("end_back", "blue", ARROW.at(turn=-90))
    yield whole_button("home_setting", "blue", gear())
    yield whole_button("button_pause", "slate", box(20, 0, 26, 76, 9).mirrored())
    yield whole_button("button_close", "red", CROSS)
