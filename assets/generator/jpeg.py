"""Writing the JPEG pictures and reading back what their frame headers say."""

import struct

# Start-of-frame markers: the frame type that a decoder sees.
_FRAME_KINDS = {0xC0: "baseline", 0xC1: "extended", 0xC2: "progressive"}


def save(image, path, progressive=False, quality=90, subsampling="4:2:0"):
    """Writes an RGB picture as a JFIF stream (baseline unless progressive).

    Huffman tables are optimised; that keeps the frame baseline (SOF0) and
    only makes the file smaller.
    """
    if image.mode != "RGB":
        raise ValueError(f"{path}: a JPEG picture must be RGB, not {image.mode}")
    image.save(
        path,
        "JPEG",
        quality=quality,
        subsampling=subsampling,
        optimize=True,
        progressive=progressive,
        dpi=(96, 96),
    )


def frame_of(data):
    """The first frame header of a JPEG stream: kind, width, height,
    component count and bits per sample; None when there is none."""
    if data[:2] != b"\xff\xd8":
        return None
    pos = 2
    while pos + 4 <= len(data):
        if data[pos] != 0xFF:
            return None
        marker = data[pos + 1]
        if marker == 0xFF:  # fill byte
            pos += 1
            continue
        (length,) = struct.unpack(">H", data[pos + 2 : pos + 4])
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            if pos + 10 > len(data):
                return None
            precision, height, width, components = struct.unpack(">BHHB", data[pos + 4 : pos + 10])
            return {
                "kind": _FRAME_KINDS.get(marker, f"SOF{marker - 0xC0}"),
                "width": width,
                "height": height,
                "components": components,
                "precision": precision,
            }
        if marker == 0xDA:  # scan data before any frame header
            return None
        pos += 2 + length
    return None


def is_jfif(data):
    """True when the stream opens with the JFIF APP0 segment."""
    return data[:4] == b"\xff\xd8\xff\xe0" and data[6:11] == b"JFIF\x00"
