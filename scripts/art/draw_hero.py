#!/usr/bin/python3
"""Draws the hero, 16 x 24 pixels at 16 pixels per unit, facing right: its standing picture
(hero.png) and a sheet of every pose its animation shows (hero_moves.png with hero_moves.json):
idle, run, jump, fall, double jump, crouch, climb, swim, ride, hurt and win.

Each pose is a head, a torso and legs stacked from the top; the feet of the poses on the ground
stand on the bottom row. Run from anywhere: /usr/bin/python3 scripts/art/draw_hero.py
"""
import json
import os

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "data", "sprites")
WIDTH, HEIGHT = 16, 24

PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (40, 30, 40, 255),      # outline
    "h": (120, 70, 30, 255),     # hair
    "s": (245, 200, 160, 255),   # skin
    "e": (30, 30, 60, 255),      # eye
    "r": (210, 50, 50, 255),     # shirt
    "y": (240, 200, 60, 255),    # belt
    "b": (50, 80, 170, 255),     # trousers
    "B": (90, 55, 30, 255),      # boots
    "w": (255, 255, 255, 255),   # dust puff
}

HEAD = """
................
................
.....kkkkkk.....
....khhhhhhk....
...khhhhhhhhk...
...khhssssshk...
...khssssseskk..
...kssssssesk...
....kssssssk....
.....kssssk....."""

HEAD_HURT = HEAD.replace("sesk", "ksks", 2)
HEAD_BACK = """
................
................
.....kkkkkk.....
....khhhhhhk....
...khhhhhhhhk...
...khhhhhhhhk...
...khhhhhhhhk...
...khhhhhhhhk...
....khhhhhhk....
.....kssssk....."""

TORSO = """
....kkrrrrkk....
...krrrrrrrrk...
..krrkrrrrkrrk..
..ksskrrrrkssk..
..ksskrrrrkssk..
...kkkyyyykkk..."""

TORSO_ARMS_UP = """
.kk.kkrrrrkk.kk.
.kskrrrrrrrrksk.
..kkrrrrrrrrkk..
...krrrrrrrrk...
...krrrrrrrrk...
...kkkyyyykkk..."""

TORSO_SWING = """
....kkrrrrkk....
...krrrrrrrrk...
..krrkrrrrkrrkk.
.ksskkrrrrk.kssk
.kkk.krrrrk..kk.
...kkkyyyykkk..."""

TORSO_LEFT_ARM_UP = """
.kk.kkrrrrkk....
.kskrrrrrrrrk...
..kkrrrrrrkrrk..
...krrrrrrkssk..
...krrrrrrkssk..
...kkkyyyykkk..."""

TORSO_RIGHT_ARM_UP = "\n".join(row[::-1] for row in TORSO_LEFT_ARM_UP.split("\n"))

LEGS = """
....kbbbbbbk....
....kbbbbbbk....
....kbbkkbbk....
....kbbkkbbk....
....kbbkkbbk....
...kBBBBkBBBk...
...kBBBBBkBBBk..
...kkkkkkkkkkk.."""

LEGS_STRIDE = """
....kbbbbbbk....
...kbbbkkbbbk...
..kbbbk..kbbbk..
..kbbk....kbbk..
.kbbk......kbbk.
kBBBk......kBBBk
kBBBBk....kBBBBk
kkkkkk....kkkkkk"""

LEGS_HALF_STRIDE = """
....kbbbbbbk....
....kbbbkbbbk...
...kbbbk.kbbbk..
...kbbk...kbbk..
..kbbk.....kbbk.
..kBBBk....kBBBk
.kBBBBk...kBBBBk
.kkkkkk...kkkkkk"""

LEGS_PASSING = """
....kbbbbbbk....
....kbbbbbbk....
....kbbkkbbk....
.....kbbbbk.....
.....kbbbbk.....
....kBBBBBBk....
....kBBBBBBBk...
....kkkkkkkkk..."""

LEGS_TUCKED = """
....kbbbbbbk....
...kbbbbbbbbk...
..kbbbkkkbbbbk..
..kBBBk..kBBBk..
..kBBBk..kBBBk..
..kkkkk..kkkkk..
................
................"""

