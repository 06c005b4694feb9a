#!/usr/bin/env python3
"""Draws the editor's bitmaps into 24-bit BMP files beside this script.

    python3 resources/bitmaps/make_bitmaps.py

The .bmp files are committed; run this again after changing a picture. Standard
library only.

Transparency: the editor treats every pixel of the key colour, magenta
RGB(255, 0, 255), as transparent, and finds the key colour in the bottom-left
pixel of each bitmap, so that pixel always stays magenta. Edges against the key
are hard (no pixel is blended with magenta); shading happens only inside a shape.

One palette serves all pictures: a slate outline for neutral shapes, a blue
family for objects and help, amber for folders and the logo, and a few pure
accents for the colour palette.
"""

import math
import os
import struct

KEY = (255, 0, 255)

# The shared palette. Outlines are darker shades of the fill they surround.
PALETTE = {
    ".": KEY,
    "k": (44, 52, 68),     # slate outline
    "w": (255, 255, 255),  # white
    "s": (120, 130, 146),  # slate mid
    "S": (196, 202, 212),  # slate light
    "B": (26, 78, 156),    # blue outline
    "b": (58, 126, 206),   # blue
    "l": (168, 206, 242),  # light blue
    "L": (220, 236, 252),  # lightest blue
    "n": (150, 96, 18),    # amber outline
    "y": (236, 176, 56),   # amber
    "Y": (255, 214, 110),  # light amber
    "o": (222, 96, 28),    # orange accent
    "O": (160, 58, 12),    # orange outline
}


