#!/usr/bin/python3
"""Checks the committed pictures and icon against the formats the program
relies on; standard library only, so any Python 3 runs it.

    python3 assets/check_formats.py [ASSETS_DIR]

Each JPEG must be a JFIF stream of three 8-bit components with the right
size and frame kind (the key help progressive, the rest baseline). The icon
must hold exactly one 48 x 48 image of 24-bit colour and a 1-bit mask in the
published layout, 7336 bytes of image, transparent only in the bottom
corners beside the neck. Every file that resources.rc names must exist, and
every name it uses must be defined in resource_ids.h.
"""

import os
import re
import struct
import sys

sys.dont_write_bytecode = True

from generator import jpeg  # noqa: E402  (the frame-header reader; no Pillow needed)

JPEGS = {
    "panorama-2048.jpg": (2048, 2048, "baseline"),
    "panorama-1024.jpg": (1024, 1024, "baseline"),
    "banner-medium.jpg": (610, 80, "baseline"),
    "banner-low.jpg": (610, 80, "baseline"),
    "keyhelp.jpg": (650, 286, "progressive"),
}
ICON = "tilvera.ico"
ICON_SIDE = 48
ICON_IMAGE_BYTES = 40 + 48 * 48 * 3 + 48 * 8  # 7336


def jpeg_problems(folder):
    found = []
    for name, (width, height, kind) in JPEGS.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            found.append(f"{name}: missing")
            continue
        with open(path, "rb") as f:
            data = f.read()
        frame = jpeg.frame_of(data)
        if not jpeg.is_jfif(data) or frame is None:
            found.append(f"{name}: not a JFIF stream with a frame header")
            continue
        got = (frame["width"], frame["height"], frame["kind"], frame["components"],
               frame["precision"])
        want = (width, height, kind, 3, 8)
        if got != want:
            found.append(f"{name}: width, height, kind, components, bits {got}, not {want}")
    return found


def _icon_pixels(image):
    """(colour rows, transparent rows), top row first, from the icon image."""
    side = ICON_SIDE
    colour_start = 40
    mask_start = colour_start + side * side * 3
    colour, clear = [], []
    for y in range(side):
        row = side - 1 - y  # rows are stored bottom-up
        base = colour_start + row * side * 3
        colour.append([tuple(image[base + 3 * x: base + 3 * x + 3]) for x in range(side)])
        bits = image[mask_start + row * 8: mask_start + row * 8 + 8]
        clear.append([bool(bits[x // 8] & (0x80 >> (x % 8))) for x in range(side)])
    return colour, clear


def icon_problems(folder):
    path = os.path.join(folder, ICON)
    if not os.path.exists(path):
        return [f"{ICON}: missing"]
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 22:
        return [f"{ICON}: {len(data)} bytes, too short"]
    found = []
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if (reserved, kind, count) != (0, 1, 1):
        found.append(f"{ICON}: directory {(reserved, kind, count)}, not one icon image")
    width, height, colours, _, planes, bits, size, offset = struct.unpack("<BBBBHHII", data[6:22])
    if (width, height, colours, planes, bits) != (48, 48, 0, 1, 24):
        found.append(f"{ICON}: entry {(width, height, colours, planes, bits)}")
    if size != ICON_IMAGE_BYTES or offset != 22 or len(data) != offset + size:
        found.append(f"{ICON}: image of {size} bytes at {offset} in a file of {len(data)}")
        return found
    image = data[offset:]
    header = struct.unpack("<IiiHHI", image[:20])
    if header != (40, 48, 96, 1, 24, 0):
        found.append(f"{ICON}: info header {header}, not (40, 48, 96, 1, 24, 0)")
    colour, clear = _icon_pixels(image)
    last = ICON_SIDE - 1
    for y in range(ICON_SIDE):
        for x in range(ICON_SIDE):
            if clear[y][x] and colour[y][x] != (0, 0, 0):
                found.append(f"{ICON}: transparent pixel ({x}, {y}) is not black")
                return found
    # Transparent only in the bottom corners: nowhere in the upper three
    # quarters (the frame), never in the middle (the neck), always at the
    # two bottom corners.
    if any(any(row) for row in clear[: ICON_SIDE * 3 // 4]):
        found.append(f"{ICON}: transparent pixels in the frame")
    if any(clear[y][x] for y in range(ICON_SIDE) for x in (ICON_SIDE // 2 - 1, ICON_SIDE // 2)):
        found.append(f"{ICON}: transparent pixels in the neck or foot")
    if not (clear[last][0] and clear[last][last]):
        found.append(f"{ICON}: bottom corners not transparent")
    return found


def resource_script_problems(folder):
    found = []
    with open(os.path.join(folder, "resource_ids.h")) as f:
        defined = set(re.findall(r"^#define\s+(\w+)\s+\d+", f.read(), re.M))
    with open(os.path.join(folder, "resources.rc")) as f:
        script = f.read()
    for name, kind, file_name in re.findall(r'^(\w+)\s+(ICON|RCDATA)\s+"([^"]+)"', script, re.M):
        if name not in defined:
            found.append(f"resources.rc: {name} is not defined in resource_ids.h")
        if not os.path.exists(os.path.join(folder, file_name)):
            found.append(f"resources.rc: {kind} file {file_name} is missing")
    named = set(re.findall(r'^\w+\s+(?:ICON|RCDATA)\s+"([^"]+)"', script, re.M))
    for file_name in list(JPEGS) + [ICON]:
        if file_name not in named:
            found.append(f"resources.rc: does not hold {file_name}")
    return found


def problems(folder):
    return jpeg_problems(folder) + icon_problems(folder) + resource_script_problems(folder)


def main(argv):
    folder = argv[0] if argv else os.path.dirname(os.path.abspath(__file__))
    found = problems(folder)
    for problem in found:
        print("FAILED: " + problem)
    if not found:
        print(f"{len(JPEGS)} pictures, the icon and the resource script are in order")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