LEGS_APART = """
....kbbbbbbk....
...kbbbkkbbbk...
..kbbbk..kbbbk..
.kbbbk....kbbbk.
.kBBBk....kBBBk.
.kBBBBk...kBBBBk
.kkkkkk...kkkkkk
................"""

LEGS_PUFF = LEGS_TUCKED.rsplit("\n", 2)[0] + """
.w.ww....ww.w.w.
w.w..w..w..w.w.."""

LEGS_SITTING = """
....kbbbbbbbbbk.
....kbbbbbbbbbk.
.....kkkkkkkBBk.
...........kBBk.
...........kkkk.
................
................
................"""

# Crouched: the head sinks six rows, the torso loses its chest row, the legs fold to three.
CROUCH = "\n" + "\n".join(["." * WIDTH] * 6) + HEAD + "\n" + "\n".join(TORSO.strip("\n").split("\n")[1:]) + """
..kbbbbbbbbbbk..
.kBBBBk..kBBBBk.
.kkkkkk..kkkkkk."""


def rows(*parts):
    lines = [line for part in parts for line in part.strip("\n").split("\n")]
    assert len(lines) == HEIGHT and all(len(line) == WIDTH for line in lines), parts
    return lines


def whitened(lines):
    """The hurt flash: every colour but the outline turns white."""
    return [''.join(c if c in ".k" else "w" for c in line) for line in lines]


POSES = {
    "idle0": rows(HEAD, TORSO, LEGS),
    "idle1": rows(HEAD.replace("sesk", "sssk", 2).replace("sssssk.", "sseesk.", 1), TORSO, LEGS),
    "run0": rows(HEAD, TORSO_SWING, LEGS_STRIDE),
    "run1": rows(HEAD, TORSO, LEGS_PASSING),
    "run2": rows(HEAD, TORSO_SWING, LEGS_HALF_STRIDE),
    "run3": rows(HEAD, TORSO, LEGS_PASSING),
    "jump": rows(HEAD, TORSO_ARMS_UP, LEGS_TUCKED),
    "fall": rows(HEAD, TORSO_ARMS_UP, LEGS_APART),
    "doublejump": rows(HEAD, TORSO_ARMS_UP, LEGS_PUFF),
    "crouch": rows(CROUCH),
    "climb0": rows(HEAD_BACK, TORSO_LEFT_ARM_UP, LEGS),
    "climb1": rows(HEAD_BACK, TORSO_RIGHT_ARM_UP, LEGS_PASSING),
    "swim0": rows(HEAD, TORSO_ARMS_UP, LEGS_APART),
    "swim1": rows(HEAD, TORSO_SWING, LEGS_TUCKED),
    "ride": rows(HEAD, TORSO, LEGS_SITTING),
    "hurt0": rows(HEAD_HURT, TORSO_ARMS_UP, LEGS_APART),
    "hurt1": whitened(rows(HEAD_HURT, TORSO_ARMS_UP, LEGS_APART)),
    "win0": rows(HEAD, TORSO_ARMS_UP, LEGS),
    "win1": rows(HEAD, TORSO_ARMS_UP, LEGS_PASSING),
}


def paint(image, lines, left):
    for y, line in enumerate(lines):
        for x, colour in enumerate(line):
            image.putpixel((left + x, y), PALETTE[colour])


def main():
    standing = Image.new("RGBA", (WIDTH, HEIGHT), PALETTE["."])
    paint(standing, POSES["idle0"], 0)
    standing.save(os.path.join(SPRITES, "hero.png"))

    sheet = Image.new("RGBA", (len(POSES) * (WIDTH + 1), HEIGHT), PALETTE["."])
    entries = []
    for number, (name, lines) in enumerate(POSES.items()):
        left = number * (WIDTH + 1)
        paint(sheet, lines, left)
        entries.append({"name": name, "rect": [left, 0, WIDTH, HEIGHT]})
    sheet.save(os.path.join(SPRITES, "hero_moves.png"))
    with open(os.path.join(SPRITES, "hero_moves.json"), "w") as out:
        out.write('{\n  "pixelsPerUnit": 16,\n  "sprites": [\n')
        out.write(",\n".join("    " + json.dumps(entry) for entry in entries))
        out.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
