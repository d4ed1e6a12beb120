"""Writes tunes as MIDI files.

Notes are written as "C5:2 F#5 Bb4:.5 r C4+E4": a pitch (r is a rest, + joins a chord) and its length in beats,
which holds until another is given. Bar lines "|" are for the reader.
"""

import struct
from typing import NamedTuple

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 8, 9, 10, 11, 12
PLUCKED_BASS, PIZZICATO, HARP, STRINGS, CLARINET, FLUTE = 32, 45, 46, 49, 71, 73

TICKS_PER_BEAT = 480
RING_OUT_BEATS = 4
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
REVERB_SEND = 91


class Part(NamedTuple):
    instrument: int
    notes: str
    strength: int = 80  # the MIDI velocity
    entry: float = 0  # in beats
    octave: int = 0
    hold: float = 0.97  # how long a note sounds, as a share of its length


def _key(pitch):
    return 12 * (int(pitch[-1]) + 1) + SEMITONES[pitch[0]] + {"": 0, "#": 1, "b": -1}[pitch[1:-1]]


def _events(part, channel):
    beat, length = part.entry, 1
    for word in part.notes.replace("|", " ").split():
        chord, _, given = word.partition(":")
        length = float(given or length)
        strength = part.strength if beat % 1 == 0 else part.strength - 8  # lighter off the beat
        for pitch in chord.split("+") if chord != "r" else ():
            key = _key(pitch) + 12 * part.octave
            yield beat, bytes((NOTE_ON | channel, key, strength))
            yield beat + length * part.hold, bytes((NOTE_OFF | channel, key, 0))
        beat += length


def _delta(ticks):
    groups = [ticks & 0x7F]
    while ticks := ticks >> 7:
        groups.append(ticks & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi(beats_per_minute, *parts):
    """The parts as one MIDI file, with a channel for each of up to nine instruments."""
    instruments = sorted({part.instrument for part in parts})
    events = [(0, b"\xff\x51\x03" + round(60e6 / beats_per_minute).to_bytes(3, "big"))]
    for channel, instrument in enumerate(instruments):
        events += [(0, bytes((PROGRAM | channel, instrument))), (0, bytes((CONTROL | channel, REVERB_SEND, 60)))]
    events += sorted(event for part in parts for event in _events(part, instruments.index(part.instrument)))
    events.append((events[-1][0] + RING_OUT_BEATS, b"\xff\x2f\x00"))

    track, now = b"", 0
    for beat, message in events:
        tick = round(beat * TICKS_PER_BEAT)
        track += _delta(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track
