#!/usr/bin/env python3
"""Reads an X window dump (xwd) of the game's window, writes it as a PNG and checks that the
stage's picture fills its scaled place whole with black bands around it.

Usage: xwd_picture.py DUMP.xwd OUT.png STAGE_W STAGE_H
Prints the window size and the picture's bounding box; exits 1 naming what is wrong."""
import array
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    header_size = struct.unpack(">I", data[:4])[0]
    order = ">" if struct.unpack(">I", data[4:8])[0] == 7 else "<"
    fields = struct.unpack(order + "25I", data[:100])
    width, height = fields[4], fields[5]
    byte_order, bits_per_pixel, line_bytes = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    ncolors = fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"{path}: {bits_per_pixel} bits per pixel, only 32 are read")
    offset = header_size + ncolors * 12

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    pixels = array.array("I")
    if pixels.itemsize != 4:
        sys.exit("no 32-bit array type here")
    rows = []
    for y in range(height):
        start = offset + y * line_bytes
        line = array.array("I", data[start:start + 4 * width])
        if (byte_order == 0) != (sys.byteorder == "little"):
            line.byteswap()
        rows.append([tuple((p >> s) & 0xFF for s in shifts) for p in line])
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main():
    dump, png, stage_w, stage_h = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    width, height, rows = read_xwd(dump)
    write_png(png, width, height, rows)
    # Where the picture must be: as large as fits, centred (the game's own rule).
    if width * stage_h <= height * stage_w:
        w, h = width, round(width * stage_h / stage_w)
    else:
        w, h = round(height * stage_w / stage_h), height
    x, y = (width - w) // 2, (height - h) // 2
    lit = [(px, py) for py, row in enumerate(rows) for px, c in enumerate(row) if max(c) > 24]
    if not lit:
        sys.exit("the window is black")
    left, right = min(p[0] for p in lit), max(p[0] for p in lit)
    top, bottom = min(p[1] for p in lit), max(p[1] for p in lit)
    print(f"window {width}x{height}, picture {left},{top} to {right},{bottom}, "
          f"due {x},{y} {w}x{h}")
    problems = []
    # Nothing lit on the bands (2 px of rounding allowed at the picture's edges).
    if left < x - 2 or top < y - 2 or right > x + w + 1 or bottom > y + h + 1:
        problems.append("the picture spills onto the bands")
    # The picture reaches every edge of its place: it is whole, not cut or left small.
    if left > x + 4 or top > y + 4 or right < x + w - 5 or bottom < y + h - 5:
        problems.append("the picture does not fill its place")
    # Inside its place the picture is mostly lit (the menu is no black screen).
    inside = sum(1 for px, py in lit if x <= px < x + w and y <= py < y + h)
    if inside < 0.5 * w * h:
        problems.append(f"only {inside} of {w * h} pixels of the picture are lit")
    if problems:
        sys.exit("; ".join(problems))


main()
