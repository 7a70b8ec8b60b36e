#!/usr/bin/python3
"""Writes data/sounds/meadow.wav, the looping tune of World 2: a plain square-wave melody over
a bass line, 4 bars at 120 beats a minute, mono 8-bit at 11 025 Hz (small, and plenty for a
square wave). Run from anywhere:
    /usr/bin/python3 scripts/art/compose_meadow.py"""

import math
import os
import wave

RATE = 11025
BEAT = 0.25  # seconds per eighth note
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sounds", "meadow.wav")

MELODY = "E5 G5 A5 G5 E5 D5 C5 D5 E5 E5 G5 E5 D5 C5 D5 - " + "A5 G5 E5 G5 A5 C6 A5 G5 E5 D5 C5 D5 E5 G5 C5 - "
BASS = "C3 - G3 - A2 - G2 - F2 - C3 - G2 - C3 - " * 2


def frequency(note):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitones = names[note[0]] + (int(note[1:]) - 4) * 12
    return 440.0 * 2 ** (semitones / 12)


def voice(score, volume):
    samples = []
    for note in score.split():
        count = int(BEAT * RATE)
        if note == "-":
            samples += [0.0] * count
            continue
        step = frequency(note) / RATE
        for i in range(count):
            fade = min(1.0, (count - i) / (0.2 * count))
            samples.append(volume * fade * (1.0 if (i * step) % 1.0 < 0.5 else -1.0))
    return samples


def main():
    melody, bass = voice(MELODY, 0.18), voice(BASS, 0.12)
    with wave.open(OUT, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(RATE)
        out.writeframes(bytes(int(128 + 127 * (m + b)) for m, b in zip(melody, bass)))


if __name__ == "__main__":
    main()
