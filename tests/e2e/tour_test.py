"""The tour, left alone: the view holds still through the pause, then the
zoom swing widens it and narrows it again to 94 degrees, the view turns
left, and from then on the picture keeps changing while the program runs.

The swing lasts 51 ticks, so it is watched in short slices of program time
(see viewer_process); the rest runs freely.

Usage: tour_test.py PROGRAM
"""

import sys
import time

from PIL import ImageChops, ImageStat

from viewer_process import ViewerProcess, expect, run_test, screenshot
from view_pictures import BANNER_BOX, View, best_fit, grid, shows, start_view_shown

PAUSE_TICKS = 249
SLICE = 0.04  # seconds of program time between looks: at most 40 ticks
SWING_END = 94  # degrees: 100 widened to 120 by the limit, then 26 narrower
FIELDS = [View(field_of_view=f) for f in range(88, 123)]
LEFT_TURNS = [View(field_of_view=SWING_END, yaw=-a / 5) for a in range(0, 301)]
APART = 2.0  # seconds between the free-running screenshots


def fitting(frame, views, points):
    view = best_fit(frame, views, points)
    return view, shows(frame, view, points)


def main():
    program = sys.argv[1]
    points = grid(6, 5, outside=[BANNER_BOX])
    with ViewerProcess(program) as viewer:
        frame = viewer.wait_for_frame(start_view_shown, "the start view")
        expect(start_view_shown(frame), "the viewer shows its start view", "frozen")

        deadline = time.monotonic() + 120
        while start_view_shown(frame) and time.monotonic() < deadline:
            viewer.run_for(SLICE)
            frame = screenshot()
        paused = viewer.ran_since_input
        changed = not start_view_shown(frame)
        expect(
            changed and paused >= PAUSE_TICKS / 1000,
            "the view holds still for the pause (249 ticks, at least 249 ms), then moves",
            f"first changed after {paused:.2f} s of program time" if changed else "never changed",
        )

        widest = []
        view, fits = fitting(frame, FIELDS, points)
        while fits and time.monotonic() < deadline:
            widest.append(view.field_of_view)
            viewer.run_for(SLICE)
            frame = screenshot()
            view, fits = fitting(frame, FIELDS, points)
        expect(
            widest and max(widest) > 100,
            "after the pause the tour widens the view, neither turned nor tilted",
            f"fields of view seen in turn: {widest}",
        )
        view, fits = fitting(frame, LEFT_TURNS, points)
        expect(
            fits and view.yaw < 0,
            f"then the view is back to {SWING_END} degrees and turns left",
            f"the next frame fits {view.yaw:g} degrees of turn" if fits else "no such view fits",
        )

        viewer.run_free()
        before = screenshot()
        for _ in range(2):
            time.sleep(APART)
            after = screenshot()
            change = sum(ImageStat.Stat(ImageChops.difference(before, after)).mean) / 3
            expect(
                change > 2,
                f"running freely, the picture changes within {APART:g} s without input",
                f"mean change {change:.1f} levels",
            )
            before = after
        expect(viewer.running(), "the viewer is still running", f"process {viewer.pid}")


if __name__ == "__main__":
    raise SystemExit(run_test(main))
