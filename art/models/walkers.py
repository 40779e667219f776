"""The people who stroll across the road. They are hazards, so all wear red or orange."""

from math import cos, pi, sin, tau

from kit.figure import export_figure
from kit.head import Head, oval
from kit.palette import *
from kit.rig import ARM, LEG, SIDES, Skeleton, looped, sided

SHOULDER, ELBOW, HAND = (0.25, 1.2, 0), (0.35, 0.98, -0.04), (0.39, 0.75, 0.04)
HIP, KNEE, ANKLE = (0.12, 0.7, 0), (0.13, 0.41, 0.06), (0.13, 0.11, 0)
SKELETON = Skeleton((0, 0.74, 0), (0, 0.86, 0), (0, 1.3, 0), (SHOULDER, ELBOW, HAND), (HIP, KNEE, ANKLE))
HEAD_CENTRE, HEAD_RADIUS = (0, 1.53, 0.02), 0.26

STRIDE_METRES = 1.0
STRIDE_SECONDS = 1.0


def torso(skin, profile, color):
    with skin.bound("Pelvis", "Spine"):
        skin.lathe(profile, (0, 0, 0), color, 8, scale=(1, 1, 0.85))


def limbs(skin, sleeves, legs, hands, shoes):
    """`sleeves` and `legs` are the colours above and below the joint."""
    for side in skin.both_sides():
        (upper, fore, hand), (thigh, calf, foot) = sided(side, ARM), sided(side, LEG)
        with skin.bound(upper, fore):
            skin.tube([(0.2, 1.24, 0), ELBOW, HAND], [0.12, 0.1, 0.07], lambda centre: sleeves[centre.y < ELBOW[1]], 5)
        with skin.bound(hand):
            skin.ball(0.12, HAND, hands, 5)
        with skin.bound(thigh, calf):
            skin.tube([HIP, KNEE, ANKLE], [0.15, 0.12, 0.085], lambda centre: legs[centre.y < KNEE[1]], 5)
        with skin.bound(foot):
            skin.box((0.19, 0.13, 0.32), (ANKLE[0], 0.065, 0.06), shoes, 0, top=(0.75, 0.7))


def head_of(skin, hair, color=SKIN):
    head = Head(skin, HEAD_CENTRE, HEAD_RADIUS, color, hair, sides=10)
    head.nose(0.055)
    return head


def tourist(skin):
    """A loud shirt, a sun hat and a camera."""
    profile = [(0.2, 0.62), (0.3, 0.76), (0.33, 0.9), (0.31, 1.02), (0.28, 1.14), (0.17, 1.31)]
    torso(skin, profile, lambda centre: SAND if centre.y < 0.76 else WHITE if 0.9 < centre.y < 1.02 else RED)
    limbs(skin, (RED, SKIN), (SAND, SKIN), SKIN, WHITE)
    with skin.bound("Spine"):
        skin.box((0.24, 0.15, 0.1), (0, 1.04, 0.29), INK, 0)
        skin.lathe([(0.06, 0), (0.06, 0.08)], (0, 1.04, 0.33), lambda centre: CYAN if centre.y > 0.07 else CHROME, 6, turn=(90, 0, 0))
    with skin.bound("Head"):
        head = head_of(skin, WOOD)
        for _ in skin.both_sides():
            head.paint(oval((20, 7), 20, 13), NIGHT, 2)
        head.paint([(-22, -24), (22, -24), (12, -38), (-12, -38)], WHITE)
        hat = [(0.46, 0.1), (0.27, 0.16), (0.255, 0.22), (0.2, 0.34)]
        skin.lathe(hat, HEAD_CENTRE, lambda centre: ORANGE if 0.16 < centre.y < 0.22 else CREAM, 9, turn=(-12, 0, 0))


