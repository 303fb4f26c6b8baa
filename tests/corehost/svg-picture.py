#!/usr/bin/env python3
"""The SVG dump as a picture: renders it with rsvg-convert at a width of 800 pixels and checks that
the picture has that width and the height the drawing's proportions give, and that it is not blank:
at least 1 % of its pixels differ from the black ground, in at least three colours.

Usage: svg-picture.py SVG_FILE PNG_FILE. Exits 77 (skipped) when rsvg-convert is not installed
(Debian package librsvg2-bin, which scripts/install-deps.sh installs)."""
import re
import shutil
import struct
import subprocess
import sys
import zlib

WIDTH = 800


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def pixels(png):
    """The PNG's width, height and rows of (r, g, b) pixels (8-bit RGB or RGBA only)."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        fail("rsvg-convert wrote no PNG")
    at, idat, header = 8, b"", None
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        fail(f"unexpected PNG layout: depth {depth}, colour type {colour}, interlace {interlace}")
    step = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            upper_left = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upper_left)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, step)])
        previous = line
    return width, height, rows


def main():
    svg, png = sys.argv[1], sys.argv[2]
    if not shutil.which("rsvg-convert"):
        print("skipped: rsvg-convert is not installed (Debian package librsvg2-bin)")
        sys.exit(77)
    subprocess.run(["rsvg-convert", "--width", str(WIDTH), "--keep-aspect-ratio", "--output", png, svg], check=True)
    view = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)"', open(svg, encoding="utf-8").read())
    if not view:
        fail("the SVG has no viewBox")
    expected_height = round(WIDTH * float(view.group(4)) / float(view.group(3)))
    width, height, rows = pixels(open(png, "rb").read())
    if width != WIDTH or abs(height - expected_height) > 1:
        fail(f"the picture is {width} x {height} pixels, not {WIDTH} x {expected_height}")
    drawn = [p for row in rows for p in row if p != (0, 0, 0)]
    share = len(drawn) / (width * height)
    colours = len(set(drawn))
    print(f"{width} x {height} pixels, {share:.1%} drawn, {colours} colours")
    if share < 0.01 or colours < 3:
        fail("the picture is (nearly) blank")


main()
