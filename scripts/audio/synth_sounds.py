#!/usr/bin/python3
"""Synthesizes the game's sound effects and each world's music loop as 16-bit mono WAV files
into data/sounds/ (effects/NAME.wav, music/worldN.wav), with the standard library only.

Run from anywhere: python3 scripts/audio/synth_sounds.py
"""
import math
import os
import random
import struct
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOUNDS = os.path.join(ROOT, "data", "sounds")
RATE = 22050


def write(relative, samples):
    path = os.path.join(SOUNDS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


def tone(seconds, start_hz, end_hz=None, shape="square", volume=0.5, decay=4.0):
    """A note sliding from start_hz to end_hz, fading out exponentially."""
    end_hz = start_hz if end_hz is None else end_hz
    count = int(seconds * RATE)
    phase = 0.0
    samples = []
    for i in range(count):
        t = i / count
        phase += (start_hz + (end_hz - start_hz) * t) / RATE
        wave_value = {
            "square": 1.0 if phase % 1.0 < 0.5 else -1.0,
            "triangle": 4.0 * abs(phase % 1.0 - 0.5) - 1.0,
            "sine": math.sin(2.0 * math.pi * phase),
        }[shape]
        samples.append(wave_value * volume * math.exp(-decay * t))
    return samples


def noise(seconds, volume=0.5, decay=6.0, seed=1):
    generator = random.Random(seed)
    count = int(seconds * RATE)
    return [generator.uniform(-1.0, 1.0) * volume * math.exp(-decay * i / count) for i in range(count)]


def mix(*tracks):
    length = max(len(track) for track in tracks)
    return [sum(track[i] for track in tracks if i < len(track)) for i in range(length)]


def then(*parts):
    return [sample for part in parts for sample in part]


EFFECTS = {
    "jump": tone(0.18, 300, 700, "square", 0.35),
    "doublejump": then(tone(0.08, 500, 800, "square", 0.3), tone(0.12, 700, 1100, "square", 0.3)),
    "land": mix(noise(0.08, 0.5, 12.0), tone(0.08, 120, 60, "sine", 0.5, 8.0)),
    "step": noise(0.04, 0.25, 10.0, seed=2),
    "steps": then(noise(0.04, 0.25, 10.0, seed=2), [0.0] * int(0.2 * RATE), noise(0.04, 0.2, 10.0, seed=6), [0.0] * int(0.2 * RATE)),
    "shot": mix(noise(0.12, 0.5, 10.0, seed=3), tone(0.1, 900, 200, "square", 0.25, 8.0)),
    "strike": noise(0.15, 0.35, 5.0, seed=4),
    "hurt": tone(0.25, 400, 150, "square", 0.4, 3.0),
    "death": then(tone(0.15, 500, 400, "triangle", 0.5, 1.0), tone(0.15, 400, 300, "triangle", 0.5, 1.0),
                  tone(0.4, 300, 100, "triangle", 0.5, 3.0)),
    "pickup": then(tone(0.06, 988, None, "square", 0.3, 1.0), tone(0.2, 1319, None, "square", 0.3, 5.0)),
    "heal": then(tone(0.08, 523, None, "sine", 0.5, 1.0), tone(0.08, 659, None, "sine", 0.5, 1.0), tone(0.2, 784, None, "sine", 0.5, 4.0)),
    "spring": tone(0.3, 200, 900, "triangle", 0.5, 2.0),
    "click": tone(0.03, 1500, 1200, "square", 0.25, 6.0),
    "enemy_hurt": tone(0.15, 250, 120, "square", 0.35, 4.0),
    "enemy_die": mix(noise(0.3, 0.4, 5.0, seed=5), tone(0.3, 300, 60, "square", 0.3, 3.0)),
    "win": then(*(tone(0.12, hz, None, "square", 0.3, 2.0) for hz in (523, 659, 784)), tone(0.4, 1047, None, "square", 0.3, 2.0)),
}

# Each world's loop: a bass line and a melody over eight bars of four beats, in semitones
# above the world's key note.
WORLDS = {
    1: {"key": 220.0, "beat": 0.25, "bass": [0, 0, 5, 5, 7, 7, 5, 0], "melody": [12, 16, 19, 16, 17, 21, 19, 14, 12, 16, 19, 24, 19, 17, 16, 12]},
}


def note(semitones, key):
    return key * 2.0 ** (semitones / 12.0)


def music(world):
    key, beat = world["key"], world["beat"]
    bass = then(*(tone(beat * 4, note(step - 12, key), None, "triangle", 0.35, 1.5) for step in world["bass"]))
    melody = then(*(tone(beat * 2, note(step, key), None, "square", 0.12, 3.0) for step in world["melody"]))
    drums = then(*(mix(noise(0.05, 0.15, 20.0, seed=beat_number), [0.0] * int(beat * RATE)) for beat_number in range(32)))
    return mix(bass, melody, drums)


def main():
    for name, samples in EFFECTS.items():
        write(os.path.join("effects", name + ".wav"), samples)
    for number, world in WORLDS.items():
        write(os.path.join("music", "world%d.wav" % number), music(world))


if __name__ == "__main__":
    main()
