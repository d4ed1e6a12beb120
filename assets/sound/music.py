"""The two music loops, the title jingle and the fanfare."""

from .score import (CELESTA, CLARINET, FLUTE, GLOCKENSPIEL, HARP, MUSIC_BOX, PIZZICATO, PLUCKED_BASS, STRINGS,
                    VIBRAPHONE, Part, midi)
from .studio import MUSIC, Speech, Tune, loop, sound

# The bass note, then three notes above it.
CHORDS = {
    "C": "C3 G3 C4 E4", "Dm": "D3 A3 D4 F4", "Em": "E3 G3 B3 E4", "F": "F2 A3 C4 F4", "G": "G2 G3 B3 D4",
    "G7": "G2 F3 B3 D4", "Am": "A2 A3 C4 E4", "D": "D3 A3 D4 F#4", "A": "A2 A3 C#4 E4", "Bm": "B2 F#3 B3 D4",
    "F#m": "F#2 F#3 A3 C#4",
}


def accompaniment(figure, harmony):
    """The figure on each chord in turn; {0} to {3} stand for the chord's notes."""
    return " ".join(figure.format(*CHORDS[name].split()) for name in harmony.split())


def music(name, tempo, beats, *parts):
    loop(name, beats * 60 / tempo, Tune(midi(tempo, *parts)), loudness=MUSIC)


# --- The main screen: a waltz of our own, in four strains of eight bars ----------------------------------

WALTZ_OPENING = "E5:1 G5 C6 | B5:1.5 A5:.5 G5:1 | A5 F5 A5 | G5:3 |"
WALTZ_QUESTION = WALTZ_OPENING + "F5:1 A5 F5 | E5:1.5 D5:.5 C5:1 | D5 E5 F#5 | G5:2 r:1"
WALTZ_ANSWER = WALTZ_OPENING + "F5:1 A5 D6 | C6:1.5 G5:.5 E5:1 | F5 E5 D5 | C5:2 r:1"
WALTZ_MIDDLE = ("A4:1 C5 F5 | A5:2 G5:.5 F5 | G5:1 E5 C5 | E5:3 | "
                "F5:1.5 E5:.5 D5:1 | E5 A5 C6 | A5 F#5 D5 | G5:1 F5 D5")
WALTZ_COUNTER = "C5:3 | B4 | C5:2 F5:1 | E5:1 D5 C5 | A4:3 | G4:2 C5:1 | B4:2 F4:1 | E4:2"
WALTZ_HARMONY = "C Em F C Dm Am D G  C Em F C Dm C G7 C  F F C Am Dm Am D G7  C Em F C Dm C G7 C"
STRAIN = 24

music("main screen", 140, 4 * STRAIN,
      Part(CELESTA, WALTZ_QUESTION, 108),
      Part(FLUTE, WALTZ_ANSWER, 72, STRAIN), Part(CELESTA, WALTZ_ANSWER, 72, STRAIN),
      Part(CLARINET, WALTZ_MIDDLE, 72, 2 * STRAIN),
      Part(FLUTE, WALTZ_ANSWER, 76, 3 * STRAIN), Part(GLOCKENSPIEL, WALTZ_ANSWER, 52, 3 * STRAIN),
      Part(CLARINET, WALTZ_COUNTER, 52, 3 * STRAIN),
      Part(PLUCKED_BASS, accompaniment("{0}:2 r:1", WALTZ_HARMONY), 66),
      Part(PIZZICATO, accompaniment("r:1 {1}+{2}+{3} {1}+{2}+{3}", WALTZ_HARMONY), 44),
      Part(HARP, accompaniment("{0}:.5 {1} {2} {3} {2} {1}", WALTZ_HARMONY), 43, hold=1.9),
      Part(STRINGS, accompaniment("{1}+{3}:3", WALTZ_HARMONY), 38))


# --- The levels: Pachelbel's Canon in D. It plays for as long as the child does, so it is calm and long ---

