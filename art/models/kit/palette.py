"""The one palette. A colour is (red, green, blue, lit) in sRGB; `lit` 0 shines by itself."""


def rgb(code):
    return (*(int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)), 1.0)


def glowing(color):
    return (*color[:3], 0.0)


def mix(a, b, share):
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def shade(color, share=0.25):
    """Darkens towards ink rather than black, which keeps shadows colourful."""
    return mix(color, (*NIGHT[:3], color[3]), share)


def tint(color, share=0.3):
    return mix(color, (1, 1, 1, color[3]), share)


WHITE = rgb("fbfaf5")
CREAM = rgb("ffeec2")
CHROME = rgb("d9e2f0")
STEEL = rgb("98a3bf")
SLATE = rgb("5e699e")
INK = rgb("434d76")
RUBBER = rgb("363850")
NIGHT = rgb("1f2140")

RED = rgb("f4403a")
ORANGE = rgb("ff8a1e")
AMBER = rgb("ffc800")
LEMON = rgb("fff06a")
LIME = rgb("a6e63c")
GREEN = rgb("4fcf5a")
FOREST = rgb("22935a")
TEAL = rgb("19c2b0")
CYAN = rgb("48e4ff")
BLUE = rgb("2f8cff")
VIOLET = rgb("8a55ee")
PINK = rgb("ff6fb0")

SKIN = rgb("ffc79a")
SAND = rgb("f7dc9a")
WOOD = rgb("c98a4b")
LEATHER = rgb("8a4f33")
GLASS = rgb("9fdcff")
WINDOW_BLUE = rgb("3f6fc4")
