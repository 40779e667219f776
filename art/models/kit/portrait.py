"""Pictures of Blender's scene in the game's light, for item icons."""

import bpy
from mathutils import Vector

from .export import TO_BLENDER
from .shapes import placement

KEY_LIGHT = (-0.35, 0.8, 0.5)
LIGHT_RAMP = ((0.0, (0.52, 0.56, 0.76, 1)), (0.8, (1.1, 1.04, 0.92, 1)))


def portrait(path, size=(256, 256), turn=(15, -120, 0), margin=1.08, light=KEY_LIGHT):
    """Renders all near meshes to a transparent PNG, seen by a camera with the rotation `turn`."""
    scene = bpy.context.scene
    for thing in scene.objects:
        thing.hide_render |= thing.name.endswith(".far")
    for material in bpy.data.materials:
        light_like_the_game(material, light)
    scene.camera = framing_camera(size, turn, margin)
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.max_bounces = 12, False, 0
    scene.view_settings.view_transform = "Standard"
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)


def framing_camera(size, turn, margin):
    bpy.context.view_layer.update()
    facing = (TO_BLENDER @ (placement(turn=turn) @ Vector((0, 0, 1)))).to_track_quat("-Z", "Y")
    seen = [facing.inverted() @ (thing.matrix_world @ vertex.co) for thing in bpy.context.scene.objects
            if thing.type == "MESH" and not thing.hide_render for vertex in thing.data.vertices]
    low, high = (Vector([pick(axis) for axis in zip(*seen)]) for pick in (min, max))
    lens = bpy.data.cameras.new("camera")
    lens.type, lens.clip_end = "ORTHO", 1000
    lens.ortho_scale = margin * max(size) * max((high.x - low.x) / size[0], (high.y - low.y) / size[1])
    camera = bpy.data.objects.new("camera", lens)
    camera.location = facing @ Vector(((low.x + high.x) / 2, (low.y + high.y) / 2, high.z + 1))
    camera.rotation_euler = facing.to_euler()
    return camera


def light_like_the_game(material, light=KEY_LIGHT):
    """Shades by the normal alone, which needs no light paths and so has no noise."""
    material.use_nodes = True
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    facing = nodes.new("ShaderNodeVectorMath")
    facing.operation = "DOT_PRODUCT"
    facing.inputs[1].default_value = TO_BLENDER @ Vector(light).normalized()
    link(nodes.new("ShaderNodeNewGeometry").outputs["Normal"], facing.inputs[0])
    ramp = nodes.new("ShaderNodeValToRGB")
    for stop, (position, color) in zip(ramp.color_ramp.elements, LIGHT_RAMP):
        stop.position, stop.color = position, color
    link(facing.outputs["Value"], ramp.inputs[0])
    paint = nodes.new("ShaderNodeVertexColor")
    lit = nodes.new("ShaderNodeMixRGB")
    lit.blend_type = "MULTIPLY"
    for source, socket in zip((paint.outputs["Alpha"], paint.outputs["Color"], ramp.outputs[0]), lit.inputs):
        link(source, socket)
    link(lit.outputs[0], nodes["Material Output"].inputs["Surface"])
