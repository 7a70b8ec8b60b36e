#!/usr/bin/python3
"""Draws the game's hazard, pickup, power, save point and goal sprites into data/sprites/.

Each sprite is a grid of palette letters, one letter an art pixel, at the pixel scale of the
other sprites (16 art pixels a world unit). Run it from anywhere with Debian's python3-pil:

    scripts/art/draw_sprites.py
"""

from pathlib import Path

from PIL import Image

SPRITES = Path(__file__).resolve().parents[2] / "data" / "sprites"

# The colours of the existing sprites (outline, hero's red, the coin's golds, the grass and soil),
# plus three steel greys for metal, two pinks for the heart's light, three blues for the gem and
# two see-through blues for the shield.
PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (40, 30, 40, 255),
    "r": (210, 50, 50, 255),
    "d": (150, 30, 40, 255),
    "p": (240, 120, 120, 255),
    "q": (255, 200, 200, 255),
    "y": (250, 204, 40, 255),
    "o": (214, 150, 20, 255),
    "l": (255, 240, 150, 255),
    "w": (255, 255, 255, 255),
    "s": (205, 210, 222, 255),
    "m": (140, 146, 165, 255),
    "n": (88, 92, 112, 255),
    "g": (92, 184, 64, 255),
    "b": (112, 70, 40, 255),
    "c": (140, 92, 52, 255),
    "i": (30, 60, 150, 255),
    "u": (60, 130, 230, 255),
    "v": (150, 210, 255, 255),
    "h": (150, 220, 255, 90),
    "j": (200, 240, 255, 170),
}

# Two steel teeth on a dark base: a tile that repeats along a row of spikes.
SPIKES = [
    "...kk......kk...",
    "..kssk....kssk..",
    "..ksmk....ksmk..",
    ".kssmnk..kssmnk.",
    ".ksmmnk..ksmmnk.",
    "kssmmnnkkssmmnnk",
    "ksmmmnnkksmmmnnk",
    "kkkkkkkkkkkkkkkk",
]

# The goal: a chequered flag on a pole with a gold knob, planted in a block of soil.
FLAG = [
    "..kkk...........",
    ".kyllk..........",
    ".kyoyk..........",
    "..kkkkkkkkkkkkkk",
    "..kskwwnnwwnnwwk",
    "..kskwwnnwwnnwwk",
    "..ksknnwwnnwwnnk",
    "..ksknnwwnnwwnnk",
    "..kskwwnnwwnnwwk",
    "..kskwwnnwwnnwwk",
    "..ksknnwwnnwwnnk",
    "..ksknnwwnnwwnnk",
    "..kskkkkkkkkkkkk",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..ksk...........",
    "..kmk...........",
    "..kmk...........",
    "kkkkkkkk........",
    "kggggggk........",
    "kcbccbck........",
    "kccbccck........",
    "kkkkkkkk........",
]

# A save point: a blue lantern on a wooden post in a block of soil, low and lit, so that it
# never reads as the goal's flag.
SAVE_POINT = [
    "....kkkk....",
    "...kmssmk...",
    "..kkkkkkkk..",
    "..kiuvvuik..",
    "..kuvwwvuk..",
    "..kuvwwvuk..",
    "..kuvwwvuk..",
    "..kiuvvuik..",
    "..kiuuuuik..",
    "..kkkkkkkk..",
    "...kmmmmk...",
    "....kcbk....",
    "....kcbk....",
    "....kcbk....",
    "....kcbk....",
    "....kcbk....",
    "....kcbk....",
    "....kcbk....",
    "....kcbk....",
    "....kcbk....",
    "..kkkkkkkk..",
    "..kggggggk..",
    "..kcbccbck..",
    "..kccbccck..",
    "..kkkkkkkk..",
]

# A heart that beats: full, then a little smaller.
HEART = [
    [
        "............",
        ".kkk....kkk.",
        "kpqpk..kprrk",
        "kpqrrkkrrrdk",
        "kprrrrrrrrdk",
        "krrrrrrrrrdk",
        ".krrrrrrrdk.",
        "..krrrrrdk..",
        "...krrrdk...",
        "....krdk....",
        ".....kk.....",
        "............",
    ],
    [
        "............",
        "............",
        "..kk....kk..",
        ".kpqk..kprk.",
        ".kqrrkkrrdk.",
        ".kprrrrrrdk.",
        "..krrrrrdk..",
        "...krrrdk...",
        "....krdk....",
        ".....kk.....",
        "............",
        "............",
    ],
]


