"""The round Tilvera emblem that lies on the floor straight below the camera.

It is drawn flat, as seen from above, on a square canvas; projection.py then
lays it onto the floor plane of the panorama.

Everything within about 6 degrees of the nadir is drawn by the viewer's
sphere as a fan of thin triangles whose texture is sheared (the bottom band
of the sphere meets in one point), so that centre holds only rings: a
pattern that depends on the distance from the centre alone survives the
shear. The lettering stays outside it.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import fonts

NAVY = (22, 42, 72)
NAVY_DEEP = (12, 26, 48)
GOLD = (206, 170, 92)
CREAM = (247, 241, 226)

TITLE = "Tilvera"
MOTTO = "PANORAMA \u00b7 DRAVELO FOTO\u011eRAF"

# The canvas reaches this far (in disc radii) to hold the soft shadow.
SHADOW_REACH = 1.10

# Filled circles painted largest first: (radius in disc radii, colour). They
# leave a gold rim, a thin gold line inside it and a ringed core.
_RINGS = (
    (1.003, GOLD),  # a hair past the rim, so the edge samples gold, not shadow
    (0.935, NAVY),
    (0.900, GOLD),
    (0.885, NAVY),
    (0.318, GOLD),
    (0.300, NAVY),
    (0.200, NAVY_DEEP),
    (0.135, GOLD),
    (0.120, NAVY_DEEP),
    (0.050, GOLD),
)


def canvas_size(radius_px):
    """Side of the square canvas for a disc of radius_px pixels."""
    return int(round(2 * SHADOW_REACH * radius_px))


def _circle(draw, centre, r, fill):
    cx, cy = centre
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill)


def _glyph_tile(char, f):
    """One glyph on a square tile with the middle of its baseline at the
    tile's centre, so that turning the tile turns the glyph about that point."""
    tile = int(f.size * 2.2)
    image = Image.new("L", (tile, tile), 0)
    ImageDraw.Draw(image).text((tile / 2, tile / 2), char, font=f, fill=255, anchor="ms")
    return image


def _arc_text(mask, centre, text, f, baseline_r, along_r, over_top, tracking=0.0):
    """Lettering along a circle, read left to right: over the top with the
    letters' feet toward the centre, or under the bottom with their heads
    toward it. Advances (plus tracking pixels each) are laid out on the
    circle of radius along_r, between the baseline and the letters' middle."""
    advances = [f.getlength(ch) + tracking for ch in text]
    total = sum(advances)
    cx, cy = centre
    walked = 0.0
    for ch, advance in zip(text, advances):
        middle = walked + advance / 2
        walked += advance
        if ch.isspace():
            continue
        # Radians from the middle of the arc, growing to the right.
        angle = (middle - total / 2) / along_r
        x = cx + baseline_r * math.sin(angle)
        if over_top:
            y = cy - baseline_r * math.cos(angle)
            turn_ccw = -math.degrees(angle)
        else:
            y = cy + baseline_r * math.cos(angle)
            turn_ccw = math.degrees(angle)
        tile = _glyph_tile(ch, f).rotate(turn_ccw, resample=Image.Resampling.BICUBIC)
        left, top = int(round(x - tile.width / 2)), int(round(y - tile.height / 2))
        box = (left, top, left + tile.width, top + tile.height)
        mask.paste(ImageChops.lighter(mask.crop(box), tile), box)


def _star(draw, centre, r_outer, r_inner, fill):
    cx, cy = centre
    points = []
    for k in range(10):
        r = r_outer if k % 2 == 0 else r_inner
        a = math.pi * k / 5
        points.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    draw.polygon(points, fill=fill)


def draw_flat(radius_px):
    """The emblem as (rgb, alpha): a disc of radius_px pixels on a canvas
    that also holds its soft shadow on the floor. Up in the picture is the
    far side of the floor for a viewer facing the panorama's start direction
    and looking down."""
    side = canvas_size(radius_px)
    centre = (side / 2, side / 2)
    R = radius_px

    rgb = Image.new("RGB", (side, side), (0, 0, 0))
    draw = ImageDraw.Draw(rgb)
    for r, colour in _RINGS:
        _circle(draw, centre, r * R, colour)

    letters = Image.new("L", (side, side), 0)
    title = fonts.font("serif-bold", int(round(0.30 * R)))
    _arc_text(letters, centre, TITLE, title, 0.44 * R, 0.50 * R, True, tracking=0.02 * R)
    motto = fonts.font("sans-bold", int(round(0.105 * R)))
    _arc_text(letters, centre, MOTTO, motto, 0.78 * R, 0.75 * R, False, tracking=0.004 * R)
    rgb.paste(CREAM, (0, 0, side, side), letters)
    for sign in (-1, 1):
        _star(draw, (centre[0] + sign * 0.66 * R, centre[1] - 0.13 * R), 0.055 * R, 0.022 * R, GOLD)

    disc = Image.new("L", (side, side), 0)
    _circle(ImageDraw.Draw(disc), centre, R, 255)
    shadow = Image.new("L", (side, side), 0)
    _circle(ImageDraw.Draw(shadow), centre, 1.015 * R, 110)
    shadow = shadow.filter(ImageFilter.GaussianBlur(0.03 * R))
    return rgb, ImageChops.lighter(disc, shadow)