def granny(skin):
    """A red cardigan, a bun, round glasses and a handbag."""
    torso(skin, [(0.38, 0.4), (0.36, 0.48), (0.27, 0.8), (0.29, 1.05), (0.27, 1.2), (0.14, 1.33)], lambda centre: ORANGE if 0.48 < centre.y < 0.8 else RED if centre.y < 1.2 else CREAM)
    limbs(skin, (RED, RED), (ORANGE, CREAM), SKIN, INK)
    with skin.bound("R Hand"):
        skin.box((0.13, 0.24, 0.34), (HAND[0] + 0.05, 0.55, HAND[2]), VIOLET, 0, top=(0.5, 0.7))
    with skin.bound("Head"):
        silver = tint(VIOLET, 0.75)
        head = head_of(skin, silver)
        skin.ball(0.14, head.at(180, 62, 1.35), silver, 6)
        for _ in skin.both_sides():
            head.paint(oval((21, 5), 19, 19), VIOLET)
            head.paint(oval((21, 5), 14.5, 14.5), WHITE, 2)
            head.paint(oval((19, 4), 5, 6, 5), NIGHT, 3)
        head.paint(oval((0, -32), 11, 5, 6), RED)


def worker(skin):
    """A bright vest, a hard hat and a moustache."""
    profile = [(0.2, 0.62), (0.27, 0.78), (0.29, 0.92), (0.3, 1.01), (0.31, 1.18), (0.18, 1.31)]
    torso(skin, profile, lambda centre: BLUE if centre.y < 0.78 else glowing(LEMON) if 0.92 < centre.y < 1.01 else ORANGE)
    tan = mix(SKIN, LEATHER, 0.5)
    limbs(skin, (ORANGE, tan), (BLUE, BLUE), CREAM, LEATHER)
    with skin.bound("Head"):
        head = head_of(skin, RUBBER, tan)
        head.eyes(NIGHT, frown=4)
        for _ in skin.both_sides():
            head.paint([(0, -17), (20, -17), (33, -36), (0, -30)], NIGHT, 2)
        skin.lathe([(0.37, 0.1), (0.29, 0.14), (0.23, 0.28), (0.08, 0.36)], HEAD_CENTRE, AMBER, 9, turn=(-14, 0, 0))


def idle(angle):
    """Gawps up and down the road."""
    sway = sin(angle)
    return {"shift": (0.025 * sway, -0.008 * (1 - cos(2 * angle)), 0), "spine": (2 * sin(2 * angle), 12 * sway, 3 * sway), "head": (-3, 50 * sway, 0)}


def step(angle):
    """How far ahead and how high a foot is. On the ground it moves back as fast as the body goes on."""
    phase, reach = angle % tau, STRIDE_METRES / 4
    if phase < pi:
        return reach * (1 - 2 * phase / pi), 0
    return -reach * cos(phase - pi), 0.14 * sin(phase - pi)


def walk(angle):
    pose = {"travel": (0, 0, STRIDE_METRES * angle / tau), "shift": (0.025 * sin(angle), -0.02 - 0.025 * cos(2 * angle), 0),
            "pelvis": (0, -8 * cos(angle), 3 * sin(angle)), "spine": (5, 18 * cos(angle), -6 * sin(angle)), "head": (-3, 0, 4 * sin(angle))}
    for side, letter in SIDES.items():
        ahead, lift = step(angle + (side < 0) * pi)
        swing = -side * cos(angle)
        pose["foot" + letter], pose["ankle" + letter] = (side * ANKLE[0], ANKLE[1] + lift, ahead), (130 * lift, 0, 0)
        pose["hand" + letter] = (side * 0.42, 0.79 + 0.06 * swing + 0.06 * swing**2, 0.06 + 0.26 * swing)
    return pose


def build():
    clips = {"idle": looped(3, idle), "walk": looped(STRIDE_SECONDS, walk)}
    for make in (tourist, granny, worker):
        export_figure(f"Walkers/{make.__name__}", SKELETON, {"SkinMesh": ("Solid", make)}, clips)
