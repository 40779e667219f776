"""The panel kit: cards, buttons, bars and plain white shapes for tinting, nearly all nine-sliced."""
from draw import *

BUTTON_COLOURS = {"green": "#62dc4e", "orange": ORANGE, "blue": BLUE, "red": RED, "slate": "#7683c2"}
RIBBON_COLOURS = {"ribbon": BLUE, "ribbon_red": RED, "ribbon_amber": ORANGE, "ribbon_purple": PURPLE}
PEN = 4


def slab(width, height, radius, colour, lip, face=None):
    """An outlined block seen a little from below, with a soft-edged shadow under it."""
    inner_width, inner_height = width - 2 * PEN, height - 2 * PEN - 4
    top = box(0, -2 - lip / 2, inner_width, inner_height - lip, radius - PEN)
    return (flat(box(0, 2, width, height - 4, radius), OUTLINE, 0.28)
            + flat(box(0, -2, width, height - 4, radius), OUTLINE)
            + flat(box(0, -2, inner_width, inner_height, radius - PEN), mix(shade(colour), OUTLINE, 0.14))
            + blend(top, *(face or (colour, colour)))
            + flat(top - top.at(0, 4), mix(colour, WHITE, 0.62)))


def button(width, height, radius, colour):
    body = slab(width, height, radius, colour, 10, (mix(colour, WHITE, 0.14), colour, mix(colour, shade(colour), 0.3)))
    top, gloss_height = -height / 2 + 11, (height - 22) * 0.42
    face = box(0, -7, width - 20, height - 34, radius - 10)
    gloss = fade(box(0, top + gloss_height / 2, width, gloss_height) & face, 0.34, 0.14)
    corner = 10 + radius * 0.33
    return body + gloss + glint(-width / 2 + corner + 1, -height / 2 + corner, 6.5)


def well(width, height, radius, colour):
    hollow = box(0, -1, width, height - 2, radius)
    rim = flat(box(0, 1, width, height - 2, radius), WHITE, 0.45)
    return rim + flat(hollow, colour) + flat(hollow - hollow.at(0, 5), OUTLINE, 0.2)


def trough(width, height, colour):
    """The outlined back of a bar or a switch."""
    hollow = box(0, 0, width - 2 * PEN, height - 2 * PEN, height / 2 - PEN)
    return flat(box(0, 0, width, height, height / 2), OUTLINE) + flat(hollow, colour) + flat(hollow - hollow.at(0, 4), OUTLINE, 0.3)


def bar_fill(width, height, colour, underside):
    pill = box(0, 0, width, height, height / 2)
    gloss = box(0, -height * 0.22, width - height * 0.7, height * 0.22, height * 0.11)
    return flat(pill, colour) + flat(pill - pill.at(0, -height * 0.28), underside) + flat(gloss, WHITE, 0.65)


