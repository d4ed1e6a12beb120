"""Taps, chimes, tools and water. The number after a name is the time that the game leaves the sound."""

import random

from .score import CELESTA, GLOCKENSPIEL, HARP, MARIMBA, MUSIC_BOX, VIBRAPHONE, Part, midi
from .studio import BENEATH_VOICES, Speech, Synth, Tune, loop, sound

LOOP_SECONDS = 3
LOOP_OVERLAP = 0.3


def chime(instrument, notes, seconds, **placing):
    """Notes at ten beats a second that ring into one another."""
    return Tune(midi(600, Part(instrument, notes, 96, hold=12)), seconds, **placing)


def blip(low, high, seconds=0.1, **placing):
    """A round little glide between two pitches, like a drop or a popping bubble."""
    return Synth(f"synth {seconds} sine {low}/{high} gain -6 fade t 0.004 {seconds} {seconds - 0.005} "
                 f"fade q 0 {seconds} {seconds / 2}", **placing)


def hiss(seconds, low, high, shape="", skip=0):
    """Effects for noise between two pitches. The noise is the same every time, so `skip` picks a later stretch."""
    return f"synth {seconds + skip} pinknoise trim {skip} gain -6 highpass {low} lowpass {high} lowpass {high} {shape}"


def swish(seconds, low, high, shape="", start=0, gain=0):
    """One stroke that swells and fades."""
    return Synth(hiss(seconds, low, high, shape, skip=start) + f" fade h {seconds * 0.4} {seconds} {seconds * 0.55}",
                 start, gain)


def rubbing(strokes, seconds, low, high, shape=""):
    """Strokes of `seconds` each, to and fro; the way back is duller."""
    for index in range(strokes):
        tone = 0.75 if index % 2 else 1
        yield swish(seconds, low * tone, high * tone, shape, start=index * seconds * 0.85, gain=-2 * (index % 2))


def bubbling(count, seconds, low, high, gain):
    """Bubbles scattered over the time."""
    dice = random.Random(count)
    for index in range(count):
        pitch = round(dice.uniform(low, high))
        yield blip(pitch, pitch * 1.7, 0.06, start=round((index + dice.random()) * seconds / count, 3), gain=gain)


def steady(low, high, shape="", gain=0):
    """Noise for a loop. Its ends overlap with fades that together keep its power even."""
    seconds = LOOP_SECONDS + LOOP_OVERLAP
    return Synth(hiss(seconds, low, high, shape) + f" fade q {LOOP_OVERLAP} {seconds} {LOOP_OVERLAP}", gain=gain)


def rub(name, seconds, *layers):
    sound(name, seconds, *layers, loudness=BENEATH_VOICES)


# --- Buttons and popups --------------------------------------------------------------------------------

sound("main panel tap", 0.3, blip(420, 900), chime(MARIMBA, "G5", 0.2, gain=-5))
sound("Other button", 0.3, chime(MARIMBA, "C5:.6 G5", 0.28))
sound("Tap Button", 0.3, chime(MARIMBA, "E5", 0.22), blip(600, 1100, gain=-6))
sound("delete tap", 0.5, swish(0.3, 900, 4000, gain=-7), chime(MARIMBA, "G5:.7 E5 C5", 0.45))
sound("put sound", 0.3, blip(520, 260, 0.12), chime(MARIMBA, "C5", 0.25, gain=-3))
sound("tool entry", 0.6, swish(0.35, 600, 3500, gain=-5), chime(HARP, "G4:.6 C5 E5", 0.55))
for name in ("pop up Window open", "window pop up open"):
    sound(name, 0.4, chime(HARP, "C5:.45 E5 G5 C6", 0.39), blip(300, 800, 0.16, gain=-7))
for name in ("pop up Window close", "window pop up close"):
    sound(name, 0.4, chime(HARP, "C6:.45 G5 E5 C5", 0.39), blip(800, 300, 0.16, gain=-7))

# --- Sparkles, on the notes that both pieces of music are at home with -----------------------------------

SPARKLES = {
    "ToolCompletion": (CELESTA, "G5:.7 B5 D6 G6", 0.9),
    "PARTICLE": (CELESTA, "D5:.6 G5 B5 D6 G6 B6 G6+D7", 1.2),
    "particle1": (GLOCKENSPIEL, "r:1 D6:.7 G6 B6", 0.9),
    "tap sparkle 1": (MUSIC_BOX, "B5:.8 D6 G6", 0.8),
    "Sparkle 2": (CELESTA, "A5:.6 D6 E6 A6", 0.7),
    "Sparkle 3": (GLOCKENSPIEL, "G6:.6 E6 G6 B6", 0.7),
    "Sparkle 4": (MUSIC_BOX, "D6:.6 B5 E6 G6", 0.7),
    "Sparkle 5": (HARP, "G5:.4 A5 B5 D6 E6 G6", 0.7),
    "Sparkle For Color": (VIBRAPHONE, "G5:.7 B5 D6", 0.6),
    "Sparkle For Pattern": (HARP, "D5:.45 G5 A5 B5 D6", 0.6),
    "Sparkle For Sticker": (CELESTA, "D6:.7 A6", 0.6),
}
for name, (instrument, notes, seconds) in SPARKLES.items():
    sound(name, seconds + 0.01, chime(instrument, notes, seconds))

