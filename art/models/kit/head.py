"""Cartoon heads. Places on one are (yaw, pitch) in degrees from the tip of the nose, to the right and up."""

from mathutils import Vector

from .palette import NIGHT, WHITE, shade
from .rig import rotation
from .shapes import arc, circle

PAINT_LAYER_RADII = 0.014
HAIR_RADII = 1.07
HAIR_TURN = (-50, 0, 0)


def oval(centre, wide, tall, corners=8):
    return [(centre[0] + wide * c, centre[1] + tall * s) for c, s in circle(corners)]


class Head:
    """A ball to put a face on, with a cap of hair over the top and the back."""

    def __init__(self, part, centre, radius, color, hair, sides=12):
        self.part, self.centre, self.radius, self.color = part, Vector(centre), radius, color
        if part.far:
            part.ball(radius * HAIR_RADII, centre, lambda face: hair if face.y > -0.1 else color, 14, HAIR_TURN)
        else:
            part.ball(radius, centre, color, sides)
            part.lathe(arc(radius * HAIR_RADII, -8, 90, sides // 3), centre, hair, sides, HAIR_TURN)

    def at(self, yaw, pitch, height=1):
        return self.centre + rotation((-pitch, yaw, 0)) @ Vector((0, 0, self.radius * height))

    def paint(self, outline, color, layer=1):
        """A flat patch; higher layers cover lower ones."""
        if self.part.far:
            return
        middle = [sum(axis) / len(outline) for axis in zip(*outline)]
        points = [self.at(*place, 1 + layer * PAINT_LAYER_RADII) for place in (*outline, middle)]
        outward = (points[0] - points[-1]).cross(points[1] - points[-1]).dot(points[-1] - self.centre) > 0
        fan = [(i, (i + 1) % len(outline), len(outline)) for i in range(len(outline))]
        self.part.polygons(points, [face if outward else face[::-1] for face in fan], color)

    def eyes(self, brow_color, frown):
        """Big eyes under brows whose inner ends are `frown` degrees below the outer ones."""
        for _ in self.part.both_sides():
            self.paint(oval((21, 6), 14, 16, 10), WHITE)
            self.paint(oval((18, 4), 7, 9), NIGHT, 2)
            self.paint(oval((20, 8), 2.6, 2.6, 4), WHITE, 3)
            self.paint([(4, 20 - frown), (38, 20), (39, 28), (5, 30 - frown)], brow_color, 4)

    def nose(self, size):
        self.part.ball(size, self.at(0, -10), shade((1, *self.color[1:]), 0.06), 6, turn=(90, 0, 0))

    def ears(self):
        for _ in self.part.both_sides():
            self.part.ball([self.radius * share for share in (0.26, 0.16, 0.2)], self.at(88, -6), self.color, 5, turn=(0, 0, 90))

    def spike(self, root, tip, height, radius, color):
        self.part.tube([self.at(*root, 0.9), self.at(*tip, height)], [radius, 0], color, 4)
