"""The key-help picture: 650 x 286, white, shown on F1 and in the settings window.

From the top: the title over a thin rule; four framed groups of bevelled key
caps side by side, each with a tab naming it; under a rule the two lines on
the mouse and the wheel; under another rule the edition and version.

Shapes are drawn at four times the size and reduced, so their curves are
smooth; text is drawn afterwards at full size, where the font's hinting
keeps the small letters crisp.
"""

from dataclasses import dataclass
from typing import Optional, Sequence, Tuple

from PIL import Image, ImageDraw

from . import fonts

SIZE = (650, 286)
_SS = 4  # supersampling of the shape layer

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
TITLE_GREY = (68, 68, 68)
RULE_GREY = (176, 176, 176)
FRAME_FILL = (243, 243, 243)
FRAME_LINE = (196, 196, 196)
TAB_TURKISH = (52, 52, 52)
TAB_ENGLISH = (128, 128, 128)
CAP_NAME = (16, 16, 16)
CAP_TURKISH = (44, 44, 44)
CAP_ENGLISH = (60, 60, 60)
ARROW = (36, 36, 36)
NOTE_ENGLISH = (84, 84, 84)
EDITION_GREY = (168, 168, 168)

CAP_GREY = (224, 224, 224)
CAP_WHITE = (255, 255, 255)
CAP_GREEN = (104, 192, 96)
CAP_ORANGE_RED = (246, 104, 52)
CAP_LIGHT_BLUE = (156, 204, 246)
CAP_YELLOW = (250, 226, 72)

TITLE = "Tilvera Panorama Dravelo Fotoğraf Üzerindeki İşlem Tuşları"
NOTE_TURKISH = (
    "Fare İlede Sağa, Sola, Yukarı ve Aşağıya Dönüşler Yapabileceği gibi "
    "Scrool Tuşları İlede Yakınlaşma ve Uzaklaşma Yapılabilir"
)
NOTE_ENGLISH_TEXT = (
    "You can move arround by mouse pointer and also you can zoom-in and zoom-out by mouse scrooler"
)
EDITION_TURKISH = "Tilvera Panoramik Ekran Koruyucusu – Sürüm 1.0.0.3"
EDITION_ENGLISH = "Tilvera Panoramic Screen Saver – Version 1.0.0.3"


@dataclass(frozen=True)
class Cap:
    key: str  # the key's name; for an arrow key, its direction
    turkish: str
    english: str
    face: Tuple[int, int, int] = CAP_GREY
    arrow: bool = False


@dataclass(frozen=True)
class Group:
    turkish: str
    english: str
    cap_width: int
    rows: Sequence[Sequence[Optional[Cap]]]  # None leaves a place empty


GROUPS = (
    Group("DİĞER TUŞLAR", "OTHER KEYS", 62, (
        (Cap("F9", "Geri", "Back"), Cap("F1", "Yardım", "Help")),
        (Cap("F2", "Geniş Açı", "Widest"), Cap("F10", "Çıkış", "Exit")),
    )),
    Group("YÖN TUŞLARI", "SIDE KEYS", 48, (
        (None, Cap("up", "Yukarı", "Up", arrow=True), None),
        (Cap("left", "Sola", "Left", arrow=True), Cap("down", "Aşağı", "Down", arrow=True),
         Cap("right", "Sağa", "Right", arrow=True)),
    )),
    Group("RENK TUŞLARI", "COLOR KEYS", 48, (
        (Cap("F3", "Gerçek", "Original", CAP_WHITE), Cap("F4", "Renk", "Color", CAP_GREEN),
         Cap("F5", "Renk", "Color", CAP_ORANGE_RED)),
        (Cap("F6", "Renk", "Color", CAP_LIGHT_BLUE), Cap("F7", "Renk", "Color", CAP_YELLOW),
         Cap("F8", "Az Işık", "Light", CAP_WHITE)),
    )),
    Group("YAKINLAŞTIRMA", "ZOOM KEYS", 62, (
        (Cap("Home", "Daralt", "Tight"), Cap("Page Up", "Yakın", "Zoom-In")),
        (Cap("End", "Geniş", "Wide"), Cap("Page Dw", "Uzak", "Zoom-Out")),
    )),
)

# Type: (face, size in pixels).
_TITLE_FONT = ("sans-extralight", 20)
_KEY_FONT = ("condensed-bold", 11)
_TURKISH_FONT = ("condensed", 10)
_ENGLISH_FONT = ("condensed-bold-oblique", 10)
_TAB_TURKISH_FONT = ("condensed-bold", 9)
_TAB_ENGLISH_FONT = ("condensed-oblique", 8)
_NOTE_FONT = ("condensed", 11)
_EDITION_FONT = ("condensed-oblique", 9)

