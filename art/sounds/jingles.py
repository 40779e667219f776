"""The musical effects: buttons, pick-ups, rewards and the combo stingers."""

from foley import PLATE, WOOD, bubble, scatter, snap, thump, whoosh
from instruments import amplifier, brass, chime, cymbal, hertz, kick, rhythm_guitar, snare, steel_drum, strum, tom
from score import pitch, pitches
from synth import glide, late, layer, modes, roomy, run, saw, swelled, swept, vibrato

COMBO_ROOTS = pitches("E4 G4 A4 B4 D5 E5")  # The scale of the race music, which they are heard over.


def _arpeggio(instrument, names, gap, seconds):
    return strum(instrument, pitches(names), seconds, gap)


def _sparkle(seconds, count):
    return scatter(seconds, count, 3000, 7000, lambda frequency: bubble(0.09, frequency, frequency * 1.02))


def button_click():
    return layer(0.3 * snap(0.008, 2000, 8000), 0.6 * modes(880, 0.07, WOOD), bubble(0.07, 430, 900))


def coins():
    jingle = scatter(0.28, 7, 2300, 3400, lambda frequency: modes(frequency, 0.16, PLATE))
    return roomy(layer(0.4 * snap(0.02, 3000, 9000), 0.7 * jingle, 0.7 * _arpeggio(chime, "D6 F#6 A6", 0.055, 0.45)))


def gem_pickup():
    notes = _arpeggio(chime, "G6 D7", 0.045, 0.32)
    return roomy(layer(0.5 * bubble(0.04, 700, 1500), notes, late(0.06, 0.15 * _sparkle(0.15, 4))), 0.35, 0.25)


def upgrade():
    ratchet = run(0.04, [modes(frequency, 0.05, PLATE) for frequency in (900, 1000, 1120)])
    climb = _arpeggio(steel_drum, "D5 F#5 A5 D6", 0.06, 0)
    flourish = layer(0.35 * _arpeggio(brass, "D4 A4 D5 F#5", 0, 0.35), 0.7 * chime(pitch("A6"), 0.8),
                     0.3 * _sparkle(0.5, 10), 0.5 * thump(0.15, 260, 110))
    return roomy(layer(0.7 * ratchet, late(0.11, 0.6 * climb), late(0.36, flourish)), 0.7, 0.3)


def rocket_pickup():
    """The launcher is racked, then reports ready."""
    rack = run(0.09, [layer(snap(0.04, 1200, 7000), modes(frequency, 0.1, PLATE), 0.6 * thump(0.08, 300, 130))
                      for frequency in (520, 760)])
    return roomy(layer(0.7 * rack, late(0.17, 0.6 * _arpeggio(steel_drum, "E5 B5 E6", 0.06, 0))))


def shield_up():
    field = sum(saw(vibrato(hertz(note) * glide(0.9, 0.5, 1, 1, 1), 14, 0.012)) for note in pitches("D4 A4 E5"))
    bloom = swelled(swept(field, (400, 4500, 1500), 4), 0.35)
    glint = 0.35 * _arpeggio(chime, "A5 D6 E6 A6", 0.05, 0.6)
    return roomy(layer(0.5 * bubble(0.12, 220, 700), bloom, late(0.26, glint)), 0.8, 0.35)


def victory_fanfare():
    beat = 0.115
    calls = ((0, "G4 B4", 0.7), (1, "G4 B4", 0.7), (2, "B4 D5", 0.7), (3, "G3 D5 G5", 2.4), (6, "C4 C5 E5", 1.5),
             (8, "D4 D5 F#5", 0.7), (9, "D4 F#5 A5", 1.5), (11, "G3 D4 G4 D5 G5 B5", 9))
    horns = layer(*(late(start * beat, _arpeggio(brass, chord, 0, beats * beat)) for start, chord, beats in calls))
    roll = run(beat / 2, [snare(0.15) * (0.2 + 0.05 * stroke) for stroke in range(10)])
    finale = layer(kick(), tom(98), 0.6 * cymbal(1.8, 3500), 0.4 * _arpeggio(chime, "G6 B6 D7 G7", 0.07, 0.9))
    drums = layer(0.5 * snare(0.2), late(3 * beat, tom(98)), late(6 * beat, 0.6 * roll), late(11 * beat, finale))
    return roomy(layer(0.5 * horns, 0.8 * drums), 1.1, 0.35)


def _combo(rank):
    """A run up to a band hit; each rank is higher, runs further and rings longer than the last."""
    root, gap, hold = COMBO_ROOTS[rank - 1], 0.045, 0.16 + 0.07 * rank
    lead_in = [root + interval for interval in (-12, -7, -5, 0, 5, 7)[-rank:]]
    power_chord = strum(lambda note, seconds: rhythm_guitar(note, seconds, 0), (root - 24, root - 17, root - 12), hold)
    hit = layer(0.45 * strum(brass, (root, root + 7, root + 12), hold), 0.35 * amplifier(power_chord, 12), 0.6 * kick(),
                0.4 * snare(0.2), 0.06 * rank * cymbal(3 * hold, 4000), 0.5 * chime(root + 24, 2 * hold),
                0.05 * rank * _sparkle(hold, 3 * rank))
    rise = layer(0.5 * strum(brass, lead_in, gap, gap), 0.3 * whoosh(gap * (rank + 1), 800, 5000, peak=0.8))
    return roomy(layer(rise, late(gap * rank, hit)), 0.5 + 0.08 * rank, 0.3)


def _combo_clip(rank):
    def clip():
        return _combo(rank)

    clip.__name__ = f"combo_{rank}"
    return clip


ONE_SHOTS = (button_click, coins, gem_pickup, upgrade, rocket_pickup, shield_up, victory_fanfare,
             *(_combo_clip(rank + 1) for rank in range(len(COMBO_ROOTS))))
