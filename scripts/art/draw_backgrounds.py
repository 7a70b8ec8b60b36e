#!/usr/bin/python3
"""Draws the far and near hills of the parallax backgrounds, 128 x 48 pixels each, whose left
and right edges meet so that they repeat sideways, into data/sprites/.

Run from anywhere: /usr/bin/python3 scripts/art/draw_backgrounds.py
"""
import math
import os

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "data", "sprites")
WIDTH, HEIGHT = 128, 48


def ridge(x, waves):
    """The hill line's height at column x: a sum of waves that each repeat a whole number of
    times across the picture, so the picture tiles."""
    return sum(amplitude * math.sin(2.0 * math.pi * (times * x / WIDTH + phase)) for amplitude, times, phase in waves)


def hills(name, base, waves, body, shade, rim):
    image = Image.new("RGBA", (WIDTH, HEIGHT), (0, 0, 0, 0))
    for x in range(WIDTH):
        top = int(round(base - ridge(x, waves)))
        for y in range(max(top, 0), HEIGHT):
            colour = rim if y == top else (shade if (x // 4 + y // 4) % 5 == 0 else body)
            image.putpixel((x, y), colour)
    image.save(os.path.join(SPRITES, name + ".png"))


def main():
    hills("hills_far", 22, [(7, 2, 0.0), (3, 5, 0.3)], (150, 190, 215, 255), (140, 180, 208, 255), (175, 210, 230, 255))
    hills("hills_near", 30, [(6, 3, 0.1), (2, 7, 0.6)], (95, 160, 90, 255), (85, 148, 82, 255), (130, 190, 110, 255))


if __name__ == "__main__":
    main()
