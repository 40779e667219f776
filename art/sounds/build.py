"""Synthesises the game's sounds into assets/Game/Resources/Sound.

    build.py           every clip
    build.py weapons   the clips of one source

A source lists its clips in ONE_SHOTS and LOOPS; each is a function, and the file takes its name.
All clips are equally loud: the mix is set by the volumes in tables/SoundTemplate.csv.
"""

import importlib
import sys
from pathlib import Path

import numpy as np

import mastering
from synth import RATE

SOURCES = ("effects", "weapons", "jingles", "home_music", "race_music")
OUTPUT = Path(__file__).resolve().parents[2] / "assets/Game/Resources/Sound"


def ship(name, audio, is_loop):
    """Writes the clip, then reads it back: encoding can add clipping or a click of its own."""
    path = OUTPUT / f"{name}.ogg"
    mastering.encode(audio, path)
    heard = mastering.decode(path, len(audio))
    peak = 20 * np.log10(np.abs(heard).max())
    print(f"{name:20} {heard.shape[1] / RATE:6.2f} s  peak {peak:5.1f} dB  punch {mastering.punch(heard):5.1f} dB")
    if peak >= 0:
        sys.exit(f"{name} clips")
    if is_loop and (heard.shape != audio.shape or mastering.seam(heard) > 1):
        sys.exit(f"{name} clicks where it loops")


def build(source):
    module = importlib.import_module(source)
    for clip in getattr(module, "ONE_SHOTS", ()):
        ship(clip.__name__, mastering.master_effect(clip()), is_loop=False)
    for clip in getattr(module, "LOOPS", ()):
        ship(clip.__name__, mastering.master_loop(clip()), is_loop=True)


def main(sources):
    if unknown := set(sources) - set(SOURCES):
        sys.exit(f"no such sound source: {', '.join(sorted(unknown))} (choose from {', '.join(SOURCES)})")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for source in sources:
        build(source)


if __name__ == "__main__":
    main(sys.argv[1:] or SOURCES)
