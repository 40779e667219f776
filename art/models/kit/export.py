"""Turns parts into Blender objects, bakes their occlusion and writes them as glTF."""

import math
from itertools import repeat
from pathlib import Path

import bpy
import numpy
from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

from . import palette
from .shapes import Part

RESOURCES = Path(__file__).resolve().parents[3] / "assets/Game/Resources"

# Blender is right-handed with z up, so this is a mirror: faces change their winding.
TO_BLENDER = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))
OCCLUSION_RAYS = 32
OCCLUSION_STRENGTH = 0.55


def export(name, make, far=False, reach=0.35, grounded=True):
    """Writes Models/`name`.glb from what `make(root)` builds, and leaves it in Blender's scene.

    With `far`, each mesh X gets a simpler child "X.far", which the game shows from a distance.
    Occlusion is gathered within `reach` metres, also from the ground if the model is `grounded`.
    """
    assemble(make, far, reach, grounded)
    write(name)


def assemble(make, far=False, reach=0.35, grounded=True):
    """Replaces Blender's scene by the model and returns its objects by name."""
    clear_scene()
    root, far_root = Part("root"), Part("root", far=True)
    make(root)
    occlusion = Occlusion(root, reach, grounded)
    if far:
        make(far_root)
        for part, simple in list(zip(root.walk(), far_root.walk())):
            if part.faces and simple.faces:
                simple.name, simple.children = part.name + ".far", []
                part.children.append(simple)
    for part in root.children:
        add_object(part, None, Vector(), occlusion)
    return {thing.name: thing for thing in bpy.data.objects}


def write(name, **options):
    path = RESOURCES / "Models" / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    PrimitiveCreator._PrimitiveCreator__get_color_attribute = read_corner_colors
    bpy.ops.export_scene.gltf(filepath=str(path), export_image_format="NONE", **options)
    meshes = [thing for thing in bpy.data.objects if thing.type == "MESH"]
    near, far = (sum(len(face.vertices) - 2 for thing in meshes if thing.name.endswith(".far") == is_far
                     for face in thing.data.polygons) for is_far in (False, True))
    print(f"made {name}: {near} triangles" + (f", {far} from afar" if far else ""))


def read_corner_colors(creator, attribute):
    """Stands in for a step of Blender 3.4's exporter, which looks corner colours up by vertex and so scrambles them."""
    colors = numpy.empty(len(creator.blender_mesh.loops) * 4, numpy.float32)
    creator.blender_mesh.color_attributes[0].data.foreach_get("color", colors)
    for channel in range(4):
        creator.dots[f"{attribute['gltf_attribute_name']}{channel}"] = colors[channel::4]


def clear_scene():
    for kind in (bpy.data.objects, bpy.data.meshes, bpy.data.materials, bpy.data.armatures, bpy.data.actions):
        bpy.data.batch_remove(list(kind))


def add_object(part, parent, parent_pivot, occlusion):
    thing = bpy.data.objects.new(part.name, make_mesh(part, occlusion) if part.faces else None)
    bpy.context.scene.collection.objects.link(thing)
    thing.parent = parent
    thing.location = TO_BLENDER @ (part.pivot - parent_pivot)
    for child in part.children:
        add_object(child, thing, part.pivot, occlusion)


def make_mesh(part, occlusion):
    mesh = bpy.data.meshes.new(part.name)
    mesh.from_pydata([TO_BLENDER @ (point - part.pivot) for point in part.points], [], [face[::-1] for face in part.faces])
    mesh.materials.append(bpy.data.materials.get(part.material) or bpy.data.materials.new(part.material))
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.radians(part.smooth_degrees)
    weigh_normals_by_area(mesh)
    normals = [TO_BLENDER.transposed() @ corner.normal for corner in mesh.loops]
    colors = mesh.color_attributes.new("Color", "BYTE_COLOR", "CORNER")
    for face, paint in zip(mesh.polygons, part.colors):
        for corner, color in zip(face.loop_indices, reversed(paint) if isinstance(paint, list) else repeat(paint)):
            hidden = part.occlusion_share * occlusion.at(part.points[mesh.loops[corner].vertex_index], normals[corner])
            colors.data[corner].color_srgb = palette.shade(color, hidden * OCCLUSION_STRENGTH * color[3])
    mesh.color_attributes.active_color = colors
    mesh.color_attributes.render_color_index = 0
    return mesh


def weigh_normals_by_area(mesh):
    """Keeps large faces flat and leaves the rounding to their bevels."""
    mesh.calc_normals_split()
    fans = [(corner.vertex_index, corner.normal.to_tuple(3)) for corner in mesh.loops]
    sums = {fan: Vector() for fan in fans}
    for face in mesh.polygons:
        for corner in face.loop_indices:
            sums[fans[corner]] += face.normal * face.area
    mesh.normals_split_custom_set([sums[fan].normalized() for fan in fans])
    mesh.calc_normals_split()


class Occlusion:
    """How much of the sky a model hides from points on it."""

    def __init__(self, root, reach, grounded):
        points, faces = [], []
        for part in root.walk():
            faces += [[len(points) + i for i in face] for face in part.faces]
            points += part.points
        if grounded:
            faces.append(list(range(len(points), len(points) + 4)))
            points += [(x * 500, -0.01, z * 500) for x, z in ((1, 1), (1, -1), (-1, -1), (-1, 1))]
        self._tree, self._reach, self._known = BVHTree.FromPolygons(points, faces), reach, {}
        golden_angle = math.pi * (3 - math.sqrt(5))
        spreads = (math.sqrt((i + 0.5) / OCCLUSION_RAYS) * 0.95 for i in range(OCCLUSION_RAYS))
        self._rays = [Vector((spread * math.cos(i * golden_angle), spread * math.sin(i * golden_angle), math.sqrt(1 - spread**2)))
                      for i, spread in enumerate(spreads)]

    def at(self, point, normal):
        key = (point.to_tuple(3), normal.to_tuple(1))
        if key not in self._known:
            self._known[key] = self._gather(point + normal * self._reach * 0.06, normal.to_track_quat("Z", "Y"))
        return self._known[key]

    def _gather(self, origin, facing):
        distances = (self._tree.ray_cast(origin, facing @ ray, self._reach)[3] for ray in self._rays)
        return sum(1 - (distance / self._reach) ** 2 for distance in distances if distance is not None) / OCCLUSION_RAYS
