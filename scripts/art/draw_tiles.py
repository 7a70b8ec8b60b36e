#!/usr/bin/python3
"""Draws the tile sheets of the maps in data/maps/: tiles.png (ground, platforms, decoration)
and backdrop.png (far hills and clouds for a parallax layer). Run from anywhere:
    /usr/bin/python3 scripts/art/draw_tiles.py   (Debian's python3 with python3-pil)
The pictures are pixel art made of simple shapes, 16 x 16 pixels a tile, so they stay crisp
when the game scales them."""

import os
import random

from PIL import Image, ImageDraw

TILE = 16
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "maps")

GRASS = (92, 176, 72)
GRASS_DARK = (58, 128, 52)
DIRT = (150, 100, 58)
DIRT_DARK = (118, 76, 44)
STONE = (140, 140, 150)
STONE_DARK = (96, 96, 110)
WOOD = (176, 124, 70)
WOOD_DARK = (120, 80, 44)
BRICK = (170, 72, 56)
MORTAR = (210, 190, 170)


def speckle(draw, x0, y0, colour, count, seed, top=0):
    rng = random.Random(seed)
    for _ in range(count):
        x = x0 + rng.randrange(TILE)
        y = y0 + rng.randrange(top, TILE)
        draw.point((x, y), fill=colour)


def dirt(draw, x0, y0, seed):
    draw.rectangle([x0, y0, x0 + TILE - 1, y0 + TILE - 1], fill=DIRT)
    speckle(draw, x0, y0, DIRT_DARK, 14, seed)


def grass_top(draw, x0, y0, seed, left=False, right=False):
    dirt(draw, x0, y0, seed)
    draw.rectangle([x0, y0, x0 + TILE - 1, y0 + 4], fill=GRASS)
    for x in range(0, TILE, 3):
        draw.point((x0 + x, y0 + 5), fill=GRASS_DARK)
    if left:
        draw.rectangle([x0, y0, x0 + 1, y0 + TILE - 1], fill=GRASS_DARK)
    if right:
        draw.rectangle([x0 + TILE - 2, y0, x0 + TILE - 1, y0 + TILE - 1], fill=GRASS_DARK)


def stone(draw, x0, y0):
    draw.rectangle([x0, y0, x0 + TILE - 1, y0 + TILE - 1], fill=STONE_DARK)
    draw.rectangle([x0 + 1, y0 + 1, x0 + TILE - 2, y0 + TILE - 2], fill=STONE)
    draw.line([x0 + 2, y0 + 2, x0 + 6, y0 + 2], fill=(190, 190, 200))


def plank(draw, x0, y0):
    draw.rectangle([x0, y0, x0 + TILE - 1, y0 + 5], fill=WOOD)
    draw.line([x0, y0 + 5, x0 + TILE - 1, y0 + 5], fill=WOOD_DARK)
    draw.point((x0 + 3, y0 + 2), fill=WOOD_DARK)
    draw.point((x0 + 12, y0 + 2), fill=WOOD_DARK)
    draw.line([x0 + 7, y0 + 6, x0 + 7, y0 + 9], fill=WOOD_DARK)


def brick(draw, x0, y0):
    draw.rectangle([x0, y0, x0 + TILE - 1, y0 + TILE - 1], fill=MORTAR)
    for row in range(4):
        shift = 4 if row % 2 else 0
        for col in range(-1, 2):
            bx = x0 + col * 8 + shift
            draw.rectangle([max(bx, x0), y0 + row * 4, min(bx + 6, x0 + TILE - 1), y0 + row * 4 + 2], fill=BRICK)


def bush(draw, x0, y0):
    draw.ellipse([x0 + 1, y0 + 6, x0 + 14, y0 + 15], fill=GRASS_DARK)
    draw.ellipse([x0 + 3, y0 + 4, x0 + 11, y0 + 12], fill=GRASS)


def flower(draw, x0, y0):
    draw.line([x0 + 8, y0 + 8, x0 + 8, y0 + 15], fill=GRASS_DARK)
    for dx, dy in ((0, -2), (2, 0), (0, 2), (-2, 0)):
        draw.ellipse([x0 + 7 + dx, y0 + 5 + dy, x0 + 9 + dx, y0 + 7 + dy], fill=(240, 220, 90))
    draw.point((x0 + 8, y0 + 6), fill=(200, 90, 60))


def arrow_sign(draw, x0, y0):
    """A sign pointing right: lopsided on purpose, so a flipped copy reads differently."""
    draw.rectangle([x0 + 7, y0 + 8, x0 + 8, y0 + 15], fill=WOOD_DARK)
    draw.polygon([(x0 + 1, y0 + 2), (x0 + 10, y0 + 2), (x0 + 15, y0 + 5), (x0 + 10, y0 + 8), (x0 + 1, y0 + 8)], fill=WOOD)
    draw.line([x0 + 3, y0 + 5, x0 + 10, y0 + 5], fill=WOOD_DARK)


def tiles():
    sheet = Image.new("RGBA", (8 * TILE, 2 * TILE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(sheet)
    at = lambda index: ((index % 8) * TILE, (index // 8) * TILE)
    grass_top(draw, *at(0), seed=1)
    dirt(draw, *at(1), seed=2)
    stone(draw, *at(2))
    plank(draw, *at(3))
    grass_top(draw, *at(4), seed=3, left=True)
    grass_top(draw, *at(5), seed=4, right=True)
    brick(draw, *at(6))
    bush(draw, *at(7))
    flower(draw, *at(8))
    arrow_sign(draw, *at(9))
    sheet.save(os.path.join(OUT, "tiles.png"))


def backdrop():
    sheet = Image.new("RGBA", (4 * TILE, TILE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(sheet)
    hill, hill_dark, cloud = (150, 200, 170), (120, 176, 150), (250, 250, 255)
    draw.polygon([(0, 15), (15, 0), (15, 15)], fill=hill)              # slope up
    draw.rectangle([16, 0, 31, 15], fill=hill)                         # hill body
    speckle(draw, 16, 0, hill_dark, 10, 5)
    draw.ellipse([32, 4, 47, 15], fill=cloud)                           # cloud, left half
    draw.rectangle([40, 9, 47, 15], fill=cloud)
    draw.ellipse([48, 6, 63, 15], fill=cloud)                           # cloud, right half
    draw.rectangle([48, 9, 54, 15], fill=cloud)
    sheet.save(os.path.join(OUT, "backdrop.png"))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    tiles()
    backdrop()
