"""Records sounds. A sound is a mix of layers (speech, synthesis or a tune) that is levelled, encoded and checked.

Samples are mono floats. Every tool runs with fixed settings and seeds, so a sound always comes out the same.
"""

import math
from array import array
from operator import add, mul
from pathlib import Path
from typing import NamedTuple

from kit import recipe
from kit.recipe import RecipeError

RATE = 44100
RAW = ("-t", "f32", "-r", RATE, "-c", 1)
SOUND_BANK = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

# Loudness in decibels below full scale. Whatever plays on while somebody speaks stays beneath the voice.
NORMAL, BENEATH_VOICES, MUSIC = -21, -27, -31
CEILING = 0.7  # leaves room for the encoder's overshoot and for sounds that play together
CLIPPED = 0.95
SILENT = -50
LOUDNESS_TOLERANCE = 3

# In multiples of a voice's own speed. A word or two is drawn out, or it would be over before a child listens.
DRAWN_OUT_PACE, EASY_PACE, HURRIED_PACE = 0.75, 0.9, 1.25


# --- Samples -------------------------------------------------------------------------------------------

def _sox(source, effects="", feed=None):
    return array("f", recipe.run("sox", "-R", "-D", *source, *RAW, "-", *effects.split(), feed=feed))


def _filtered(samples, effects):
    return _sox((*RAW, "-"), effects, samples.tobytes())


def _seconds(samples):
    return len(samples) / RATE


def _peak(samples):
    return max(map(abs, samples), default=0)


def _loudness(samples):
    """The mean power, weighted like the ear, of the tenths of a second that are not pauses or dying tails."""
    block = RATE // 10
    heard = _filtered(samples, "gain -6 highpass 100 treble 4 1500")
    blocks = (heard[start:start + block] for start in range(0, len(heard), block))
    powers = [sum(map(mul, each, each)) / block for each in blocks]
    gate = max(powers, default=0) / 16
    sounding = [power for power in powers if power > gate]
    return 10 * math.log10(sum(sounding) / len(sounding)) + 6 if sounding else -math.inf


def _levelled(samples, loudness):
    present = _loudness(samples)
    if present < SILENT:
        raise RecipeError("it is silent")
    gain = min(10 ** ((loudness - present) / 20), CEILING / _peak(samples))
    return array("f", [sample * gain for sample in samples])


def _trimmed(samples):
    """Without the silence at either end."""
    floor = _peak(samples) / 300
    audible = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    return samples[audible[0]:audible[-1] + 1] if audible else array("f")


def _mix_into(mix, samples, start):
    end = start + len(samples)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", map(add, mix[start:end], samples))


# --- Layers: each renders itself, given a scratch folder and the seconds that it may take --------------

def _festival(words, pace, wave):
    recipe.run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)",
               "-eval", f"(set! hts_engine_params (cons '(\"-r\" {pace:.3f}) hts_engine_params))",
               "-o", wave, feed=words.encode())
    if not wave.exists() or wave.stat().st_size == 0:
        raise RecipeError("Festival said nothing: is festvox-us-slt-hts installed?")


def _flite(words, pace, wave):
    recipe.run("flite", "-voice", "rms", "--setf", f"duration_stretch={1 / pace:.3f}", "-t", words, "-o", wave)


# The synthesiser, and the factor by which its pitch is raised: the couple sound younger than the narrator.
VOICES = {"narrator": (_festival, 1.0), "bride": (_festival, 1.05), "groom": (_flite, 1.04)}

# Words that the synthesisers get wrong as they are spelt.
RESPELLINGS = {"Hmm": "Hum", "telepathy": "tulleppathy", "Aww": "Aw", "Use ": "Yooz ", " bow.": " beau."}


class Speech(NamedTuple):
    """Spoken at an easy pace, or as much faster as the time requires."""
    voice: str
    words: str
    start: float = 0
    gain: float = 0

    def render(self, scratch, seconds):
        pace = DRAWN_OUT_PACE if len(self.words.split()) <= 2 else EASY_PACE
        while True:
            samples = self._take(scratch / "speech.wav", pace)
            if _seconds(samples) <= seconds or pace >= HURRIED_PACE:
                return samples
            pace = min(HURRIED_PACE, pace * 1.02 * _seconds(samples) / seconds)

    def _take(self, wave, pace):
        speak, pitch = VOICES[self.voice]
        words = self.words
        for spelt, said in RESPELLINGS.items():
            words = words.replace(spelt, said)
        speak(words, pace / pitch, wave)
        return _trimmed(_sox((wave,), f"gain -6 speed {pitch} rate {RATE} highpass 80 norm -6 "
                                      "compand 0.004,0.08 -60,-60,-24,-24,0,-12 0 -60 0.004"))