CANON = [
    "F#5:2 E5 D5 C#5 B4 A4 B4 C#5",
    "D5:2 C#5 B4 A4 G4 F#4 G4 E4",
    "D5:1 F#5 A5 G5 F#5 D5 F#5 E5 D5 B4 D5 A5 G5 B5 A5 G5",
    "F#4:1 D4 E4 C#5 D5 F#5 A5 A4 B4 G4 A4 F#4 D4 D5 D5:1.5 C#5:.5",
    "D5:.5 C#5 D5 D4 C#4 A4 E4 F#4 D4 D5 C#5 B4 C#5 F#5 A5 B5 | "
    "G5 F#5 E5 G5 F#5 E5 D5 C#5 B4 A4 G4 F#4 E4 G4 F#4 E4",
    "A5:.5 F#5:.25 G5 A5:.5 F#5:.25 G5 A5 A4 B4 C#5 D5 E5 F#5 G5 | "
    "F#5:.5 D5:.25 E5 F#5:.5 F#4:.25 G4 A4 B4 A4 G4 A4 F#4 G4 A4 | "
    "G4:.5 B4:.25 A4 G4:.5 F#4:.25 E4 F#4 E4 D4 E4 F#4 G4 A4 B4 | "
    "G4:.5 B4:.25 A4 B4:.5 C#5:.25 D5 A4 B4 C#5 D5 E5 F#5 G5 A5",
    "F#5:1.5 F#5:.5 F#5 G5 F#5 E5 | D5:1.5 D5:.5 D5 E5 D5 C#5 | B4:2 D5 | D5:.5 B4 G4 B4 A4:1 C#5",
]
CANON_HARMONY = "D A Bm F#m G D G A " * len(CANON)
ROUND = 16

# For each round, who leads with which strain, and which the second voice plays.
CANON_ROUNDS = [(CELESTA, 0, None), (FLUTE, 0, 1), (CELESTA, 2, 0), (FLUTE, 3, 1), (MUSIC_BOX, 4, 0),
                (CELESTA, 5, 1), (FLUTE, 6, 1)]
LEAD_STRENGTH = {CELESTA: 104, MUSIC_BOX: 80, FLUTE: 66}


def canon_voices():
    for index, (instrument, lead, second) in enumerate(CANON_ROUNDS):
        yield Part(instrument, CANON[lead], LEAD_STRENGTH[instrument], index * ROUND)
        if second is not None:
            yield Part(VIBRAPHONE, CANON[second], 54, index * ROUND)


music("level screen", 75, len(CANON_ROUNDS) * ROUND, *canon_voices(),
      Part(HARP, accompaniment("{0}:.5 {1} {2} {3}", CANON_HARMONY), 47, hold=1.9),
      Part(PLUCKED_BASS, accompaniment("{0}:2", CANON_HARMONY), 60),
      Part(STRINGS, accompaniment("{1}+{3}:2", CANON_HARMONY), 36))


# --- Jingles -------------------------------------------------------------------------------------------

HERE_COMES_THE_BRIDE = "G5:1 C6:.75 C6:.25 C6:3"  # Wagner's Bridal Chorus
sound("zorvanelle", 2.69,
      Tune(midi(150, Part(CELESTA, HERE_COMES_THE_BRIDE, 100), Part(GLOCKENSPIEL, HERE_COMES_THE_BRIDE, 70),
                Part(HARP, "C3+G3+E4:2 C4:.125 E4 G4 C5 E5 G5", 48, hold=6)), 2.6),
      Speech("bride", "Zorvanelle!", start=1.35))

FANFARE = "G4:.33 C5 E5:.34 G5:.75 E5:.25 G5:.5 B5 C6:3"
sound("PhaseCompleted", 3,
      Tune(midi(160, Part(CELESTA, FANFARE, 100), Part(GLOCKENSPIEL, FANFARE, 66), Part(FLUTE, FANFARE, 62),
                Part(PIZZICATO, "C3:1 C4+E4 G3+D4 C3+C4+E4", 70), Part(STRINGS, "C4+E4+G4:3", 56, entry=3),
                Part(HARP, "C4:.125 E4 G4 C5 E5 G5 C6 E6 G6", 50, entry=3, hold=6)), 2.8))
