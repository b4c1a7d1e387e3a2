"""What the screen should show, worked out from the built-in pictures.

The viewer draws the 2048 x 2048 panorama on a sphere of radius 4800 (8000
times the start scale 0.6) seen from the eye at (0, 0, 18) looking toward -z,
+x right and +y up, with a vertical field of view in degrees. The texture's
s runs with the longitude from the +x axis toward +z, t with the latitude
from the lower pole (t = 0 is the photo's bottom row). The sphere is turned
by Yaw about y after being tilted by Pitch about x, so a screen point is
traced back by intersecting its ray with the sphere and undoing the tilt and
the turn.

Expected colours are sampled from the photo the way the texture's linear
filter does (bilinear, texel centres at half steps, wrapping across s) and
compared in patches of 9 x 9 pixels spread over the screen.
"""

import math
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path

from PIL import Image, ImageChops

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SCREEN_W, SCREEN_H = 1024, 768
SPHERE_RADIUS = 8000 * 0.6
EYE_Z = 18.0

# Boxes (left, top, width, height) of the pictures that the viewer shows
# over the panorama on a 1024 x 768 screen, both centred.
BANNER_BOX = (207, 344, 610, 80)
KEY_HELP_BOX = (187, 239, 650, 290)  # the 650 x 286 picture from its top-left

# How far the screen's patches may differ from the expected view, in levels
# of 255 per channel. Against screenshots of the real program the patches of
# the right view differ by under 1 on average and by up to 5 where a sharp
# edge meets the sphere's flat 5.625-degree facets (they shift the texture by
# a fraction of a texel); a view half a degree off differs by 4 or more on
# average. The worst patch catches a part of the screen that shows something
# else altogether.
MEAN_TOLERANCE = 2.0
WORST_TOLERANCE = 12.0
# A shown picture is drawn unscaled from the same JPEG: only decoder rounding
# may differ, so a pixel that is off by more than this is a real difference,
# and a few such pixels may come from another decoder. The other banner
# differs in 16 % of its pixels, the right one a pixel off in 18 %.
PICTURE_PIXEL_TOLERANCE = 24
PICTURE_MISMATCH_ALLOWED = 0.01


@dataclass(frozen=True)
class View:
    field_of_view: float = 100.0  # degrees, vertical
    yaw: float = 0.0  # degrees; more turns the view right
    pitch: float = 0.0  # degrees; more tilts the view down


START_VIEW = View()


@lru_cache(maxsize=None)
def picture(name):
    return Image.open(ASSETS / name).convert("RGB")


@lru_cache(maxsize=None)
def _photo_pixels():
    photo = picture("panorama-2048.jpg")
    return photo.load(), photo.size


def texture_coords(x, y, view):
    """(s, t) that the screen pixel (x, y), counted from the top-left, shows."""
    half_height = math.tan(math.radians(view.field_of_view) / 2)
    dx = ((x + 0.5) / SCREEN_W * 2 - 1) * half_height * SCREEN_W / SCREEN_H
    dy = (1 - (y + 0.5) / SCREEN_H * 2) * half_height
    dz = -1.0
    # The ray from the eye meets the sphere (the eye is inside it).
    a = dx * dx + dy * dy + dz * dz
    b = 2 * EYE_Z * dz
    c = EYE_Z * EYE_Z - SPHERE_RADIUS * SPHERE_RADIUS
    k = (-b + math.sqrt(b * b - 4 * a * c)) / (2 * a)
    wx, wy, wz = k * dx, k * dy, EYE_Z + k * dz
    # Undo the tilt about x, then the turn about y.
    p = math.radians(-view.pitch)
    wy, wz = wy * math.cos(p) - wz * math.sin(p), wy * math.sin(p) + wz * math.cos(p)
    q = math.radians(-view.yaw)
    wx, wz = wx * math.cos(q) + wz * math.sin(q), -wx * math.sin(q) + wz * math.cos(q)
    longitude = math.degrees(math.atan2(wz, wx)) % 360
    latitude = math.degrees(math.asin(max(-1.0, min(1.0, wy / SPHERE_RADIUS))))
    return longitude / 360, (latitude + 90) / 180


