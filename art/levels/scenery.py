"""The ring of road segments of a level, as the triangles of their shipped models."""

import json
import struct
from functools import cache
from pathlib import Path

import numpy

RESOURCES = Path(__file__).resolve().parents[2] / "assets/Game/Resources"
SEGMENT_LENGTH = 40
RING_SEGMENTS = 10
RING_LENGTH = SEGMENT_LENGTH * RING_SEGMENTS
# The camera starts behind z = 0.
RING_START = -SEGMENT_LENGTH
NUMBER_TYPES = {5121: "u1", 5123: "<u2", 5125: "<u4", 5126: "<f4"}


class Segment:
    """`ground` and `casters` are arrays of triangles in the game's space."""

    def __init__(self, theme, name):
        self.template = f"Entities/Map/Segments/{theme}/{name}"
        meshes = read_meshes(RESOURCES / f"Models/Segments/{theme}/{name}.glb")
        self.ground = meshes.pop("ground")
        self.casters = numpy.concatenate(list(meshes.values()))


class Scenery:
    """Every segment of the theme once, in an order of the level's own, and then a few again."""

    def __init__(self, theme, rng):
        segments = segments_of(theme)
        order = rng.sample(segments, len(segments))
        self.ring = order + rng.sample(order[1:-2], RING_SEGMENTS - len(order))

    def entries(self):
        return [{"path": segment.template, "posZ": RING_START + slot * SEGMENT_LENGTH, "length": SEGMENT_LENGTH}
                for slot, segment in enumerate(self.ring)]

    def is_clear(self, middle, half_size):
        """Whether neither land nor scenery reaches into the box that stands on `middle`."""
        slot, z = divmod(middle[2] - RING_START, SEGMENT_LENGTH)
        for neighbour in (-1, 0, 1):
            segment = self.ring[int(slot + neighbour) % RING_SEGMENTS]
            centre = numpy.array((middle[0], middle[1] + half_size[1] + 0.2, z - neighbour * SEGMENT_LENGTH))
            triangles = numpy.concatenate((segment.ground, segment.casters))
            if ((triangles.min(1) < centre + half_size) & (triangles.max(1) > centre - half_size)).all(1).any():
                return False
        return True


@cache
def segments_of(theme):
    return [Segment(theme, path.stem) for path in sorted((RESOURCES / "Models/Segments" / theme).glob("*.glb"))]


def read_meshes(path):
    """The triangles of each top node of a .glb, which leaves out the far meshes below them."""
    data = path.read_bytes()
    (text_length,) = struct.unpack_from("<I", data, 12)
    model, binary = json.loads(data[20:20 + text_length]), data[28 + text_length:]

    def numbers(index, width):
        accessor = model["accessors"][index]
        start = model["bufferViews"][accessor["bufferView"]].get("byteOffset", 0) + accessor.get("byteOffset", 0)
        return numpy.frombuffer(binary, NUMBER_TYPES[accessor["componentType"]], accessor["count"] * width, start).reshape(-1, 3)

    def triangles(node):
        parts = [numbers(part["attributes"]["POSITION"], 3)[numbers(part["indices"], 1)] for part in model["meshes"][node["mesh"]]["primitives"]]
        # glTF's +x is the game's -x.
        return (numpy.concatenate(parts) + node.get("translation", (0, 0, 0))) * (-1, 1, 1)

    tops = (model["nodes"][index] for index in model["scenes"][0]["nodes"])
    return {node["name"]: triangles(node) for node in tops if "mesh" in node}
