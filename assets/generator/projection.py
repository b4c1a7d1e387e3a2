"""Laying a flat picture onto the floor straight below the panorama's centre.

An output pixel of the equirectangular picture looks in one direction; the
ray meets the floor plane at a distance tan(angle from the nadir) from the
point below the camera, in the pixel's compass direction. That floor point
is looked up in the flat picture. Seen from the centre of the sphere the
picture is then round and undistorted, as a disc lying on the floor would be.

The mapping is applied as a fine mesh of small quadrilaterals (Pillow's mesh
transform), at four times the resolution in each direction and averaged
down, so the letters' edges are antialiased.
"""

import math

from PIL import Image

_SUPERSAMPLE = 4
_CELL = 8  # mesh cell side, in supersampled pixels (2 output pixels)


def _floor_point(x, y, width, height, start_s, px_per_floor_unit, centre):
    """Canvas position for the equirectangular point (x, y); continuous
    coordinates with pixel edges on whole numbers."""
    longitude = 2 * math.pi * x / width
    from_nadir = math.pi * (height - y) / height
    reach = math.tan(min(from_nadir, math.radians(89))) * px_per_floor_unit
    # Compass angle from the start direction, growing to the viewer's right
    # (the panorama's longitude grows to the right when seen from inside).
    turn = longitude - 2 * math.pi * start_s
    return centre + reach * math.sin(turn), centre - reach * math.cos(turn)


def lay_on_floor(panorama, flat_rgb, flat_alpha, disc_radius_px, disc_degrees, start_s=0.75):
    """The panorama with the flat picture laid on its floor.

    disc_radius_px pixels of the flat picture cover disc_degrees of angle
    from the nadir; the flat picture's centre lies below the camera and its
    top points toward start_s (a fraction of the panorama's width, the
    direction a viewer faces at the start). The flat canvas is square and
    may reach past the disc (for a shadow).
    """
    width, height = panorama.size
    side = flat_rgb.width
    centre = side / 2
    px_per_floor_unit = disc_radius_px / math.tan(math.radians(disc_degrees))
    # Rows that the canvas reaches: out to its corners' distance from the nadir.
    reach_units = (side / 2) * math.sqrt(2) / px_per_floor_unit
    reach_degrees = math.degrees(math.atan(reach_units))
    first_row = max(0, int(math.floor(height * (1 - reach_degrees / 180.0))) - 1)
    rows = height - first_row

    s = _SUPERSAMPLE
    band_w, band_h = width * s, rows * s
    xs = list(range(0, band_w, _CELL)) + [band_w]
    ys = list(range(0, band_h, _CELL)) + [band_h]
    # Canvas positions of the mesh's corners, computed once for all cells.
    corners = [[_floor_point(bx / s, first_row + by / s, width, height, start_s,
                             px_per_floor_unit, centre) for bx in xs] for by in ys]
    mesh = []
    for j in range(len(ys) - 1):
        for i in range(len(xs) - 1):
            ul, ur = corners[j][i], corners[j][i + 1]
            ll, lr = corners[j + 1][i], corners[j + 1][i + 1]
            mesh.append(((xs[i], ys[j], xs[i + 1], ys[j + 1]), (*ul, *ll, *lr, *ur)))

    def project(flat):
        big = flat.transform((band_w, band_h), Image.Transform.MESH, mesh,
                             resample=Image.Resampling.BILINEAR)
        return big.reduce(s)

    band_rgb = project(flat_rgb)
    band_alpha = project(flat_alpha)
    result = panorama.copy()
    floor_band = result.crop((0, first_row, width, height))
    result.paste(Image.composite(band_rgb, floor_band, band_alpha), (0, first_row))
    return result
