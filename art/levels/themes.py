"""What each theme puts on its road, and what passes by above and beside it."""

from typing import NamedTuple

TRAFFIC = ("car", "van", "pickup", "bus")


class Theme(NamedTuple):
    obstacles: tuple
    spill: str
    vehicles: tuple
    walkers: tuple
    props: tuple
    # Things lie further apart where the motorcycles are faster, and in the challenge, which is one long boost.
    pace: float


THEMES = {
    "coast": Theme(("crates", "barrels", "cones"), "mud", ("car", *TRAFFIC), ("tourist", "granny"), ("gulls", "sailboat", "plane", "sailboat"), pace=1.15),
    "canyon": Theme(("barrels", "hay", "tyres"), "mud", ("pickup", *TRAFFIC), ("worker", "tourist"), ("balloon", "plane", "balloon", "ufo"), pace=1.15),
    "snow": Theme(("crates", "barrier", "barrels"), "oil", ("van", *TRAFFIC), ("granny", "tourist"), ("airship", "plane", "balloon"), pace=1.2),
    "city": Theme(("barrier", "cones", "barrels"), "oil", ("bus", *TRAFFIC), ("worker", "granny", "tourist"), ("ufo", "airship"), pace=1.3),
    "challenge": Theme(("tyres", "hay", "cones"), "oil", TRAFFIC[:3], ("worker",), ("plane", "balloon", "airship"), pace=1.45),
}


def pass_by(course, name):
    """Those that overtake the player fly below every bridge; the others drift where there is room."""
    side = course.rng.choice((-1, 1))
    if name == "sailboat":
        course.prop(name, 19, -0.5, room=(3, 0.2, 9), heading=course.rng.choice((0, 180)))
    elif name in ("balloon", "airship"):
        course.prop(name, side * 8, 9, room=(3, 3, 9))
    else:
        course.prop(name, side * 1.5, 8.5)
