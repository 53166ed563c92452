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


def main():
    os.makedirs(IMAGES, exist_ok=True)
    background_forest().save("backgroundForest.png")
    kobold("stand").save("kobold.png")
    right_one, right_two = kobold("one"), kobold("two")
    right_one.save("kobold-walk-right-1.png")
    right_two.save("kobold-walk-right-2.png")
    right_one.mirrored().save("kobold-walk-left-1.png")
    right_two.mirrored().save("kobold-walk-left-2.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
