"""The palette, and the one highlight and one shade that go with each colour."""
import colorsys

OUTLINE = "#252a4d"
INK = "#434d76"
SLATE = "#5e699e"
STEEL = "#b4c0e0"
PAPER = "#eaeaf2"
WHITE = "#ffffff"
CREAM = "#fff2c4"
AMBER = "#ffc800"
ORANGE = "#ff9c00"
RED = "#ff4b4b"
PINK = "#ff7fb0"
PURPLE = "#a566ff"
BLUE = "#36a6ff"
CYAN = "#45e0f5"
GREEN = "#78e965"
LEAF = "#3fc45a"
WOOD = "#c9793d"
SKIN = "#ffc89c"

_SHADOW_HUE = 0.68


def _channels(colour):
    return [int(colour[at:at + 2], 16) / 255 for at in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def mix(colour, other, share):
    return _colour(a + (b - a) * share for a, b in zip(_channels(colour), _channels(other)))


def highlight(colour):
    return mix(colour, WHITE, 0.5)


def shade(colour):
    """Darker, richer and turned towards violet; yellows turn orange instead of going muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    if saturation < 0.06:
        return mix(colour, "#6474c4", 0.33)
    turn = (_SHADOW_HUE - hue + 0.5) % 1 - 0.5
    hue = (hue + max(-0.03, min(0.03, turn))) % 1
    darkening = 0.93 if 0.05 < hue < 0.15 else 0.8
    return _colour(colorsys.hsv_to_rgb(hue, min(1, saturation + 0.13), value * darkening))