# The sparkle a collected coin or gem leaves: a golden star that opens, then thins out.
SPARKLE = [
    [
        "............",
        "............",
        "............",
        ".....l......",
        "....lyl.....",
        "...lyyyl....",
        "....lyl.....",
        ".....l......",
        "............",
        "............",
        "............",
        "............",
    ],
    [
        "............",
        ".....l......",
        ".....y......",
        "..l..y..l...",
        "...l.w.l....",
        ".lyywwwyyl..",
        "...l.w.l....",
        "..l..y..l...",
        ".....y......",
        ".....l......",
        "............",
        "............",
    ],
    [
        ".....l......",
        "............",
        ".l...y...l..",
        "............",
        ".....w......",
        "l.y.w.w.y.l.",
        ".....w......",
        "............",
        ".l...y...l..",
        "............",
        ".....l......",
        "............",
    ],
]

# A cut blue gem, worth more than a coin.
GEM = [
    "............",
    "...kkkkkk...",
    "..kvvuuuuk..",
    ".kvvuuuuiik.",
    "kkkkkkkkkkkk",
    ".kvuuuuuiik.",
    "..kuuuuuik..",
    "...kuuuik...",
    "....kuik....",
    ".....kk.....",
    "............",
    "............",
]

# An hourglass of gold sand: a pickup that adds time to the level's clock.
HOURGLASS = [
    ".kkkkkkkkkk.",
    ".kbbbbbbbbk.",
    "..kyyyyyyk..",
    "..kwyyyywk..",
    "...kwyywk...",
    "....kyyk....",
    "....kwwk....",
    "...kwwwwk...",
    "..kwwyywwk..",
    "..kyyyyyyk..",
    ".kbbbbbbbbk.",
    ".kkkkkkkkkk.",
]

# A power orb: a white ball with a star, tinted per power by its sprite's colour.
ORB = [
    "....kkkk....",
    "..kkwwwwkk..",
    ".kwwwwwwssk.",
    ".kwwwkwwwsk.",
    "kwwwkwkwwwsk",
    "kwkkwwwkkwsk",
    "kwwkwwwkwwsk",
    "kwwwkwkwwssk",
    ".kwkwwwkwsk.",
    ".kwssssssmk.",
    "..kkmmmmkk..",
    "....kkkk....",
]

# The protector shield: a see-through bubble with a bright rim, drawn around the player.
SHIELD = [
    ".........jjjjjj.........",
    "......jjjhhhhhhjjj......",
    "....jjhhhhhhhhhhhhjj....",
    "...jhhhhhhhhhhhhhhhhj...",
    "..jhhhhhhhhhhhhhhhhhhj..",
    "..jhhhjjhhhhhhhhhhhhhj..",
    ".jhhhjjhhhhhhhhhhhhhhhj.",
    ".jhhjjhhhhhhhhhhhhhhhhj.",
    "jhhhjhhhhhhhhhhhhhhhhhhj",
    "jhhhhhhhhhhhhhhhhhhhhhhj",
    "jhhhhhhhhhhhhhhhhhhhhhhj",
    "jhhhhhhhhhhhhhhhhhhhhhhj",
    "jhhhhhhhhhhhhhhhhhhhhhhj",
    "jhhhhhhhhhhhhhhhhhhhhhhj",
    "jhhhhhhhhhhhhhhhhhhhhhhj",
    "jhhhhhhhhhhhhhhhhhhhhhhj",
    ".jhhhhhhhhhhhhhhhhhhhhj.",
    ".jhhhhhhhhhhhhhhhhhhhhj.",
    "..jhhhhhhhhhhhhhhhhhhj..",
    "..jhhhhhhhhhhhhhhhhhhj..",
    "...jhhhhhhhhhhhhhhhhj...",
    "....jjhhhhhhhhhhhhjj....",
    "......jjjhhhhhhjjj......",
    ".........jjjjjj.........",
]


def Draw(rows):
    """One picture from rows of palette letters."""
    width = max(len(row) for row in rows)
    picture = Image.new("RGBA", (width, len(rows)), PALETTE["."])
    for y, row in enumerate(rows):
        for x, letter in enumerate(row):
            picture.putpixel((x, y), PALETTE[letter])
    return picture


def Strip(frames):
    """Frames of one size side by side, left to right."""
    pictures = [Draw(frame) for frame in frames]
    width, height = pictures[0].size
    strip = Image.new("RGBA", (width * len(pictures), height), PALETTE["."])
    for number, picture in enumerate(pictures):
        strip.paste(picture, (number * width, 0))
    return strip


def main():
    Draw(SPIKES).save(SPRITES / "spikes.png")
    Draw(FLAG).save(SPRITES / "flag.png")
    Draw(SAVE_POINT).save(SPRITES / "save_point.png")
    Strip(HEART).save(SPRITES / "heart.png")
    Strip(SPARKLE).save(SPRITES / "sparkle.png")
    Draw(GEM).save(SPRITES / "gem.png")
    Draw(HOURGLASS).save(SPRITES / "hourglass.png")
    Draw(ORB).save(SPRITES / "orb.png")
    Draw(SHIELD).save(SPRITES / "shield.png")


if __name__ == "__main__":
    main()