class Canvas:
    """A picture of RGB tuples, row 0 at the top, filled with the key colour."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[KEY] * width for _ in range(height)]

    def set(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def get(self, x, y):
        return self.pixels[y][x]

    def art(self, rows, left=0, top=0):
        """Draws character art; "." leaves the pixel as it is."""
        for y, row in enumerate(rows):
            for x, char in enumerate(row):
                if char != ".":
                    self.set(left + x, top + y, PALETTE[char])

    def shape(self, inside, fill, outline):
        """Fills every pixel whose centre is inside the shape, then draws the
        shape's edge pixels (inside, with a 4-neighbour outside) in `outline`.
        `fill` is a colour or a function of (x, y)."""
        mask = [[inside(x + 0.5, y + 0.5) for x in range(self.width)] for y in range(self.height)]

        def covered(x, y):
            return 0 <= x < self.width and 0 <= y < self.height and mask[y][x]

        for y in range(self.height):
            for x in range(self.width):
                if not mask[y][x]:
                    continue
                edge = not all(covered(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                if edge and outline is not None:
                    self.set(x, y, outline)
                else:
                    self.set(x, y, fill(x, y) if callable(fill) else fill)

    def cover(self, inside, color, samples=4):
        """Blends `color` over pixels by how much of each the shape covers, but
        only over pixels that are already drawn, never over the key."""
        for y in range(self.height):
            for x in range(self.width):
                base = self.pixels[y][x]
                if base == KEY:
                    continue
                hits = sum(
                    inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                    for i in range(samples)
                    for j in range(samples)
                )
                if hits:
                    self.set(x, y, mix(base, color, hits / samples ** 2))

    def save(self, path):
        # The key must reach the bottom-left pixel: that is where the editor reads it.
        assert self.pixels[self.height - 1][0] == KEY, path
        row_size = (self.width * 3 + 3) // 4 * 4
        image_size = row_size * self.height
        header = struct.pack("<2sIHHI", b"BM", 14 + 40 + image_size, 0, 0, 14 + 40)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, image_size, 2835, 2835, 0, 0)
        data = bytearray()
        for row in reversed(self.pixels):  # BMP rows run bottom-up
            for red, green, blue in row:
                data += bytes((blue, green, red))
            data += b"\0" * (row_size - self.width * 3)
        with open(path, "wb") as out:
            out.write(header + info + data)


def mix(a, b, amount):
    return tuple(round(p + (q - p) * amount) for p, q in zip(a, b))


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        d1, d2, d3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)

    return inside


# --- the pictures -------------------------------------------------------------


def logo():
    """VLC_LOGO, 32 x 32: the product logo, an amber disc lit from the top left
    with a white play triangle and a short glint."""
    canvas = Canvas(32, 32)
    cx = cy = 16.0
    light, dark = (255, 226, 128), (226, 110, 22)

    def shade(x, y):
        # Light falls from the top left: the gradient runs along that diagonal.
        t = ((x + 0.5 - 6) + (y + 0.5 - 6)) / 40
        return mix(light, dark, min(1.0, max(0.0, t)))

    canvas.shape(disc(cx, cy, 15), shade, PALETTE["O"])
    # An inner ring one pixel inside the outline gives the disc a rim.
    ring = lambda x, y: 13.2 ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= 14.1 ** 2 and x + y > 30
    canvas.cover(ring, (200, 86, 14))
    # The triangle's shadow, then the triangle, both smoothed against the disc only.
    canvas.cover(triangle((13.0, 10.0), (13.0, 24.0), (24.5, 17.0)), (176, 72, 10), samples=6)
    canvas.cover(triangle((12.0, 9.0), (12.0, 23.0), (23.5, 16.0)), (255, 255, 255), samples=6)
    # A glint on the upper left of the rim.
    glint = lambda x, y: 10.5 ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= 12.0 ** 2 and x < 13 and y < 13
    canvas.cover(glint, (255, 248, 220))
    return canvas


def rectangle_symbol():
    """DOR_RECT, 20 x 20: a Rectangle object of a page, a blue box with a
    light top edge and a darker bottom, in a slate frame."""
    canvas = Canvas(20, 20)
    top, bottom = PALETTE["L"], PALETTE["b"]

    def shade(x, y):
        return mix(top, bottom, (y - 4) / 11)

    canvas.shape(lambda x, y: 1 <= x <= 19 and 3 <= y <= 17, shade, PALETTE["B"])
    for x in range(2, 18):
        canvas.set(x, 4, PALETTE["w"])
    return canvas


def variable_glyph():
    """DOR_VAR, 16 x 16: a variable as the host writes it, a name in square
    brackets; the name is a cross."""
    canvas = Canvas(16, 16)
    canvas.art([
        "................",
        "................",
        "..BBBB....BBBB..",
        "..BB........BB..",
        "..BB........BB..",
        "..BB.oo..oo.BB..",
        "..BB..oooo..BB..",
        "..BB...oo...BB..",
        "..BB...oo...BB..",
        "..BB..oooo..BB..",
        "..BB.oo..oo.BB..",
        "..BB........BB..",
        "..BB........BB..",
        "..BBBB....BBBB..",
        "................",
        "................",
    ])
    return canvas


def object_glyph():
    """DOR_OBJ, 16 x 16: a selected object, a blue box with grab handles, and
    the mouse pointer that picks it."""
    canvas = Canvas(16, 16)
    canvas.art([
        "................",
        "kkk.......kkk...",
        "kwkBBBBBBBkwk...",
        "kkklllllllkkk...",
        ".BlllllllllB....",
        ".BlllllllllB....",
        ".BlllllllllB....",
        ".BlllllllllB....",
        ".BlllllllllB....",
        ".BlllllllllB....",
        "kkklllllllkkk...",
        "kwkBBBBBBBkwk...",
        "kkk.......kkk...",
        "................",
        "................",
        "................",
    ])
    canvas.art([
        "k......",
        "kk.....",
        "kwk....",
        "kwwk...",
        "kwwwk..",
        "kwwwwk.",
        "kwwwwwk",
        "kwwwkkk",
        "kwkwwk.",
        "kk.kwwk",
        "....kk.",
    ], left=8, top=5)
    return canvas


def advanced_glyph():
    """DOR_ADV, 16 x 16: a cog, for the advanced file options, lit from the
    top left."""
    canvas = Canvas(16, 16)
    canvas.art([
        "................",
        "......kkkk......",
        "...kk.kSSk.kk...",
        "..kSSkkSSkkSSk..",
        "..kSSSSSSSSSSk..",
        "...kSSSkkSSSk...",
        ".kkkSSk..kSSkkk.",
        ".kSSSk....kSSSk.",
        ".kSSSk....kSSSk.",
        ".kkkSSk..kSSkkk.",
        "...kSSSkkSSSk...",
        "..kSSSSSSSSSSk..",
        "..kSSkkSSkkSSk..",
        "...kk.kSSk.kk...",
        "......kkkk......",
        "................",
    ])
    light, dark = PALETTE["S"], PALETTE["s"]
    for y in range(16):
        for x in range(16):
            if canvas.get(x, y) == light:
                canvas.set(x, y, mix(light, dark, min(1.0, max(0.0, (x + y - 8) / 14))))
    return canvas


def open_glyph():
    """DOR_OPEN, 16 x 16: an open amber folder."""
    canvas = Canvas(16, 16)
    canvas.art([
        "................",
        "................",
        ".nnnn...........",
        "nYYYYn..........",
        "nyyyyynnnnnnn...",
        "nyyyyyyyyyyyyn..",
        "nyyyyyyyyyyyyn..",
        "nyyynnnnnnnnnnnn",
        "nyynYYYYYYYYYYYn",
        "nyynYYYYYYYYYYn.",
        "nynYYYYYYYYYYYn.",
        "nynYYYYYYYYYYn..",
        "nnYYYYYYYYYYYn..",
        "nnnnnnnnnnnnn...",
        "................",
        "................",
    ])
    return canvas


def question_glyph():
    """DOR_QUESTION, 17 x 17: a white question mark on a blue disc."""
    canvas = Canvas(17, 17)

    def shade(x, y):
        return mix(PALETTE["l"], PALETTE["b"], min(1.0, max(0.0, (x + y - 4) / 16)))

    canvas.shape(disc(8.5, 8.5, 8.2), shade, PALETTE["B"])
    canvas.art([
        ".wwww.",
        "ww..ww",
        "....ww",
        "...ww.",
        "..ww..",
        "..ww..",
        "......",
        "..ww..",
        "..ww..",
    ], left=6, top=4)
    return canvas


def color_glyph():
    """DOR_COLOR, 16 x 16: a painter's palette with four paints and a thumb hole."""
    canvas = Canvas(16, 16)

    def board(x, y):
        inside = ((x - 8) / 7.4) ** 2 + ((y - 8) / 6.4) ** 2 <= 1
        thumb = (x - 10.5) ** 2 + (y - 10.5) ** 2 <= 1.6 ** 2
        return inside and not thumb

    canvas.shape(board, (240, 222, 184), (134, 98, 52))
    paints = [((4, 6), (214, 40, 40), (140, 20, 20)),
              ((7, 4), (250, 200, 30), (170, 126, 10)),
              ((11, 5), (40, 150, 60), (20, 92, 36)),
              ((4, 10), (40, 90, 210), (20, 50, 140))]
    for (x, y), paint, rim in paints:
        for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
            canvas.set(x + dx, y + dy, paint)
        canvas.set(x + 1, y + 1, rim)
    return canvas


def arrow_glyph(up):
    """DOR_UP and DOR_DOWN, 16 x 16: a slate arrow that moves a grid row up or down."""
    canvas = Canvas(16, 16)
    art = [
        "................",
        "................",
        "................",
        ".......kk.......",
        "......kSSk......",
        ".....kSSSSk.....",
        "....kSSssSSk....",
        "...kSSssssSSk...",
        "..kkkkSssSkkkk..",
        ".....kSssSk.....",
        ".....kSssSk.....",
        ".....kSssSk.....",
        ".....kkkkkk.....",
        "................",
        "................",
        "................",
    ]
    canvas.art(art if up else list(reversed(art)))
    return canvas


PICTURES = {
    "vlc_logo": logo,
    "dor_rect": rectangle_symbol,
    "dor_var": variable_glyph,
    "dor_obj": object_glyph,
    "dor_adv": advanced_glyph,
    "dor_open": open_glyph,
    "dor_question": question_glyph,
    "dor_color": color_glyph,
    "dor_up": lambda: arrow_glyph(True),
    "dor_down": lambda: arrow_glyph(False),
}


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, draw in PICTURES.items():
        draw().save(os.path.join(folder, name + ".bmp"))


if __name__ == "__main__":
    main()
