#!/usr/bin/python3
"""Draws the combat level's sprites (enemies, weapons, bullets, effects, pickups) as pixel art
at 16 pixels per unit, in the palette of the hero and the slime, into data/sprites/.

Run from anywhere: /usr/bin/python3 scripts/art/draw_combat_sprites.py
"""
import json
import os

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "data", "sprites")

# One letter per colour; "." is transparent.
PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (20, 30, 40, 255),      # outline
    "w": (255, 255, 255, 255),
    "g": (120, 120, 130, 255),   # steel
    "G": (70, 70, 85, 255),      # dark steel
    "s": (200, 205, 215, 255),   # blade
    "b": (90, 55, 30, 255),      # wood, grip
    "r": (210, 50, 50, 255),     # beetle shell
    "R": (150, 30, 40, 255),
    "o": (245, 150, 40, 255),    # brute
    "O": (190, 100, 20, 255),
    "u": (70, 130, 220, 255),    # hopper
    "U": (40, 80, 160, 255),
    "p": (140, 80, 170, 255),    # bat
    "P": (90, 50, 120, 255),
    "y": (250, 204, 40, 255),    # bullet, flash
    "Y": (255, 240, 150, 255),
    "m": (230, 60, 200, 255),    # enemy bullet
    "M": (255, 170, 240, 255),
    "e": (60, 110, 60, 255),     # grenade
    "E": (40, 80, 40, 255),
    "f": (250, 120, 30, 255),    # fire
    "F": (200, 40, 20, 255),
    "c": (170, 130, 70, 255),    # crate
    "C": (120, 85, 45, 255),
}

ENEMIES = {
    "beetle0": """
................
.....kkkkkk.....
...kkrrrrrrkk...
..krrRrrrrRrrk..
.krrrrRrrRrrrrk.
.krrrrrRRrrrrkwk
.krRrrrrrrrRkwkk
.krrrrrrrrrrkkk.
..kkkkkkkkkkkk..
...k.k..k.k.....
..k..k..k..k....
................""",
    "beetle1": """
................
.....kkkkkk.....
...kkrrrrrrkk...
..krrRrrrrRrrk..
.krrrrRrrRrrrrk.
.krrrrrRRrrrrkwk
.krRrrrrrrrRkwkk
.krrrrrrrrrrkkk.
..kkkkkkkkkkkk..
....k.k..k.k....
....k..kk..k....
................""",
    "hopper0": """
................
..........kkk...
.........kwwkk..
....kkkkkkwkkk..
...kuuuuuuuuuk..
..kuuUuuuuuuuuk.
..kuuuuuuuuuuuk.
..kuUuuuuUuuuk..
...kkuuuuuuukk..
....kUUkkkUUk...
...kUk....kUk...
...kk......kk...
................
................""",
    "hopper1": """
................
..........kkk...
.........kwwkk..
....kkkkkkwkkk..
...kuuuuuuuuuk..
..kuuUuuuuuuuuk.
..kuuuuuuuuuuuk.
..kuUuuuuUuuuk..
...kkuuuuuuukk..
...kUUk...kUUk..
..kUk.......kUk.
..kk.........kk.
................
................""",
    "brute0": """
................
....kkkkkkkk....
..kkooooooookk..
.kooOooooooOook.
.koooooooooookwk
kooOoooooooOkwkk
koooooooooooowkk
koOooooooooOkkk.
.kkkkkkkkkkkkk..
..kOk.kOk.kOk...
..kk..kk..kk....
................""",
    "brute1": """
................
....kkkkkkkk....
..kkooooooookk..
.kooOooooooOook.
.koooooooooookwk
kooOoooooooOkwkk
koooooooooooowkk
koOooooooooOkkk.
.kkkkkkkkkkkkk..
...kOk.kOk.kOk..
...kk..kk..kk...
................""",
    "bat0": """
k..............k
kk............kk
kpk....kk....kpk
kppk..kppk..kppk
kpppkkpwwpkkpppk
.kpppppppppppppk
..kPppppppppPk..
...kkPppppPkk...
.....kkkkkk.....
................""",
    "bat1": """
................
................
.......kk.......
......kppk......
...kkkpwwpkkk...
.kkpppppppppppk.
kpppPppppppPpppk
kppk.kPppPk.kppk
kk....kkkk....kk
................""",
    "turret_base": """
....kkkkkkkk....
...kGGGGGGGGk...
..kGggggggggGk..
..kGgkkkkkkgGk..
..kGgkGGGGkgGk..
..kGgkkkkkkgGk..
..kGggggggggGk..
.kkkkkkkkkkkkkk.
.kGGGGGGGGGGGGk.
kGGgGGgGGgGGgGGk
kGGGGGGGGGGGGGGk
kkkkkkkkkkkkkkkk""",
    "turret_barrel": """
kkkkkkkkkkkk
kGGggggggggk
kGGGGGGGGGGk
kkkkkkkkkkkk""",
}

