"""One sound for each weapon. A gun's is a single shot, as it is played for every round of a burst."""

from foley import PLATE, STEEL_BAR, WOOD, blast, boing, bubble, gunshot, slide_whistle, snap, thump, whoosh
from synth import (bandpass, dive, echoed, glide, late, layer, modes, noise, roomy, run, saw, sine, square, struck,
                   swelled, swept, unit, vibrato)


def _swing(seconds, pitch, *impact):
    """Air parted for `seconds`, then the layers of the impact."""
    air = whoosh(seconds * 1.3, pitch / 3, pitch, pitch / 2, peak=0.6)
    return roomy(layer(0.55 * air, late(seconds, layer(*impact))), 0.35)


def _clack(pitch):
    return layer(snap(0.035, 1500, 7000), 0.8 * modes(pitch, 0.06, PLATE))


def fist():
    knuckles = run(0.011, [0.6 * snap(0.02, 1500, 6000), snap(0.09, 600, 3500)])
    return _swing(0.07, 1900, 1.3 * knuckles, 0.7 * snap(0.14, 280, 1100), 0.7 * thump(0.18, 340, 90, 5))


def bat():
    return _swing(0.1, 1500, 0.8 * snap(0.025, 1800, 8000), 1.3 * modes(620, 0.2, WOOD), 0.5 * thump(0.12, 300, 120),
                  0.4 * bubble(0.14, 760, 380))


def frying_pan():
    ring = modes(540, 1.0, PLATE)
    shudder = 1 + 0.45 * sine(glide(1.0, 13, 7))
    return _swing(0.09, 1300, 0.7 * snap(0.02, 2000, 9000), ring * shudder, 0.5 * thump(0.1, 320, 140))


def big_wrench():
    rattle = run(0.04, [level * _clack(1500) for level in (0.22, 0.15, 0.1)])
    return _swing(0.11, 1000, 0.8 * snap(0.04, 1200, 8000), modes(830, 0.5, STEEL_BAR), 0.8 * thump(0.2, 240, 80),
                  0.5 * modes(310, 0.18, PLATE), late(0.12, rattle))


def broom():
    straw = swelled(unit(bandpass(noise(0.34), 2500, 8000) * (1 + saw(glide(0.34, 45, 85)))), 0.45)
    swat = _swing(0.17, 2400, snap(0.16, 1200, 6500), 0.6 * modes(340, 0.11, WOOD), 0.5 * thump(0.12, 260, 120))
    return layer(0.5 * straw, swat, late(0.2, 0.35 * whoosh(0.28, 3200, 900, peak=0.25)))


def giant_mallet():
    return _swing(0.2, 750, snap(0.08, 500, 4000), 0.6 * thump(0.4, 230, 60, 6), 1.3 * modes(265, 0.3, WOOD),
                  late(0.06, 0.5 * boing(0.6, 150, 290)))


def pistol():
    ricochet = 0.07 * slide_whistle(0.24, 3400, 2300, 1800)
    return roomy(layer(gunshot(0.2, 7000, 130), late(0.06, 0.2 * _clack(1900)), late(0.07, ricochet)), 0.4, 0.25)


def machine_gun():
    return roomy(layer(gunshot(0.1, 9000, 175), 0.35 * _clack(1300)), 0.18)


def shotgun():
    pump = run(0.11, [_clack(700), _clack(980)])
    return roomy(layer(gunshot(0.5, 8000, 68), late(0.015, 0.6 * blast(0.3, 4000, 600)), late(0.36, 0.4 * pump)), 0.6)


def ray_blaster():
    pitch = vibrato(dive(0.24, 3000, 260, 0.17), 55, 0.09)
    beam = struck(swept(square(pitch) + 0.5 * saw(1.5 * pitch), (8000, 1200), 2.5), fall=18)
    return roomy(layer(0.4 * snap(0.015, 3000, 10000), echoed(beam, 0.085, 0.3, 2), 0.4 * thump(0.12, 380, 110)))


ONE_SHOTS = (fist, bat, frying_pan, big_wrench, broom, giant_mallet, pistol, machine_gun, shotgun, ray_blaster)
