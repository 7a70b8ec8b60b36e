#!/usr/bin/python3
"""Draws the clothing items the hero can wear (clothing.png with clothing.json), in the palette
of the combat sprites, at 16 pixels per unit.

Every item of a category has the same size, so one place on the character fits them all: head
items are 12 x 5 pixels whose bottom row sits on the hero's brow, body items 12 x 10 pixels
whose top row is the hero's neck. Run from anywhere: /usr/bin/python3 scripts/art/draw_clothing.py
"""
from draw_combat_sprites import draw_sheet

CLOTHING = {
    "straw_hat": """
....kkkk....
...kYYYYk...
...kYccYk...
.kkYYYYYYkk.
kYYYYYYYYYYk""",
    "red_scarf": """
..kkkkkkkk..
.kRrrrrrrRk.
..kkkrRkkk..
....krRk....
....kRrk....
.....kk.....
............
............
............
............""",
    "helmet": """
...kkkkkk...
..kgggggGk..
.kgsgggggGk.
.kggggggggk.
kGGGGGGGGGGk""",
    "cape": """
.kkkkkkkkkk.
kuuuuuuuuuuk
kuUuuuuuuUuk
kuUuuuuuuUuk
kuUuuuuuuUuk
kuUuuuuuuUuk
kuUuuuuuuUuk
kuUuuuuuuUuk
kUUuuuuuuUUk
kkkkkkkkkkkk""",
    "crown": """
..k..kk..k..
.kyk.ky.kyk.
.kyykyykyyk.
.kyYyyyyYyk.
.kkkkkkkkkk.""",
}

if __name__ == "__main__":
    draw_sheet("clothing", CLOTHING)
