#!/usr/bin/python3
"""Draws the wooden signpost that holds the first levels' hints, 16 x 20 pixels at 16 pixels
per unit, its post on the bottom row, into data/sprites/signpost.png.

Run from anywhere: /usr/bin/python3 scripts/art/draw_signpost.py
"""
import os

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "data", "sprites")

PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (40, 30, 40, 255),
    "w": (190, 140, 80, 255),    # board
    "W": (150, 105, 55, 255),    # grain
    "p": (120, 80, 40, 255),     # post
    "t": (60, 45, 40, 255),      # writing
}

SIGNPOST = """
................
kkkkkkkkkkkkkkkk
kwwwwwwwwwwwwwwk
kwttwtttwwttwwwk
kwWWwwwWWwwwWWwk
kwwtttwwttttwwwk
kwwwWWwwwwWWwwwk
kwttwwttwtttwwwk
kwwwwwwwwwwwwwwk
kkkkkkkkkkkkkkkk
......kppk......
......kppk......
......kppk......
......kppk......
......kppk......
......kppk......
......kppk......
......kppk......
.....kkppkk.....
....kkkkkkkk...."""


def main():
    rows = SIGNPOST.strip("\n").split("\n")
    image = Image.new("RGBA", (len(rows[0]), len(rows)), PALETTE["."])
    for y, row in enumerate(rows):
        for x, colour in enumerate(row):
            image.putpixel((x, y), PALETTE[colour])
    image.save(os.path.join(SPRITES, "signpost.png"))


if __name__ == "__main__":
    main()
