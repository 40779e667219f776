"""Two-legged figures: their skeleton, their skinned meshes, and poses reached by inverse kinematics.

At rest every bone has the model's own axes, so a clip is mirrored by swapping sides and flipping x.
"""

import math
from collections import namedtuple
from contextlib import contextmanager

from mathutils import Matrix, Quaternion, Vector
from scipy.interpolate import PchipInterpolator

from .shapes import Part, placement

ROOT = "Root"
SIDES = {1: "R", -1: "L"}
ARM = ("UpperArm", "Forearm", "Hand")
LEG = ("Thigh", "Calf", "Foot")
JOINT_BLEND_METRES = 0.05

Joint = namedtuple("Joint", "parent at")
Marker = namedtuple("Marker", "bone at turn", defaults=[(0, 0, 0)])
Clip = namedtuple("Clip", "seconds pose_at")


def rotation(turn):
    return placement(turn=turn).to_quaternion()


def on_side(side, point):
    return Vector((side * point[0], point[1], point[2]))


def sided(side, bones):
    return [f"{SIDES[side]} {bone}" for bone in bones]


class Skeleton:
    """Joints in the model's space; `arm` and `leg` are the three of the right side.

    A pose overrides any of these channels, each three numbers, the sided ones ending in R or L:
    `travel` moves the root and `shift` the pelvis; `pelvis` and `spine` turn against their parents;
    `head`, `wrist` and `ankle` turn against the model; `hand` and `foot` are places to reach for;
    `elbow` and `knee` push those joints aside; `whirl` turns the finished pose about the pelvis.
    """

    def __init__(self, pelvis, spine, head, arm, leg):
        self.joints = {ROOT: Joint(None, Vector())}
        self._add_chain(ROOT, ("Pelvis", "Spine", "Head"), map(Vector, (pelvis, spine, head)))
        self.rest = dict.fromkeys(("travel", "shift", "pelvis", "spine", "head", "whirl"), (0, 0, 0))
        for side, letter in SIDES.items():
            self._add_chain("Spine", sided(side, ARM), (on_side(side, point) for point in arm))
            self._add_chain("Pelvis", sided(side, LEG), (on_side(side, point) for point in leg))
            self.rest |= {name + letter: (0, 0, 0) for name in ("wrist", "ankle", "elbow", "knee")}
            self.rest |= {"hand" + letter: on_side(side, arm[-1]), "foot" + letter: on_side(side, leg[-1])}

    def offset(self, bone):
        parent, at = self.joints[bone]
        return at - self.joints[parent].at if parent else at

    def solve(self, pose):
        """Returns each bone's local rotation, and the local positions of the two bones that move."""
        pose = self.rest | pose
        pelvis = self.offset("Pelvis") + Vector(pose["shift"])
        turns = {ROOT: Quaternion(), "Pelvis": rotation(pose["pelvis"]), "Head": rotation(pose["head"])}
        turns["Spine"] = turns["Pelvis"] @ rotation(pose["spine"])
        spine = pelvis + turns["Pelvis"] @ self.offset("Spine")
        for side, letter in SIDES.items():
            for bones, base, channels in ((ARM, spine, ("hand", "elbow", "wrist")), (LEG, pelvis, ("foot", "knee", "ankle"))):
                self._reach(turns, sided(side, bones), base, *(Vector(pose[name + letter]) for name in channels))
        local = {bone: turns[parent or ROOT].inverted() @ turns[bone] for bone, (parent, _) in self.joints.items()}
        local["Pelvis"] = rotation(pose["whirl"]) @ local["Pelvis"]
        return local, {ROOT: Vector(pose["travel"]), "Pelvis": pelvis}

    def _add_chain(self, parent, bones, points):
        for bone, point in zip(bones, points):
            self.joints[bone], parent = Joint(parent, point), bone

    def _reach(self, turns, bones, base, goal, push, end_turn):
        carried = turns[self.joints[bones[0]].parent]
        upper, lower = self.offset(bones[1]), self.offset(bones[2])
        line = goal - (base + carried @ self.offset(bones[0]))
        line.length = min(line.length, (upper.length + lower.length) * 0.995)
        bend = carried @ rejection(upper, upper + lower) + push
        along = (upper.length_squared - lower.length_squared + line.length_squared) / (2 * line.length)
        middle = line.normalized() * along + rejection(bend, line) * math.sqrt(max(upper.length_squared - along**2, 1e-6))
        for bone, resting, posed in zip(bones, (upper, lower), (middle, line - middle)):
            turns[bone] = frame(posed, middle.cross(line)) @ frame(resting, upper.cross(lower)).inverted()
        turns[bones[2]] = rotation(end_turn)


def rejection(vector, axis):
    """The direction of what is left of `vector` across `axis`."""
    return (vector - vector.project(axis)).normalized()


def frame(along, hinge):
    along, hinge = along.normalized(), hinge.normalized()
    return Matrix((along, hinge, along.cross(hinge))).transposed().to_quaternion()


def keyed(base, keys):
    """A clip that eases, without overshoot, through `keys`: changes to the pose `base` by their time."""
    curves = {name: PchipInterpolator(list(keys), [tuple(key.get(name, base[name])) for key in keys.values()]) for name in base}
    return Clip(max(keys), lambda time: {name: tuple(curve(time)) for name, curve in curves.items()})


def looped(seconds, pose_at_angle):
    """A clip that goes once round a circle, in radians."""
    return Clip(seconds, lambda time: pose_at_angle(math.tau * time / seconds))


class Skin(Part):
    """A mesh that follows a skeleton. All its shapes are made inside `bound`."""

    def __init__(self, name, skeleton, material, far):
        super().__init__(name, material=material, far=far)
        self.smooth_degrees, self.far_smallest = 68, 0.2
        self.skeleton, self.weights, self.uvs = skeleton, [], []

    @contextmanager
    def bound(self, *chain, cloth=None):
        """Binds the shapes made inside to a chain of bones. `cloth(point, face centre)` maps them onto the texture."""
        yield self
        self.weights += [self._weigh(point, chain) for point in self.points[len(self.weights):]]
        for face in self.faces[len(self.uvs):]:
            centre = sum((self.points[i] for i in face), Vector()) / len(face)
            self.uvs.append({i: cloth(self.points[i], centre) if cloth else (0, 0) for i in face})

    def _weigh(self, point, chain):
        """Shares a point between two bones by its side of the plane that halves their joint."""
        if len(chain) == 1:
            return {chain[0]: 1}
        onward = next(bone for bone, joint in self.skeleton.joints.items() if joint.parent == chain[1])
        across = (self.skeleton.offset(chain[1]).normalized() + self.skeleton.offset(onward).normalized()).normalized()
        share = min(max(0.5 + (point - self.skeleton.joints[chain[1]].at).dot(across) / (2 * JOINT_BLEND_METRES), 0), 1)
        return {chain[0]: 1 - share, chain[1]: share}
