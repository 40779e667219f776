"""A level's two textures: the shadows that its scenery casts, and the bends of its road."""

import math
from functools import cache

import numpy
from PIL import Image, ImageDraw
from scipy import ndimage
from scipy.interpolate import LinearNDInterpolator

from scenery import RING_SEGMENTS, SEGMENT_LENGTH

# Towards the key light, as the game has it.
KEY_LIGHT = (-0.48, 0.68, -0.56)
SHADOW_WIDTH = 48
PIXELS_PER_METRE = 4
COLUMNS, SEGMENT_ROWS = SHADOW_WIDTH * PIXELS_PER_METRE, SEGMENT_LENGTH * PIXELS_PER_METRE
OVERSAMPLING = 3
# The higher a caster, the softer its shadow: up to a height, a blur, both in metres.
PENUMBRAS = ((2, 0.1), (7, 0.2), (math.inf, 0.4))
EDGE_FADE = 5
SHADES = 16
CURVE_ROWS = 128


def no_shadows():
    """The shadow map of a scene without a level."""
    return Image.new("RGB", (1, 1), "white")


def shadow_map(scenery):
    """White is lit. The bottom row is the ring's start, and shadows wrap round its ends."""
    cover = numpy.zeros((RING_SEGMENTS * SEGMENT_ROWS, COLUMNS))
    for slot, segment in enumerate(scenery.ring):
        rows = numpy.arange((slot - 1) * SEGMENT_ROWS, (slot + 2) * SEGMENT_ROWS) % len(cover)
        cover[rows] = numpy.maximum(cover[rows], cast_on_level_ground(segment))
    shade = drape(cover, numpy.concatenate([land_heights(segment) for segment in scenery.ring]))
    from_edge = numpy.minimum(numpy.arange(COLUMNS), numpy.arange(COLUMNS)[::-1]) / PIXELS_PER_METRE
    light = 1 - shade * numpy.clip(from_edge / EDGE_FADE, 0, 1)
    return Image.fromarray((numpy.round(light[::-1] * (SHADES - 1)) * (255 // (SHADES - 1))).astype("u1"))


def along_light(x, y, z):
    """Where the light through a point meets y = 0."""
    return x - y * KEY_LIGHT[0] / KEY_LIGHT[1], z - y * KEY_LIGHT[2] / KEY_LIGHT[1]


@cache
def cast_on_level_ground(segment):
    """How much light a segment's scenery keeps from itself and from its two neighbours."""
    x, z = along_light(*segment.casters.transpose(2, 0, 1))
    outlines = numpy.stack((x + SHADOW_WIDTH / 2, z + SEGMENT_LENGTH), -1) * PIXELS_PER_METRE * OVERSAMPLING
    heights, floor, layers = segment.casters[:, :, 1].mean(1), 0, []
    for ceiling, blur in PENUMBRAS:
        layers.append(ndimage.gaussian_filter(filled(outlines[(floor < heights) & (heights <= ceiling)]), blur * PIXELS_PER_METRE))
        floor = ceiling
    return numpy.minimum(sum(layers), 1)


def filled(outlines):
    picture = Image.new("L", (COLUMNS * OVERSAMPLING, 3 * SEGMENT_ROWS * OVERSAMPLING))
    pen = ImageDraw.Draw(picture)
    for outline in outlines:
        pen.polygon(outline.ravel().tolist(), fill=255)
    return numpy.asarray(picture.reduce(OVERSAMPLING)) / 255


@cache
def land_heights(segment):
    points = numpy.unique(segment.ground.reshape(-1, 3), axis=0)
    z, x = (numpy.indices((SEGMENT_ROWS, COLUMNS)) + 0.5) / PIXELS_PER_METRE
    return LinearNDInterpolator(points[:, ::2], points[:, 1], 0)(x - SHADOW_WIDTH / 2, z)


def drape(cover, heights):
    """Lifts the shadows from the level ground onto the land."""
    rows, columns = numpy.indices(cover.shape)
    columns, rows = along_light(columns, heights * PIXELS_PER_METRE, rows)
    return ndimage.map_coordinates(cover, (rows, numpy.clip(columns, 0, COLUMNS - 1)), order=1, mode="grid-wrap")


def curve(strength, rng):
    """Red bends the road sideways, green up and down. Both start straight and join up when they repeat."""
    turn = numpy.linspace(0, 2 * math.pi, CURVE_ROWS)

    def waves(*counts):
        total = sum(rng.choice((-1, 1)) * rng.uniform(0.4, 1) * numpy.sin(count * turn) for count in counts)
        return total / abs(total).max()

    channels = numpy.stack((waves(1, 2) * strength, waves(1, 2, 3) * strength * 0.6, turn * 0), -1)
    return Image.fromarray(numpy.round(127.5 + 127.5 * channels[::-1, None]).astype("u1"))
