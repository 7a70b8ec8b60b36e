#!/usr/bin/python3
"""Draws the pieces World 2's levels are built from (platforms, belts, ice, springs, ladders,
walls, levers, doors, crates, teleports, portals, saws and other traps) as one sheet of named
sprites at 16 pixels per unit, in the colours of the other sprites, into data/sprites/mechanics.

Hazards are steel with red, things to use are wood or gold, things that move the player are
blue or purple. Run from anywhere: /usr/bin/python3 scripts/art/draw_mechanics.py
"""
import json
import math
import os

from PIL import Image, ImageDraw

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "data", "sprites")

OUTLINE = (40, 30, 40, 255)
STEEL_LIGHT = (205, 210, 222, 255)
STEEL = (140, 146, 165, 255)
STEEL_DARK = (88, 92, 112, 255)
RED = (210, 50, 50, 255)
RED_DARK = (150, 30, 40, 255)
GOLD = (250, 204, 40, 255)
GOLD_DARK = (214, 150, 20, 255)
GOLD_LIGHT = (255, 240, 150, 255)
WOOD = (140, 92, 52, 255)
WOOD_DARK = (112, 70, 40, 255)
GREEN = (92, 184, 64, 255)
BLUE_DARK = (30, 60, 150, 255)
BLUE = (60, 130, 230, 255)
BLUE_LIGHT = (150, 210, 255, 255)
ICE = (200, 240, 255, 255)
ORANGE = (245, 150, 40, 255)
ORANGE_DARK = (190, 100, 20, 255)
PURPLE = (140, 80, 170, 255)
SLOW_TINT = (170, 120, 230, 70)
WHITE = (255, 255, 255, 255)