class Synth(NamedTuple):
    """A chain of SoX effects that begins with `synth`."""
    effects: str
    start: float = 0
    gain: float = 0

    def render(self, _scratch, _seconds):
        return _sox(("-r", RATE, "-n"), self.effects)


class Tune(NamedTuple):
    """A MIDI file, played on the sound bank. With `length`, it dies away within that many seconds."""
    midi: bytes
    length: float = None
    start: float = 0
    gain: float = 0

    def render(self, scratch, _seconds):
        if not SOUND_BANK.exists():
            raise RecipeError("the sound bank is not installed (Debian package timgm6mb-soundfont)")
        score, wave = scratch / "tune.mid", scratch / "tune.wav"
        score.write_bytes(self.midi)
        recipe.run("fluidsynth", "-niq", "-g", 0.5, "-r", RATE, "-C", 0, "-o", "synth.reverb.room-size=0.55",
                   "-O", "float", "-F", wave, SOUND_BANK, score)
        return _sox((wave,), "remix -" + (f" fade h 0 {self.length} {self.length * 0.4}" if self.length else ""))


# --- Recording -----------------------------------------------------------------------------------------

def _mixed(layers, scratch, seconds):
    """Every layer is levelled first, so that its `gain` says how it stands to the others."""
    mix = array("f")
    for layer in layers:
        samples = _levelled(layer.render(scratch, seconds - layer.start), NORMAL + layer.gain)
        _mix_into(mix, samples, round(layer.start * RATE))
    return mix


def _encode(path, samples, loudness):
    wave = path.with_name("master.wav")
    recipe.run("sox", "-R", "-D", *RAW, "-", "-b", 16, wave, feed=_levelled(samples, loudness).tobytes())
    # LAME's header records its padding. Decoders drop that, which is what keeps a loop free of gaps.
    recipe.run("lame", "--quiet", "--noreplaygain", "-V", 4, wave, path)


def _checked(path, seconds, loudness):
    """Decodes the finished file, refuses it if it is unfit, and returns its samples."""
    wave = path.with_name("decoded.wav")
    recipe.run("lame", "--quiet", "--decode", path, wave)
    samples = _sox((wave,))
    if _seconds(samples) > seconds:
        raise RecipeError(f"it lasts {_seconds(samples):.2f} s, and the game allows it {seconds:.2f} s")
    if _peak(samples) >= CLIPPED:
        raise RecipeError("it is clipped")
    measured = _loudness(samples)
    if abs(measured - loudness) > LOUDNESS_TOLERANCE:
        raise RecipeError(f"its loudness is {measured:.1f} dB instead of {loudness} dB")
    return samples


def _record_once(path, seconds, layers, loudness):
    mix = _trimmed(_mixed(layers, path.parent, seconds))
    _encode(path, _filtered(mix, "reverse fade t 0.01 reverse fade t 0.001"), loudness)
    _checked(path, seconds, loudness)


def _record_loop(path, seconds, layers, loudness):
    mix = _mixed(layers, path.parent, seconds)
    length = round(seconds * RATE)
    # What rings on past the end is laid over the beginning, as if the round before had just been played.
    cycle = mix[:length]
    _mix_into(cycle, mix[length:], 0)
    _encode(path, cycle, loudness)
    samples = _checked(path, length / RATE, loudness)
    around_seam = samples[-RATE // 100:-1], samples[-RATE // 100 + 1:]
    steepest = max(abs(after - before) for before, after in zip(*around_seam))
    if len(samples) != length or abs(samples[0] - samples[-1]) > 2 * steepest:
        raise RecipeError("it has a gap or a click where it repeats")


def sound(name, seconds, *layers, loudness=NORMAL):
    """Registers `name`.mp3, which must be over within `seconds`."""
    recipe.asset(name + ".mp3", _record_once, seconds, layers, loudness)


def loop(name, seconds, *layers, loudness=BENEATH_VOICES):
    """Registers `name`.mp3, which repeats seamlessly every `seconds`."""
    recipe.asset(name + ".mp3", _record_loop, seconds, layers, loudness)
