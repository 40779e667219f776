"""Small things that a rider carries or wears."""

from .export import export

OCCLUSION_REACH_METRES = 0.12


def single_mesh(make):
    """Turns `make(part)` into a model of one round-shaded node that bears its name."""
    def make_model(root):
        root.smooth_degrees, root.far_smallest = 62, 0.2
        make(root.part(make.__name__))
    return make_model


def export_accessory(group, make, far=True):
    export(f"{group}/{make.__name__}", single_mesh(make), far, OCCLUSION_REACH_METRES, grounded=False)