WEAPONS = {
    "pistol": """
kkkkkkkkk.
kggggggggk
kGGGGGGGk.
kbbkk.....
kbbk......
kkk.......""",
    "sword": """
...k..........
kkkkkkkkkkkkk.
kbbgksssssssskk
kkkkkkkkkkkkk.
...k..........""",
    "launcher": """
kkkkkkkkkkk.
kGeeeeeeeeGk
kGEEEEEEEEGk
kkbbkkkkkkk.
.kbbk.......
.kkk........""",
    "bullet": """
kkkk.
kyYYk
kkkk.""",
    "enemy_bullet": """
.kk.
kmMk
kmmk
.kk.""",
    "grenade": """
..kk..
.kEEk.
keeeek
keEeek
keeeek
.kkkk.""",
    "flash": """
..y...
.yYy.y
yYYYYy
.yYYy.
y.yYy.
...y..""",
    "impact": """
y....y
.yy.y.
.yYY..
..YYy.
.y.yy.
y....y""",
    "explosion": """
..........FF..........
........FFffFF........
......FFffffffFF..F...
....FFffffyyffffFFF...
...FffffyyyyyyffffF...
..FfffyyyYYYYyyyfffF..
..FffyyYYYYYYYYyyffF..
.FfffyYYYwwwwYYYyfffF.
.FffyyYYwwwwwwYYyyffF.
.FffyYYwwwwwwwwYYyffF.
FFffyYYwwwwwwwwYYyffFF
FFffyYYwwwwwwwwYYyffFF
.FffyYYwwwwwwwwYYyffF.
.FffyyYYwwwwwwYYyyffF.
.FfffyYYYwwwwYYYyfffF.
..FffyyYYYYYYYYyyffF..
..FfffyyyYYYYyyyfffF..
...FffffyyyyyyffffF...
....FFffffyyffffFF....
...F..FFffffffFF......
........FFffFF........
..........FF..........""",
    "ammo": """
.kkkkkkkkkk.
kCccccccccCk
kCcykykykcCk
kCcykykykcCk
kCccccccccCk
kCCCCCCCCCCk
kkkkkkkkkkkk""",
}



def whitened(art):
    """The hurt flash: every colour but the outline turns white."""
    return "\n".join("".join(c if c in ".k" else "w" for c in row) for row in art.split("\n"))


def upside_down(art):
    """Dead: on its back."""
    return "\n" + "\n".join(reversed(art.strip("\n").split("\n")))


# After the walking frames, so the sprites drawn before keep their places on the sheet.
for creature in ("beetle", "hopper", "brute", "bat"):
    ENEMIES[creature + "_hurt"] = whitened(ENEMIES[creature + "0"])
    ENEMIES[creature + "_die"] = upside_down(ENEMIES[creature + "0"])

# Pivot of each sprite (fractions of its size from the bottom left), where it differs from the centre.
PIVOTS = {
    "turret_barrel": [0.15, 0.5],
    "pistol": [0.15, 0.3],
    "sword": [0.1, 0.5],
    "launcher": [0.2, 0.4],
}


def rows_of(art):
    return [row for row in art.strip("\n").split("\n")]


def draw_sheet(name, sprites):
    """Packs the sprites in one row, left to right, and writes NAME.png and NAME.json."""
    shapes = {key: rows_of(art) for key, art in sprites.items()}
    width = sum(max(len(row) for row in rows) + 1 for rows in shapes.values())
    height = max(len(rows) for rows in shapes.values())
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    entries = []
    x = 0
    for key, rows in shapes.items():
        w = max(len(row) for row in rows)
        for y, row in enumerate(rows):
            for dx, letter in enumerate(row):
                sheet.putpixel((x + dx, y), PALETTE[letter])
        entry = {"name": key, "rect": [x, 0, w, len(rows)]}
        if key in PIVOTS:
            entry["pivot"] = PIVOTS[key]
        entries.append(entry)
        x += w + 1
    sheet.save(os.path.join(SPRITES, name + ".png"))
    with open(os.path.join(SPRITES, name + ".json"), "w") as out:
        out.write('{\n  "pixelsPerUnit": 16,\n  "sprites": [\n')
        out.write(",\n".join("    " + json.dumps(entry) for entry in entries))
        out.write("\n  ]\n}\n")


if __name__ == "__main__":
    draw_sheet("enemies", ENEMIES)
    draw_sheet("weapons", WEAPONS)
