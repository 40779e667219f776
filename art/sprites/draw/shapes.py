"""Geometry without colour, which can be joined (+), cut (-), overlapped (&), moved and grown."""
import functools
import hashlib
import math
import operator
import subprocess
from xml.sax.saxutils import escape

from PIL import ImageFont

_REACH = 'x="-2000" y="-2000" width="4000" height="4000"'
_SCRIPT_FONTS = {"zh": "Noto Sans CJK SC", "zht": "Noto Sans CJK TC", "ja": "Noto Sans CJK JP", "ko": "Noto Sans CJK KR"}


def svg_id(markup):
    return "i" + hashlib.sha1(markup.encode()).hexdigest()[:12]


def flood(colour):
    return f'<rect {_REACH} fill="{colour}"/>'


def masked(mask, markup):
    name = svg_id(mask)
    return f'<mask id="{name}" maskUnits="userSpaceOnUse" {_REACH}>{mask}</mask><g mask="url(#{name})">{markup}</g>'


def join(parts):
    """The sum of some shapes, or of some art."""
    return functools.reduce(operator.add, parts)


class Shape:
    def __init__(self, paint):
        """`paint(colour, grow)` gives the shape as SVG, swollen by `grow` on every side."""
        self.paint = paint

    def __add__(self, other):
        return Shape(lambda colour, grow: self.paint(colour, grow) + other.paint(colour, grow))

    def __sub__(self, other):
        return Shape(lambda colour, grow: masked(flood("#fff") + other.paint("#000", -grow), self.paint(colour, grow)))

    def __and__(self, other):
        return Shape(lambda colour, grow: masked(other.paint("#fff", grow), self.paint(colour, grow)))

    def grown(self, by):
        return Shape(lambda colour, grow: self.paint(colour, grow + by))

    def transformed(self, transform, scale=1):
        return Shape(lambda colour, grow: f'<g transform="{transform}">{self.paint(colour, grow / scale)}</g>')

    def at(self, x=0, y=0, scale=1, turn=0):
        """Scaled, turned clockwise by `turn` degrees, then moved."""
        return self.transformed(f"translate({x} {y}) rotate({turn}) scale({scale})", scale)

    def flipped(self):
        return self.transformed("scale(-1 1)")

    def mirrored(self):
        return self + self.flipped()

    def slanted(self, degrees=10):
        return self.transformed(f"skewX({-degrees})")

    def around(self, count):
        return join(self.at(turn=360 * index / count) for index in range(count))


def _pen(colour, width):
    return f'stroke="{colour}" stroke-width="{width:.3f}" stroke-linejoin="round" stroke-linecap="round"'


def _filled(tag, attributes, content=""):
    def element(fill, pen=""):
        return f'<{tag} {attributes} fill="{fill}" {pen}>{content}</{tag}>'

    def paint(colour, grow):
        if grow < 0:
            return masked(element("#fff", _pen("#000", -2 * grow)), element(colour))
        return element(colour, _pen(colour, 2 * grow) if grow else "")

    return Shape(paint)


def oval(x, y, radius_x, radius_y):
    return _filled("ellipse", f'cx="{x}" cy="{y}" rx="{radius_x}" ry="{radius_y}"')


def circle(x, y, radius):
    return oval(x, y, radius, radius)


def ring(radius, width):
    return circle(0, 0, radius + width / 2) - circle(0, 0, radius - width / 2)


def box(x, y, width, height, radius=0):
    """A rectangle centred on (x, y)."""
    return _filled("rect", f'x="{x - width / 2}" y="{y - height / 2}" width="{width}" height="{height}" rx="{radius}"')


def path(data, rounding=0):
    """A filled SVG path, swollen by `rounding` to blunt its corners."""
    return _filled("path", f'd="{data}Z"').grown(rounding)


def line(data, width):
    """An SVG path traced with a round pen."""
    return Shape(lambda colour, grow: f'<path d="{data}" fill="none" {_pen(colour, max(0, width + 2 * grow))}/>')


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return round(radius * math.sin(math.radians(degrees)), 2), round(-radius * math.cos(math.radians(degrees)), 2)


def spikes(radii, rounding=0):
    """A polygon whose corners are spread evenly round the centre, one at each of `radii`."""
    corners = (polar(radius, 360 * index / len(radii)) for index, radius in enumerate(radii))
    return path("M" + " ".join(f"{x} {y}" for x, y in corners), rounding)


def star(points, outer, inner, rounding=0):
    return spikes([outer, inner] * points, rounding)


def checks(columns, rows, size):
    """The dark squares of a centred chequerboard."""
    left, top = -columns * size / 2, -rows * size / 2
    squares = ((column, row) for column in range(columns) for row in range(rows) if (column + row) % 2 == 0)
    return path("".join(f"M{left + x * size} {top + y * size}h{size}v{size}h{-size}z" for x, y in squares))


@functools.cache
def _font(family):
    match = subprocess.check_output(["fc-match", "-f", "%{file}\n%{index}", f"{family}:black"], text=True).split("\n")
    return ImageFont.truetype(match[0], 100, index=int(match[1]))


def text_width(words, size, language="en"):
    return _font(_SCRIPT_FONTS.get(language, "Roboto")).getlength(words) * size / 100 + len(words) * size * 0.03


def text(words, size, language="en", max_width=math.inf):
    """Heavy lettering whose capitals are centred on the origin, made smaller if it would pass `max_width`."""
    size *= min(1, max_width / text_width(words, size, language))
    font = f'font-family="{_SCRIPT_FONTS.get(language, "Roboto")}" font-weight="900" font-size="{size:.2f}"'
    layout = f'y="{size * 0.36:.2f}" text-anchor="middle" letter-spacing="{size * 0.03:.2f}"'
    return _filled("text", f"{font} {layout}", escape(words)).grown(size * (0.008 if language in _SCRIPT_FONTS else 0.022))
