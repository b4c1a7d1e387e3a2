"""The typefaces of the banners, the key help and the emblem (Debian's DejaVu).

The basic layout engine is used on purpose: it needs no text-shaping library,
so the pictures come out the same wherever the generator runs.
"""

import functools
import os

from PIL import ImageFont

DEJAVU_DIR = "/usr/share/fonts/truetype/dejavu"

FILES = {
    "sans": "DejaVuSans.ttf",
    "sans-bold": "DejaVuSans-Bold.ttf",
    "sans-oblique": "DejaVuSans-Oblique.ttf",
    "sans-bold-oblique": "DejaVuSans-BoldOblique.ttf",
    "sans-extralight": "DejaVuSans-ExtraLight.ttf",
    "condensed": "DejaVuSansCondensed.ttf",
    "condensed-bold": "DejaVuSansCondensed-Bold.ttf",
    "condensed-oblique": "DejaVuSansCondensed-Oblique.ttf",
    "condensed-bold-oblique": "DejaVuSansCondensed-BoldOblique.ttf",
    "serif-bold": "DejaVuSerif-Bold.ttf",
    "serif-condensed-bold": "DejaVuSerifCondensed-Bold.ttf",
}


@functools.lru_cache(maxsize=None)
def font(face, size_px):
    """The named face at a size in pixels (the em height)."""
    path = os.path.join(DEJAVU_DIR, FILES[face])
    return ImageFont.truetype(path, size_px, layout_engine=ImageFont.Layout.BASIC)


def missing_files():
    """Font files the generator needs but the machine lacks."""
    return [name for name in FILES.values() if not os.path.exists(os.path.join(DEJAVU_DIR, name))]
