"""Builds the levels listed in the .txt files here: of every theme, or of the one named.

A level is a heading and an indented list of encounters (see encounters.py), each with its lane, L, M or R:

    04 race  gap 40  bends 0.6
        ramp M, clutter_gate L, boost_pair

`gap` is the free road between encounters in metres, `bends` how much the road winds, from 0 to 1.
A "race" or "bonus" level ends at a finish line; a "boss" level goes on until the boss is beaten.
"""

import json
import re
import sys
from pathlib import Path
from random import Random

import encounters
import pictures
from course import Course
from scenery import RESOURCES, RING_LENGTH, RING_START, Scenery
from themes import THEMES, pass_by

FOLDER = Path(__file__).resolve().parent
LEVEL = re.compile(r"^(\d\d) (race|bonus|boss) +gap (\d+) +bends ([\d.]+)\n((?: +.+\n)+)", re.MULTILINE)
LANES = {"L": -1, "M": 0, "R": 1}
PROP_SPACING = 210
# A last stretch to fight on.
HOME_STRAIGHT = 40


def lay_course(theme, scenery, rng, kind, gap, listing):
    course = Course(theme, rng, scenery, theme.pace)
    props = rng.randrange(len(theme.props))
    next_prop_z = 0
    for entry in listing.split(","):
        if course.z >= next_prop_z:
            pass_by(course, theme.props[props % len(theme.props)])
            props, next_prop_z = props + 1, course.z + PROP_SPACING
        name, lane, *_ = entry.split() + ["M"]
        encounters.BY_NAME[name](course, LANES[lane])
        course.advance(gap)
    if kind != "boss":
        course.advance(HOME_STRAIGHT)
        course.finish()
    course.check()
    return course


def write_document(name, scenery, course):
    def listed(entries):
        return "[\n" + ",\n".join(f"    {json.dumps(entry)}" for entry in entries) + "\n  ]"

    shadow = {"path": f"Levels/Shadows/{name}", "width": float(pictures.SHADOW_WIDTH), "height": float(RING_LENGTH), "offset": float(RING_START)}
    (RESOURCES / f"Levels/{name}.json").write_text(
        f'{{\n  "MapSegments": {listed(scenery.entries())},\n  "MapElements": {listed(course.sorted_elements())},\n'
        f'  "ShadowMap": {json.dumps(shadow)}\n}}\n')


def write_texture(path, picture):
    file = RESOURCES / f"{path}.png"
    file.parent.mkdir(parents=True, exist_ok=True)
    picture.save(file, optimize=True)
    file.with_suffix(".texture").write_text('{"wrap": "repeat"}\n')


def build_level(theme, number, kind, gap, bends, listing):
    name = f"{theme}_{number}"
    # The scenery draws its own random numbers, so that editing the encounters leaves the textures alone.
    looks = Random(name + "looks")
    scenery = Scenery(theme, looks)
    try:
        course = lay_course(THEMES[theme], scenery, Random(name), kind, int(gap), listing)
    except ValueError as fault:
        sys.exit(f"{name}: {fault}")
    write_texture(f"Levels/Curves/{name}", pictures.curve(float(bends), looks))
    write_texture(f"Levels/Shadows/{name}", pictures.shadow_map(scenery))
    write_document(name, scenery, course)
    print(f"{name}: {kind}, {course.z:.0f} m, {len(course.elements)} elements")


if __name__ == "__main__":
    pictures.no_shadows().save(RESOURCES / "DefaultShadowMap.png", optimize=True)
    for theme_name in sys.argv[1:] or THEMES:
        for level in LEVEL.findall((FOLDER / f"{theme_name}.txt").read_text()):
            build_level(theme_name, *level)
