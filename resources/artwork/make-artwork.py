#!/usr/bin/env python3
"""Draws Quorvane's artwork and writes it into resources/.

    resources/artwork/make-artwork.py      (needs ImageMagick's convert; CONVERT=... to pick one)

Writes:
    program/HAND-M.CUR          hand pointer, 32x32 and 64x64, 32-bit, hotspot on the fingertip
    program/drag.ico            pointer while a row is carried, 32x32 and 64x64, 32-bit, centred
    icons/quorvane.ico          application icon: 256, 128, 48 at 32 bits (256 as PNG), 32 at 24 bits
    icons/hicolor/<n>x<n>/apps/quorvane.png   for the desktop, n = 48, 128, 256

The pointers are drawn here pixel by pixel at 32x32 and doubled with Scale2x for screens of
twice the density, so their diagonals stay smooth instead of turning into steps; the 32-pixel
image comes first, where a reader that takes one image looks. The icon is drawn from icon.mvg by ImageMagick.
The files are checked in, so building needs none of this.
"""

import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
CONVERT = os.environ.get("CONVERT", "convert")

BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# The hand: X outline, . fill, blank transparent. The fingertip is the hotspot.
HAND = [
    "     XX          ",
    "    X..X         ",
    "    X..X         ",
    "    X..X         ",
    "    X..X         ",
    "    X..XXX       ",
    "    X..X..XXX    ",
    "    X..X..X..XXX ",
    " XX X..X..X..X..X",
    "X..XX..X..X..X..X",
    "X...X...........X",
    " X..X...........X",
    " X..............X",
    "  X.............X",
    "  X.............X",
    "   X...........X ",
    "   X...........X ",
    "    X.........X  ",
    "    X.........X  ",
    "    XXXXXXXXXXX  ",
]
HAND_OFFSET = (8, 2)
HAND_HOTSPOT = (HAND_OFFSET[0] + 5, HAND_OFFSET[1])


def hand_pixels():
    size = 32
    px = [[CLEAR] * size for _ in range(size)]
    ox, oy = HAND_OFFSET
    for y, row in enumerate(HAND):
        for x, ch in enumerate(row):
            if ch == "X":
                px[oy + y][ox + x] = BLACK
            elif ch == ".":
                px[oy + y][ox + x] = WHITE
    return px


