"""Brings finished sounds to a common loudness, encodes them and checks what a player will hear.

Everything here takes audio as an array of channels, one row each.
"""

import subprocess

import numpy as np
from scipy import ndimage

from synth import RATE, faded, gain, highpass, samples

EFFECT_LOUDNESS_DB = -14
LOOP_LOUDNESS_DB = -15
CEILING_DB = -2.5  # Leaves room for the overshoot that the encoder adds.
SILENCE_DB = -54
RUMBLE_EDGE_HZ = 35
PHONE_EDGE_HZ = 400
VORBIS_QUALITY = 4
VORBIS_SERIAL = 1  # The encoder otherwise picks a random one, and no two builds would be alike.
FULL_SCALE = 32767


def _power(audio):
    """The power heard in each tenth of a second: deep bass counts less and presence more."""
    weighted = highpass(audio, 140, 1) + 0.5 * highpass(audio, 1500, 1)
    return ndimage.uniform_filter1d((weighted**2).mean(axis=0), samples(0.1), mode="constant")


def punch(audio):
    """The loudness of the loudest moment, in decibels."""
    return 10 * np.log10(_power(audio).max())


def loudness(audio):
    """The average loudness in decibels, leaving out the pauses."""
    power = _power(audio)
    return 10 * np.log10(power[power > power.max() / 100].mean())


def _limited(audio, window, edges):
    """The audio with its level ducked smoothly around each peak that would pass the ceiling."""
    needed = np.minimum(gain(CEILING_DB) / (np.abs(audio).max(axis=0) + 1e-9), 1)
    width = samples(window) | 1
    held = ndimage.minimum_filter1d(needed, width, mode=edges)
    return audio * ndimage.uniform_filter1d(held, width, mode=edges)


def _levelled(audio, measure, target, window, edges):
    """Limiting takes some loudness away, so the gain is found in a few rounds."""
    result, boost = audio, 0
    for _ in range(5):
        boost += target - measure(result)
        result = _limited(audio * gain(boost), window, edges)
    return result


def _voiced_for_phones(audio):
    """Less of the bass that a small speaker cannot play, which would only use up the headroom."""
    return highpass(0.4 * audio + 0.6 * highpass(audio, PHONE_EDGE_HZ, 1), RUMBLE_EDGE_HZ)


def _compressed(sound):
    """The sound with its tail lifted by up to 7 dB, so that it is still heard over the music."""
    power = ndimage.gaussian_filter1d(sound**2, samples(0.012))
    return sound * np.maximum(power / power.max(), 0.01) ** -0.175


def master_effect(sound):
    sound = _compressed(_voiced_for_phones(sound))
    sound = _levelled(sound[np.newaxis], punch, EFFECT_LOUDNESS_DB, 0.003, "nearest")[0]
    end = np.flatnonzero(np.abs(sound) > gain(SILENCE_DB))[-1]
    return faded(sound[:end], 0.0005, 0.01)[np.newaxis]


def master_loop(audio):
    # The filter runs over two rounds, so that the one kept starts as it would on a repeat.
    audio = np.atleast_2d(audio)
    audio = highpass(np.tile(audio, 2), RUMBLE_EDGE_HZ)[:, audio.shape[1]:]
    return _levelled(audio, loudness, LOOP_LOUDNESS_DB, 0.012, "wrap")


def encode(audio, path):
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={len(audio)}", f"--raw-rate={RATE}",
               f"--quality={VORBIS_QUALITY}", f"--serial={VORBIS_SERIAL}", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(audio.T * FULL_SCALE).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    command = ["oggdec", "--quiet", "--raw", "--output=-", path]
    data = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(data, "<i2").reshape(-1, channels).T / FULL_SCALE


def seam(audio):
    """The step from a loop's end to its start, over the largest step in the 2 ms on either side.

    Up to 1, the seam is no steeper than the sound around it and cannot be heard as a click.
    """
    reach = samples(0.002)
    steps = np.abs(np.diff(np.hstack([audio[:, -reach:], audio[:, :reach]])))
    return (steps[:, reach - 1] / np.delete(steps, reach - 1, axis=1).max(axis=1)).max()
