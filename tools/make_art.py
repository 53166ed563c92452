#!/usr/bin/env python3
"""Draws the game's pictures (a forest at dusk) and writes them as PNG files under images/.

Run from the repository root: tools/make_art.py. The output is the same on every run: the
pictures come from fixed shapes and a fixed pseudo-random sequence, not from the clock.
"""
import os
import struct
import sys
import zlib

IMAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "images")


class Picture:
    """RGBA pixels, row by row."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.rows = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def rect(self, x, y, w, h, colour):
        for yy in range(max(0, y), min(self.height, y + h)):
            row = self.rows[yy]
            for xx in range(max(0, x), min(self.width, x + w)):
                row[xx] = colour

    def mirrored(self):
        out = Picture(self.width, self.height)
        out.rows = [list(reversed(row)) for row in self.rows]
        return out

    def save(self, name):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
               + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(os.path.join(IMAGES, name), "wb") as out:
            out.write(png)


class Sequence:
    """A small linear congruential generator: the same numbers on every machine."""

    def __init__(self, seed):
        self.state = seed

    def next(self, limit):
        self.state = (self.state * 1103515245 + 12345) % (1 << 31)
        return self.state % limit


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def sprite(pattern, palette, scale):
    """A picture from rows of characters, each character a pixel of the palette, scaled up."""
    height = len(pattern)
    width = max(len(row) for row in pattern)
    out = Picture(width * scale, height * scale)
    for y, row in enumerate(pattern):
        for x, key in enumerate(row):
            if key != ".":
                out.rect(x * scale, y * scale, scale, scale, palette[key])
    return out


def background_forest():
    """The fixed backdrop: dusk sky, a low moon, and three rows of pines fading into haze."""
    width, height = 1280, 1440
    sky_top, sky_mid, sky_low = (38, 28, 74), (122, 64, 110), (236, 140, 96)
    out = Picture(width, height)
    for y in range(height):
        t = y / (height - 1)
        colour = mix(sky_top, sky_mid, t / 0.55) if t < 0.55 else mix(sky_mid, sky_low, (t - 0.55) / 0.45)
        out.rows[y] = [colour + (255,)] * width
    # The moon, drawn in pixel steps of four.
    cx, cy, r = 980, 260, 56
    for y in range(cy - r, cy + r, 4):
        for x in range(cx - r, cx + r, 4):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                out.rect(x, y, 4, 4, (250, 228, 190, 255))
    layers = [
        (760, 360, (84, 52, 96, 255), 11, 90),
        (920, 420, (54, 38, 70, 255), 23, 70),
        (1080, 520, (28, 24, 44, 255), 37, 55),
    ]
    for base, tall, colour, seed, spacing in layers:
        seq = Sequence(seed)
        x = -spacing
        while x < width + spacing:
            h = tall // 2 + seq.next(tall // 2)
            half = h // 5
            for step in range(0, h, 4):
                w = max(4, (half * step // h) // 4 * 4)
                out.rect(x - w, base - h + step, 2 * w, 4, colour)
            out.rect(x - 8, base, 16, 40, colour)
            x += spacing // 2 + seq.next(spacing)
        out.rect(0, base + 40, width, height - base - 40, colour)
    return out


KOBOLD_PALETTE = {
    "o": (40, 26, 20, 255),     # outline
    "g": (96, 160, 84, 255),    # scales
    "l": (150, 204, 120, 255),  # light scales
    "b": (232, 214, 160, 255),  # belly
    "e": (255, 236, 120, 255),  # eye
    "t": (124, 72, 48, 255),    # tunic
    "h": (232, 232, 232, 255),  # horn
}

KOBOLD_HEAD = [
    "....h.....h.....",
    "....oh...ho.....",
    ".....oooooo.....",
    "....oglgggglo...",
    "...oggggggeoo...",
    "...ogggggggggoo.",
    "...ogggggggglllo",
    "....ogggggoooooo",
    ".....oggggo.....",
]
KOBOLD_BODY = [
    "....ottttttto...",
    "...otttbbttttt..",
    "..oggtbbbbttgo..",
    "..og.tbbbbto.og.",
    "..og.ttttttooog.",
    ".....otttttto...",
    "ooo..ogggggo....",
    "ogoooggggggo....",
]
KOBOLD_LEGS = {
    "stand": [
        ".oggggo..oggo...",
        "..ooo.og.og.....",
        "......og.og.....",
        ".....ogg.ogg....",
        ".....ooo.ooo....",
        "................",
        "................",
    ],
    "one": [
        "..oggggo.ogo....",
        "...ooo.og.og....",
        "......og...og...",
        ".....ogg....ogg.",
        ".....ooo....ooo.",
        "................",
        "................",
    ],
    "two": [
        "..oggggo.ogo....",
        "...ooo..ogog....",
        "........oggo....",
        "........ogg.....",
        "........ooo.....",
        "................",
        "................",
    ],
}


def kobold(legs):
    return sprite(KOBOLD_HEAD + KOBOLD_BODY + KOBOLD_LEGS[legs], KOBOLD_PALETTE, 4)



def upscale(small, factor=4):
    """Every pixel of a small picture as a square of factor by factor pixels."""
    out = Picture(small.width * factor, small.height * factor)
    for y, row in enumerate(small.rows):
        for x, colour in enumerate(row):
            out.rect(x * factor, y * factor, factor, factor, colour)
    return out


# One palette for the forest at dusk: deep violets, mossy greens, warm lamplight.
INK = (34, 24, 40, 255)
MOSS_DARK = (48, 88, 60, 255)
MOSS = (84, 136, 78, 255)
MOSS_LIGHT = (150, 196, 112, 255)
EARTH_DARK = (66, 42, 40, 255)
EARTH = (104, 68, 52, 255)
EARTH_LIGHT = (138, 96, 70, 255)
STONE_DARK = (68, 60, 86, 255)
STONE = (104, 96, 124, 255)
STONE_LIGHT = (150, 142, 170, 255)
GOLD_DARK = (150, 92, 24, 255)
GOLD = (230, 176, 56, 255)
GOLD_LIGHT = (255, 232, 140, 255)


def tile_strip(width, height, seed, paint):
    """A small picture painted pixel by pixel by paint(x, y, noise)."""
    seq = Sequence(seed)
    out = Picture(width, height)
    for y in range(height):
        for x in range(width):
            colour = paint(x, y, seq.next(100))
            if colour is not None:
                out.put(x, y, colour)
    return out


def moss_piece(kind):
    """A mossy earth ledge, 16 by 8 art pixels; the middle piece repeats without a seam."""
    def paint(x, y, noise):
        # The ends round off their outer corners.
        edge = x if kind == "left" else 15 - x if kind == "right" else 99
        if edge == 0 and (y == 0 or y >= 6):
            return None
        if edge == 1 and y == 7:
            return None
        if edge == 0:
            return INK
        if y == 0:
            return MOSS_LIGHT if noise < 30 else MOSS
        if y == 1:
            return MOSS if noise < 70 else MOSS_DARK
        if y == 2:
            return MOSS_DARK if (x * 7) % 5 < 3 else EARTH_DARK
        if y == 7 or (edge == 1 and y == 6):
            return INK
        if noise < 8:
            return EARTH_LIGHT
        return EARTH if (x + y) % 5 else EARTH_DARK
    return upscale(tile_strip(16, 8, 17, paint))


def stone_piece(kind):
    """A slab of violet stone, 16 by 8 art pixels, joints every eight."""
    def paint(x, y, noise):
        edge = x if kind == "left" else 15 - x if kind == "right" else 99
        if edge == 0 and (y == 0 or y == 7):
            return None
        if edge == 0 or y == 7:
            return INK
        if y == 0:
            return STONE_LIGHT
        if x % 8 == 7 and kind == "mid" or (edge == 1 and y > 0):
            return STONE_DARK
        if y == 6:
            return STONE_DARK
        return STONE_LIGHT if noise < 6 else STONE
    return upscale(tile_strip(16, 8, 29, paint))


def wall_tile():
    """Mossy stone blocks, 16 by 16 art pixels, stacking and standing side by side seamlessly."""
    def paint(x, y, noise):
        row = y // 8
        shift = 4 if row % 2 else 0
        bx = (x + shift) % 8
        by = y % 8
        if by == 7 or bx == 7:
            return STONE_DARK if (x + y) % 3 else INK
        if by == 0 or bx == 0:
            return STONE_LIGHT
        if noise < 10:
            return MOSS
        return STONE
    return upscale(tile_strip(16, 16, 41, paint))


COIN = [
    "..oooo..",
    ".oGGGGo.",
    "oGLLGGGo",
    "oGLGdGGo",
    "oGLGdGGo",
    "oGGddGGo",
    ".oGGGGo.",
    "..oooo..",
]
GEM = [
    "..oooo..",
    ".oLLppo.",
    "oLLpppPo",
    "oLppppPo",
    ".oppPPo.",
    "..oPPo..",
    "...oo...",
    "........",
]
TUITION = [
    "....oooo....",
    "...oGGGGo...",
    "..oGGLLGGo..",
    "....oGGo....",
    "oooooGGooooo",
    "obbbooooBBBo",
    "obbbbwwbBBBo",
    "obwwbwwbwwBo",
    "obbbbwwbBBBo",
    "obwwbwwbwwBo",
    "obbbbbbBBBBo",
    "oooooooooooo",
]
SHIELD = [
    "..oooooooo..",
    ".oLLLGGGGGo.",
    "oLLLLGGGGGdo",
    "oLLoLGGoGGdo",
    "oLLLoGoGGGdo",
    "oLLLLoGGGGdo",
    "oLLLoGoGGGdo",
    ".oLoLGGoGdo.",
    ".oLLLGGGGdo.",
    "..oLLGGGdo..",
    "...oLGGdo...",
    "....oooo....",
]
DOOR = [
    "......ssssssss......",
    "....ssSSSSSSSSss....",
    "...sSSoooooooSSSs...",
    "..sSSoowwwwwwooSSs..",
    ".sSSoowwyyyywwooSSs.",
    ".sSoowwwyyyywwwooSs.",
    "sSSowwwwyyyywwwwoSSs",
    "sSoowwwwyyyywwwwooSs",
    "sSowwwwwooooowwwwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowwwwwwwwwwwwwwoSs",
    "sSoiiiiiiiiiiiiiioSs",
    "sSowwwwwwwwwwwwwwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowWwwwwwwwwGGWwoSs",
    "sSowWwwwwwwwwGGWwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowwwwwwwwwwwwwwoSs",
    "sSoiiiiiiiiiiiiiioSs",
    "sSowwwwwwwwwwwwwwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowWwwwwwwwwwwWwoSs",
    "sSowwwwwwwwwwwwwwoSs",
    "sSSooooooooooooooSSs",
    "sssssssssssssssssssS",
    "SSSSSSSSSSSSSSSSSSSS",
]
BAT = [
    "oo............oo",
    "oWo..........oWo",
    "oWWo...oo...oWWo",
    "oWWWo.oHHo.oWWWo",
    "oWWWWoHHHHoWWWWo",
    "oWWWWWHrHrWWWWWo",
    ".oWWWWHHHHWWWWo.",
    ".oWoWWoHHoWWoWo.",
    "..o.oWooooWo.o..",
    "......o..o......",
    "................",
    "................",
]
SPIDER = [
    ".......oo.......",
    ".......ll.......",
    ".......ll.......",
    "..o...oooo...o..",
    ".o.o.oBBBBo.o.o.",
    "o...oBBBBBBo...o",
    "o..oBBbBBbBBo..o",
    ".ooBBBBBBBBBBoo.",
    "o..oBBBBBBBBo..o",
    "o...oBeBBeBo...o",
    ".o.o.oBBBBo.o.o.",
    "..o...oBBo...o..",
    "......o..o......",
    "................",
    "................",
    "................",
]
ITEM_PALETTE = {
    "o": INK, "G": GOLD, "L": GOLD_LIGHT, "d": GOLD_DARK,
    "p": (176, 122, 236, 255), "P": (112, 60, 180, 255),
    "b": (70, 96, 200, 255), "B": (46, 62, 150, 255), "w": (236, 230, 210, 255),
    "s": STONE_DARK, "S": STONE, "y": (255, 214, 120, 255), "i": (60, 56, 70, 255),
    "W": (74, 52, 90, 255), "H": (104, 76, 120, 255), "r": (250, 90, 80, 255),
    "l": (200, 200, 210, 255), "e": (255, 150, 60, 255),
}
DOOR_PALETTE = dict(ITEM_PALETTE, w=(132, 80, 46, 255), W=(104, 60, 36, 255))
SPIDER_PALETTE = dict(ITEM_PALETTE, B=(58, 40, 62, 255), b=(120, 90, 130, 255))


def woods(seed, trunk, leaf, fern):
    """A level's background, 256 by 256 art pixels: trunks, hanging leaves and ferns over a
    see-through sky. Everything repeats every 256 art pixels, so copies join side by side."""
    size = 256
    out = Picture(size, size)
    seq = Sequence(seed)
    lit = mix(trunk, (190, 130, 170, 255), 0.3)
    bark = mix(trunk, (0, 0, 0, 255), 0.3)
    leaf_dark = mix(leaf, (10, 10, 20, 255), 0.35)
    leaf_light = mix(leaf, (190, 220, 150, 255), 0.25)

    def put(x, y, colour):
        out.put(x % size, y, colour)

    # Trunks: dark columns lit on the side towards the moon, with bark marks and roots.
    for _ in range(4):
        cx = seq.next(size)
        width = 6 + seq.next(8)
        for y in range(size):
            roots = max(0, y - (size - 24)) // 4
            left, right = -width // 2 - roots, width - width // 2 + roots
            for dx in range(left, right):
                colour = trunk
                if dx == right - 1:
                    colour = lit
                elif (y * 7 + dx * 3 + cx) % 23 == 0:
                    colour = bark
                put(cx + dx, y, colour)
    # The canopy: a band of leaves with a ragged lower edge and clusters hanging from it.
    for x in range(size):
        depth = 8 + (x * 5) % 7 + seq.next(5)
        for y in range(depth):
            shade = (x * 3 + y * 5) % 11
            put(x, y, leaf_light if shade == 0 else leaf_dark if shade < 4 else leaf)
    for _ in range(18):
        cx, cy = seq.next(size), 10 + seq.next(16)
        radius = 3 + seq.next(4)
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    put(x, y, leaf_light if (x + y) % 7 == 0 else leaf)
    for _ in range(24):
        x = seq.next(size)
        length = 10 + seq.next(40)
        for y in range(10, 10 + length):
            put(x, y, leaf_dark)
            if y % 5 == 0:
                put(x + 1, y, leaf)
                put(x - 1, y + 1, leaf)
    # Ferns and bushes along the bottom, behind the ground.
    for x in range(size):
        height = 18 + (x * 13) % 11 + seq.next(10)
        for y in range(size - height, size):
            if (x * 3 + y) % 7 or y > size - height + 3:
                put(x, y, fern)
    # Fireflies.
    for _ in range(14):
        put(seq.next(size), 60 + seq.next(150), (255, 236, 150, 255))
    return upscale(out)


def icon():
    """The desktop icon, 128 by 128: the kobold's head on a moonlit disc."""
    small = Picture(32, 32)
    for y in range(32):
        for x in range(32):
            if (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 15.5 ** 2:
                small.put(x, y, mix((70, 50, 110, 255), (236, 140, 96, 255), y / 31))
    head = KOBOLD_HEAD
    for y, row in enumerate(head):
        for x, key in enumerate(row):
            if key != ".":
                small.rect(x * 2 - 2, 6 + y * 2, 2, 2, KOBOLD_PALETTE[key])
    return upscale(small)


def main():
    os.makedirs(IMAGES, exist_ok=True)
    background_forest().save("backgroundForest.png")
    kobold("stand").save("kobold.png")
    right_one, right_two = kobold("one"), kobold("two")
    right_one.save("kobold-walk-right-1.png")
    right_two.save("kobold-walk-right-2.png")
    right_one.mirrored().save("kobold-walk-left-1.png")
    right_two.mirrored().save("kobold-walk-left-2.png")

    for kind in ("left", "mid", "right"):
        moss_piece(kind).save("moss-%s.png" % kind)
        stone_piece(kind).save("stone-%s.png" % kind)
    wall_tile().save("wall.png")
    sprite(COIN, ITEM_PALETTE, 4).save("coin.png")
    sprite(GEM, ITEM_PALETTE, 4).save("gem.png")
    sprite(TUITION, ITEM_PALETTE, 4).save("tuition-up.png")
    sprite(SHIELD, ITEM_PALETTE, 4).save("invincibility.png")
    sprite(DOOR, DOOR_PALETTE, 4).save("door.png")
    sprite(BAT, ITEM_PALETTE, 4).save("bat.png")
    sprite(SPIDER, SPIDER_PALETTE, 4).save("spider.png")
    icon().save(os.path.join("..", "desktop", "bramble-kobold.png"))
    woods(5, (40, 30, 52, 235), (44, 70, 58, 255), (36, 60, 50, 255)).save("woods.png")
    woods(9, (30, 22, 40, 240), (56, 48, 78, 255), (30, 44, 48, 255)).save("deep-woods.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
