"""The props that slapstick is layered from: snaps for the transient, thumps for the body, and tails."""

import numpy as np

from synth import (TAU, bandpass, clock, dive, driven, faded, glide, late, layer, modes, noise, sine, struck, swelled,
                   swept, unit, vibrato)

WOOD = ((1, 1, 1), (2.3, 0.7, 0.6), (3.9, 0.5, 0.4), (5.6, 0.3, 0.25))
PLATE = ((1, 1, 1), (1.012, 0.6, 0.9), (1.59, 0.8, 0.7), (2.14, 0.7, 0.7), (2.65, 0.6, 0.5), (3.5, 0.5, 0.45),
         (4.83, 0.4, 0.3), (6.7, 0.3, 0.2))
STEEL_BAR = ((1, 1, 1), (1.007, 0.5, 0.8), (2.76, 0.8, 0.7), (5.4, 0.5, 0.4), (8.93, 0.3, 0.2))
GLASS = ((1, 1, 1), (1.73, 0.6, 0.7), (2.41, 0.4, 0.5))


def snap(seconds, low, high, seed=0):
    """A burst of noise in one band."""
    return unit(struck(bandpass(noise(seconds, seed), low, high)))


def thump(seconds, start, end, drive=2.5):
    """A falling bass note, driven so that a phone's speaker has overtones to play."""
    return driven(struck(sine(dive(seconds, start, end, seconds / 3))), drive)


def whoosh(seconds, *edges, peak=0.5):
    return unit(swelled(swept(noise(seconds), edges, 2.5, band=True), peak))


def blast(seconds, start, end, drive=3):
    """Crackling noise that darkens as it dies."""
    flutter = 1 + 0.7 * unit(bandpass(noise(seconds, 1), 15, 70))
    roar = swept(noise(seconds), (start, (start * end) ** 0.45, end))
    return driven(struck(roar * flutter, fall=32), drive)


def boing(seconds, start, end):
    """A twanging spring."""
    wobble = 1 + 0.28 * np.sin(TAU * 17 * clock(seconds)) * glide(seconds, 1, 0.25)
    pitch = glide(seconds, start, end) * wobble
    return unit(struck(sine(pitch) + 0.5 * sine(2 * pitch) + 0.3 * sine(3 * pitch), 0.004, 24))


def slide_whistle(seconds, *pitches):
    tone = sine(vibrato(glide(seconds, *pitches), 11, 0.02))
    return faded(tone + 0.15 * swept(noise(seconds), pitches, 8, band=True), 0.03, seconds / 2)


def bubble(seconds, start, end):
    return struck(sine(glide(seconds, start, end)), 0.002, 20)


def scatter(seconds, count, low, high, piece):
    """Debris: `piece(frequency)` over and over at random pitches, ever sparser and softer."""
    dice = np.random.default_rng(count)
    moments = np.linspace(0, 1, count) ** 1.5 + dice.uniform(0, 0.5 / count, count)
    return unit(layer(*(late(moment * seconds, piece(dice.uniform(low, high)) * 0.15**moment) for moment in moments)))


def shards(seconds, count):
    return scatter(seconds, count, 2400, 6200, lambda frequency: modes(frequency, 0.14, GLASS))


def scrap(seconds, count):
    """Nuts and bolts bouncing down the road."""
    return scatter(seconds, count, 450, 1700, lambda frequency: modes(frequency, 0.13, PLATE))


def gunshot(seconds, brightness, pitch, seed=0):
    crack = snap(0.025, 1500, 9000, seed)
    return layer(0.8 * crack, blast(seconds, brightness, 400), 0.5 * thump(seconds * 0.7, 3 * pitch, pitch))
