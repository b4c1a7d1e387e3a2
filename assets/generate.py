#!/usr/bin/python3
"""Makes the built-in pictures and the icon of the Tilvera screen saver.

    /usr/bin/python3 assets/generate.py [--out DIR] [--preview DIR]

Needs Debian's python3-pil and the DejaVu fonts (fonts-dejavu-core,
fonts-dejavu-extra). Writes into the folder of this script unless --out is
given, checks every file it wrote and prints what it found; the exit status
is 1 when a check fails. The output is the same on every run.
"""

import argparse
import hashlib
import os
import struct
import sys

sys.dont_write_bytecode = True  # keep the assets folder free of caches

from PIL import Image  # noqa: E402

import check_formats  # noqa: E402
from generator import banners, equirect, fonts, icon, jpeg, keyhelp, panorama, preview  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_PHOTO = os.path.join(HERE, "source", "interior-panorama-1024x512.png")

ICON_NAME = "tilvera.ico"

# A seam would show as a step across the wrap well above the picture's
# ordinary step between neighbouring columns.
_SEAM_FACTOR = 1.5


def write_all(out):
    large, small = panorama.make(SOURCE_PHOTO)
    jpeg.save(large, os.path.join(out, "panorama-2048.jpg"), quality=90, subsampling="4:2:0")
    jpeg.save(small, os.path.join(out, "panorama-1024.jpg"), quality=90, subsampling="4:2:0")
    # Red and grey type on white keeps its edges clean without chroma subsampling.
    for quality in ("medium", "low"):
        jpeg.save(banners.draw(quality), os.path.join(out, f"banner-{quality}.jpg"), quality=92,
                  subsampling="4:4:4")
    jpeg.save(keyhelp.draw(), os.path.join(out, "keyhelp.jpg"), progressive=True, quality=92,
              subsampling="4:4:4")
    with open(os.path.join(out, ICON_NAME), "wb") as f:
        f.write(icon.ico_bytes())


def check_all(out):
    """Checks the written files; returns (report lines, problems)."""
    problems = check_formats.jpeg_problems(out) + check_formats.icon_problems(out)
    if os.path.samefile(out, HERE):
        problems += check_formats.resource_script_problems(out)
    lines = []
    for name in check_formats.JPEGS:
        path = os.path.join(out, name)
        with open(path, "rb") as f:
            data = f.read()
        picture = Image.open(path)
        frame = jpeg.frame_of(data) or {"kind": "?"}
        lines.append(f"{name:20} {picture.width:4} x {picture.height:<4} {frame['kind']:11} "
                     f"{len(data):8} bytes  {hashlib.sha256(data).hexdigest()[:16]}")
        if name.startswith("panorama"):
            wrap, ordinary = equirect.wrap_step(picture)
            lines.append(f"{'':20} step across the wrap {wrap:.2f}, between columns {ordinary:.2f}")
            if wrap > _SEAM_FACTOR * ordinary:
                problems.append(f"{name}: a seam at the wrap ({wrap:.2f} against {ordinary:.2f})")
    for quality in ("medium", "low"):
        widest = banners.widest_line(quality)
        if widest > banners.SIZE[0] - 8:
            problems.append(f"banner-{quality}: a line of {widest:.0f} pixels does not fit")
    for text, width, room in keyhelp.overflows():
        problems.append(f"keyhelp: '{text}' is {width:.0f} pixels wide in {room}")
    with open(os.path.join(out, ICON_NAME), "rb") as f:
        data = f.read()
    image_bytes = struct.unpack("<I", data[14:18])[0]
    if image_bytes != 7336:
        problems.append(f"{ICON_NAME}: the image is {image_bytes} bytes, not 7336")
    lines.append(f"{ICON_NAME:20}   48 x 48   icon image {image_bytes} bytes, "
                 f"file {len(data)} bytes  {hashlib.sha256(data).hexdigest()[:16]}")
    return lines, problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=HERE, help="folder to write into (default: assets/)")
    parser.add_argument("--preview", help="also write PNG previews into this folder")
    args = parser.parse_args(argv)

    missing = fonts.missing_files()
    if missing:
        print("missing fonts: " + ", ".join(missing), file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    write_all(args.out)
    lines, problems = check_all(args.out)
    print("\n".join(lines))
    if args.preview:
        preview.write(args.preview, args.out)
        print(f"previews in {args.preview}")
    for problem in problems:
        print("FAILED: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
