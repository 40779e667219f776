"""The panorama behind each theme: a far skyline that rises out of the fog, and clouds or stars above it."""
import math
from dataclasses import dataclass
from random import Random

from draw.colours import CREAM, WHITE
from draw.shapes import box, circle, join, masked, oval, path, star
from draw.sprite import Sprite

WIDTH, HEIGHT = 1024, 256
#: Art is drawn upwards from the horizon, at y = 0, and fades in over this many pixels.
HAZE = 46


@dataclass
class Panorama:
    """Layers of (shape, colour, opacity), repeated to either side so that the strip has no seam."""
    layers: list

    def markup(self):
        picture = "".join(f'<g opacity="{opacity}">{shape.paint(colour, 0)}</g>' for shape, colour, opacity in self.layers)
        tiled = "".join(f'<g transform="translate({shift * WIDTH})">{picture}</g>' for shift in (-1.5, -0.5, 0.5))
        haze = (f'<linearGradient id="haze" gradientUnits="userSpaceOnUse" x2="0" y1="-2" y2="{-HAZE}">'
                '<stop stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>'
                f'<rect x="{-WIDTH}" y="{-HEIGHT}" width="{2 * WIDTH}" height="{HEIGHT}" fill="url(#haze)"/>')
        return f'<g transform="translate(0 {HEIGHT / 2})">{masked(haze, tiled)}</g>'


def places(rng, count):
    return [WIDTH * (index + rng.uniform(0.2, 0.8)) / count for index in range(count)]


def polygon(*corners):
    return path("M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in corners))


def clouds(rng, count, underside):
    puffs = circle(-25, -8, 11) + circle(-7, -16, 17) + circle(14, -11, 13) + circle(29, -6, 9) + box(0, -3, 92, 13, 6.5)
    heaps = join((puffs if index % 3 else puffs.flipped()).at(x, -(78, 122, 96, 176)[index % 4] - rng.uniform(0, 14), rng.uniform(0.5, 1))
                 for index, x in enumerate(places(rng, count)))
    return [(heaps, underside, 0.9), (heaps & heaps.at(-1, -4), WHITE, 1)]


def hills(rng, count, height):
    def hill(x, half, top):
        return path(f"M{x - half} 0C{x - half / 2} {-top * 0.5} {x - half / 2} {-top} {x} {-top}S{x + half / 2} {-top * 0.5} {x + half} 0")
    return join(hill(x, rng.uniform(70, 120), height * rng.uniform(0.65, 1)) for x in places(rng, count))


def mesas(rng, count, height):
    def mesa(x, half, top):
        side = [(half + 38, 0), (half + 7, -top * 0.55), (half + 4, -top * 0.8), (half, -top)]
        return polygon(*[(x - out, y) for out, y in side], *[(x + out, y) for out, y in reversed(side)])
    return join(mesa(x, rng.uniform(5, 32), height * rng.uniform(0.65, 1)) for x in places(rng, count))


def peaks(rng, count, height, rock):
    layers = []
    for x in places(rng, count):
        top = height * rng.uniform(0.65, 1)
        cap = [(0, 1), (0.4, 0.62), (0.2, 0.68), (0.06, 0.55), (-0.12, 0.7), (-0.4, 0.62)]
        layers += [(polygon((x - top * 1.05, 0), (x, -top), (x + top * 1.05, 0)), rock, 1),
                   (polygon(*[(x + out * top, -up * top) for out, up in cap]), WHITE, 1),
                   (polygon((x, -top), (x + top * 1.05, 0), (x + top * 0.2, 0), (x + top * 0.06, -top * 0.55)), "#7f9be6", 0.25)]
    return layers


def skyline(rng, count, height, walls, lights):
    towers = [(x, rng.choice((16, 22, 28)), height * rng.uniform(0.45, 1)) for x in places(rng, count)]
    blocks = join(box(x, -top / 2, width, top) + box(x, -top, width * rng.choice((0.08, 0.5)), 12) for x, width, top in towers)
    panes = "".join(f"M{x + across:.0f} {-up}h2v3h-2z" for x, width, top in towers for across in range(4 - width // 2, width // 2 - 3, 6)
                    for up in range(10, int(top) - 3, 7) if rng.random() < 0.4)
    return [(blocks, walls, 1), (path(panes), lights, 0.7)]


def sun(x, y, radius, colour):
    return [(circle(x, y, radius * size), colour, opacity) for size, opacity in ((1.9, 0.12), (1.4, 0.2), (1, 1))]


def firework(x, y, radius):
    sparks = oval(0, -radius * 0.72, 1.3, radius * 0.22).around(12) + circle(0, -radius * 1.15, 1.4).around(12).at(turn=15)
    return sparks.at(x, y)


def coast(rng):
    return [(hills(rng, 7, 56), "#9bdcf0", 1), (hills(rng, 6, 40), "#8fdcd2", 1)] + clouds(rng, 12, "#d5eeff")


def canyon(rng):
    return sun(WIDTH / 2 + 60, -88, 20, CREAM) + [(mesas(rng, 10, 66), "#f0b8b0", 1), (mesas(rng, 8, 50), "#f7b596", 1)] + clouds(rng, 8, "#ffd9cf")


def snow(rng):
    return clouds(rng, 8, "#dfe8ff") + peaks(rng, 8, 112, "#b0c5f8") + peaks(rng, 9, 70, "#bfd2fb")


def city(rng):
    stars = join(star(4, size, size * 0.35).at(x, -rng.uniform(75, HEIGHT - 8)) for x in places(rng, 130) for size in [1.2 + 2.6 * rng.random() ** 3])
    return ([(stars, CREAM, 0.9)] + sun(WIDTH / 2 + 50, -116, 14, CREAM)
            + skyline(rng, 40, 92, "#42307f", "#b79ae8") + skyline(rng, 34, 64, "#392a73", "#ffd97a"))


def challenge(rng):
    bursts = [(firework(x, -104 - 22 * math.sin(index * 2.4), rng.uniform(13, 22)), ("#fff06a", "#ff7fb0", WHITE)[index % 3], 0.95)
              for index, x in enumerate(places(rng, 11))]
    return skyline(rng, 30, 58, "#dccbf7", WHITE) + [(hills(rng, 7, 34), "#cfe3e0", 1)] + clouds(rng, 8, "#f3e0fa") + bursts


def sprites():
    for theme in (coast, canyon, snow, city, challenge):
        yield Sprite(theme.__name__, WIDTH, HEIGHT, Panorama(theme(Random(theme.__name__))), "Textures/Sky", repeat=True)
