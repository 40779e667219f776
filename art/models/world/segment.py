"""One stretch of road with the land beside it. Every segment of a theme has the same two edges, so any joins any other."""

import math
from contextlib import contextmanager
from dataclasses import dataclass
from random import Random
from typing import Callable, NamedTuple

from mathutils import Vector
from mathutils.geometry import normal

from kit.export import export
from kit.palette import mix, shade, tint
from kit.shapes import Blend

from .forms import cycle, sheet, spread, steps, varied
from .wear import wear_road

LENGTH = 40
HALF_WIDTH = 5
# The world is bent vertex by vertex, so nothing runs further along z than one row without one.
ROWS = 8
ROW_LENGTH = LENGTH / ROWS
# The land is tucked in just under the road's edge, which hides the joint.
VERGE_HEIGHT = -0.06
LANE_MARK_X = 1.5
OCCLUSION_REACH = 1.2
# Large faces have only their corners to be shaded by, and those are mostly buried.
OCCLUSION_SHARE = 0.35


class Contour(NamedTuple):
    """A line of the land along the road. `color` is that of the strip from the line before; `wander` is in metres."""

    x: float
    y: float
    color: tuple
    wander: float = 0


class River(NamedTuple):
    """Water across the land, between two rows."""

    first_row: int
    last_row: int
    level: float
    water: tuple
    bank: tuple


@dataclass
class Theme:
    name: str
    asphalt: tuple
    dust: tuple
    marks: tuple
    kerb: tuple
    left: tuple
    right: tuple
    rails: Callable
    dress: Callable
    # Repaints a point of the ground, for pools of light.
    ground_paint: Callable = lambda point, color: color


def export_segments(theme, landmarks):
    """Writes one segment for each function that builds a landmark."""
    for landmark in landmarks:
        export(f"Segments/{theme.name}/{landmark.__name__}", lambda root: Segment(root, theme, landmark).build(),
               far=True, reach=OCCLUSION_REACH, grounded=False)


def crossed_by(river):
    """Marks a landmark whose land is cut by a river."""
    def mark(landmark):
        landmark.river = river
        return landmark
    return mark