# Layout in pixels.
_TITLE_BASELINE = 28
_TITLE_RULE_Y = 38
_GROUPS_TOP = 48
_GROUP_GAP = 8  # between frames
_PAD = 6  # frame to caps
_CAP_GAP = 4
_CAP_HEIGHT = 46
_FRAME_RADIUS = 8
_CAP_RADIUS = 4
_TAB_HEIGHT = 25
_TAB_PAD = 9  # text to the tab's sides
_NOTE_RULE_Y = 196
_NOTE_BASELINES = (213, 228)
_EDITION_RULE_Y = 240
_EDITION_BASELINES = (256, 269)
_RULE_INSET = 16


def _mix(colour, other, amount):
    return tuple(int(round(c + (o - c) * amount)) for c, o in zip(colour, other))


def _frame_width(group):
    columns = max(len(row) for row in group.rows)
    return 2 * _PAD + columns * group.cap_width + (columns - 1) * _CAP_GAP


def _frame_height(group):
    rows = len(group.rows)
    return 2 * _PAD + rows * _CAP_HEIGHT + (rows - 1) * _CAP_GAP


def layout():
    """Left edge, frame width and frame height of each group; the row of
    groups is centred across the picture."""
    widths = [_frame_width(g) for g in GROUPS]
    total = sum(widths) + _GROUP_GAP * (len(GROUPS) - 1)
    x = (SIZE[0] - total) // 2
    placed = []
    for group, width in zip(GROUPS, widths):
        placed.append((x, width, _frame_height(group)))
        x += width + _GROUP_GAP
    return placed


def _cap_boxes(group, left):
    """(cap, box) for every cap of a group whose frame starts at left."""
    for r, row in enumerate(group.rows):
        for c, cap in enumerate(row):
            if cap is None:
                continue
            x0 = left + _PAD + c * (group.cap_width + _CAP_GAP)
            y0 = _GROUPS_TOP + _PAD + r * (_CAP_HEIGHT + _CAP_GAP)
            yield cap, (x0, y0, x0 + group.cap_width, y0 + _CAP_HEIGHT)


def _tab_text_width(group):
    return max(
        fonts.font(*_TAB_TURKISH_FONT).getlength(group.turkish),
        fonts.font(*_TAB_ENGLISH_FONT).getlength(group.english),
    )


def _tab_box(group, left, width, height):
    tab_width = int(round(_tab_text_width(group))) + 2 * _TAB_PAD
    x0 = left + (width - tab_width) // 2
    y0 = _GROUPS_TOP + height - 1
    return (x0, y0, x0 + tab_width, y0 + _TAB_HEIGHT)


class _Shapes:
    """Drawing in picture pixels onto the enlarged shape layer."""

    def __init__(self):
        self.image = Image.new("RGB", (SIZE[0] * _SS, SIZE[1] * _SS), WHITE)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def _box(box):
        x0, y0, x1, y1 = box
        return (x0 * _SS, y0 * _SS, x1 * _SS - 1, y1 * _SS - 1)

    def rounded(self, box, radius, fill, outline=None):
        self.draw.rounded_rectangle(self._box(box), radius * _SS, fill=fill, outline=outline,
                                    width=_SS if outline else 0)

    def rect(self, box, fill):
        self.draw.rectangle(self._box(box), fill=fill)

    def polygon(self, points, fill):
        self.draw.polygon([(x * _SS, y * _SS) for x, y in points], fill=fill)

    def reduced(self):
        return self.image.reduce(_SS)


def _rule(shapes, y):
    shapes.rect((_RULE_INSET, y, SIZE[0] - _RULE_INSET, y + 1), RULE_GREY)


def _bevelled_cap(shapes, box, face):
    """A key cap: dark edge, light bevel top and left, shaded bevel bottom
    and right, then the face with a soft light band along its top."""
    x0, y0, x1, y1 = box
    shapes.rounded(box, _CAP_RADIUS, _mix(face, BLACK, 0.5))
    shapes.rounded((x0 + 1, y0 + 1, x1 - 1, y1 - 1), _CAP_RADIUS - 1, _mix(face, BLACK, 0.28))
    shapes.rounded((x0 + 1, y0 + 1, x1 - 2.5, y1 - 3), _CAP_RADIUS - 1, _mix(face, WHITE, 0.75))
    shapes.rounded((x0 + 2.5, y0 + 2.5, x1 - 2.5, y1 - 3.5), _CAP_RADIUS - 1.5, face)
    shapes.rounded((x0 + 3, y0 + 3, x1 - 3, y0 + 11), _CAP_RADIUS - 2, _mix(face, WHITE, 0.3))
    shapes.rect((x0 + 3, y0 + 8, x1 - 3, y0 + 11), _mix(face, WHITE, 0.15))


# An arrow pointing up, in units of its half height, about its centre.
_ARROW_UP = ((0, -1), (0.9, -0.05), (0.32, -0.05), (0.32, 1), (-0.32, 1), (-0.32, -0.05),
             (-0.9, -0.05))
_ARROW_TURN = {"up": (1, 0, 0, 1), "down": (1, 0, 0, -1), "left": (0, 1, 1, 0),
               "right": (0, -1, -1, 0)}


