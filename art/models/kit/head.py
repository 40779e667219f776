"""Cartoon heads. Places on one are (yaw, pitch) in degrees from the tip of the nose, to the right and up."""

from mathutils import Vector

from .palette import NIGHT, WHITE, shade
from .rig import rotation
from .shapes import arc, circle

PAINT_LAYER_RADII = 0.014


def oval(centre, wide, tall, corners=8):
    return [(centre[0] + wide * c, centre[1] + tall * s) for c, s in circle(corners)]


class Head:
    """A ball to put a face on."""

    def __init__(self, part, centre, radius, color, sides=12):
        self.part, self.centre, self.radius, self.color, self.sides = part, Vector(centre), radius, color, sides
        part.ball(radius, centre, color, sides)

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

    def hair(self, color, tilt=48):
        """A cap over the top and the back."""
        puff, steps = (1.17, 3) if self.part.far else (1.07, 4)
        self.part.lathe(arc(self.radius * puff, -8, 90, steps), self.centre, color, self.sides, turn=(-tilt, 0, 0))

    def spike(self, root, tip, height, radius, color):
        self.part.tube([self.at(*root, 0.9), self.at(*tip, height)], [radius, 0], color, 4)
