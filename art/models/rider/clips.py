"""The rider's clips. Attacks go to the right and the blow in "hurt" comes from the left; the game mirrors them."""

from math import cos, degrees, sin

from kit.rig import Clip, keyed, looped, rotation

from .body import CARRIED_STICK, SKELETON

# `stick` is one more channel: the turn of a stick in the right hand, which the wrist then follows.
RIDING = SKELETON.rest | {"spine": (8, 0, 0), "stick": CARRIED_STICK}


def action(keys, base=RIDING):
    clip = keyed(base, keys)

    def pose_at(time):
        pose = clip.pose_at(time)
        wrist = rotation(pose["wristR"]) @ rotation(pose["stick"]) @ rotation(CARRIED_STICK).inverted()
        return pose | {"wristR": tuple(map(degrees, wrist.to_euler("ZXY")))}
    return Clip(clip.seconds, pose_at)


def idle(angle):
    """The left foot is down; the rider breathes, looks about and blips the throttle."""
    breath = sin(2 * angle)
    return {"shift": (-0.11, -0.035, 0.03), "pelvis": (0, 0, 15), "spine": (2 + 2.5 * breath, 0, -17), "head": (-3 - 2 * breath, 22 * sin(angle), -4),
            "footL": (-0.43, 0.16, -0.16), "ankleL": (12, -20, 0), "wristR": (-28 * max(0, sin(4 * angle)) * max(0, -cos(angle)), 0, 0)}


def riding(crouch, bounce, lean=0):
    """`crouch` goes from upright at 0 to flat on the tank at 1, `lean` from left at -1 to right at 1."""
    def pose_at(angle):
        inner = "R" if lean > 0 else "L"
        return {"shift": (0.11 * lean, 0.07 * crouch**2 + bounce * (1 + sin(2 * angle)), -0.08 * crouch),
                "pelvis": (18 * crouch, 0, -9 * lean), "spine": (28 * crouch - 2 + 90 * bounce * cos(2 * angle), 8 * lean, -15 * lean + sin(angle)),
                "head": (8 * crouch + 120 * bounce * sin(2 * angle - 1), 16 * lean, 4 * lean),
                "elbowR": (crouch, crouch * 0.8, 0), "elbowL": (-crouch, crouch * 0.8, 0), "knee" + inner: (1.3 * lean, 0, 0)}
    return looped(0.8, pose_at)


def hurt():
    thrown = {"shift": (0.12, 0.1, -0.02), "pelvis": (0, 0, -14), "spine": (-12, 18, -26), "head": (-22, 35, -48),
              "handL": (-0.3, 1.9, 0.0), "footL": (-0.6, 0.85, 0.1), "ankleL": (-30, -30, -30)}
    dazed = {"shift": (0.08, 0.02, 0), "pelvis": (0, 0, -8), "spine": (0, 8, -22), "head": (10, -15, -25),
             "handL": (-0.5, 1.65, -0.25), "footL": (-0.52, 0.62, -0.1)}
    return action({0: {}, 0.07: thrown, 0.22: dazed, 0.4: {"spine": (16, -6, 9), "head": (12, 10, 18)}, 0.6: {}})


def blow(wind_up, strike, follow_through):
    """The common timing of attacks: the blow lands at 0.23 s."""
    return action({0: {}, 0.13: wind_up, 7 / 30: strike, 0.33: follow_through, 0.6: {}})


# Out of the saddle towards the victim, with the left hand still on the bar.
LUNGE = {"shift": (0.12, 0.04, 0.08), "pelvis": (4, 8, -8), "spine": (12, 18, -14), "head": (0, 65, -6)}
COIL = {"shift": (-0.04, 0.05, 0.03), "spine": (2, 38, 12), "head": (0, 60, 6)}


def punch():
    reach = LUNGE | {"handR": (1.1, 1.32, 0.02), "wristR": (0, 85, 0)}
    return blow({"shift": (-0.07, 0.02, 0), "spine": (4, 30, 22), "head": (0, 55, 12), "handR": (0.26, 1.62, -0.42), "wristR": (-40, 80, 0), "elbowR": (1, -0.5, -1)},
                reach, reach | {"handR": (1.12, 1.36, 0.1), "spine": (14, 14, -19)})


def kick():
    away = {"shift": (0.08, 0.08, 0.03), "pelvis": (0, 18, 26), "spine": (12, -18, -4), "head": (5, 60, 10), "kneeR": (0, 1.5, 0), "ankleR": (-75, 90, 0)}
    return blow({"shift": (-0.05, 0.04, 0), "pelvis": (0, 0, 12), "head": (12, 55, 0), "footR": (0.36, 0.88, -0.02), "kneeR": (0, 2, 0), "ankleR": (-30, 50, 0)},
                away | {"footR": (1.0, 1.0, -0.12)}, away | {"footR": (0.9, 1.1, -0.16)})


def swing():
    """A forehand, from behind the shoulder round to the front."""
    return blow(COIL | {"handR": (0.42, 1.62, -0.48), "stick": (-38, 255, 0)},
                LUNGE | {"handR": (0.95, 1.36, -0.02), "stick": (-6, 92, 0)},
                {"shift": (0.08, 0.03, 0.04), "spine": (16, -24, -12), "head": (4, 25, -6), "handR": (0.66, 1.25, 0.48), "stick": (4, 22, 0)})