def _arrow(shapes, centre, half, direction):
    a, b, c, d = _ARROW_TURN[direction]
    cx, cy = centre
    points = [(cx + half * (a * x + b * y), cy + half * (c * x + d * y)) for x, y in _ARROW_UP]
    shapes.polygon(points, ARROW)


# Baselines inside a cap, from its top edge.
_CAP_KEY_BASELINE = 16
_CAP_TURKISH_BASELINE = 28
_CAP_ENGLISH_BASELINE = 40


def _draw_shapes():
    shapes = _Shapes()
    _rule(shapes, _TITLE_RULE_Y)
    for group, (left, width, height) in zip(GROUPS, layout()):
        frame = (left, _GROUPS_TOP, left + width, _GROUPS_TOP + height)
        tab = _tab_box(group, left, width, height)
        shapes.rounded(frame, _FRAME_RADIUS, FRAME_FILL, FRAME_LINE)
        # The tab hangs from the frame: its top corners hide inside the frame
        # and the frame's edge is open above it.
        tx0, ty0, tx1, ty1 = tab
        shapes.rounded((tx0, ty0 - _FRAME_RADIUS, tx1, ty1), _FRAME_RADIUS - 2, FRAME_FILL,
                       FRAME_LINE)
        shapes.rect((tx0 + 1, ty0 - _FRAME_RADIUS + 1, tx1 - 1, ty0 + 1), FRAME_FILL)
        for cap, box in _cap_boxes(group, left):
            _bevelled_cap(shapes, box, cap.face)
            if cap.arrow:
                centre = ((box[0] + box[2]) / 2, box[1] + _CAP_KEY_BASELINE - 4.5)
                _arrow(shapes, centre, 6, cap.key)
    _rule(shapes, _NOTE_RULE_Y)
    _rule(shapes, _EDITION_RULE_Y)
    return shapes.reduced()


def _centred(draw, x, baseline, text, face, fill):
    draw.text((x, baseline), text, font=fonts.font(*face), fill=fill, anchor="ms")


def draw():
    image = _draw_shapes()
    d = ImageDraw.Draw(image)
    middle = SIZE[0] / 2
    _centred(d, middle, _TITLE_BASELINE, TITLE, _TITLE_FONT, TITLE_GREY)
    for group, (left, width, height) in zip(GROUPS, layout()):
        for cap, (x0, y0, x1, _) in _cap_boxes(group, left):
            cx = (x0 + x1) / 2
            if not cap.arrow:
                _centred(d, cx, y0 + _CAP_KEY_BASELINE, cap.key, _KEY_FONT, CAP_NAME)
            _centred(d, cx, y0 + _CAP_TURKISH_BASELINE, cap.turkish, _TURKISH_FONT, CAP_TURKISH)
            _centred(d, cx, y0 + _CAP_ENGLISH_BASELINE, cap.english, _ENGLISH_FONT, CAP_ENGLISH)
        tx0, ty0, tx1, _ = _tab_box(group, left, width, height)
        tab_middle = (tx0 + tx1) / 2
        _centred(d, tab_middle, ty0 + 11, group.turkish, _TAB_TURKISH_FONT, TAB_TURKISH)
        _centred(d, tab_middle, ty0 + 21, group.english, _TAB_ENGLISH_FONT, TAB_ENGLISH)
    _centred(d, middle, _NOTE_BASELINES[0], NOTE_TURKISH, _NOTE_FONT, BLACK)
    _centred(d, middle, _NOTE_BASELINES[1], NOTE_ENGLISH_TEXT, _NOTE_FONT, NOTE_ENGLISH)
    _centred(d, middle, _EDITION_BASELINES[0], EDITION_TURKISH, _EDITION_FONT, EDITION_GREY)
    _centred(d, middle, _EDITION_BASELINES[1], EDITION_ENGLISH, _EDITION_FONT, EDITION_GREY)
    return image


def overflows():
    """Texts wider than the place they are drawn in, as (text, width, room)."""
    found = []
    for group in GROUPS:
        for row in group.rows:
            for cap in row:
                if cap is None:
                    continue
                room = group.cap_width - 6
                for text, face in ((cap.key, _KEY_FONT), (cap.turkish, _TURKISH_FONT),
                                   (cap.english, _ENGLISH_FONT)):
                    if cap.arrow and text == cap.key:
                        continue
                    width = fonts.font(*face).getlength(text)
                    if width > room:
                        found.append((text, width, room))
    room = SIZE[0] - 2 * _RULE_INSET
    for text, face in ((TITLE, _TITLE_FONT), (NOTE_TURKISH, _NOTE_FONT),
                       (NOTE_ENGLISH_TEXT, _NOTE_FONT), (EDITION_TURKISH, _EDITION_FONT),
                       (EDITION_ENGLISH, _EDITION_FONT)):
        width = fonts.font(*face).getlength(text)
        if width > room:
            found.append((text, width, room))
    last = layout()[-1]
    if layout()[0][0] < 0 or last[0] + last[1] > SIZE[0]:
        found.append(("groups", last[0] + last[1] - layout()[0][0], SIZE[0]))
    return found
