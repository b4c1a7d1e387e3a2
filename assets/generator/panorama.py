"""The built-in panorama in both sizes, made from the source photo.

The 1024 x 512 photo is stretched to 2048 x 2048 (twice across, four times
down: the square picture spans 360 degrees across and 180 down), the emblem
is laid on the floor below the camera, and the small picture is the large
one halved in both directions.
"""

from PIL import Image

from . import emblem, equirect, projection

LARGE = (2048, 2048)
SMALL = (1024, 1024)

EMBLEM_DEGREES = 22.0  # the disc's angular radius seen from the centre
_EMBLEM_RADIUS_PX = 1200  # flat drawing's radius: ~5 pixels per output row at the rim
START_S = 0.75  # what the viewer faces at the start, as a fraction of the width


def make(source_path):
    """(large, small) RGB pictures."""
    photo = Image.open(source_path).convert("RGB")
    large = equirect.resample(photo, LARGE)
    flat_rgb, flat_alpha = emblem.draw_flat(_EMBLEM_RADIUS_PX)
    large = projection.lay_on_floor(large, flat_rgb, flat_alpha, _EMBLEM_RADIUS_PX,
                                    EMBLEM_DEGREES, START_S)
    small = equirect.resample(large, SMALL)
    return large, small
