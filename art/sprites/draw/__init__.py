"""The drawing library. Coordinates start at the centre of the picture, x to the right and y down.

A `Shape` is bare geometry, `solid` and its kin turn one into `Art`, and a `Sprite` frames art as a file:

    yield icon("icon_ball", solid(circle(0, 0, 40), RED) + glint(-16, -20))
"""
from .colours import *
from .shapes import *
from .sprite import *
from .style import *
