#!/usr/bin/python3
"""Draws the game's icon for desktop menus, 128 x 128 pixels, into packaging/platformer.png: the
hero (data/sprites/hero.png, drawn by draw_hero.py) standing on a strip of grass under a sky,
each sprite pixel four icon pixels wide, in a rounded square.

Run from anywhere: /usr/bin/python3 scripts/art/draw_icon.py
"""
import os

from PIL import Image, ImageDraw

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SIZE = 128
SCALE = 4
SKY = (134, 189, 240, 255)
GRASS = (84, 176, 66, 255)
SOIL = (150, 100, 60, 255)
CORNER = 20


def main():
    hero = Image.open(os.path.join(ROOT, "data", "sprites", "hero.png")).convert("RGBA")
    scene = Image.new("RGBA", (SIZE, SIZE), SKY)
    draw = ImageDraw.Draw(scene)
    ground = SIZE - 28
    draw.rectangle([0, ground, SIZE, ground + 6], fill=GRASS)
    draw.rectangle([0, ground + 7, SIZE, SIZE], fill=SOIL)
    big = hero.resize((hero.width * SCALE, hero.height * SCALE), Image.NEAREST)
    scene.alpha_composite(big, ((SIZE - big.width) // 2, ground - big.height + 2))
    mask = Image.new("L", (SIZE, SIZE), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, SIZE - 1, SIZE - 1], radius=CORNER, fill=255)
    icon = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    icon.paste(scene, (0, 0), mask)
    icon.save(os.path.join(ROOT, "packaging", "platformer.png"))


if __name__ == "__main__":
    main()