def chop():
    """From over the head down onto the victim's."""
    return blow({"shift": (-0.04, 0.1, 0.06), "spine": (4, 12, 20), "head": (-12, 55, 14), "handR": (0.36, 1.98, -0.1), "stick": (-135, 90, 40), "elbowR": (1, 0, 1)},
                LUNGE | {"handR": (0.92, 1.48, 0.0), "stick": (-14, 90, 90)},
                LUNGE | {"spine": (16, 14, -24), "head": (18, 60, -14), "handR": (0.85, 1.0, 0.05), "stick": (32, 85, 90)})


def sweep():
    """A flat half circle over the bars, from the right to the left."""
    standing = {"shift": (0, 0.12, 0.1)}
    return action({0: {}, 0.12: COIL | {"handR": (0.6, 1.45, -0.42), "stick": (-14, 165, 0)},
                   0.19: LUNGE | {"handR": (0.85, 1.42, 0.15), "stick": (-4, 80, 0)},
                   0.26: standing | {"spine": (12, -25, 0), "handR": (0.15, 1.42, 0.65), "stick": (0, -5, 0)},
                   0.36: standing | {"spine": (12, -62, 12), "head": (0, -55, 6), "handR": (-0.5, 1.4, 0.38), "stick": (-4, -105, 0)},
                   0.52: {"spine": (8, -20, 4), "head": (0, -15, 0), "handR": (0.1, 1.35, 0.45), "stick": (-62, -10, 0)}, 0.7: {}})


def spin():
    """A hop off the saddle and a whole turn with the weapon held out."""
    aloft = {"shift": (0, 0.42, 0), "spine": (-8, 0, 0), "handR": (0.85, 1.62, -0.1), "handL": (-0.75, 1.85, -0.2), "stick": (8, 90, 0),
             "footR": (0.42, 1.15, 0.12), "footL": (-0.42, 1.15, 0.12), "kneeR": (0, 1, 0), "kneeL": (0, 1, 0)}
    landed = {"whirl": (0, -360, 0)}
    return action({0: {}, 0.1: COIL | {"spine": (20, 35, 0), "handR": (0.6, 1.3, -0.4), "stick": (-15, 160, 0)},
                   0.19: aloft | {"whirl": (0, -30, 0)}, 0.43: aloft | {"whirl": (0, -325, 0)},
                   0.55: landed | {"spine": (26, -10, 0), "head": (14, 0, 0)}, 0.7: landed})


PISTOL_AIM = RIDING | {"spine": (4, -18, 4), "head": (0, 4, -8), "handR": (0.44, 1.48, 0.42)}
RIFLE_AIM = RIDING | {"shift": (0.02, 0.03, 0), "spine": (2, 44, 2), "head": (4, 4, 8), "handR": (0.46, 1.32, 0.02), "handL": (0.4, 1.32, 0.28), "elbowR": (1, 0.5, 0)}
ROCKET_AIM = RIDING | {"shift": (0, 0.06, 0.04), "spine": (0, 0, 0), "head": (0, 3, 8), "handR": (0.4, 1.4, 0.2)}


def pistol():
    recoil = {"spine": (-5, -8, 4), "head": (-8, 4, -4), "handR": (0.46, 1.68, 0.26), "wristR": (-42, 0, 0)}
    return action({0: {}, 0.2: {}, 0.26: recoil, 0.5: {}}, PISTOL_AIM)


def rifle():
    recoil = {"spine": (-12, 52, 2), "head": (-12, 4, 14), "handR": (0.46, 1.38, -0.14), "handL": (0.38, 1.48, 0.1), "wristR": (-22, 0, 0)}
    return action({0: {}, 0.2: {}, 0.26: recoil, 0.5: {}}, RIFLE_AIM)


def burst():
    """Loops once for each shot."""
    recoil = {"spine": (-2, 47, 2), "head": (0, 4, 10), "handR": (0.46, 1.33, -0.05), "handL": (0.4, 1.36, 0.21), "wristR": (-6, 0, 0)}
    return action({0: {}, 1 / 30: recoil, 4 / 30: {}}, RIFLE_AIM)


def shoulder_rocket():
    heave = ROCKET_AIM | {"shift": (0, 0.12, 0.06), "spine": (-10, 0, 6), "handR": (0.38, 1.54, 0.14)}
    return action({0: {}, 0.18: heave, 0.4: ROCKET_AIM})


def fire_rocket():
    recoil = {"shift": (0, 0.08, -0.02), "spine": (-24, 14, 0), "head": (-24, 0, 12), "handR": (0.45, 1.55, -0.1),
              "footR": (0.42, 0.66, 0.2), "footL": (-0.42, 0.66, 0.2), "ankleR": (-35, 0, 0), "ankleL": (-35, 0, 0)}
    return action({0: {}, 0.08: recoil, 0.38: {"spine": (7, 0, 0), "head": (6, 0, 6), "handR": (0.4, 1.35, 0.25)}, 0.6: {}}, ROCKET_AIM)


CLIPS = {
    "idle": looped(4, idle),
    "cruise": riding(crouch=0, bounce=0.008),
    "ride": riding(crouch=0.25, bounce=0.006),
    "boost": riding(crouch=1, bounce=0.004),
    "leanLeft": riding(crouch=0.3, bounce=0.004, lean=-1),
    "leanRight": riding(crouch=0.3, bounce=0.004, lean=1),
    **{make.__name__: make() for make in (hurt, punch, kick, swing, chop, sweep, spin, pistol, rifle, burst)},
    "rocket_attack_start": shoulder_rocket(),
    "rocket_attack": fire_rocket(),
}
