"""Resampling equirectangular pictures without a seam at the wrap or the poles.

A filter near an edge of a panorama must see what lies beyond it: past the
left edge the right edge continues, and past the top row (straight up) the
sphere goes on over the pole, which in the picture is the same rows again,
upside down and half a turn round. The picture is padded that way first and
then resampled with the padding feeding the filter's support.
"""

from PIL import Image, ImageChops, ImageStat

# Padding in source pixels: more than the Lanczos support (3 taps) at every
# scale used here (2x up, 4x up, 2x down).
_PAD = 16


def _padded(picture, pad):
    width, height = picture.size
    half_turn = width // 2
    # Rows past a pole: mirrored vertically and turned by 180 degrees.
    turned = Image.new(picture.mode, (width, height))
    turned.paste(picture.crop((half_turn, 0, width, height)), (0, 0))
    turned.paste(picture.crop((0, 0, half_turn, height)), (width - half_turn, 0))
    over_pole = turned.transpose(Image.Transpose.FLIP_TOP_BOTTOM)

    tall = Image.new(picture.mode, (width, height + 2 * pad))
    tall.paste(over_pole.crop((0, height - pad, width, height)), (0, 0))
    tall.paste(picture, (0, pad))
    tall.paste(over_pole.crop((0, 0, width, pad)), (0, pad + height))

    # Columns past the wrap: the other edge continues.
    wide = Image.new(picture.mode, (width + 2 * pad, height + 2 * pad))
    wide.paste(tall.crop((width - pad, 0, width, height + 2 * pad)), (0, 0))
    wide.paste(tall, (pad, 0))
    wide.paste(tall.crop((0, 0, pad, height + 2 * pad)), (pad + width, 0))
    return wide


def resample(picture, size):
    """The whole panorama resampled to size (width, height) with Lanczos."""
    if picture.width % 2:
        raise ValueError("an equirectangular picture needs an even width")
    pad = _PAD
    source = _padded(picture, pad)
    box = (pad, pad, pad + picture.width, pad + picture.height)
    return source.resize(size, Image.Resampling.LANCZOS, box=box)


def wrap_step(picture):
    """Mean step across the wrap (last column to first) and the mean step
    between neighbouring columns over the whole picture, in 8-bit levels."""
    rgb = picture.convert("RGB")
    # Column x of the difference holds |column x - column x-1|; column 0
    # holds the step across the wrap.
    steps = ImageChops.difference(rgb, ImageChops.offset(rgb, 1, 0))
    wrap = sum(ImageStat.Stat(steps.crop((0, 0, 1, rgb.height))).mean) / 3
    overall = sum(ImageStat.Stat(steps).mean) / 3
    return wrap, overall
