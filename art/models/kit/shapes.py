"""Chunky shapes, in the game's space: +x right, +y up, +z forward, metres and degrees."""

import math
from contextlib import contextmanager

import bmesh
from mathutils import Euler, Matrix, Vector

# Pieces smaller than this cannot be made out where the far mesh is shown.
FAR_SMALLEST_PIECE_METRES = 0.3
# Edges that bend less are shaded round. A bevel's 45 degrees are among them.
SMOOTH_DEGREES = 50


def placement(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    scale = (scale,) * 3 if isinstance(scale, (int, float)) else scale
    return Matrix.LocRotScale(Vector(at), Euler(map(math.radians, turn), "ZXY"), Vector(scale))


def circle(count, phase=0.5):
    return [(math.cos(angle), math.sin(angle)) for angle in (math.tau * (i + phase) / count for i in range(count))]


def arc(radius, start, end, steps, centre=(0, 0)):
    """Points of a plane arc between two angles."""
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)) for angle in angles]


class Blend:
    """A colour that is worked out for each corner, from its place, and so runs smoothly across faces."""

    def __init__(self, color_at):
        self.color_at = color_at


class Part:
    """One node of a model. Shapes are given in the model's space, wherever the node's pivot is.

    A colour is a palette entry, a function from a face's centre to one, or a Blend.
    """

    def __init__(self, name, pivot=(0, 0, 0), material="Solid", far=False):
        self.name, self.pivot, self.material, self.far = name, Vector(pivot), material, far
        self.smooth_degrees, self.far_smallest = SMOOTH_DEGREES, FAR_SMALLEST_PIECE_METRES
        self.children = []
        self.occlusion_share = 1
        self.points, self.faces, self.colors = [], [], []
        self._space = Matrix.Identity(4)

    def part(self, name, pivot=(0, 0, 0), material=None):
        """Adds a child node; left without shapes, it is a marker."""
        child = Part(name, pivot, material or self.material, self.far)
        child.smooth_degrees, child.far_smallest = self.smooth_degrees, self.far_smallest
        child.occlusion_share = self.occlusion_share
        self.children.append(child)
        return child

    @property
    def mirrored(self):
        return self._space.is_negative

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    @contextmanager
    def placed(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        """Moves, turns and scales the shapes made inside."""
        outer = self._space
        self._space = outer @ placement(at, turn, scale)
        yield self
        self._space = outer

    def both_sides(self):
        """Repeats a loop's body mirrored in x."""
        for side in (1, -1):
            with self.placed(scale=(side, 1, 1)):
                yield side

    def box(self, size, at, color, bevel=0.02, turn=(0, 0, 0), top=(1, 1)):
        """A bevelled box whose upper face is `top` times as wide and long as the lower."""
        x, y, z = (extent / 2 for extent in size)
        corners = ((1, 1), (-1, 1), (-1, -1), (1, -1))
        rings = [[(x * a * wide, height, z * b * long) for a, b in corners] for height, (wide, long) in ((-y, (1, 1)), (y, top))]
        with self.placed(at, turn):
            self.loft(rings, color, bevel)

    def prism(self, outline, width, color, bevel=0.02, x=0):
        """A side view, as (z, y) points, made `width` thick."""
        self.loft([[(x + side * width / 2, y, z) for z, y in outline] for side in (-1, 1)], color, bevel)

    def lathe(self, profile, at, color, sides=12, turn=(0, 0, 0), scale=1):
        """A (radius, height) profile spun about y."""
        around = circle(self._sides(sides))
        with self.placed(at, turn, scale):
            self.loft([[(radius * c, y, radius * s) for c, s in around] for radius, y in profile], color)

    def ball(self, radius, at, color, sides=10, turn=(0, 0, 0)):
        """A sphere, or an ellipsoid for three radii."""
        self.lathe(arc(1, -90, 90, max(3, self._sides(sides) * 6 // 10)), at, color, sides, turn, radius)

    def tube(self, path, radius, color, sides=6):
        """A pipe through points, with one radius or one for each point."""
        path = [Vector(point) for point in path]
        radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(path)
        across = (path[1] - path[0]).cross(Vector((1, 0, 0)))
        across = across if across.length > 1e-6 else Vector((0, 1, 0))
        rings = []
        for i, (point, size) in enumerate(zip(path, radii)):
            along = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
            across = (across - along * across.dot(along)).normalized()
            rings.append([point + (across * c + along.cross(across) * s) * size for c, s in circle(self._sides(sides))])
        self.loft(rings, color)

    def hull(self, sections, color, sides=10, squareness=0.7):
        """A rounded body along z through (z, centre height, half width, half height) sections."""
        around = [tuple(math.copysign(abs(v) ** squareness, v) for v in point) for point in circle(self._sides(sides))]
        self.loft([[(wide * c, y + tall * s, z) for c, s in around] for z, y, wide, tall in sections], color)

    def loft(self, rings, color, bevel=0):
        """A closed skin over rings with equally many points."""
        mesh = bmesh.new()
        rows = [[mesh.verts.new(point) for point in ring] for ring in rings]
        for near, far in zip(rows, rows[1:]):
            for i in range(len(near)):
                mesh.faces.new((near[i - 1], near[i], far[i], far[i - 1]))
        mesh.faces.new(rows[0][::-1])
        mesh.faces.new(rows[-1])
        bmesh.ops.remove_doubles(mesh, verts=mesh.verts, dist=1e-5)
        bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
        if bevel and not self.far:
            sharp = [edge for edge in mesh.edges if edge.calc_face_angle(0) > math.radians(40)]
            bmesh.ops.bevel(mesh, geom=sharp, offset=bevel, affect="EDGES", clamp_overlap=True)
        mesh.verts.index_update()
        self.polygons([vertex.co for vertex in mesh.verts], [[v.index for v in face.verts] for face in mesh.faces], color)
        mesh.free()

    def polygons(self, points, faces, color):
        """Raw faces, each clockwise as seen from its front."""
        placed = [self._space @ Vector(point) for point in points]
        if self.far and max(max(axis) - min(axis) for axis in zip(*placed)) < self.far_smallest:
            return
        first = len(self.points)
        self.points += placed
        for face in faces:
            face = face[::-1] if self.mirrored else face
            self.faces.append([first + i for i in face])
            corners = [Vector(points[i]) for i in face]
            if isinstance(color, Blend):
                self.colors.append([color.color_at(corner) for corner in corners])
            else:
                self.colors.append(color(sum(corners, Vector()) / len(face)) if callable(color) else color)

    def _sides(self, sides):
        return max(min(sides, 4), sides * 6 // 10) if self.far else sides
