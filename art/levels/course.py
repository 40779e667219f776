"""A level's elements as they are laid down the road, and the rules that every level must keep."""

from dataclasses import dataclass, field

import numpy

LANE_WIDTH = 3
# The start grid reaches z = 65.
FIRST_Z = 85
# How far a rider's middle can get from the road's, and how much room he needs to either side.
RIDEABLE_X = 4.3
RIDER_HALF_WIDTH = 0.6
# Metres sideways for each metre forward that a level may ask for: well within what a finger can do.
EASY_SWERVE = 0.16
GEM_HEIGHT = 0.9
# From a ramp's foot to where the fastest motorcycle has landed.
FLIGHT_LENGTH = 100
# Traffic and walkers start to move while the player is still on his way.
VEHICLE_TRAVEL = 14
WALKER_TRAVEL = 2
AIR_BLOCK_LEAD = 3
AIR_BLOCK_HEIGHT = 3.0
VEHICLE_SPREAD = 1.22
# A ramp is wider than a lane.
RAMP_SPREAD = 0.93


@dataclass
class Hazard:
    """All the road that something in the way may cover by the time the player gets there."""

    left: float
    right: float
    near: float
    far: float
    solid: bool = True


@dataclass
class Course:
    """Encounters place things relative to `z`, which `advance` moves on. `pace` stretches all distances."""

    theme: object
    rng: object
    scenery: object
    pace: float = 1
    z: float = FIRST_Z
    elements: list = field(default_factory=list)
    hazards: list = field(default_factory=list)
    ramps: list = field(default_factory=list)

    def advance(self, metres):
        self.z += metres * self.pace

    def ribbon(self, x):
        self._place("Accelerator/boost", x)

    def ramp(self, x, rocket=False):
        self._place("Accelerator/rocket_ramp" if rocket else "Accelerator/ramp", x * RAMP_SPREAD)
        self.ramps.append(self.z)

    def gem(self, x, y=GEM_HEIGHT, ahead=0):
        self._place("Treasure/gem", x, ahead, py=round(float(y), 2))

    def obstacle(self, x, kind=None):
        self._place(f"Obstacle/{kind or self.rng.choice(self.theme.obstacles)}", x)
        self.hazards.append(Hazard(x - 1.3, x + 1.3, self.z - 1, self.z + 1))

    def spill(self, x):
        self._place(f"SlowZone/{self.theme.spill}", x)
        self.hazards.append(Hazard(x - 1.2, x + 1.2, self.z - 2.5, self.z + 2.5, solid=False))

    def vehicle(self, x, oncoming=False):
        """Those in the outer lanes keep close to the rail, so that no rival is lured into a gap too narrow for him."""
        x *= VEHICLE_SPREAD
        self._place(f"Vehicle/{self.rng.choice(self.theme.vehicles)}", x, ry=180 * oncoming)
        start = self.z - VEHICLE_TRAVEL * oncoming
        self.hazards.append(Hazard(x - 1.2, x + 1.2, start - 3.3, start + VEHICLE_TRAVEL + 3.3))

    def walker(self, x, towards=0, kind=None):
        """He crosses to the right (1) or the left (-1), or comes down the road (0)."""
        self._place(f"Walker/{kind or self.rng.choice(self.theme.walkers)}", x, ry={1: 90, -1: 270, 0: 180}[towards])
        left, right = sorted((x, x + towards * WALKER_TRAVEL))
        self.hazards.append(Hazard(left - 0.4, right + 0.4, self.z - WALKER_TRAVEL, self.z + 1))

    def air_block(self, left, right):
        """Closes part of the road to the rivals, just before what stands there."""
        self._place("AirBlock/air_block", (left + right) / 2, -AIR_BLOCK_LEAD, sx=round(right - left, 2), sy=AIR_BLOCK_HEIGHT, sz=1.0)

    def prop(self, name, x, y, room=None, heading=0):
        """One that needs `room`, a half size, is moved down the road until no scenery is in it."""
        spots = (ahead for ahead in range(0, 400, 5) if not room or self.scenery.is_clear((x, y, self.z + ahead), room))
        self._place(f"Animated/{name}", x, next(spots), py=float(y), rx=0, ry=heading, rz=0)

    def finish(self):
        self._place("Terminal/finish", 0)
        self.hazards.append(Hazard(0, 0, self.z, self.z))

    def check(self):
        for ramp in self.ramps:
            if any(hazard.solid and hazard.far > ramp and hazard.near < ramp + FLIGHT_LENGTH for hazard in self.hazards):
                raise ValueError(f"the ramp at {ramp:.0f} m lands its rider on something")
        self._check_way_through()

    def sorted_elements(self):
        return sorted(self.elements, key=lambda element: (element["pz"], element["px"], element.get("py", 0)))

    def _place(self, template, x, ahead=0, py=None, **more):
        height = {} if py is None else {"py": py}
        self.elements.append({"path": f"Entities/MapElement/{template}", "px": round(float(x), 2) + 0.0, **height,
                              "pz": round(float(self.z + ahead), 1), **more})

    def _check_way_through(self):
        """Follows every line that gentle steering allows, a metre at a time."""
        xs = numpy.arange(-RIDEABLE_X, RIDEABLE_X, EASY_SWERVE / self.pace)
        reached = numpy.ones(len(xs), bool)
        for z in range(int(self.z)):
            reached = numpy.convolve(reached, (1, 1, 1), "same") > 0
            for hazard in self.hazards:
                if hazard.near <= z <= hazard.far:
                    reached &= (xs < hazard.left - RIDER_HALF_WIDTH) | (xs > hazard.right + RIDER_HALF_WIDTH)
            if not reached.any():
                raise ValueError(f"there is no way past {z} m")
