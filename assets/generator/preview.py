"""PNG copies of the generated pictures for looking at them, and a view of
the panorama's floor as the viewer shows it when one looks straight down."""

import math
import os

from PIL import Image


def look_down(panorama, side=500, field_degrees=70.0, start_s=0.75):
    """A pinhole view straight down from the panorama's centre, the top of
    the view toward start_s (the direction a viewer faces at the start)."""
    rgb = panorama.convert("RGB")
    width, height = rgb.size
    src = rgb.load()
    view = Image.new("RGB", (side, side))
    out = view.load()
    focal = (side / 2) / math.tan(math.radians(field_degrees / 2))
    heading = 2 * math.pi * start_s
    for row in range(side):
        for col in range(side):
            right = (col + 0.5 - side / 2) / focal
            ahead = (side / 2 - row - 0.5) / focal
            # Longitude grows to the right, so "right" is a quarter turn on.
            longitude = (heading + math.atan2(right, ahead)) % (2 * math.pi)
            from_nadir = math.atan(math.hypot(right, ahead))
            x = longitude / (2 * math.pi) * width - 0.5
            y = (1 - from_nadir / math.pi) * height - 0.5
            x0, y0 = math.floor(x), math.floor(y)
            fx, fy = x - x0, y - y0
            y1 = min(y0 + 1, height - 1)
            y0 = min(max(y0, 0), height - 1)
            a, b = src[x0 % width, y0], src[(x0 + 1) % width, y0]
            c, d = src[x0 % width, y1], src[(x0 + 1) % width, y1]
            out[col, row] = tuple(
                int(round((a[k] * (1 - fx) + b[k] * fx) * (1 - fy) +
                          (c[k] * (1 - fx) + d[k] * fx) * fy)) for k in range(3))
    return view


def write(folder, assets_folder):
    """Writes the previews into folder (made if missing)."""
    os.makedirs(folder, exist_ok=True)
    for name in ("panorama-2048", "panorama-1024", "banner-medium", "banner-low", "keyhelp"):
        picture = Image.open(os.path.join(assets_folder, name + ".jpg"))
        picture.save(os.path.join(folder, name + ".png"))
        if name.startswith("panorama"):
            look_down(picture).save(os.path.join(folder, name + "-floor.png"))
    icon = Image.open(os.path.join(assets_folder, "tilvera.ico")).convert("RGBA")
    backdrop = Image.new("RGBA", icon.size, (255, 0, 255, 255))
    backdrop.alpha_composite(icon)
    backdrop.resize((icon.width * 8, icon.height * 8), Image.Resampling.NEAREST).save(
        os.path.join(folder, "icon-x8.png"))
