"""The music of a race: driving rock in E minor, about as long as a long race.

A riff leads into two verses, a climb and two choruses; a second lead guitar joins each repeat.
"""

from functools import partial

import instruments as band
from score import Song, pitch, voiced
from synth import driven, echoed, lowpass

TEMPO = 168
RIFF, VERSE, SECOND_VERSE, CLIMB, CHORUS, SECOND_CHORUS, END = 0, 4, 12, 20, 24, 32, 40

RIFF_CHORDS = "E2:6 G2:2 E2:4 A2:4 | E2:6 D3:2 E2:2 B2:2 A2:2 G2:2 | E2:6 G2:2 E2:4 A2:4 | C3:6 B2:6 D3:4"
VERSE_CHORDS = "E2m:16 | G2:16 | C3:16 | D3:16 | E2m:16 | G2:16 | C3:16 | B2:16"
CLIMB_CHORDS = "A2m:16 | B2m:16 | C3:16 | D3:16"
CHORUS_CHORDS = "C3:16 | G2:16 | D3:16 | E2m:16 | C3:16 | G2:16 | A2m:16 | B2:16"

# "X" rings open and "x" is muted with the palm.
RIFF_RHYTHM = "X-x-x-X-x-x-X---|X-x-x-X-x-X-X-X-|X-x-x-X-x-x-X---|X-----X-----X---"
VERSE_RHYTHM = "X-x-x-X-x-x-x-xx"
CLIMB_RHYTHM = "X-xxx-xxx-xxx-xx"
CHORUS_RHYTHM = "X-----X-----X-X-|X---X-X-----X-X-"

VERSE_TUNE = """E4:4 B3:2 E4:4 F#4:2 G4:4 | F#4:2 E4:2 D4:2 B3:10 | E4:4 C4:2 E4:4 F#4:2 G4:4 | A4:6 G4:2 F#4:4 D4:4 |
                E4:4 B3:2 E4:4 F#4:2 G4:4 | F#4:2 G4:2 A4:2 B4:10 | C5:4 B4:2 A4:4 G4:2 E4:4  | F#4:12 -:4"""
CLIMB_TUNE = """A4:2 C5:2 E5:2 A4:2 C5:2 E5:2 C5:4 | B4:2 D5:2 F#5:2 B4:2 D5:2 F#5:2 D5:4 |
                C5:2 E5:2 G5:2 C5:2 E5:2 G5:2 E5:4 | A5:8 -:2 D5:2 E5:2 F#5:2"""
CHORUS_TUNE = """G5:6 G5:6 E5:4 | G5:4 A5:2 B5:10     | A5:6 A5:6 F#5:4 | G5:4 F#5:2 E5:10 |
                 G5:6 G5:6 E5:4 | G5:4 A5:2 B5:6 D6:4 | C6:6 B5:6 A5:4  | B5:14 -:2"""
CHORUS_HARMONY = """E5:6 E5:6 C5:4 | D5:4 F#5:2 G5:10     | F#5:6 F#5:6 D5:4 | E5:4 D5:2 B4:10 |
                    E5:6 E5:6 C5:4 | D5:4 F#5:2 G5:6 B5:4 | A5:6 G5:6 E5:4   | F#5:14 -:2"""

SECTIONS = ((RIFF, RIFF_CHORDS, RIFF_RHYTHM), (VERSE, VERSE_CHORDS, VERSE_RHYTHM),
            (SECOND_VERSE, VERSE_CHORDS, VERSE_RHYTHM), (CLIMB, CLIMB_CHORDS, CLIMB_RHYTHM),
            (CHORUS, CHORUS_CHORDS, CHORUS_RHYTHM), (SECOND_CHORUS, CHORUS_CHORDS, CHORUS_RHYTHM))


def _power_chord(player, sign, chord, seconds):
    guitar = partial(band.rhythm_guitar, player=player, muted=sign == "x")
    return band.strum(guitar, (chord[0], chord[0] + 7, chord[0] + 12), seconds, 0.002 + 0.003 * player)


def _bass_note(_, chord, seconds):
    return band.bass_guitar(chord[0] - 12, seconds)


def _pad(_, chord, seconds):
    return band.strum(band.organ, voiced(chord, pitch("B3")), seconds)


def _drums(song):
    kick, snare = song.track(-6), song.track(-4.5, room=0.35)
    kick.beat(RIFF, CLIMB, "X.....X.X.......|X.....X.X.X.....", band.kick())
    kick.beat(CLIMB, CHORUS - CLIMB, "X...", band.kick())
    kick.beat(CHORUS, END - CHORUS, "X.x...X.X.x...x.", band.kick())
    snare.beat(RIFF, END, "....X...", band.snare(0.24))
    snare.beat(CHORUS - 1, 1, "oooo.oxxxxxx.xXX", band.snare(0.15))
    song.track(-14, pan=0.3).beat(RIFF, CHORUS, "X.x.", band.cymbal(0.12, 6500))
    song.track(-13, pan=0.3).beat(CHORUS, END - CHORUS, "X.x.", band.cymbal(0.45, 5500))
    toms, crash = song.track(-6, pan=-0.2, room=0.3), song.track(-12, pan=-0.35, room=0.3)
    for bar, _, _ in SECTIONS:
        toms.beat((bar - 1) % END, 1, "........XxXx....", band.tom(175))
        toms.beat((bar - 1) % END, 1, ".............xXx", band.tom(115))
    crash.beat(RIFF, END, "X" + "." * 63, band.cymbal(2, 3500))


def _backing(song):
    bass = song.track(-6.5, effect=lambda sound: lowpass(driven(sound, 2.5), 2500))
    guitars = [song.track(-5, pan, 0.1, partial(band.amplifier, drive=22)) for pan in (-0.85, 0.85)]
    organ = song.track(-11, pan=-0.3, room=0.4)
    for bar, chords, rhythm in SECTIONS:
        bass.accompany(bar, chords, "X-", _bass_note)
        for player, guitar in enumerate(guitars):
            guitar.accompany(bar, chords, rhythm, partial(_power_chord, player))
        if bar >= CLIMB:
            organ.accompany(bar, chords, "X---------------", _pad)


def _melody(song):
    def solo_rig(sound):
        return echoed(band.amplifier(sound, 14), 3 * song.step, 0.2)

    lead, second = song.track(-1.5, -0.1, 0.35, solo_rig), song.track(-5.5, 0.4, 0.35, solo_rig)
    for bar, tune in ((VERSE, VERSE_TUNE), (CLIMB, CLIMB_TUNE), (CHORUS, CHORUS_TUNE), (SECOND_CHORUS, CHORUS_TUNE)):
        lead.tune(bar, tune, band.lead_guitar)
    lead.tune(SECOND_VERSE, VERSE_TUNE, band.lead_guitar, 12)
    second.tune(SECOND_VERSE, VERSE_TUNE, band.lead_guitar)
    second.tune(CHORUS, CHORUS_TUNE, band.lead_guitar, -12)
    second.tune(SECOND_CHORUS, CHORUS_HARMONY, band.lead_guitar)


def race_music():
    song = Song(TEMPO, END, ring=1.1)
    _drums(song)
    _backing(song)
    _melody(song)
    return song.mix()


LOOPS = (race_music,)
