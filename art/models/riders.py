"""The one rider model, which looks, suits and hats turn into many."""

from kit.figure import export_figure
from rider.body import SKELETON, body, markers
from rider.clips import CLIPS
from rider.looks import LOOKS


def build():
    meshes = {"SkinMesh": ("Rider", body)} | {name: ("Solid", make) for name, make in LOOKS.items()}
    export_figure("Riders/rider", SKELETON, meshes, CLIPS, markers())
