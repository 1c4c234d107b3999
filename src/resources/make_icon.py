#!/usr/bin/env python3
"""Draws the program's icon, an Erlenmeyer flask with a blue titrand, as a
32 x 32 PNG with a 16-colour palette (the first entry transparent), the
same picture as an SVG for the desktop menu at any size, and as a Windows
icon file (32-bit colour with a transparency mask) for the Windows programs
and their Start-menu entry.

Run it to rewrite borvanto.png, borvanto.svg and borvanto.ico beside this
script; the
pictures are kept in the repository so that building needs no image tools.
"""
import pathlib
import struct
import zlib

# Palette: index -> (r, g, b); index 0 is transparent.
PALETTE = [
    (255, 0, 255),    # 0 transparent
    (0, 0, 0),        # 1 black: outline
    (128, 128, 128),  # 2 gray: shadow of the glass
    (192, 192, 192),  # 3 silver: glass
    (255, 255, 255),  # 4 white: highlight
    (0, 0, 128),      # 5 navy: deep liquid
    (0, 0, 255),      # 6 blue: liquid
    (0, 128, 128),    # 7 teal
    (0, 255, 255),    # 8 aqua: surface, bubbles
    (0, 128, 0),      # 9 green
    (0, 255, 0),      # 10 lime
    (128, 128, 0),    # 11 olive
    (255, 255, 0),    # 12 yellow
    (128, 0, 0),      # 13 maroon
    (255, 0, 0),      # 14 red
    (128, 0, 128),    # 15 purple
]

SIZE = 32
SURFACE = 19  # first row of the liquid


def body_edges(y):
    """Left and right outline column of the flask in row y, or None."""
    if 2 <= y <= 3:  # the lip
        return 11, 20
    if 4 <= y <= 12:  # the neck
        return 13, 18
    if 13 <= y <= 29:  # the cone, widening to the flat bottom
        spread = (y - 12) * 10 // 16
        return 13 - spread, 18 + spread
    return None


def draw():
    img = [[0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        edges = body_edges(y)
        if edges is None:
            continue
        left, right = edges
        for x in range(left, right + 1):
            if x in (left, right) or y in (2, 29):
                img[y][x] = 1
            elif y == 3:
                img[y][x] = 2
            elif y < SURFACE:
                img[y][x] = 3
            elif y == SURFACE:
                img[y][x] = 8
            else:
                img[y][x] = 5 if x > (left + right) // 2 + 3 else 6
        # A light streak down the left side of the glass.
        if 5 <= y <= 27 and left + 2 < right:
            img[y][left + 1] = 4 if y < SURFACE else 8
    # Graduation marks on the neck.
    for y in (6, 8, 10):
        img[y][17] = 1
    # Bubbles rising in the liquid.
    for x, y in ((12, 24), (15, 21), (17, 26), (20, 23)):
        img[y][x] = 4
    # The floor shadow under the flask.
    for x in range(5, 27):
        img[30][x] = 2
    return img


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(img):
    raw = bytearray()
    for row in img:
        raw.append(0)  # no filter
        for x in range(0, SIZE, 2):
            raw.append(row[x] << 4 | row[x + 1])
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"tRNS", b"\x00") + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def ico(img):
    """An icon file with one 32 x 32 image: a bitmap header of twice the
    height (colour and mask), BGRA rows bottom up, then the AND mask, whose
    set bits mark the transparent pixels."""
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(img):
        for v in row:
            r, g, b = PALETTE[v]
            pixels += bytes((b, g, r, 0 if v == 0 else 255))
        bits = 0
        for v in row:
            bits = bits << 1 | (v == 0)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + image


def svg(img):
    """One rectangle per run of equal pixels in a row, so the menu shows the
    very picture of the caption bar, sharp at every size."""
    rects = []
    for y, row in enumerate(img):
        x = 0
        while x < SIZE:
            end = x
            while end < SIZE and row[end] == row[x]:
                end += 1
            if row[x] != 0:
                r, g, b = PALETTE[row[x]]
                rects.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"/>')
            x = end
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">\n' +
            "\n".join(rects) + "\n</svg>\n")


if __name__ == "__main__":
    picture = draw()
    for row in picture:
        print("".join(" .:-=#*o+%@&$XYZ"[v] for v in row))
    target = pathlib.Path(__file__).with_name("borvanto.png")
    target.write_bytes(png(picture))
    print(f"wrote {target}")
    vector = pathlib.Path(__file__).with_name("borvanto.svg")
    vector.write_text(svg(picture))
    print(f"wrote {vector}")
    icon = pathlib.Path(__file__).with_name("borvanto.ico")
    icon.write_bytes(ico(picture))
    print(f"wrote {icon}")