# --- The couple ----------------------------------------------------------------------------------------

sound("Tap", 2.2, chime(HARP, "C5:.5 E5 G5 C6", 0.7, gain=-4), Speech("bride", "We're getting married!", start=0.3))
sound("Eating", 1.9, *(swish(0.13, 500, 2600, "tremolo 55 80", start, gain=-5) for start in (0.01, 0.3, 0.6)),
      Speech("bride", "Yummy!", start=0.95))
sound("kiss", 1.41, swish(0.12, 2000, 5000, "tremolo 90 90", gain=-9), blip(900, 2600, 0.07, start=0.1),
      chime(CELESTA, "E6:1.2 G6", 0.8, start=0.22, gain=-4))

# --- Flowers, ribbons and paint ------------------------------------------------------------------------

sound("Flower Leves Fall Down (NEW)", 0.4, chime(HARP, "E6:.4 D6 B5 G5 E5", 0.39), swish(0.3, 2000, 6000, gain=-12))
sound("Flower Leves Put 1", 0.5, chime(HARP, "G5:.7 D6", 0.45), blip(400, 700, gain=-6))
sound("Flower Leves Put 2", 0.5, chime(HARP, "A5:.7 E6", 0.45), blip(450, 790, gain=-6))
sound("flower petal put", 0.5, blip(500, 1300, 0.11), blip(800, 1700, 0.07, start=0.12, gain=-8))
sound("germ kill 1", 0.5, blip(250, 1200, 0.12), chime(MARIMBA, "D6:.6 G6", 0.3, start=0.1, gain=-3))
sound("ribbon tap", 0.5, swish(0.25, 1500, 6000, gain=-5), chime(HARP, "D5:.5 A5 D6", 0.4, start=0.08))
rub("color paint", 0.5, *rubbing(2, 0.25, 1400, 4200))
rub("Nail paint", 0.55, *rubbing(2, 0.28, 1000, 3400))

# --- The ring workshop ---------------------------------------------------------------------------------

rub("cloth clean", 0.5, *rubbing(2, 0.25, 500, 2600), blip(1300, 1800, 0.12, start=0.06, gain=-10))
sound("hammer", 0.5, chime(GLOCKENSPIEL, "A6", 0.4), blip(700, 300, 0.05, gain=-5))
rub("welding", 2.1, Synth(hiss(2, 1500, 5000, "tremolo 31 70 tremolo 7 40 fade h 0.08 2 0.3")),
    Synth("synth 2 triangle 196 gain -6 tremolo 31 50 fade h 0.08 2 0.3", gain=-10))
rub("spray long", 0.5, Synth(hiss(0.45, 3000, 7500, "fade h 0.03 0.45 0.3")))

# --- The spas: sounds that are started again and again while a tool rubs ---------------------------------

rub("razor ", 1.5, *rubbing(3, 0.5, 1600, 5000, "tremolo 70 45"))
rub("nail paint", 1.5, *rubbing(4, 0.38, 1200, 3600))
rub("mask common", 0.5, *rubbing(2, 0.25, 350, 1600), *bubbling(2, 0.4, 300, 480, gain=-8))
rub("towel rub", 0.5, *rubbing(2, 0.26, 400, 2200))
rub("dark circle remove machine", 0.55,
    Synth("synth 0.54 triangle 294 gain -6 tremolo 24 45 lowpass 1500 fade h 0.05 0.54 0.06"))
# The back spa loops this one too; it begins and ends at rest.
rub("mask rub", 1.5, *rubbing(4, 0.41, 300, 1500), *bubbling(5, 1.3, 280, 460, gain=-10))

# --- The spas: loops -----------------------------------------------------------------------------------

loop("sponge rub", 2.04, *rubbing(6, 0.4, 500, 2600), *bubbling(11, 2, 500, 1000, gain=-6))
loop("shampoo rub", 2.04, *rubbing(8, 0.3, 900, 3800, "tremolo 40 40"), *bubbling(16, 2, 800, 1500, gain=-7))
loop("towel", 1.7, *rubbing(4, 0.5, 400, 2200))
loop("mask apply", 2.04, *rubbing(4, 0.6, 300, 1500), *bubbling(6, 2, 280, 460, gain=-9))
loop("Shower", LOOP_SECONDS, steady(1200, 7000), *bubbling(20, LOOP_SECONDS, 1200, 2200, gain=-14))
loop("shower", LOOP_SECONDS, steady(400, 4500, "tremolo 9 15"), *bubbling(36, LOOP_SECONDS, 450, 1200, gain=-6))
loop("Shower_spa", LOOP_SECONDS, steady(900, 6000), *bubbling(28, LOOP_SECONDS, 800, 1700, gain=-10))
loop("steam machine", LOOP_SECONDS, steady(2500, 6500, "tremolo 1 30"), *bubbling(18, LOOP_SECONDS, 200, 380, gain=-9))
