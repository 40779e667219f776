"""What a level is made of. Each encounter takes a lane, -1 (left), 0 or 1, and leaves the course at its own end."""

import math

from course import FLIGHT_LENGTH, GEM_HEIGHT, LANE_WIDTH, RAMP_SPREAD

LANES = (-1, 0, 1)
GEM_SPACING = 6
# The flight from a ramp's foot: its climb for each metre, and how that falls off.
RAMP_SLOPE = 0.335
FLIGHT_DROP = 0.0057
# How far before a ramp's middle the flight begins.
TAKE_OFF_LEAD = 3.2

BY_NAME = {}


def encounter(lay):
    BY_NAME[lay.__name__] = lay
    return lay


def x_of(lane):
    return lane * LANE_WIDTH


def other_lanes(lane):
    return [other for other in LANES if other != lane]


def zigzag(lane, count):
    """From an outer lane across the road and back."""
    return [(lane, 0, -lane, 0)[step % 4] for step in range(count)]


@encounter
def straight(course, _):
    """Room to fight."""
    course.advance(45)


@encounter
def boost(course, lane):
    course.ribbon(x_of(lane))
    course.advance(25)


@encounter
def boost_pair(course, _):
    course.ribbon(x_of(-1))
    boost(course, 1)


@encounter
def boost_chain(course, lane):
    for step in zigzag(lane, 3):
        boost(course, step)
        course.advance(10)


@encounter
def cones(course, lane):
    course.obstacle(x_of(lane), "cones")


@encounter
def clutter(course, lane):
    course.obstacle(x_of(lane))


@encounter
def clutter_gate(course, lane):
    """Only `lane` is open."""
    kind = course.rng.choice(course.theme.obstacles)
    for closed in other_lanes(lane):
        course.obstacle(x_of(closed), kind)


@encounter
def clutter_slalom(course, lane):
    for step in zigzag(lane, 4):
        clutter_gate(course, step)
        course.advance(26)


@encounter
def alley(course, lane):
    """A narrow way to a boost."""
    for _ in range(2):
        clutter_gate(course, lane)
        course.advance(12)
    boost(course, lane)


@encounter
def car(course, lane):
    course.vehicle(x_of(lane))
    course.advance(12)


@encounter
def convoy(course, lane):
    for _ in range(3):
        course.vehicle(x_of(lane))
        course.advance(17)


@encounter
def jam(course, lane):
    """Two abreast; only `lane` is open."""
    course.advance(15)
    if lane:
        # The gap between the two would lure rivals in. Before a lone vehicle, an air block only makes them jostle.
        course.air_block(*sorted((-5 * lane, 1.2 * lane)))
    for closed in other_lanes(lane):
        course.vehicle(x_of(closed))
    course.advance(18)


@encounter
def squeeze(course, _):
    """A boost between two vehicles."""
    jam(course, 0)
    boost(course, 0)


@encounter
def weave(course, lane):
    for step in zigzag(lane, 4):
        car(course, step)
        course.advance(22)


@encounter
def bait(course, lane):
    """A boost that aims its rider at a vehicle."""
    boost(course, lane)
    course.advance(25)
    car(course, lane)


@encounter
def oncoming(course, lane):
    course.advance(15)
    course.vehicle(x_of(lane), oncoming=True)


@encounter
def two_way(course, _):
    """Traffic both ways, with the middle free."""
    for _ in range(2):
        oncoming(course, -1)
        car(course, 1)
        course.advance(12)


@encounter
def stroller(course, lane):
    course.walker(x_of(lane))


@encounter
def jaywalker(course, lane):
    """He sets out from the side of the road."""
    course.walker(4 * lane, towards=-lane)


@encounter
def crossing(course, _):
    for lane in (-1, 1):
        jaywalker(course, lane)
        course.advance(6)


@encounter
def parade(course, lane):
    for offset in (-0.6, 0.6, 0):
        course.walker(x_of(lane) + offset)
        course.advance(7)


@encounter
def roadworks(course, lane):
    """Cones and a barrier give warning of the worker behind them."""
    for kind in ("cones", "barrier"):
        course.obstacle(x_of(lane), kind)
        course.advance(9)
    course.walker(x_of(lane), kind="worker")


@encounter
def spill(course, lane):
    for _ in range(2):
        course.spill(x_of(lane))
        course.advance(5.5)


@encounter
def spill_gate(course, lane):
    for closed in other_lanes(lane):
        course.spill(x_of(closed))
    course.advance(5)


@encounter
def spill_slalom(course, lane):
    for step in zigzag(lane, 4):
        spill_gate(course, step)
        course.advance(22)


@encounter
def dilemma(course, lane):
    """A boost in one outer lane, a spill in the other, and a vehicle between them."""
    course.ribbon(x_of(lane))
    course.spill(x_of(-lane))
    car(course, 0)
    course.advance(20)


def fly(course):
    course.z += FLIGHT_LENGTH - 20


@encounter
def ramp(course, lane):
    course.ramp(x_of(lane))
    fly(course)


@encounter
def twin_ramps(course, _):
    course.ramp(x_of(-1))
    ramp(course, 1)


@encounter
def rocket_ramp(course, lane):
    course.ramp(x_of(lane), rocket=True)
    fly(course)


@encounter
def leap(course, lane):
    """A ramp over a run of spills."""
    start = course.z
    course.ramp(x_of(lane))
    for _ in range(2):
        course.z += 10
        spill_gate(course, -lane or 1)
    course.z = start
    fly(course)


def gem_trail(course, xs):
    for x in xs:
        course.gem(x)
        course.advance(GEM_SPACING)


@encounter
def gem_line(course, lane):
    gem_trail(course, [x_of(lane)] * 6)


@encounter
def gem_sweep(course, lane):
    """From one side to the other."""
    gem_trail(course, [x_of(lane) * math.cos(math.pi * step / 8) for step in range(9)])


@encounter
def gem_wave(course, lane):
    gem_trail(course, [x_of(lane) * math.sin(math.pi * step / 7) for step in range(14)])


@encounter
def gem_fork(course, _):
    """Two trails part, and only one can be had."""
    for x in (0.8, 1.6, 2.4, 3, 3):
        course.gem(-x)
        gem_trail(course, [x])


@encounter
def gem_gate(course, lane):
    gem_trail(course, [x_of(lane)] * 2)
    clutter_gate(course, lane)
    gem_trail(course, [x_of(lane)] * 3)


@encounter
def gem_rush(course, lane):
    course.ribbon(x_of(lane))
    course.advance(8)
    gem_trail(course, [x_of(lane)] * 8)


@encounter
def gem_arc(course, lane):
    """Gems along the climb from a ramp, which is much the same for every motorcycle."""
    for flown in range(7, 28, 4):
        course.gem(x_of(lane) * RAMP_SPREAD, GEM_HEIGHT + flown * (RAMP_SLOPE - flown * FLIGHT_DROP), ahead=flown - TAKE_OFF_LEAD)
    ramp(course, lane)