class Segment:
    """Places things on the land. Each is mirrored on the left, so that its -x side always faces the road.

    Small things by the rails get a far mesh. Large ones are mostly seen from afar, and keep their one mesh.
    """

    def __init__(self, root, theme, landmark):
        self.rng = Random(theme.name + landmark.__name__)
        self._theme, self._landmark, self._river = theme, landmark, getattr(landmark, "river", None)
        root.occlusion_share = OCCLUSION_SHARE
        self._ground = root.part("ground")
        self._ground.occlusion_share = 0
        self._small, self._large = ([root.part(f"scenery{kind}{half}", (0, 0, z)) for half, z in enumerate(spread(0, LENGTH, 2))]
                                    for kind in ("Verge", "Landmark"))
        self._far, self._claims = root.far, []
        # Built in full both times, these draw the same random numbers, so the far meshes match the near ones.
        for part in [self._ground] + self._large:
            part.far = False
        self._land = {side: [self._land_row(side, row) for row in range(ROWS + 1)] for side in (-1, 1)}

    def build(self):
        self._lay_road()
        self._lay_land()
        self._theme.rails(self)
        self._landmark(self)
        self._theme.dress(self)
        wear_road(self, self._theme.asphalt, self._theme.dust)
        for part in [self._ground] + self._small + self._large:
            trim(part)
        if self._far:
            for part in [self._ground] + self._large:
                part.faces = []

    def small(self, x, z, **placing):
        return self._stand(self._small, x, z, **placing)

    def large(self, x, z, **placing):
        return self._stand(self._large, x, z, **placing)

    def flat(self, x, z, **placing):
        """For what is painted on the ground and casts no shadow."""
        return self._stand([self._ground] * 2, x, z, **placing)

    def road_color(self, x, z, color):
        return self._theme.ground_paint(Vector((x, 0, z)), color)

    def claim(self, x, z, radius):
        """Keeps scattered things away from a place."""
        self._claims.append((x, z, radius))

    def is_free(self, x, z, radius):
        dry = not self._river or not self._river.first_row - 1 < z / ROW_LENGTH < self._river.last_row + 1
        return dry and all(math.hypot(x - a, z - b) > radius + reach for a, b, reach in self._claims)

    def scatter(self, stand, prop, count, between, room, scale=(0.85, 1.2), turn=180):
        """Spreads up to `count` of `prop(part, rng)` along the segment, where each has `room` metres to itself."""
        share = (LENGTH - 2 * room) / count
        for middle in spread(room, LENGTH - room, count):
            tries = [(self.rng.uniform(*between), middle + self.rng.uniform(-share, share) / 2) for _ in range(4)]
            for x, z in [place for place in tries if self.is_free(*place, room * 0.7)][:1]:
                with stand(x, z, turn=self.rng.uniform(-turn, turn), scale=self.rng.uniform(*scale), room=room * 0.7) as part:
                    prop(part, Random(self.rng.random()))

    def along_both_sides(self, x, count):
        """Yields a part standing at each of `count` places down either side, and the place's number."""
        for side in (-1, 1):
            for i, z in enumerate(spread(0, LENGTH, count)):
                with self.small(side * x, z, y=0) as part:
                    yield part, i

    def extrude(self, outline, paint, count=ROWS):
        """Runs (x, y) points, listed from the road outwards, down both sides. `paint(edge, span)` colours the faces."""
        half, edges = LENGTH / count / 2, len(outline) - 1
        points = [(x, y, z) for z in (-half, half) for x, y in outline]
        for part, span in self.along_both_sides(HALF_WIDTH, count):
            for edge in range(edges):
                part.polygons(points, [(edge, edge + edges + 1, edge + edges + 2, edge + 1)], paint(edge, span))

    def height(self, x, z):
        row = min(int(z / ROW_LENGTH), ROWS - 1)
        near, far = (height_in_row(points, abs(x)) for points in self._land[-1 if x < 0 else 1][row:row + 2])
        return near + (far - near) * (z / ROW_LENGTH - row)

    @contextmanager
    def _stand(self, halves, x, z, y=None, turn=0, scale=1, room=0):
        if room:
            self.claim(x, z, room)
        part = halves[z >= LENGTH / 2]
        with part.placed((x, self.height(x, z) if y is None else y, z), scale=(-scale if x < 0 else scale, scale, scale)):
            with part.placed(turn=(0, turn, 0)):
                yield part

    def _contours(self, side):
        return (Contour(HALF_WIDTH - 0.1, VERGE_HEIGHT, None),) + (self._theme.left if side < 0 else self._theme.right)

    def _land_row(self, side, row):
        rng = Random(side) if row % ROWS == 0 else self.rng
        points = [Vector((side * (x + rng.uniform(-wander, wander)), y + rng.uniform(-0.2, 0.2) * max(y, 0) * bool(wander), row * ROW_LENGTH))
                  for x, y, _, wander in self._contours(side)]
        if self._is_under_water(row):
            for point in points:
                point.y = self._river.level
        return points

    def _is_under_water(self, row):
        return bool(self._river) and self._river.first_row <= row <= self._river.last_row

    def _lay_land(self):
        for row in range(ROWS):
            wet = self._is_under_water(row) + self._is_under_water(row + 1)
            flood = wet and (self._river.bank, self._river.water)[wet - 1]
            for side, rows in self._land.items():
                near, far = rows[row:row + 2]
                for i, contour in enumerate(self._contours(side)[1:]):
                    color = flood if flood and contour.y > self._river.level else contour.color
                    self._lay_facets((near[i], far[i], far[i + 1], near[i + 1]), color)
            if flood:
                self._lay_facets([self._land[side][row + i][0] for side, i in ((-1, 0), (-1, 1), (1, 1), (1, 0))], flood)

    def _lay_facets(self, corners, color):
        first = self.rng.randrange(2)
        for triangle in ((0, 1, 2), (2, 3, 0)):
            facet = varied(color, self.rng, 0.045)
            sheet(self._ground, [corners[(first + i) % 4] for i in triangle], Blend(lambda point: self._theme.ground_paint(point, facet)))

    def _lay_road(self):
        """The marks are cut into the surface: laid on top, they would flicker once the road is bent."""
        theme, borders = self._theme, steps(0, LENGTH, ROWS * 2)
        for span, (near, far) in enumerate(zip(borders, borders[1:])):
            asphalt = varied(theme.asphalt, self.rng, 0.012)
            worn, dusty, mark = shade(asphalt, 0.1), mix(asphalt, theme.dust, 0.25), theme.marks if span % 2 else asphalt
            kerb = cycle(theme.kerb, span)
            strips = ((0, worn, worn), (LANE_MARK_X - 0.09, worn, asphalt), (LANE_MARK_X + 0.09, mark, mark),
                      (3, asphalt, worn), (4.55, worn, dusty), (HALF_WIDTH + 0.05, kerb, shade(kerb, 0.15)))
            for (inner, *_), (outer, *colors) in zip(strips, strips[1:]):
                paint = Blend(lambda point: theme.ground_paint(point, mix(*colors, (abs(point.x) - inner) / (outer - inner))))
                for side in (-1, 1):
                    sheet(self._ground, [(side * x, 0, z) for x, z in ((inner, near), (inner, far), (outer, far), (outer, near))], paint)


def height_in_row(points, distance):
    for inner, outer in zip(points, points[1:]):
        if distance <= abs(outer.x):
            return inner.y + (outer.y - inner.y) * max(0, distance - abs(inner.x)) / (abs(outer.x) - abs(inner.x))
    return points[-1].y


def trim(part):
    """Keeps a part within the segment's length, and drops the undersides that no camera is low enough to see."""
    for point in part.points:
        point.z = min(max(point.z, 0), LENGTH)
    kept = [(face, color) for face, color in zip(part.faces, part.colors) if not is_underside([part.points[i] for i in face])]
    part.faces, part.colors = [face for face, _ in kept], [color for _, color in kept]


def is_underside(corners):
    return normal(corners).y < -0.9 and max(corner.y for corner in corners) < 1.5
