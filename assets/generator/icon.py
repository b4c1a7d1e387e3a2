"""The program's icon: one 48 x 48 image, 24-bit colour with a 1-bit mask.

A flat-screen monitor: a light-grey frame that fills the icon, a white
screen with "Tilvera" in one-pixel grey strokes, and a short grey neck and
foot. Only the two bottom corners beside the neck are transparent.

The file is written byte by byte in the published icon format: the 6-byte
directory, one 16-byte entry, then the image: a 40-byte bitmap info header
whose height (96) counts the colour and mask halves, the colour rows
bottom-up as blue, green, red, and the AND mask rows bottom-up, each padded
to 4 bytes.
"""

import struct

SIZE = 48
COLOUR_BYTES = SIZE * SIZE * 3  # 144 bytes a row, already a multiple of 4
MASK_ROW_BYTES = 8  # 6 bytes of bits padded to 4-byte rows
MASK_BYTES = SIZE * MASK_ROW_BYTES
INFO_HEADER_BYTES = 40
IMAGE_BYTES = INFO_HEADER_BYTES + COLOUR_BYTES + MASK_BYTES  # 7336
DIRECTORY_BYTES = 6 + 16

OUTLINE = (120, 120, 120)
BODY = (208, 208, 208)
HIGHLIGHT = (234, 234, 234)
SHADE = (176, 176, 176)
SCREEN_EDGE = (150, 150, 150)
SCREEN = (255, 255, 255)
LETTERS = (104, 104, 104)
LED = (64, 168, 72)
NECK = (150, 150, 150)
FOOT = (136, 136, 136)
FOOT_TOP = (172, 172, 172)
TRANSPARENT = (0, 0, 0)  # black under a set mask bit leaves the screen as it is

FRAME_BOTTOM = 39  # last row of the frame; below it only neck and foot
NECK_COLUMNS = (20, 27)
NECK_ROWS = (40, 43)
FOOT_COLUMNS = (12, 35)
FOOT_ROWS = (44, 47)
SCREEN_BOX = (2, 2, 45, 34)  # its grey edge; white inside

# "Tilvera" in strokes one pixel wide: capital height 9 rows, x-height 6.
_GLYPHS = {
    "T": ("#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."),
    "i": (".", "#", ".", "#", "#", "#", "#", "#", "#"),
    "l": ("#", "#", "#", "#", "#", "#", "#", "#", "#"),
    "v": (".....", ".....", ".....", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#.."),
    "e": ("....", "....", "....", ".##.", "#..#", "####", "#...", "#..#", ".##."),
    "r": ("....", "....", "....", "#.##", "##..", "#...", "#...", "#...", "#..."),
    "a": ("....", "....", "....", ".##.", "...#", ".###", "#..#", "#..#", ".###"),
}
TITLE = "Tilvera"
_LETTER_GAP = 2
_TITLE_TOP = 13


def _title_width():
    return sum(len(_GLYPHS[ch][0]) for ch in TITLE) + _LETTER_GAP * (len(TITLE) - 1)


def pixels():
    """(colour rows, transparent rows), top row first: colours as RGB
    tuples, transparency as booleans."""
    colour = [[BODY] * SIZE for _ in range(SIZE)]
    clear = [[False] * SIZE for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, value):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                colour[y][x] = value

    # Frame: outline, light top and left bevel, darker bottom and right.
    fill(0, 0, SIZE - 1, FRAME_BOTTOM, OUTLINE)
    fill(1, 1, SIZE - 2, FRAME_BOTTOM - 1, SHADE)
    fill(1, 1, SIZE - 3, FRAME_BOTTOM - 2, HIGHLIGHT)
    fill(2, 2, SIZE - 3, FRAME_BOTTOM - 2, BODY)
    sx0, sy0, sx1, sy1 = SCREEN_BOX
    fill(sx0, sy0, sx1, sy1, SCREEN_EDGE)
    fill(sx0 + 1, sy0 + 1, sx1 - 1, sy1 - 1, SCREEN)
    colour[FRAME_BOTTOM - 3][SIZE - 5] = LED

    # Below the frame: the neck and the foot; the rest is see-through.
    for y in range(FRAME_BOTTOM + 1, SIZE):
        for x in range(SIZE):
            colour[y][x] = TRANSPARENT
            clear[y][x] = True
    for x0, x1, y0, y1, value in ((*NECK_COLUMNS, *NECK_ROWS, NECK),
                                  (*FOOT_COLUMNS, *FOOT_ROWS, FOOT)):
        fill(x0, y0, x1, y1, value)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                clear[y][x] = False
    fill(FOOT_COLUMNS[0], FOOT_ROWS[0], FOOT_COLUMNS[1], FOOT_ROWS[0], FOOT_TOP)

    # The title, centred on the screen.
    x = sx0 + 1 + (sx1 - sx0 - 1 - _title_width()) // 2
    for ch in TITLE:
        glyph = _GLYPHS[ch]
        for dy, row in enumerate(glyph):
            for dx, bit in enumerate(row):
                if bit == "#":
                    colour[_TITLE_TOP + dy][x + dx] = LETTERS
        x += len(glyph[0]) + _LETTER_GAP
    return colour, clear


def _image_bytes(colour, clear):
    header = struct.pack(
        "<IiiHHIIiiII",
        INFO_HEADER_BYTES,
        SIZE,
        2 * SIZE,  # colour and mask halves
        1,  # planes
        24,  # bits per pixel
        0,  # no compression
        COLOUR_BYTES + MASK_BYTES,
        0,
        0,
        0,
        0,
    )
    xor = bytearray()
    for row in reversed(colour):
        for r, g, b in row:
            xor += bytes((b, g, r))
    mask = bytearray()
    for row in reversed(clear):
        bits = bytearray(MASK_ROW_BYTES)
        for x, see_through in enumerate(row):
            if see_through:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(xor) + bytes(mask)


def ico_bytes():
    """The whole .ico file."""
    image = _image_bytes(*pixels())
    if len(image) != IMAGE_BYTES:
        raise AssertionError(f"icon image is {len(image)} bytes, not {IMAGE_BYTES}")
    directory = struct.pack("<HHH", 0, 1, 1)  # reserved, type 1 (icon), one image
    entry = struct.pack(
        "<BBBBHHII",
        SIZE,
        SIZE,
        0,  # no palette
        0,
        1,  # planes
        24,  # bits per pixel
        len(image),
        DIRECTORY_BYTES,  # the image follows the directory
    )
    return directory + entry + image
