"""The band. A pitched instrument takes a pitch in semitones (69 is A4) and how long it is held."""

from functools import cache

from foley import snap, thump
from synth import (bandpass, dive, driven, faded, glide, highpass, layer, lowpass, modes, noise, run, saw, sine, square,
                   string, struck, swept, unit, vibrato)

RELEASE = 0.03
CHIME = ((1, 1, 1), (2, 0.25, 0.6), (2.76, 0.3, 0.35), (5.4, 0.12, 0.15))
STEEL_PAN = ((1, 1, 1), (2, 0.7, 0.8), (2.008, 0.3, 0.9), (3, 0.3, 0.5), (4.02, 0.15, 0.3))
CYMBAL_HERTZ = (263, 400, 421, 474, 587, 845)
ORGAN_DRAWBARS = ((1, 1), (2, 0.7), (3, 0.45), (4, 0.3), (6, 0.12))


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _held(pitch, seconds):
    return glide(seconds + RELEASE, hertz(pitch))


def _scooped(pitch, seconds, semitones, time):
    """A note that slides up into tune."""
    return dive(seconds + RELEASE, hertz(pitch - semitones), hertz(pitch), time)


def _plucked(contour, ring, damping, brightness, seed=0):
    return faded(string(contour, ring, damping, brightness, seed), 0.001, RELEASE)


def strum(instrument, pitches, seconds, gap=0.004):
    return run(gap, [instrument(pitch, seconds) for pitch in pitches])


@cache
def twang_guitar(pitch, seconds):
    return _plucked(vibrato(_scooped(pitch, seconds, 0.5, 0.06), 5.5, 0.007, 0.4), 3.5, 0.1, 4000)


@cache
def funk_guitar(pitch, seconds):
    return _plucked(_held(pitch, seconds * 0.6), 0.9, 0.08, 6000)


@cache
def rhythm_guitar(pitch, seconds, player, muted=False):
    """Each player has a pick and a tuning of their own, which makes a pair of them sound wide."""
    contour = _held(pitch + 0.06 * player - 0.03, seconds * 0.92)
    return 0.5 * _plucked(contour, 0.3, 0.25, 700, player) if muted else _plucked(contour, 3, 0.15, 3500, player)


@cache
def lead_guitar(pitch, seconds):
    contour = vibrato(_scooped(pitch, seconds - RELEASE, 1 if seconds > 0.5 else 0.2, 0.08), 6, 0.013, 0.45)
    return _plucked(contour, 4, 0.06, 2500)


@cache
def bass_guitar(pitch, seconds):
    contour = _held(pitch, seconds * 0.85)
    return _plucked(contour, 2, 0.25, 1600) + 0.5 * faded(struck(sine(contour), fall=8), 0.003, RELEASE)


@cache
def organ(pitch, seconds):
    contour = vibrato(_held(pitch, seconds), 6.3, 0.003)
    return faded(sum(level * sine(ratio * contour) for ratio, level in ORGAN_DRAWBARS), 0.012, RELEASE) / 2


@cache
def brass(pitch, seconds):
    contour = vibrato(_scooped(pitch, seconds, 0.7, 0.04), 5.8, 0.007, 0.4)
    section = saw(contour) + 0.6 * saw(contour * 1.005) + 0.5 * saw(contour * 0.996)
    return faded(swept(section, (1800, 5200, 3800, 3000, 2600, 1800), 1.1), 0.01, RELEASE + seconds / 4)


@cache
def whistle(pitch, seconds):
    contour = vibrato(_scooped(pitch, seconds, 0.9, 0.07), 5.6, 0.011, 0.35)
    breath = unit(bandpass(noise(seconds + RELEASE), 0.9 * hertz(pitch), 1.1 * hertz(pitch)))
    return faded(sine(contour) + 0.08 * sine(2 * contour) + 0.1 * breath, 0.03, 3 * RELEASE)


@cache
def steel_drum(pitch, seconds):
    return modes(hertz(pitch), seconds + 0.6, STEEL_PAN)


def chime(pitch, seconds):
    return modes(hertz(pitch), seconds, CHIME)


def kick():
    return layer(thump(0.24, 170, 50, 1.8), 0.3 * snap(0.015, 1800, 6000))


def snare(ring):
    return layer(0.7 * thump(0.12, 290, 185, 1.5), snap(ring, 1200, 9000), 0.5 * snap(0.06, 400, 2000))


def tom(frequency):
    return layer(thump(0.3, 1.6 * frequency, frequency, 1.5), 0.3 * snap(0.03, 800, 5000))


def cymbal(ring, edge):
    """A hi-hat when short and thin, a crash when long with a low `edge`."""
    metal = unit(highpass(sum(square(glide(ring, 2 * frequency)) for frequency in CYMBAL_HERTZ), edge))
    return unit(struck(lowpass(metal + highpass(noise(ring), edge), 12000), 0.001))


def shaker():
    return unit(struck(bandpass(noise(0.08), 4500, 10000), 0.015, 28))


def amplifier(sound, drive):
    """An overdriven guitar amplifier and its speaker cabinet."""
    distorted = driven(highpass(sound, 130, 1) + bandpass(sound, 600, 1600, 1), drive)
    voiced = distorted - 0.35 * bandpass(distorted, 400, 900, 1) + 0.4 * bandpass(distorted, 1800, 3200, 1)
    return lowpass(highpass(voiced, 85), 4800, 4)
