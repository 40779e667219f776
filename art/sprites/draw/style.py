"""The house style: a thick outline, a flat fill, one highlight from the upper left and one shade."""
from dataclasses import dataclass, replace
from typing import Callable

from .colours import OUTLINE, WHITE, highlight, mix, shade
from .shapes import Shape, box, flood, join, line, masked, oval, path, svg_id

_INNER_LINE = 2.8
_OUTER_LINE = 5.2
_DROP = 2.6


@dataclass(frozen=True)
class _Piece:
    shape: Shape
    paint: Callable[[Shape, float], str]
    outlined: bool = False
    scale: float = 1


class Art:
    """Painted shapes, back to front. Moving art moves only its geometry: the light and the pen stay as they are."""

    def __init__(self, *pieces):
        self.pieces = pieces

    def __add__(self, other):
        return Art(*self.pieces, *other.pieces)

    def _reshaped(self, change, scale=1):
        return Art(*(replace(piece, shape=change(piece.shape), scale=piece.scale * scale) for piece in self.pieces))

    def at(self, x=0, y=0, scale=1, turn=0):
        return self._reshaped(lambda shape: shape.at(x, y, scale, turn), scale)

    def flipped(self):
        return self._reshaped(Shape.flipped)

    def mirrored(self):
        return self + self.flipped()

    def within(self, window):
        """Only what shows through `window`."""
        return self._reshaped(lambda shape: shape & window)

    def markup(self):
        silhouette = "".join(piece.shape.paint(OUTLINE, _OUTER_LINE) for piece in self.pieces if piece.outlined)
        drop = f'<g transform="translate(0 {_DROP})">{silhouette}</g>'
        return drop + silhouette + "".join(piece.paint(piece.shape, piece.scale) for piece in self.pieces)


def solid(shape, colour, depth=6, outlined=True):
    """A toy-like body; `depth` is the height of its shade."""

    def paint(placed, scale):
        step = depth * scale ** 0.5
        lit = flood(highlight(colour)) + placed.at(step * 0.2, step * 0.5).paint(colour, 0)
        body = flood(shade(colour)) + masked(placed.at(-step * 0.35, -step).paint(WHITE, 0), lit)
        pen = placed.paint(OUTLINE, _INNER_LINE * min(1, scale ** 0.5)) if outlined else ""
        return pen + masked(placed.paint(WHITE, 0), body)

    return Art(_Piece(shape, paint, outlined))


def flat(shape, colour=WHITE, opacity=1):
    """A marking with neither outline nor shade."""
    return Art(_Piece(shape, lambda placed, _: f'<g opacity="{opacity}">{placed.paint(colour, 0)}</g>'))


def stroke(data, width=4, colour=OUTLINE):
    return flat(line(data, width), colour)


def blurred(shape, radius, colour=WHITE, opacity=1):
    name = svg_id(f"blur {radius}")
    blur = f'<filter id="{name}" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{radius}"/></filter>'
    return Art(_Piece(shape, lambda placed, _: f'{blur}<g opacity="{opacity}" filter="url(#{name})">{placed.paint(colour, 0)}</g>'))


def _graded(shape, tag, geometry, stops):
    entries = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in stops)
    name = svg_id(geometry + entries)
    gradient = f'<{tag} id="{name}" {geometry}>{entries}</{tag}>'
    return Art(_Piece(shape, lambda placed, _: gradient + placed.paint(f"url(#{name})", 0)))


def _spread(values):
    return [(index / (len(values) - 1), value) for index, value in enumerate(values)]


def blend(shape, *colours):
    """Runs through `colours` from the top of the shape to its bottom."""
    return _graded(shape, "linearGradient", 'x2="0" y2="1"', [(at, colour, 1) for at, colour in _spread(colours)])


def fade(shape, *opacities, colour=WHITE):
    """Runs through `opacities` from the top of the shape to its bottom."""
    return _graded(shape, "linearGradient", 'x2="0" y2="1"', [(at, colour, alpha) for at, alpha in _spread(opacities)])


def halo(shape, *opacities, colour=WHITE):
    """Runs through `opacities` from the centre of the shape to its rim."""
    return _graded(shape, "radialGradient", "", [(at, colour, alpha) for at, alpha in _spread(opacities)])


def glint(x, y, size=8, turn=-40):
    return flat(oval(0, 0, size, size * 0.52).at(x, y, turn=turn), WHITE, 0.9)


def twinkle_shape(radius):
    return path("M0 -10Q1.4 -1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4 -10 0Q-1.4 -1.4 0 -10").at(scale=radius / 10)


def twinkle(x, y, radius=10):
    return flat(twinkle_shape(radius).at(x, y))


def lettering(letters, height, top, bottom):
    """Centred block letters about `height` tall that stand out of the page, their face running from `top` to `bottom`."""
    depth, pen = height * 0.11, height * 0.075 + 1
    block = join(letters.at(0, depth * step / 4) for step in range(5))
    face = blend(box(0, 0, 2000, height * 1.8) & letters, top, top, top, bottom, bottom, bottom)
    rim = flat(letters - letters.at(height * 0.015, height * 0.04), WHITE, 0.75)
    return flat(block.grown(pen), OUTLINE) + flat(block, mix(shade(shade(bottom)), OUTLINE, 0.42)) + face + rim
