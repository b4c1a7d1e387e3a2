"""Mouse-look, each case from a fresh program frozen at its start view: the
first mouse event only puts the pointer back at the centre, and after it a
movement of 40 pixels turns the view by 40 / 8 = 5 degrees, right for a
movement to the right and down for a movement down.

A mouse event turns the view by the pointer's travel between the ends of the
two events before it (the view follows one event behind), so what one event
shows depends on how the X server and Wine group the motion events. The test
therefore moves the pointer once and then nudges it a pixel back and forth
across the other axis until the view settles: the total turn is then the
travel from the centre divided by 8, however the events were grouped, give
or take the nudge's 1/8 degree on the other axis.

Usage: mouse_test.py PROGRAM
"""

import sys
import time

from viewer_process import SCREEN_H, SCREEN_W, ViewerProcess, expect, pointer, run_test, screenshot
from view_pictures import BANNER_BOX, View, agreement, best_fit, grid, shows, start_view_shown

CENTRE = (SCREEN_W // 2, SCREEN_H // 2)
TRAVEL = 40  # pixels: 5 degrees
NUDGE_TURN = 1 / 8  # degrees that a one-pixel nudge adds on the other axis
ANGLES = [a / 8 for a in range(-40, 81)]

# the movement, the angle that it turns, the angle that the nudges touch, what that shows
CASES = [
    ((TRAVEL, 0), "yaw", "pitch", "moving the mouse right turns the view right"),
    ((0, TRAVEL), "pitch", "yaw", "moving the mouse down tilts the view down"),
]


def wait_for_recentring(viewer, seconds=5.0):
    deadline = time.monotonic() + seconds
    while pointer() != CENTRE and time.monotonic() < deadline:
        viewer.run_for(0.02)
    return pointer()


def check_mouse(program, movement, angle, other, fact):
    points = grid(6, 5, outside=[BANNER_BOX])
    with ViewerProcess(program) as viewer:
        frame = viewer.wait_for_frame(start_view_shown, "the start view")
        at = pointer()
        expect(start_view_shown(frame), "the viewer shows its start view", f"pointer at {at}")

        viewer.move_pointer_by(30, -20)
        at = wait_for_recentring(viewer)
        frame = viewer.wait_for_frame(start_view_shown, "the view after the first mouse event")
        expect(
            at == CENTRE and start_view_shown(frame),
            "the first mouse event puts the pointer back at the centre and turns nothing",
            f"pointer at {at}",
        )

        viewer.move_pointer_by(*movement)
        targets = [View(**{angle: TRAVEL / 8, other: nudge}) for nudge in (0.0, NUDGE_TURN)]
        nudge = (1, 0) if other == "yaw" else (0, 1)
        sign = 1
        deadline = time.monotonic() + 10
        while True:
            frame = screenshot()
            matched = [v for v in targets if shows(frame, v, points)]
            if matched or time.monotonic() > deadline:
                break
            viewer.move_pointer_by(sign * nudge[0], sign * nudge[1])
            sign = -sign
            viewer.run_for(0.05)
        closest = min(matched, key=lambda v: agreement(frame, v, points).mean, default=None)
        held = getattr(closest, other) if closest else 0.0
        fitted = best_fit(frame, [View(**{angle: a, other: held}) for a in ANGLES], points)
        expect(
            bool(matched),
            f"{fact}: {TRAVEL} pixels make {TRAVEL / 8:g} degrees",
            f"{angle} fits best at {getattr(fitted, angle):g} degrees ({other} {held:g}): "
            f"{agreement(frame, fitted, points)}",
        )


def main():
    program = sys.argv[1]
    for case in CASES:
        check_mouse(program, *case)


if __name__ == "__main__":
    raise SystemExit(run_test(main))
