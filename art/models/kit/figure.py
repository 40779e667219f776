"""Writes skinned figures as glTF. Blender's exporter would nest the meshes under an armature and turn the bones' axes."""

import json
import struct

import numpy
from mathutils import Matrix

from .export import RESOURCES, TO_BLENDER, Occlusion, clear_scene, make_mesh
from .rig import ROOT, Skin, on_side, rotation
from .shapes import Part

FRAMES_PER_SECOND = 30
OCCLUSION_REACH_METRES = 0.22
COMPONENT_TYPES = {"u1": 5121, "u2": 5123, "f4": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def export_figure(name, skeleton, meshes, clips, markers=None):
    """Writes Models/`name`.glb. `meshes` maps node names to (material, make): the body, then looks to choose one of."""
    clear_scene()
    file = FigureFile(skeleton)
    for marker_name, marker in (markers or {}).items():
        file.add_marker(marker_name, marker)
    skins = [[make_skin(node, skeleton, *recipe, far) for far in (False, True)] for node, recipe in meshes.items()]
    for near, far in skins:
        file.add_skin(near, far, occlusion_of(skins[0][0], near))
    for clip_name, clip in clips.items():
        file.add_clip(clip_name, clip)
    file.save(RESOURCES / "Models" / f"{name}.glb")
    for near, far in skins:
        print(f"made {name} {near.name}: {triangles(near)} triangles, {triangles(far)} from afar")


def make_skin(name, skeleton, material, make, far):
    skin = Skin(name + ".far" * far, skeleton, material, far)
    make(skin)
    return skin


def occlusion_of(body, look):
    whole = Part("whole")
    whole.children = [body, look]
    return Occlusion(whole, OCCLUSION_REACH_METRES, grounded=False)


def triangles(part):
    return sum(len(face) - 2 for face in part.faces)


def gltf_vector(vector):
    """glTF is right-handed: its x points to the game's left."""
    return tuple(on_side(-1, vector))


def gltf_rotation(turn):
    return (turn.x, -turn.y, -turn.z, turn.w)


class FigureFile:
    """A glTF document whose first nodes are the bones."""

    def __init__(self, skeleton):
        self._skeleton, self._bones, self._data, self._roots = skeleton, list(skeleton.joints), bytearray(), []
        self._lists = {}
        for bone, joint in skeleton.joints.items():
            self._add_node("Bip001" if bone == ROOT else f"Bip001 {bone}", joint.parent and self._bones.index(joint.parent),
                           translation=gltf_vector(skeleton.offset(bone)))
        unbind = [numpy.ravel(Matrix.Translation(gltf_vector(-joint.at)).transposed()) for joint in skeleton.joints.values()]
        self._add("skins", joints=list(range(len(self._bones))), skeleton=0, inverseBindMatrices=self._add_array(unbind))

    def add_marker(self, name, marker):
        offset = on_side(1, marker.at) - self._skeleton.joints[marker.bone].at
        self._add_node(name, self._bones.index(marker.bone), translation=gltf_vector(offset), rotation=gltf_rotation(rotation(marker.turn)))

    def add_skin(self, near, far, occlusion):
        node = None
        for skin in (near, far):
            node = self._add_node(skin.name, node, skin=0, mesh=self._add_mesh(skin, make_mesh(skin, occlusion)))

    def add_clip(self, name, clip):
        times = numpy.linspace(0, clip.seconds, round(clip.seconds * FRAMES_PER_SECOND) + 1)
        turns, places = zip(*(self._skeleton.solve(clip.pose_at(time)) for time in times))
        for before, after in zip(turns, turns[1:]):
            for bone in self._bones:
                after[bone].make_compatible(before[bone])
        tracks = [(bone, "rotation", [gltf_rotation(frame[bone]) for frame in turns]) for bone in self._bones]
        tracks += [(bone, "translation", [gltf_vector(frame[bone]) for frame in places]) for bone in places[0]]
        clock = self._add_array(times, bounded=True)
        self._add("animations", name=name,
                  samplers=[{"input": clock, "output": self._add_array(values)} for _, _, values in tracks],
                  channels=[{"sampler": i, "target": {"node": self._bones.index(bone), "path": path}} for i, (bone, path, _) in enumerate(tracks)])

    def save(self, path):
        document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": self._roots}], "buffers": [{"byteLength": len(self._data)}]}
        text = json.dumps(document | self._lists, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = b"".join(struct.pack("<I4s", len(body), kind) + body for kind, body in ((b"JSON", text), (b"BIN\0", self._data)))
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _add(self, kind, **fields):
        self._lists.setdefault(kind, []).append(fields)
        return len(self._lists[kind]) - 1

    def _add_node(self, name, parent, **fields):
        siblings = self._roots if parent is None else self._lists["nodes"][parent].setdefault("children", [])
        siblings.append(self._add("nodes", name=name, **fields))
        return siblings[-1]

    def _add_array(self, rows, kind="f4", bounded=False, **fields):
        rows = numpy.array(rows, "<" + kind).reshape(len(rows), -1)
        view = self._add("bufferViews", buffer=0, byteOffset=len(self._data), byteLength=rows.nbytes)
        self._data += rows.tobytes() + bytes(-rows.nbytes % 4)
        if bounded:
            fields |= {"min": rows.min(0).tolist(), "max": rows.max(0).tolist()}
        return self._add("accessors", bufferView=view, count=len(rows), componentType=COMPONENT_TYPES[kind], type=ELEMENT_TYPES[rows.shape[1]], **fields)

    def _add_mesh(self, skin, mesh):
        mesh.calc_loop_triangles()
        vertices = {}
        indices = [vertices.setdefault(self._vertex(skin, mesh, triangle.polygon_index, corner), len(vertices))
                   for triangle in mesh.loop_triangles for corner in triangle.loops]
        positions, normals, colors, uvs, bones, weights = zip(*vertices)
        attributes = {"POSITION": self._add_array(positions, bounded=True), "NORMAL": self._add_array(normals),
                      "COLOR_0": self._add_array(colors, "u2", normalized=True), "TEXCOORD_0": self._add_array(uvs),
                      "JOINTS_0": self._add_array(bones, "u1"), "WEIGHTS_0": self._add_array(weights)}
        primitive = {"attributes": attributes, "indices": self._add_array(indices, "u2"), "material": self._material(skin.material)}
        return self._add("meshes", name=skin.name, primitives=[primitive])

    def _vertex(self, skin, mesh, face, corner):
        point = mesh.loops[corner].vertex_index
        normal = (TO_BLENDER.transposed() @ mesh.loops[corner].normal).to_tuple(3)
        color = tuple(round(value * 0xFFFF) for value in mesh.color_attributes["Color"].data[corner].color)
        pulls = [(self._bones.index(bone), weight) for bone, weight in skin.weights[point].items() if weight]
        return (gltf_vector(skin.points[point]), gltf_vector(normal), color, skin.uvs[face][point], *zip(*(pulls + [(0, 0)] * 4)[:4]))

    def _material(self, name):
        known = [material["name"] for material in self._lists.get("materials", ())]
        return known.index(name) if name in known else self._add("materials", name=name)