def stripes(width, height, pitch):
    starts = range(-width // 2 - 2 * pitch, width // 2 + 2 * pitch, pitch)
    return path("".join(f"M{x} {height / 2}l{height} {-height}h{pitch / 2}l{-height} {height}z" for x in starts))


def race_fill(colour):
    return bar_fill(388, 28, colour, shade(colour)) + flat(stripes(388, 28, 32) & box(0, 0, 388, 28, 14), WHITE, 0.2)


def ribbon(colour):
    tail = solid(path("M110 -22H182L164 12 182 46H110", 2), shade(colour)) + flat(path("M104 26H144L110 50H104"), OUTLINE)
    band = solid(box(0, -10, 284, 80, 12), colour, 9)
    return tail.mirrored() + band + fade(box(0, -28, 264, 26, 7), 0.3, 0.1)


def rays():
    wedges = join(path("M0 0L{} {} {} {}".format(*polar(300, 30 * step - spread), *polar(300, 30 * step + spread)))
                  for step, spread in enumerate([9, 5] * 6))
    return halo(circle(0, 0, 256) & wedges, 1, 0.85, 0.55, 0.22, 0) + halo(circle(0, 0, 130), 0.9, 0.4, 0)


def flow_line():
    """Chevrons that repeat every 32 pixels."""
    return flat(join(path("M-14 -8h14l10 8 -10 8h-14l10 -8").at(x) for x in (-16, 16)))


def cards():
    yield Sprite("card_paper", 160, 160, slab(160, 160, 40, PAPER, 10, ("#f6f6fb", PAPER)), border=(48, 56, 48, 48))
    for name, colour in {"slate": SLATE, "ink": INK}.items():
        yield Sprite(f"card_{name}", 160, 160, slab(160, 160, 40, colour, 10), border=(48, 56, 48, 48))
    for name, colour in {"white": WHITE, "amber": "#ffd94d", "blue": "#7cc8ff"}.items():
        yield Sprite(f"tile_{name}", 96, 96, slab(96, 96, 22, colour, 6), border=(26, 32, 26, 26))
    yield Sprite("well", 96, 96, well(96, 96, 22, "#cdd0e4"), border=(26,) * 4)
    yield Sprite("well_dark", 96, 96, well(96, 96, 22, "#394168"), border=(26,) * 4)
    for name, colour in RIBBON_COLOURS.items():
        yield Sprite(name, 384, 116, ribbon(colour), border=(96, 0, 96, 0))
    toast = flat(box(0, 0, 128, 64, 32), OUTLINE, 0.92) + flat(box(0, 0, 120, 56, 28) - box(0, 0, 116, 52, 26), SLATE)
    yield Sprite("toast", 128, 64, toast, border=(34, 30, 34, 30))
    yield Sprite("counter", 96, 48, trough(96, 48, INK), border=(26, 23, 26, 23))
    yield Sprite("tag", 80, 44, slab(80, 44, 16, "#f4f4f4", 4), border=(18, 22, 18, 18))


def buttons():
    for name, colour in BUTTON_COLOURS.items():
        yield Sprite(f"button_{name}", 160, 104, button(160, 104, 28, colour), border=(36, 38, 36, 30))
        yield Sprite(f"square_{name}", 112, 120, button(112, 120, 28, colour), border=(36, 38, 36, 30))
    for name in ("green", "orange", "blue"):
        yield Sprite(f"round_{name}", 104, 112, button(104, 112, 52, BUTTON_COLOURS[name]))


def controls():
    yield Sprite("bar_back", 96, 36, trough(96, 36, INK), border=(18, 17, 18, 17))
    yield Sprite("bar_fill", 256, 28, bar_fill(256, 28, "#ededed", "#c2c2c2"), border=(14, 13, 14, 13))
    yield Sprite("game_bar_base1", 400, 40, trough(400, 40, INK), border=(20, 19, 20, 19))
    yield Sprite("game_bar_base2", 400, 40, trough(400, 40, "#5b3fa6"), border=(20, 19, 20, 19))
    for name, colour in {"game_bar_top1": CYAN, "game_bar_top2": GREEN, "game_bar_boss": RED}.items():
        yield Sprite(name, 388, 28, race_fill(colour))
    yield Sprite("switch_back", 136, 56, trough(136, 56, WHITE), border=(28, 27, 28, 27))
    yield Sprite("switch_knob", 64, 70, slab(64, 70, 32, WHITE, 6, (WHITE, PAPER)))
    grip = stroke("M-7 -15V5M7 -15V5", 5, shade(ORANGE))
    yield Sprite("slider_knob", 56, 72, slab(56, 72, 20, AMBER, 7) + grip)
    dot = flat(circle(0, 0, 20), OUTLINE) + flat(circle(0, 0, 17), WHITE) + solid(circle(0, 0, 14), RED, 4, False)
    yield Sprite("red_dot", 40, 40, dot + glint(-5, -6, 4))


def tintables():
    yield Sprite("white_rounded", 64, 64, flat(box(0, 0, 64, 64, 24)), border=(26,) * 4)
    yield Sprite("white_rounded_small", 24, 24, flat(box(0, 0, 24, 24, 6)), border=(7,) * 4)
    yield Sprite("white_pill", 96, 48, flat(box(0, 0, 96, 48, 24)), border=(24, 23, 24, 23))
    yield Sprite("white_circle", 128, 128, flat(circle(0, 0, 63)))
    yield Sprite("white_ring", 256, 256, flat(ring(112, 30)))
    yield Sprite("white_frame", 80, 80, flat(box(0, 0, 80, 80, 26) - box(0, 0, 66, 66, 19)), border=(28,) * 4)
    yield Sprite("light_rays", 512, 512, rays())
    yield Sprite("glow", 256, 256, halo(circle(0, 0, 128), 1, 0.8, 0.42, 0.13, 0))
    yield Sprite("flow_line", 64, 16, flow_line(), repeat=True)
    yield Sprite("pattern_checks", 64, 64, flat(checks(2, 2, 32)), repeat=True)


def sprites():
    for group in (cards, buttons, controls, tintables):
        yield from group()
