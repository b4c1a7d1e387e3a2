"""The viewer's first frames: "/S" fills the screen with the panorama at the
start view, the medium-quality banner centred over it and the key help
hidden; five seconds later the banner is gone and the centre of the screen
shows the photo's point three quarters across and half way up.

Usage: start_view_test.py PROGRAM [--screenshot PNG]
(--screenshot keeps the checked first frame, banner included.)
"""

import argparse
import time

from viewer_process import ViewerProcess, expect, run_test
from view_pictures import (
    BANNER_BOX,
    KEY_HELP_BOX,
    START_POINTS,
    START_VIEW,
    agreement,
    grid,
    mean_colour,
    picture,
    picture_difference,
    picture_shown,
    shows,
)

BANNER_DELAY = 5.0  # seconds from the window's load
BANNER_PICTURES = ("banner-medium.jpg", "banner-low.jpg")
# The mean colour of a patch may be off by this much (levels of 255): the
# centre matches the photo to well under 1.
CENTRE_TOLERANCE = 6.0


def banner_shown(frame):
    return picture_shown(frame, BANNER_PICTURES[0], *BANNER_BOX[:2])


def check_first_frame(viewer, screenshot_path):
    help_points = grid(6, 4, box=KEY_HELP_BOX, margin=8, outside=[BANNER_BOX])
    frame = viewer.wait_for_frame(
        lambda f: banner_shown(f) and shows(f, START_VIEW, START_POINTS),
        "the first frame",
        seconds=BANNER_DELAY - 1,
    )
    fit = agreement(frame, START_VIEW, START_POINTS)
    expect(
        fit.holds(),
        f"the panorama fills the screen at the start view: field of view 100, not turned or tilted "
        f"({len(START_POINTS)} patches outside the banner)",
        f"{fit}; after {viewer.ran_since_input * 1000:.0f} ms of program time",
    )
    medium, low = (picture_difference(frame, name, *BANNER_BOX[:2]) for name in BANNER_PICTURES)
    expect(
        banner_shown(frame),
        "the medium-quality banner is drawn unscaled at (207, 344), centred",
        f"{medium} of 610 x 80 pixels differ (from the low-quality banner: {low})",
    )
    fit = agreement(frame, START_VIEW, help_points)
    expect(fit.holds(), "the key help is hidden: its box shows the panorama", str(fit))
    if screenshot_path:
        frame.save(screenshot_path, optimize=True)
        print(f"     saved the first frame to {screenshot_path}")


def check_banner_gone(viewer):
    banner_points = grid(8, 3, box=BANNER_BOX, margin=6)
    # The banner clock counts wall time: wait for it with the tour frozen.
    time.sleep(max(0.0, viewer.visible_at + BANNER_DELAY - time.monotonic()))
    frame = viewer.wait_for_frame(lambda f: not banner_shown(f), "the banner to go", seconds=5)
    expect(
        not banner_shown(frame),
        "the banner is gone five seconds after the start",
        f"looked {time.monotonic() - viewer.visible_at:.1f} s after the window showed",
    )
    fit = agreement(frame, START_VIEW, banner_points)
    expect(
        fit.holds(),
        "the banner's box shows the panorama at the start view",
        f"{fit}; after {viewer.ran_since_input * 1000:.0f} ms of program time",
    )

    # The centre against the photo itself. At the centre one screen pixel
    # spans atan(1 / 322.2) = 0.178 degrees: 1.01 of the photo's pixels
    # across (2048 for 360 degrees) and 2.02 down (2048 for 180). So the
    # 10 x 10 pixels around (512, 384) cover 10 x 20 around (1536, 1024).
    want = mean_colour(picture("panorama-2048.jpg"), (1531, 1014, 1541, 1034))
    got = mean_colour(frame, (507, 379, 517, 389))
    off = max(abs(a - b) for a, b in zip(want, got))
    expect(
        off <= CENTRE_TOLERANCE,
        "the screen's centre (512, 384) shows the photo at s = 0.75, t = 0.5: its (1536, 1024)",
        f"mean colour {[round(v) for v in got]} against the photo's {[round(v) for v in want]}, "
        f"off by {off:.1f} levels",
    )


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--screenshot")
    options = parser.parse_args()
    with ViewerProcess(options.program) as viewer:
        check_first_frame(viewer, options.screenshot)
        check_banner_gone(viewer)
        expect(viewer.running(), "the viewer is still running", f"process {viewer.pid}")


if __name__ == "__main__":
    raise SystemExit(run_test(main))
