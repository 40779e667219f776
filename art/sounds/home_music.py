"""The music outside races: sunny surf funk in D major.

The guitar states the tune, a steel drum joins it, a whistler takes the chorus, and horns lead back round.
"""

import instruments as band
from score import Song, pitch, voiced
from synth import driven, echoed, lowpass

TEMPO = 105
VERSE, SECOND_VERSE, CHORUS, BREAK, END = 0, 8, 16, 24, 28

VERSE_CHORDS = "D2add6:16 | B1m7:16 | E2m7:16 | A1dom7:16 | D2add6:16 | B1m7:16 | E2m7:8 A1dom7:8 | D2add6:16"
CHORUS_CHORDS = "G2maj7:16 | A2:16 | F#2m7:16 | B1m7:16 | G2maj7:16 | G2m6:16 | E2dom7:16 | A1dom7:16"
BREAK_CHORDS = "E2m7:16 | A1dom7:16 | E2m7:16 | A1dom7:16"

VERSE_TUNE = """F#4:2 A4:2 B4:3 A4:3 F#4:2 A4:4 | -:2 F#4:2 E4:2 D4:2 B3:6 -:2 |
                E4:2 G4:2 B4:3 A4:3 G4:2 E4:4   | -:2 E4:2 F#4:2 G4:2 A4:6 -:2 |
                F#4:2 A4:2 B4:3 A4:3 F#4:2 A4:4 | -:2 D5:2 C#5:2 D5:2 B4:6 -:2 |
                G4:2 B4:2 A4:2 G4:2 F#4:3 E4:3 C#4:2 | D4:10 -:6"""
CHORUS_TUNE = """B4:6 D5:6 B4:4 | C#5:6 E5:6 C#5:4 | A4:3 C#5:3 F#5:6 E5:2 C#5:2 | D5:3 C#5:3 B4:6 -:2 A4:2 |
                 B4:6 D5:6 B4:4 | A#4:6 D5:6 E5:4  | F#5:3 E5:3 D5:2 B4:4 G#4:4  | A4:10 -:6"""
HORN_CALL = "B4:1 -:2 B4:1 -:2 D5:2 E5:3 -:5 | -:16 | B4:1 -:2 B4:1 -:2 D5:2 E5:2 G5:2 E5:2 -:2 | E5:3 -:13"
HORN_HARMONY = "G4:1 -:2 G4:1 -:2 B4:2 B4:3 -:5 | -:16 | G4:1 -:2 G4:1 -:2 B4:2 B4:2 D5:2 B4:2 -:2 | C#5:3 -:13"
SURF_RUN = "-:4 A4:1 A4:1 G4:1 G4:1 E4:1 E4:1 D4:1 D4:1 C#4:1 C#4:1 A3:2"
GUITAR_ANSWER = f"-:16 | -:2 E4:2 G4:1 A4:2 G4:1 E4:2 C#4:2 A3:4 | -:16 | {SURF_RUN}"

SECTIONS = ((VERSE, VERSE_CHORDS), (SECOND_VERSE, VERSE_CHORDS), (CHORUS, CHORUS_CHORDS), (BREAK, BREAK_CHORDS))


def _bass_note(sign, chord, seconds):
    """The signs are the degrees of the chord."""
    return band.bass_guitar({"1": chord[0], "3": chord[1], "5": chord[2], "8": chord[0] + 12}[sign], seconds)


def _chop(sign, chord, seconds):
    """A full downstroke, or a light scratch on the way back up."""
    strings = voiced(chord, pitch("A3"))
    if sign == "X":
        return band.strum(band.funk_guitar, strings, seconds, 0.006)
    return 0.45 * band.strum(band.funk_guitar, strings[::-1], seconds / 4)


def _pad(_, chord, seconds):
    return band.strum(band.organ, voiced(chord, pitch("F#3")), seconds)


def _drums(song):
    song.track(-6.5).beat(0, END, "X.....x.X.x.....|X.....x.X....x..", band.kick())
    song.track(-6, room=0.3).beat(0, END, "....X..o....X...|....X.X..o..X..o", band.snare(0.19))
    hats = song.track(-14, pan=0.3)
    hats.beat(0, END, "X.x.X.xoX.x.X.xo|X.x.X.xoX.x.X...", band.cymbal(0.07, 7000))
    hats.beat(0, END, "................|..............x.", band.cymbal(0.3, 6000))
    song.track(-19, pan=-0.5).beat(SECOND_VERSE, END - SECOND_VERSE, "xoXo", band.shaker())
    toms, crash = song.track(-8, pan=-0.2, room=0.3), song.track(-16, pan=-0.3, room=0.3)
    for bar, _ in SECTIONS:
        toms.beat((bar - 1) % END, 1, "..........Xx.x..", band.tom(165))
        toms.beat((bar - 1) % END, 1, "..............Xx", band.tom(110))
        crash.beat(bar, 1, "X...............", band.cymbal(2.2, 4000))


def _backing(song):
    bass = song.track(-5.5, effect=lambda sound: lowpass(driven(sound, 1.6), 2200))
    guitar, organ = song.track(-7.5, pan=0.6, room=0.25), song.track(-11, pan=-0.6, room=0.4)
    for bar, chords in SECTIONS:
        bass.accompany(bar, chords, "1--1..5-1-8..53-|1--1..5-1-.35-8.", _bass_note)
        guitar.accompany(bar, chords, "..X-.xX-.xX-.xXx", _chop)
        organ.accompany(bar, chords, "X---------------" if bar == CHORUS else "X-----..X--.....", _pad)


def _melody(song):
    guitar = song.track(-1.5, pan=-0.1, room=0.55, effect=lambda sound: echoed(driven(sound, 2.5), 0.11, 0.22))
    for bar, tune in ((VERSE, VERSE_TUNE), (SECOND_VERSE, VERSE_TUNE), (BREAK, GUITAR_ANSWER)):
        guitar.tune(bar, tune, band.twang_guitar)
    song.track(-6, pan=-0.2, room=0.5).tune(CHORUS, CHORUS_TUNE, band.twang_guitar, -12)
    song.track(-5, pan=0.3, room=0.4).tune(SECOND_VERSE, VERSE_TUNE, band.steel_drum, 12)
    song.track(-3, pan=0.1, room=0.5).tune(CHORUS, CHORUS_TUNE, band.whistle, 12)
    horns = song.track(-2, pan=0.2, room=0.4)
    horns.tune(BREAK, HORN_CALL, band.brass)
    horns.tune(BREAK, HORN_HARMONY, band.brass)


def home_music():
    song = Song(TEMPO, END, ring=1.5, swing=0.16)
    _drums(song)
    _backing(song)
    _melody(song)
    return song.mix()


LOOPS = (home_music,)
