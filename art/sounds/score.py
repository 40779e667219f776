"""A notation for tunes and rhythms, and the mixing desk that turns them into a stereo loop.

Time is counted in steps, sixteen to the bar, and "|" is a bar line.

    tune      "E4:4 G4:2 -:10"     notes with their lengths; "-" is a rest
    chords    "E2m7:8 A2:8"        a root and a chord type, with their lengths
    rhythm    "X-x-..x."           one sign a step: "." is a rest, "-" holds the stroke before it
"""

import re

import numpy as np

from mastering import loudness
from synth import RATE, gain, looped, reverberation, samples

STEPS_PER_BAR = 16
STEPS_PER_BEAT = 4
TAIL = 4
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_TYPES = {"": (0, 4, 7), "m": (0, 3, 7), "add6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "m7": (0, 3, 7, 10),
               "dom7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11)}
DRUM_ACCENTS = {"X": 1, "x": 0.6, "o": 0.25}


def pitch(name):
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#")


def pitches(names):
    return [pitch(name) for name in names.split()]


def voiced(chord, lowest):
    """The chord's notes gathered in the octave from `lowest`, so that changes move by small steps."""
    return sorted(lowest + (note - lowest) % 12 for note in chord)


def _chord(name):
    root, kind = re.fullmatch(r"([A-G]#?\d)(.*)", name).groups()
    return [pitch(root) + interval for interval in CHORD_TYPES[kind]]


def _events(text):
    """Each name with its first step and its length."""
    for number, bar in enumerate(text.split("|")):
        step = number * STEPS_PER_BAR
        for name, length in (token.split(":") for token in bar.split()):
            yield name, step, int(length)
            step += int(length)
        if step != (number + 1) * STEPS_PER_BAR:
            raise ValueError(f"not a whole bar: {bar}")


def _strokes(rhythm, steps):
    """Each sign with its first step and its length, the rhythm repeating to fill `steps`."""
    signs = (rhythm.replace("|", "") * steps)[:steps]
    return ((match[0][0], match.start(), len(match[0])) for match in re.finditer(r"[^.-]-*", signs))


class Track:
    """One channel of the desk. `level` is its loudness while it plays, in decibels against the others."""

    def __init__(self, song, level, pan, room, effect):
        self._song, self._level, self._pan, self._room, self._effect = song, level, pan, room, effect
        self._sound = np.zeros(song.length + samples(TAIL))

    def tune(self, bar, notes, instrument, transpose=0):
        for name, step, length in _events(notes):
            if name != "-":
                self._add(bar, step, instrument(pitch(name) + transpose, length * self._song.step))

    def accompany(self, bar, chords, rhythm, play):
        """Plays the rhythm under the chords; `play(sign, chord, seconds)` gives each stroke's sound."""
        chord_at = [_chord(name) for name, _, length in _events(chords) for _ in range(length)]
        for sign, step, length in _strokes(rhythm, len(chord_at)):
            self._add(bar, step, play(sign, chord_at[step], length * self._song.step))

    def beat(self, bar, bars, rhythm, drum):
        for sign, step, _ in _strokes(rhythm, bars * STEPS_PER_BAR):
            self._add(bar, step, DRUM_ACCENTS[sign] * drum)

    def _add(self, bar, step, sound):
        step += bar * STEPS_PER_BAR
        start = samples((step + self._song.swing * (step % 2)) * self._song.step)
        touch = np.random.default_rng(step).uniform(0.88, 1)
        self._sound[start:start + len(sound)] += touch * sound

    def stereo(self):
        """The track's loop, through its effect, at its place between the speakers and in the room."""
        sound = self._effect(self._sound) if self._effect else self._sound
        sound = sound * gain(self._level - loudness(sound[np.newaxis]))
        length = self._song.length
        return np.array([np.sqrt(1 + side * self._pan) * looped(sound, length)
                         + self._room * looped(reverberation(sound, self._song.ring, seed), length)
                         for seed, side in enumerate((-1, 1))])


class Song:
    """A loop of `bars` bars. `swing` delays every second step by that share; the room rings for `ring`."""

    def __init__(self, tempo, bars, ring, swing=0):
        self.step = 60 / tempo / STEPS_PER_BEAT
        self.length = round(bars * STEPS_PER_BAR * self.step * RATE)
        self.ring, self.swing = ring, swing
        self._tracks = []

    def track(self, level, pan=0, room=0, effect=None):
        self._tracks.append(Track(self, level, pan, room, effect))
        return self._tracks[-1]

    def mix(self):
        return sum(track.stereo() for track in self._tracks)
