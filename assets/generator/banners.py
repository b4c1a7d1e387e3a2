"""The two quality banners: 610 x 80, white, four centred lines.

Lines 1 and 3 are large condensed red type with the quality word in black;
lines 2 and 4 are small bold grey type. The banners differ only in the
quality word.
"""

from PIL import Image, ImageDraw

from . import fonts

SIZE = (610, 80)

WHITE = (255, 255, 255)
RED = (204, 22, 22)
BLACK = (0, 0, 0)
GREY = (112, 112, 112)

# Large lines as (before, quality word, after).
_TURKISH_LARGE = ("OPEN GL Destekli Tilvera Panorama Dravelo Fotoğraf ", " Kalitede Çalışıyor")
_ENGLISH_LARGE = ("OPEN GL Supported Tilvera Panorama Dravelo works in ", " Quality")
TURKISH_SMALL = (
    "Bilgisayar Konfigürasyonunuz veya Ekran Kartınızın Open GL Desteği "
    "Yüksek Çözünürlüğü desteklemiyor olabilir"
)
ENGLISH_SMALL = "Maybe your computer graphic cards not support high quality OPEN GL"

QUALITY_WORDS = {"medium": ("ORTA", "MEDIUM"), "low": ("DÜŞÜK", "LOW")}

_LARGE = ("condensed-bold", 14)
_SMALL = ("condensed-bold", 10)
# Baselines of the four lines, in pixels from the top: each language's pair
# sits close together, with more room between the pairs.
_BASELINES = (18, 32, 56, 70)


def lines(quality):
    """The four texts of a banner, top to bottom."""
    turkish_word, english_word = QUALITY_WORDS[quality]
    return (
        _TURKISH_LARGE[0] + turkish_word + _TURKISH_LARGE[1],
        TURKISH_SMALL,
        _ENGLISH_LARGE[0] + english_word + _ENGLISH_LARGE[1],
        ENGLISH_SMALL,
    )


def _centred_runs(draw, baseline, runs, face):
    """Draws coloured runs of text as one line centred across the banner."""
    f = fonts.font(*face)
    total = sum(f.getlength(text) for text, _ in runs)
    x = (SIZE[0] - total) / 2
    for text, colour in runs:
        draw.text((x, baseline), text, font=f, fill=colour, anchor="ls")
        x += f.getlength(text)


def draw(quality):
    """The banner for "medium" or "low" quality."""
    turkish_word, english_word = QUALITY_WORDS[quality]
    image = Image.new("RGB", SIZE, WHITE)
    d = ImageDraw.Draw(image)
    _centred_runs(d, _BASELINES[0],
                  [(_TURKISH_LARGE[0], RED), (turkish_word, BLACK), (_TURKISH_LARGE[1], RED)],
                  _LARGE)
    _centred_runs(d, _BASELINES[1], [(TURKISH_SMALL, GREY)], _SMALL)
    _centred_runs(d, _BASELINES[2],
                  [(_ENGLISH_LARGE[0], RED), (english_word, BLACK), (_ENGLISH_LARGE[1], RED)],
                  _LARGE)
    _centred_runs(d, _BASELINES[3], [(ENGLISH_SMALL, GREY)], _SMALL)
    return image


def widest_line(quality):
    """Width in pixels of the widest of the four lines (it must fit in 610)."""
    faces = (_LARGE, _SMALL, _LARGE, _SMALL)
    return max(fonts.font(*face).getlength(text) for face, text in zip(faces, lines(quality)))
