"""What happens on the road: crashes, rockets, boosts and the bosses."""

from foley import (PLATE, WOOD, blast, boing, bubble, gunshot, scatter, scrap, shards, slide_whistle, snap, thump,
                   whoosh)
from synth import (bandpass, dive, driven, faded, glide, late, layer, looped, modes, noise, roomy, run, samples, saw,
                   silence, sine, square, struck, swept, unit, vibrato)


def _engine(seconds, *firing_rates):
    """An uneven twin: its firing pulses chop the exhaust noise and ring the pipe."""
    firing = glide(seconds, *firing_rates) * (1 + 0.04 * unit(bandpass(noise(seconds), 8, 60)))
    pulses = saw(firing) + 0.6 * saw(firing / 2)
    return driven(bandpass(pulses * (1 + 0.5 * noise(seconds, 1)), 90, 2400, 1), 3)


def _tyre_squeal(seconds, *pitches):
    pitch = glide(seconds, *pitches) * (1 + 0.05 * unit(bandpass(noise(seconds), 20, 120)))
    return faded(unit(bandpass(saw(pitch), 800, 4000)), 0.02, seconds * 0.7)


def _horn(seconds, *bends):
    reeds = sum(saw(frequency * glide(seconds, *bends)) for frequency in (370, 466))
    return faded(driven(bandpass(reeds, 400, 2600), 2), 0.008, 0.04)


def rocket_launch():
    """Lists play it on a tap too, so it is no more than a pop and a quick fizz."""
    fizz = whoosh(0.28, 700, 2600, 4200, peak=0.15)
    return layer(0.5 * snap(0.015, 1500, 7000), 0.5 * thump(0.11, 520, 170), 0.9 * fizz, 0.3 * bubble(0.2, 450, 1500))


def rocket_explosion():
    body = layer(snap(0.05, 900, 8000), blast(1.2, 6000, 160, 4), 0.7 * thump(0.7, 170, 45, 4))
    return roomy(layer(body, late(0.09, 0.5 * blast(0.6, 2500, 200)), late(0.25, 0.16 * scrap(0.7, 9))), 0.9, 0.3)


def rider_bump():
    knock = layer(0.8 * snap(0.04, 700, 5000), 0.7 * thump(0.2, 300, 95, 4), 0.9 * modes(290, 0.25, PLATE))
    return roomy(layer(knock, late(0.05, 0.25 * _tyre_squeal(0.3, 1350, 1050))))


def vehicle_crash():
    panel = driven(layer(modes(165, 0.5, PLATE), modes(243, 0.35, PLATE), snap(0.25, 400, 4000)), 3)
    horn = layer(_horn(0.1, 1), late(0.14, _horn(0.36, 1, 0.98, 0.78)))
    return roomy(layer(panel, 0.7 * thump(0.3, 190, 55), late(0.03, 0.4 * shards(0.5, 18)), late(0.24, 0.35 * horn)))


def body_hit():
    smack = layer(snap(0.06, 1000, 6000), 0.8 * snap(0.13, 300, 1300), 0.9 * thump(0.17, 330, 90, 3.5))
    return roomy(layer(smack, 0.5 * modes(410, 0.13, WOOD), late(0.04, 0.3 * boing(0.3, 300, 420))), 0.3)


def motorcycle_wreck():
    bang = layer(snap(0.05, 1000, 8000), 0.9 * blast(0.6, 5000, 250), 0.7 * thump(0.35, 220, 55))
    parts = layer(0.7 * modes(215, 0.45, PLATE), late(0.12, 0.45 * scrap(0.8, 13)))
    rider = layer(late(0.12, 0.2 * slide_whistle(0.7, 1100, 1900, 1400, 650)), late(0.75, 0.3 * boing(0.4, 170, 240)))
    return roomy(layer(bang, parts, rider), 0.6)


def boost():
    rev = faded(_engine(1.7, 75, 175, 215, 170, 215, 245, 260), 0.02, 0.9)
    jet = whoosh(1.8, 500, 2200, 3200, 3800, peak=0.15)
    return layer(0.7 * thump(0.25, 200, 60), 0.5 * blast(0.3, 3500, 400), 0.6 * rev, 0.7 * jet)


def slow_zone():
    """A splash, then tyres churning through the muck."""
    splash = struck(swept(noise(0.45), (3800, 1500, 600), 1.5, band=True), 0.006, 26)
    churn = faded(swept(noise(0.9), (1100, 350), 3) * (1 + 0.8 * sine(glide(0.9, 24, 9))), 0.04, 0.6)
    bubbles = scatter(0.7, 14, 220, 750, lambda frequency: bubble(0.06, frequency, 2.2 * frequency))
    return layer(splash, 0.4 * thump(0.15, 240, 90), 0.4 * churn, late(0.06, 0.6 * bubbles))


def shield_break():
    power_down = struck(swept(square(vibrato(glide(0.55, 1100, 130), 28, 0.07)), (5000, 500), 3), fall=18)
    burst = layer(snap(0.09, 2000, 10000), 0.6 * thump(0.14, 420, 140), 0.9 * shards(0.55, 26))
    return roomy(layer(burst, 0.5 * power_down), 0.6, 0.3)


def boss_cannon():
    tube = struck(swept(noise(0.3), (160, 420), 14, band=True), 0.002, 28)
    shot = layer(0.7 * snap(0.03, 700, 5000), 0.7 * thump(0.35, 300, 70, 6), blast(0.45, 4500, 300), tube)
    return roomy(layer(shot, late(0.14, 0.12 * slide_whistle(0.65, 1700, 1500, 900))), 0.6)


def helicopter_gun():
    """A long burst: the game fades it out when a shorter volley ends."""
    gap, rounds = 0.075, 32
    shots = run(gap, [gunshot(0.11 + 0.004 * (shot % 5), 5500, 105, shot) * (0.8 if shot % 2 else 1)
                      for shot in range(rounds)])
    motor = faded(unit(bandpass(saw(dive(gap * rounds + 0.3, 180, 560, 0.4)), 400, 3000)), 0.05, 0.4)
    return roomy(layer(shots, 0.12 * motor), 0.5)


def helicopter_rotor():
    """Every part fits a whole number of times into the loop."""
    seconds, blades = 2, 24
    slaps = [layer(0.35 * thump(0.09, 190, 80, 5), faded(snap(0.1, 220, 1500, blade), 0.004, 0.01))
             * (0.75 if blade % 2 else 1) for blade in range(blades)]
    # Silence after the engine's drone lets the filter ring on, over the start of the loop.
    drone = bandpass(layer(0.5 * noise(seconds), 0.05 * saw(glide(seconds, 96)), silence(seconds + 0.1)), 120, 1100)
    turbine = 0.02 * sine(vibrato(glide(seconds, 1850), 1, 0.004))
    return looped(layer(late(0.015, run(seconds / blades, slaps)), drone, turbine), samples(seconds))


ONE_SHOTS = (rocket_launch, rocket_explosion, rider_bump, vehicle_crash, body_hit, motorcycle_wreck, boost, slow_zone,
             shield_break, boss_cannon, helicopter_gun)
LOOPS = (helicopter_rotor,)
