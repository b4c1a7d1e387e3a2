"""The viewer's keys, each case from a fresh program frozen at its start
view: the arrows turn and tilt the view a degree a press, F1 shows the key
help centred and F9 hides it, F10 ends the program, and Esc shows the help
and ends the program when pressed again.

Usage: keyboard_test.py PROGRAM
"""

import sys

from viewer_process import ViewerProcess, expect, run_test
from view_pictures import (
    BANNER_BOX,
    KEY_HELP_BOX,
    START_VIEW,
    View,
    agreement,
    best_fit,
    grid,
    picture_difference,
    picture_shown,
    shows,
    start_view_shown,
)

EXIT_DEADLINE = 10.0  # seconds
HELP_LEFT, HELP_TOP = KEY_HELP_BOX[:2]
# Quarter degrees from -10 to 10, to say how far a view turned.
ANGLES = [a / 4 for a in range(-40, 41)]

# key, presses, the view they give from the start, the angle, what that shows
TURNS = [
    ("Right", 5, View(yaw=5), "yaw",
     "Right turns the view right a degree a press (content goes left)"),
    ("Down", 5, View(pitch=5), "pitch",
     "Down tilts the view down a degree a press (content goes up)"),
]


def frozen_start(viewer):
    frame = viewer.wait_for_frame(start_view_shown, "the start view")
    expect(start_view_shown(frame), "the viewer shows its start view", "frozen")


def help_shown(frame):
    return picture_shown(frame, "keyhelp.jpg", HELP_LEFT, HELP_TOP)


def expect_help_shown(frame, key):
    differing = picture_difference(frame, "keyhelp.jpg", HELP_LEFT, HELP_TOP)
    expect(
        help_shown(frame),
        f"{key} shows the key help unscaled at ({HELP_LEFT}, {HELP_TOP}), centred",
        f"{differing} of 650 x 286 pixels differ",
    )


def expect_exit(viewer, fact):
    took = viewer.wait_for_exit(EXIT_DEADLINE)
    if took is None:
        seen = f"still running after {EXIT_DEADLINE:g} s"
    else:
        seen = f"gone after {took:.1f} s"
    expect(took is not None, fact, seen)


def check_turn(program, key, presses, view, angle, fact):
    points = grid(6, 5, outside=[BANNER_BOX])
    with ViewerProcess(program) as viewer:
        frozen_start(viewer)
        viewer.key(*[key] * presses)
        frame = viewer.wait_for_frame(lambda f: shows(f, view, points), f"the view after {key}")
        fitted = getattr(best_fit(frame, [View(**{angle: a}) for a in ANGLES], points), angle)
        fit = agreement(frame, view, points)
        expect(
            fit.holds(),
            f"{fact}, {presses} presses",
            f"{angle} fits best at {fitted:g} degrees; against {getattr(view, angle):g}: {fit}; "
            f"after {viewer.ran_since_input * 1000:.0f} ms of program time",
        )


def check_help_and_f9(program):
    # The banner lies under the help's box and shows again once the help goes.
    box_points = grid(6, 4, box=KEY_HELP_BOX, margin=8, outside=[BANNER_BOX])
    other_points = grid(9, 7, outside=[KEY_HELP_BOX])
    with ViewerProcess(program) as viewer:
        frozen_start(viewer)
        viewer.key("F1")
        frame = viewer.wait_for_frame(help_shown, "the key help")
        expect_help_shown(frame, "F1")
        # The box is 4 pixels taller than the picture: plain background there.
        below = frame.crop((HELP_LEFT, HELP_TOP + 286, HELP_LEFT + 650, HELP_TOP + 290)).getcolors()
        expect(
            below is not None and len(below) == 1,
            "the help's box is 650 x 290: one plain colour under the picture",
            f"colours there: {below and [colour for _, colour in below][:4]}",
        )
        fit = agreement(frame, START_VIEW, other_points)
        expect(fit.holds(), "the view around the help stays as it was", str(fit))
        viewer.key("F9")
        frame = viewer.wait_for_frame(lambda f: shows(f, START_VIEW, box_points), "the help to go")
        fit = agreement(frame, START_VIEW, box_points)
        expect(fit.holds(), "F9 hides the key help: its box shows the panorama again", str(fit))
        expect(viewer.running(), "the viewer goes on running", f"process {viewer.pid}")


def check_f10(program):
    with ViewerProcess(program) as viewer:
        frozen_start(viewer)
        viewer.key("F10")
        expect_exit(viewer, "F10 ends the program")


def check_escape(program):
    with ViewerProcess(program) as viewer:
        frozen_start(viewer)
        viewer.key("Escape")
        frame = viewer.wait_for_frame(help_shown, "the key help")
        expect_help_shown(frame, "Esc with the help hidden")
        expect(viewer.running(), "the first Esc does not end the program", f"process {viewer.pid}")
        viewer.key("Escape")
        expect_exit(viewer, "Esc with the help shown ends the program")


def main():
    program = sys.argv[1]
    for turn in TURNS:
        check_turn(program, *turn)
    check_help_and_f9(program)
    check_f10(program)
    check_escape(program)


if __name__ == "__main__":
    raise SystemExit(run_test(main))