def platform(d, w, h):
    """A steel deck with a hazard-striped edge and rivets: something that moves."""
    d.rectangle([0, 0, w - 1, h - 1], fill=OUTLINE)
    d.rectangle([1, 1, w - 2, h - 2], fill=STEEL)
    d.line([1, 1, w - 2, 1], fill=STEEL_LIGHT)
    for x in range(1, w - 1, 6):
        d.line([x, h - 3, x + 2, h - 3], fill=GOLD)
        d.line([x + 3, h - 3, x + 5, h - 3], fill=OUTLINE)
    for x in (3, w // 2, w - 4):
        d.point((x, 3), fill=STEEL_DARK)


def conveyor(d, w, h):
    """A belt tile with chevrons pointing right, the way it carries."""
    d.rectangle([0, 0, w - 1, h - 1], fill=STEEL_DARK)
    d.line([0, 0, w - 1, 0], fill=OUTLINE)
    d.line([0, h - 1, w - 1, h - 1], fill=OUTLINE)
    for x0 in (2, 10):
        d.line([x0, 2, x0 + 3, 4], fill=GOLD)
        d.line([x0 + 3, 4, x0, 6], fill=GOLD)


def ice(d, w, h):
    """A block of ice with a shine."""
    d.rectangle([0, 0, w - 1, h - 1], fill=BLUE_LIGHT)
    d.rectangle([0, 0, w - 1, 3], fill=ICE)
    d.line([3, 6, 7, 10], fill=WHITE)
    d.line([9, 5, 11, 7], fill=WHITE)
    d.rectangle([0, 0, w - 1, h - 1], outline=BLUE)


def bump_brick(d, w, h):
    """A gold brick to hit from below, with a star on it."""
    d.rectangle([0, 0, w - 1, h - 1], fill=OUTLINE)
    d.rectangle([1, 1, w - 2, h - 2], fill=GOLD)
    d.line([1, 1, w - 2, 1], fill=GOLD_LIGHT)
    d.line([1, h - 2, w - 2, h - 2], fill=GOLD_DARK)
    star = [(8, 3), (9, 6), (12, 6), (10, 8), (11, 12), (8, 10), (5, 12), (6, 8), (4, 6), (7, 6)]
    d.polygon(star, fill=WHITE, outline=GOLD_DARK)


def spring(d, w, h):
    """A red pad on a steel coil."""
    d.rectangle([1, 0, w - 2, 3], fill=OUTLINE)
    d.rectangle([2, 1, w - 3, 2], fill=RED)
    for y in range(4, h - 2, 2):
        d.line([4, y, w - 5, y + 1], fill=STEEL_LIGHT)
    d.rectangle([2, h - 2, w - 3, h - 1], fill=STEEL_DARK)


def reverser(d, w, h):
    """A purple block with arrows both ways: run into it and you run back."""
    d.rectangle([0, 0, w - 1, h - 1], fill=OUTLINE)
    d.rectangle([1, 1, w - 2, h - 2], fill=PURPLE)
    d.polygon([(3, 5), (6, 2), (6, 8)], fill=WHITE)
    d.line([6, 5, 12, 5], fill=WHITE)
    d.polygon([(12, 10), (9, 7), (9, 13)], fill=WHITE)
    d.line([3, 10, 9, 10], fill=WHITE)


def ladder(d, w, h):
    """Two wooden rails and two rungs; repeats upwards."""
    d.rectangle([2, 0, 3, h - 1], fill=WOOD_DARK)
    d.rectangle([12, 0, 13, h - 1], fill=WOOD_DARK)
    for y in (3, 11):
        d.rectangle([4, y, 11, y + 1], fill=WOOD)


def wall(d, w, h):
    """Mossy stone with grip notches: a wall to slide down and jump off."""
    d.rectangle([0, 0, w - 1, h - 1], fill=STEEL_DARK)
    d.line([0, 7, w - 1, 7], fill=OUTLINE)
    d.line([7, 0, 7, 7], fill=OUTLINE)
    d.line([3, 8, 3, 15], fill=OUTLINE)
    d.line([12, 8, 12, 15], fill=OUTLINE)
    for x in (1, 14):
        for y in (2, 6, 10, 14):
            d.point((x, y), fill=GREEN)


def lever(d, w, h):
    """A lever on a gold base, leaning left, its red knob up: pull it."""
    d.line([8, 11, 4, 3], fill=WOOD_DARK, width=2)
    d.ellipse([2, 1, 6, 5], fill=RED, outline=OUTLINE)
    d.rectangle([2, 11, 13, 15], fill=OUTLINE)
    d.rectangle([3, 12, 12, 14], fill=GOLD)


def door(d, w, h):
    """Iron bars in a frame: the way on, shut."""
    d.rectangle([0, 0, w - 1, h - 1], fill=OUTLINE)
    d.rectangle([1, 1, w - 2, h - 2], fill=STEEL_DARK)
    for x in (3, 7, 11):
        d.rectangle([x, 1, x + 1, h - 2], fill=STEEL_LIGHT)
    for y in (8, h // 2, h - 9):
        d.rectangle([1, y, w - 2, y + 1], fill=STEEL)


def crate(d, w, h):
    """A wooden crate to stand on."""
    d.rectangle([0, 0, w - 1, h - 1], fill=OUTLINE)
    d.rectangle([1, 1, w - 2, h - 2], fill=WOOD)
    d.rectangle([2, 2, w - 3, h - 3], outline=WOOD_DARK)
    d.line([2, 2, w - 3, h - 3], fill=WOOD_DARK)
    d.line([2, h - 3, w - 3, 2], fill=WOOD_DARK)


def chute(d, w, h):
    """A gold hopper that drops crates, with a button light."""
    d.polygon([(0, 0), (w - 1, 0), (w - 5, h - 1), (4, h - 1)], fill=OUTLINE)
    d.polygon([(1, 1), (w - 2, 1), (w - 6, h - 2), (5, h - 2)], fill=GOLD_DARK)
    d.rectangle([6, 3, w - 7, 5], fill=GOLD)
    d.ellipse([w // 2 - 2, h - 7, w // 2 + 1, h - 4], fill=GREEN)


def teleport(d, w, h):
    """A green doorway with a swirl: press up to step through."""
    d.rectangle([0, 0, w - 1, h - 1], fill=OUTLINE)
    d.rectangle([1, 1, w - 2, h - 1], fill=GREEN)
    d.rectangle([3, 3, w - 4, h - 1], fill=(40, 100, 60, 255))
    for r in (2, 4):
        d.arc([w // 2 - r, h // 2 - r, w // 2 + r, h // 2 + r], 0, 300, fill=GOLD_LIGHT)


def portal(d, w, h, rim, glow):
    """An oval ring of light; its twin is the other colour."""
    d.ellipse([0, 0, w - 1, h - 1], fill=rim)
    d.ellipse([3, 3, w - 4, h - 4], fill=glow)
    d.ellipse([5, 7, w - 6, h - 8], fill=WHITE)


def saw(d, w, h):
    """A spinning blade with teeth all round and a red hub."""
    c = (w - 1) / 2
    teeth = []
    for k in range(24):
        r = c if k % 2 == 0 else c - 3
        a = math.tau * k / 24
        teeth.append((c + r * math.cos(a), c + r * math.sin(a)))
    d.polygon(teeth, fill=STEEL_DARK)
    d.ellipse([4, 4, w - 5, h - 5], fill=STEEL_LIGHT, outline=STEEL)
    d.ellipse([c - 3, c - 3, c + 3, c + 3], fill=RED, outline=OUTLINE)


def spinner(d, w, h):
    """A steel bar with red ends and a hub, turning about its middle."""
    d.rectangle([0, 1, w - 1, h - 2], fill=OUTLINE)
    d.rectangle([1, 2, w - 2, h - 3], fill=STEEL)
    d.rectangle([1, 2, 6, h - 3], fill=RED)
    d.rectangle([w - 7, 2, w - 2, h - 3], fill=RED)
    d.ellipse([w // 2 - 4, 0, w // 2 + 3, h - 1], fill=RED_DARK, outline=OUTLINE)


def squash(d, w, h):
    """A heavy steel block with teeth underneath and angry eyes."""
    d.rectangle([0, 0, w - 1, h - 5], fill=OUTLINE)
    d.rectangle([1, 1, w - 2, h - 6], fill=STEEL)
    d.rectangle([1, 1, w - 2, 3], fill=STEEL_LIGHT)
    for x in range(0, w, 4):
        d.polygon([(x, h - 5), (x + 3, h - 5), (x + 1.5, h - 1)], fill=STEEL_LIGHT, outline=OUTLINE)
    for x in (8, w - 12):
        d.rectangle([x, 10, x + 3, 13], fill=RED)
        d.line([x - 1, 8, x + 4, 9 if x == 8 else 7], fill=OUTLINE)


def slow_zone(d, w, h):
    """A see-through purple haze with a faint clock mark: time runs slow inside."""
    d.rectangle([0, 0, w - 1, h - 1], fill=SLOW_TINT)
    d.point((7, 7), fill=(255, 255, 255, 140))
    d.point((8, 6), fill=(255, 255, 255, 140))


def progress_mark(d, w, h, colour):
    """A round marker of the line of travel."""
    d.ellipse([0, 0, w - 1, h - 1], fill=OUTLINE)
    d.ellipse([1, 1, w - 2, h - 2], fill=colour)


# name: (width, height, drawing)
SPRITES_OF_THE_SHEET = {
    "platform": (48, 8, platform),
    "conveyor": (16, 8, conveyor),
    "ice": (16, 16, ice),
    "bump_brick": (16, 16, bump_brick),
    "spring": (16, 12, spring),
    "reverser": (16, 16, reverser),
    "ladder": (16, 16, ladder),
    "wall": (16, 16, wall),
    "lever": (16, 16, lever),
    "door": (16, 48, door),
    "crate": (16, 16, crate),
    "chute": (24, 16, chute),
    "teleport": (16, 32, teleport),
    "portal_blue": (16, 32, lambda d, w, h: portal(d, w, h, BLUE_DARK, BLUE)),
    "portal_orange": (16, 32, lambda d, w, h: portal(d, w, h, ORANGE_DARK, ORANGE)),
    "saw": (32, 32, saw),
    "spinner": (64, 8, spinner),
    "squash": (32, 32, squash),
    "slow_zone": (16, 16, slow_zone),
    "travel_player": (6, 6, lambda d, w, h: progress_mark(d, w, h, RED)),
    "travel_goal": (6, 6, lambda d, w, h: progress_mark(d, w, h, GOLD)),
}


def main():
    width = sum(w + 1 for w, _, _ in SPRITES_OF_THE_SHEET.values())
    height = max(h for _, h, _ in SPRITES_OF_THE_SHEET.values())
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    entries = []
    x = 0
    for name, (w, h, drawing) in SPRITES_OF_THE_SHEET.items():
        piece = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        drawing(ImageDraw.Draw(piece), w, h)
        sheet.paste(piece, (x, 0))
        entries.append({"name": name, "rect": [x, 0, w, h]})
        x += w + 1
    sheet.save(os.path.join(SPRITES, "mechanics.png"))
    with open(os.path.join(SPRITES, "mechanics.json"), "w") as out:
        out.write('{\n  "pixelsPerUnit": 16,\n  "sprites": [\n')
        out.write(",\n".join("    " + json.dumps(entry) for entry in entries))
        out.write("\n  ]\n}\n")


if __name__ == "__main__":
    main()
