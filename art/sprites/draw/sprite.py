"""A picture to be shipped: its art, size, folder and texture settings."""
from dataclasses import dataclass

from .style import Art

INTERFACE = "UI/game"
PARTICLES = "Textures/Particles"
SIGNS = "Textures/Signs"

_ICON_GRID = 112


@dataclass(frozen=True)
class Sprite:
    name: str
    width: int
    height: int
    art: Art
    folder: str = INTERFACE
    #: Pixels to one unit of the art.
    zoom: float = 1
    #: The nine-slice margins: left, bottom, right, top.
    border: tuple = ()
    repeat: bool = False

    def svg(self):
        width, height = self.width / self.zoom, self.height / self.zoom
        frame = f'width="{self.width}" height="{self.height}" viewBox="{-width / 2} {-height / 2} {width} {height}"'
        return f'<svg xmlns="http://www.w3.org/2000/svg" {frame}>{self.art.markup()}</svg>'

    def settings(self):
        return ({"border": list(self.border)} if self.border else {}) | ({"wrap": "repeat"} if self.repeat else {})


def icon(name, art, size=128, folder=INTERFACE):
    """A square sprite of art that stays within 48 units of the centre."""
    return Sprite(name, size, size, art.at(0, -1), folder, size / _ICON_GRID)


def icons(prefix, *drawings, size=128):
    """An icon for each drawing function, named after it."""
    return (icon(prefix + drawing.__name__, drawing(), size) for drawing in drawings)