def drag_pixels():
    """An up-and-down arrow through a small list row: the row travels up or down."""
    size = 32
    inside = set()
    c = 16
    # Arrow heads: tips at rows 2 and 29, 5 pixels deep on each side.
    for d in range(7):
        for x in range(c - d, c + d):
            inside.add((x, 3 + d))
            inside.add((x, 28 - d))
    # Shaft.
    for y in range(9, 23):
        for x in range(c - 2, c + 2):
            inside.add((x, y))
    # The carried row.
    row_cells = set()
    for y in range(13, 19):
        for x in range(5, 27):
            row_cells.add((x, y))
    px = [[CLEAR] * size for _ in range(size)]
    filled = inside | row_cells
    for y in range(size):
        for x in range(size):
            if (x, y) in filled:
                px[y][x] = WHITE
            elif any((x + dx, y + dy) in filled for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                px[y][x] = BLACK
    # The row reads as a list entry: a blue band with two text strokes.
    for (x, y) in row_cells:
        px[y][x] = (37, 99, 235, 255)
    for x in range(8, 20):
        px[15][x] = WHITE
    for x in range(8, 15):
        px[16][x] = (191, 219, 254, 255)
    # Outline of the row drawn over the shaft so the band stands out.
    for x in range(4, 28):
        px[12][x] = BLACK
        px[19][x] = BLACK
    for y in range(12, 20):
        px[y][4] = BLACK
        px[y][27] = BLACK
    return px


def scale2x(px):
    """Scale2x (EPX): each pixel becomes four, a corner taking a neighbour's colour where two
    neighbours agree, so a one-pixel staircase becomes a smooth edge."""
    h, w = len(px), len(px[0])

    def at(x, y):
        return px[min(max(y, 0), h - 1)][min(max(x, 0), w - 1)]
    out = [[CLEAR] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            p, a, b, c, d = at(x, y), at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            e0, e1, e2, e3 = p, p, p, p
            if c == a and c != d and a != b:
                e0 = a
            if a == b and a != c and b != d:
                e1 = b
            if d == c and d != b and c != a:
                e2 = c
            if b == d and b != a and d != c:
                e3 = d
            out[2 * y][2 * x], out[2 * y][2 * x + 1] = e0, e1
            out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = e2, e3
    return out


def dib(pixels, bits):
    """A BMP image as an icon or cursor holds it: header, colour rows bottom-up, AND mask."""
    h = len(pixels)
    w = len(pixels[0])
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bits, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in reversed(range(h)):
        row = bytearray()
        for (r, g, b, a) in pixels[y]:
            if bits == 32:
                row += bytes((b, g, r, a))
            else:
                row += bytes((b, g, r)) if a >= 128 else b"\0\0\0"
        while len(row) % 4:
            row.append(0)
        rows.append(bytes(row))
    mask = []
    stride = ((w + 31) // 32) * 4
    for y in reversed(range(h)):
        row = bytearray(stride)
        for x, (_, _, _, a) in enumerate(pixels[y]):
            if a < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask.append(bytes(row))
    return header + b"".join(rows) + b"".join(mask)


def icon_file(entries, cursor=False):
    """entries: (width, height, bits, data, hotspot) tuples."""
    out = struct.pack("<HHH", 0, 2 if cursor else 1, len(entries))
    offset = 6 + 16 * len(entries)
    body = b""
    for (w, h, bits, data, hotspot) in entries:
        if cursor:
            planes, count = hotspot
        else:
            planes, count = 1, bits
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, planes, count, len(data), offset)
        offset += len(data)
        body += data
    return out + body


def rgba_of(png):
    raw = subprocess.run([CONVERT, png, "-depth", "8", "rgba:-"], check=True,
                         capture_output=True).stdout
    size = int(round((len(raw) // 4) ** 0.5))
    return [[tuple(raw[(y * size + x) * 4:(y * size + x) * 4 + 4]) for x in range(size)]
            for y in range(size)]


def write(path, data):
    path = os.path.join(RESOURCES, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print(path, len(data), "bytes")


def main():
    hand, drag = hand_pixels(), drag_pixels()
    hand_hotspot_2x = (2 * HAND_HOTSPOT[0], 2 * HAND_HOTSPOT[1])
    write("program/HAND-M.CUR",
          icon_file([(32, 32, 32, dib(hand, 32), HAND_HOTSPOT),
                     (64, 64, 32, dib(scale2x(hand), 32), hand_hotspot_2x)], cursor=True))
    write("program/drag.ico", icon_file([(32, 32, 32, dib(drag, 32), None),
                                         (64, 64, 32, dib(scale2x(drag), 32), None)]))

    with open(os.path.join(HERE, "icon.mvg")) as f:
        mvg = "\n".join(line for line in f if not line.lstrip().startswith("#"))
    with tempfile.TemporaryDirectory() as tmp:
        big = os.path.join(tmp, "256.png")
        subprocess.run([CONVERT, "-size", "256x256", "xc:none", "-draw", mvg,
                        "-depth", "8", "-strip", "-define", "png:color-type=6", big], check=True)
        pngs = {256: big}
        for n in (128, 48, 32):
            pngs[n] = os.path.join(tmp, f"{n}.png")
            subprocess.run([CONVERT, big, "-filter", "Lanczos", "-resize", f"{n}x{n}",
                            "-depth", "8", "-strip", "-define", "png:color-type=6", pngs[n]], check=True)
        for n in (48, 128, 256):
            with open(pngs[n], "rb") as f:
                write(f"icons/hicolor/{n}x{n}/apps/quorvane.png", f.read())
        with open(big, "rb") as f:
            big_png = f.read()
        entries = [
            (256, 256, 32, big_png, None),
            (128, 128, 32, dib(rgba_of(pngs[128]), 32), None),
            (48, 48, 32, dib(rgba_of(pngs[48]), 32), None),
            (32, 32, 24, dib(rgba_of(pngs[32]), 24), None),
        ]
        write("icons/quorvane.ico", icon_file(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
