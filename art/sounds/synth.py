"""The building blocks of every sound: oscillators, envelopes, filters and rooms.

A signal is a numpy array at RATE samples a second. Times are in seconds and frequencies in hertz.
"""

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi
SIXTY_DB = np.log(1000)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def silence(seconds):
    return np.zeros(samples(seconds))


def gain(decibels):
    return 10 ** (decibels / 20)


def glide(seconds, *values):
    """A contour through evenly spaced positive values, straight to the ear; one value holds steady."""
    position = np.linspace(0, len(values) - 1, samples(seconds))
    return np.exp(np.interp(position, range(len(values)), np.log(values)))


def dive(seconds, start, end, time):
    """A contour that has all but settled on `end` after `time`, like the pitch of a struck skin."""
    return end + (start - end) * np.exp(-3 * clock(seconds) / time)


def vibrato(contour, rate, depth, onset=0.001):
    """The contour wobbling by the fraction `depth`, which it reaches after `onset`."""
    time = clock(len(contour) / RATE)
    return contour * (1 + depth * np.minimum(time / onset, 1) * np.sin(TAU * rate * time))


def cycles(frequency):
    """How many periods an oscillator that follows the contour has run at each sample."""
    return (np.cumsum(frequency) - frequency) / RATE


def sine(frequency):
    return np.sin(TAU * cycles(frequency))


def saw(frequency):
    """A sawtooth whose jump is rounded over two samples, so that it does not alias."""
    phase, step = cycles(frequency) % 1, frequency / RATE
    after, before = np.maximum(1 - phase / step, 0), np.maximum(1 - (1 - phase) / step, 0)
    return 2 * phase - 1 + after**2 - before**2


def square(frequency):
    return saw(frequency) - saw(2 * frequency) / 2


def noise(seconds, seed=0):
    """White noise that depends only on its arguments, so clips come out the same in any order."""
    count = samples(seconds)
    return np.random.default_rng([count, seed]).uniform(-1, 1, count)


def string(frequency, ring, damping, brightness, seed=0):
    """A plucked string: a burst that circles in a lossy delay line, read at the contour's speed.

    It dies away in `ring` seconds, its overtones the sooner the higher `damping` (up to 0.25) is.
    """
    period = int(RATE / np.median(frequency))
    position = cycles(frequency) * period
    pick = np.where(np.arange(period) < period / 6, 1.0, 0.0) + 0.6 * noise(period / RATE, seed)
    pick = lowpass(np.tile(pick, 2), brightness)[period:]
    feedback = np.zeros(period + 2)
    feedback[0] = 1
    feedback[-3:] = -np.exp(-SIXTY_DB * period / RATE / ring) * np.array([damping, 1 - 2 * damping, damping])
    wave = signal.lfilter([1], feedback, np.pad(pick - pick.mean(), (0, int(position[-1]) + 2)))
    return unit(np.interp(position, np.arange(len(wave)), wave))


def modes(frequency, ring, partials):
    """A struck object. Each partial is (ratio to `frequency`, amplitude, share of `ring`)."""
    tones = (level * struck(sine(glide(ring * share, frequency * ratio))) for ratio, level, share in partials
             if frequency * ratio < RATE / 2)
    return unit(layer(*tones))


def faded(sound, attack, release):
    """The sound with straight ramps from and to silence."""
    time = clock(len(sound) / RATE)
    return sound * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


def struck(sound, attack=0.0005, fall=40):
    """The sound starting at once and losing `fall` decibels on its way to a silent end."""
    return faded(sound * gain(np.linspace(0, -fall, len(sound))), attack, len(sound) / RATE / 5)


def swelled(sound, peak):
    """The sound rising to its full level at the share `peak` of its length, then sinking again."""
    return sound * np.interp(np.linspace(0, 1, len(sound)), [0, peak, 1], [0, 1, 0]) ** 2


def _butterworth(sound, kind, edges, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound)


def lowpass(sound, edge, order=2):
    return _butterworth(sound, "lowpass", edge, order)


def highpass(sound, edge, order=2):
    return _butterworth(sound, "highpass", edge, order)


def bandpass(sound, low, high, order=2):
    return _butterworth(sound, "bandpass", [low, high], order)


def swept(sound, edges, resonance=0.7, band=False):
    """The sound through a resonant low-pass or band-pass filter that glides through `edges`."""
    tunings = np.tan(np.pi * glide(len(sound) / RATE, *edges) / RATE)
    result, band_state, low_state = [], 0.0, 0.0
    for sample, tuning in zip(sound.tolist(), tunings.tolist()):
        middle = (band_state + tuning * (sample - low_state)) / (1 + tuning * (tuning + 1 / resonance))
        low = low_state + tuning * middle
        band_state, low_state = 2 * middle - band_state, 2 * low - low_state
        result.append(middle if band else low)
    return unit(np.array(result))


def unit(sound):
    """The sound scaled to a peak of 1."""
    return sound / np.abs(sound).max()


def driven(sound, drive):
    """Soft clipping, done at four times the rate to keep the new overtones from folding back."""
    fine = signal.resample_poly(unit(sound), 4, 1)
    return unit(signal.resample_poly(np.tanh(drive * fine), 1, 4))


def late(seconds, sound):
    return np.pad(sound, (samples(seconds), 0))


def layer(*sounds):
    """The sum of sounds that start together."""
    length = max(map(len, sounds))
    return sum(np.pad(sound, (0, length - len(sound))) for sound in sounds)


def run(gap, sounds):
    """The sounds one after another, their starts `gap` apart."""
    return layer(*(late(index * gap, sound) for index, sound in enumerate(sounds)))


def echoed(sound, gap, feedback, repeats=3):
    return run(gap, [sound * feedback**repeat for repeat in range(repeats + 1)])


def reverberation(sound, ring, seed=0):
    """Only the room's answer to the sound, about as loud as the sound; its highs die first."""
    body = struck(bandpass(noise(ring, seed), 220, 2500), 0.01, 55)
    air = struck(bandpass(noise(ring / 2, seed), 2500, 8000), 0.005, 55)
    response = late(0.012, layer(body, 0.6 * air))
    return signal.fftconvolve(sound, response / np.linalg.norm(response) / 2)


def roomy(sound, ring=0.4, wet=0.2):
    return layer(sound, wet * reverberation(sound, ring))


def looped(sound, length):
    """The sound wound into a loop of `length` samples: what rings past the end sounds over the start."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)