def photo_colour(s, t):
    """The photo's colour at (s, t) under linear filtering."""
    pixels, (width, height) = _photo_pixels()
    u = s * width - 0.5
    v = (1 - t) * height - 0.5
    x0, y0 = math.floor(u), math.floor(v)
    fx, fy = u - x0, v - y0
    corners = (
        (0, 0, (1 - fx) * (1 - fy)),
        (1, 0, fx * (1 - fy)),
        (0, 1, (1 - fx) * fy),
        (1, 1, fx * fy),
    )
    colour = [0.0, 0.0, 0.0]
    for ox, oy, weight in corners:
        texel = pixels[(x0 + ox) % width, min(max(y0 + oy, 0), height - 1)]
        for k in range(3):
            colour[k] += weight * texel[k]
    return colour


def patch_difference(frame, x, y, view, half=4):
    """Mean difference per channel between the screen's patch around (x, y)
    and what the view should show there."""
    pixels = frame.load()
    total = 0.0
    count = 0
    for py in range(y - half, y + half + 1):
        for px in range(x - half, x + half + 1):
            want = photo_colour(*texture_coords(px, py, view))
            got = pixels[px, py]
            total += sum(abs(want[k] - got[k]) for k in range(3)) / 3
            count += 1
    return total / count


def grid(columns, rows, box=(0, 0, SCREEN_W, SCREEN_H), margin=24, outside=()):
    """Points spread over a box (left, top, width, height) of the screen,
    `margin` pixels in from its edges, leaving out the boxes `outside`."""
    left, top, width, height = box

    def left_out(x, y):
        return any(
            l - margin <= x < l + w + margin and t - margin <= y < t + h + margin
            for l, t, w, h in outside
        )

    points = []
    for j in range(rows):
        for i in range(columns):
            x = round(left + margin + i * (width - 1 - 2 * margin) / (columns - 1))
            y = round(top + margin + j * (height - 1 - 2 * margin) / (rows - 1))
            if not left_out(x, y):
                points.append((x, y))
    return points


@dataclass(frozen=True)
class Agreement:
    """How well the screen's patches agree with a view."""

    mean: float
    worst: float
    where: tuple

    def holds(self):
        return self.mean <= MEAN_TOLERANCE and self.worst <= WORST_TOLERANCE

    def __str__(self):
        return (
            f"patches off by {self.mean:.1f} on average, "
            f"{self.worst:.1f} at worst at {self.where}"
        )


def agreement(frame, view, points, half=4):
    differences = [(patch_difference(frame, x, y, view, half), (x, y)) for x, y in points]
    worst, where = max(differences)
    return Agreement(sum(d for d, _ in differences) / len(differences), worst, where)


def shows(frame, view, points):
    return agreement(frame, view, points).holds()


START_POINTS = grid(9, 7, outside=[BANNER_BOX])


def start_view_shown(frame):
    """True when the screen outside the banner shows the start view."""
    return shows(frame, START_VIEW, START_POINTS)


def best_fit(frame, views, points):
    """Of the candidate views, the one that the frame agrees with best."""

    def misfit(view):
        return sum(patch_difference(frame, x, y, view, half=1) for x, y in points)

    return min(views, key=misfit)


def mean_colour(image, box):
    """Mean (r, g, b) of a box (left, top, right, bottom) of an image."""
    region = image.crop(box)
    count = region.width * region.height
    return [sum(band.getdata()) / count for band in region.split()]


def picture_shown(frame, name, left, top):
    wanted = picture(name)
    allowed = PICTURE_MISMATCH_ALLOWED * wanted.width * wanted.height
    return picture_difference(frame, name, left, top) <= allowed


def picture_difference(frame, name, left, top):
    """How many pixels of the screen's box at (left, top) differ from the
    built-in picture `name` drawn there unscaled."""
    wanted = picture(name)
    box = frame.crop((left, top, left + wanted.width, top + wanted.height))
    red, green, blue = ImageChops.difference(box, wanted).split()
    largest = ImageChops.lighter(ImageChops.lighter(red, green), blue)
    return sum(largest.histogram()[PICTURE_PIXEL_TOLERANCE + 1 :])
