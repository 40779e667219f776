"""The riders' suits. A race is watched from behind, so each has a bold design on its back."""

from collections import namedtuple

from PIL import Image, ImageDraw

from kit.export import RESOURCES
from kit.palette import *
from kit.shapes import circle
from rider.fit import SUIT_PANELS, SUIT_PIXELS

OVERSAMPLING = 4
BELT_TOP, BELT_BOTTOM = 74, 81

Suit = namedtuple("Suit", "design jacket trousers trim glove boot")


class Panel:
    """Paints one panel of a suit, in percent of its size from its top left."""

    def __init__(self, name, color):
        self.box = [edge * OVERSAMPLING for edge in SUIT_PANELS[name]]
        self.image = Image.new("RGB", (self.box[2] - self.box[0], self.box[3] - self.box[1]))
        self.band(0, 100, color)

    def shape(self, points, color):
        pixels = [(x * self.image.width / 100, y * self.image.height / 100) for x, y in points]
        ImageDraw.Draw(self.image).polygon(pixels, tuple(round(255 * value) for value in color[:3]))

    def block(self, left, top, right, bottom, color):
        self.shape([(left, top), (right, top), (right, bottom), (left, bottom)], color)

    def band(self, top, bottom, color):
        self.block(0, top, 100, bottom, color)

    def disc(self, x, y, radius, color):
        self.shape([(x + radius * c, y + radius * s * 0.87) for c, s in circle(40)], color)

    def both_sides(self, points, color):
        self.shape(points, color)
        self.shape([(100 - x, y) for x, y in points], color)


def star(back):
    back.disc(50, 42, 32, WHITE)
    back.shape([(50 + radius * s, 43 - radius * c * 0.87) for radius, (c, s) in zip((29, 13) * 5, circle(10, phase=0))], RED)


def bolt(back):
    back.shape([(46, 12), (72, 12), (58, 34), (76, 34), (34, 73), (45, 46), (26, 46)], NIGHT)


def skull(back):
    back.both_sides([(16, 26), (21, 20), (84, 62), (79, 68)], STEEL)
    back.disc(50, 37, 25, WHITE)
    back.block(36, 48, 64, 68, WHITE)
    back.both_sides([(32, 33), (46, 38), (45, 46), (34, 45)], NIGHT)
    back.both_sides([(50, 46), (46, 53), (50, 53)], NIGHT)
    back.both_sides([(44, 59), (46.5, 59), (46.5, 68), (44, 68)], NIGHT)


def flames(back):
    tongues = [(0, 76), (4, 34), (18, 52), (26, 20), (38, 42), (50, 10), (50, 76)]
    back.both_sides(tongues, ORANGE)
    back.both_sides([(x * 0.8 + 10, 76 - (76 - y) * 0.6) for x, y in tongues], LEMON)


def chequers(back):
    for row in range(4):
        for column in range(6):
            left, top = column * 100 / 6, 16 + row * 13
            back.block(left, top, left + 100 / 6, top + 13, NIGHT if (row + column) % 2 else WHITE)


def heart(back):
    for x in (37, 63):
        back.disc(x, 33, 17, WHITE)
    back.shape([(23, 41), (50, 33), (77, 41), (50, 69)], WHITE)


def tiger(back):
    for top in (12, 32, 52):
        back.both_sides([(0, top - 4), (28, top + 2), (48, top + 14), (24, top + 12), (0, top + 10)], NIGHT)


def chevrons(back):
    for top, color in ((12, WHITE), (34, LEMON)):
        back.both_sides([(50, top), (50, top + 15), (14, top + 36), (14, top + 21)], color)


SUITS = (
    Suit(star, BLUE, INK, WHITE, AMBER, WHITE),
    Suit(bolt, AMBER, RUBBER, RUBBER, WHITE, AMBER),
    Suit(skull, RUBBER, SLATE, STEEL, RED, RED),
    Suit(flames, shade(RED, 0.12), RUBBER, AMBER, WHITE, LEATHER),
    Suit(chequers, GREEN, WHITE, WHITE, GREEN, FOREST),
    Suit(heart, PINK, VIOLET, WHITE, WHITE, PINK),
    Suit(tiger, ORANGE, LEATHER, CREAM, CREAM, RUBBER),
    Suit(chevrons, VIOLET, INK, CYAN, LEMON, CYAN),
)


def panels(suit):
    colors = {"back": suit.jacket, "front": suit.jacket, "sleeve": suit.jacket, "leg": suit.trousers} | suit._asdict()
    cut = {name: Panel(name, colors[name]) for name in SUIT_PANELS}
    suit.design(cut["back"])
    cut["front"].block(46, 0, 54, BELT_TOP, suit.trim)
    for side in (cut["back"], cut["front"]):
        side.band(BELT_TOP, 100, suit.trousers)
        side.band(BELT_TOP, BELT_BOTTOM, NIGHT)
    cut["front"].block(40, BELT_TOP - 1, 60, BELT_BOTTOM + 1, AMBER)
    cut["sleeve"].block(44, 0, 53, 100, suit.trim)
    cut["leg"].block(44, 0, 60, 100, suit.jacket)
    return cut.values()


def build():
    folder = RESOURCES / "Textures/Suits"
    folder.mkdir(parents=True, exist_ok=True)
    for suit in SUITS:
        texture = Image.new("RGB", (SUIT_PIXELS * OVERSAMPLING,) * 2)
        for panel in panels(suit):
            texture.paste(panel.image, panel.box)
        texture.reduce(OVERSAMPLING).save(folder / f"{suit.design.__name__}.png", optimize=True)
        print(f"made Suits/{suit.design.__name__}")
