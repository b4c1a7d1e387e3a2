"""Runs the real screen saver under Wine and drives it from outside.

The program runs in the Wine root (scripts/wine-exec); xdotool and import run
there too, on the test display (scripts/env.sh's in_wine_root). To look at a
known state the program's Linux process is frozen with SIGSTOP and let run in
short slices with SIGCONT: Xvfb keeps the last presented frame, so a
screenshot of a stopped program is exact.

The tour stays still for its first 249 ticks after the start and after every
key or mouse event (a tick comes at most once a millisecond, about every
10 ms under Wine), so the slices keep a frozen view where the input left it;
`ran_since_input` counts the program time since then.
"""

import io
import os
import signal
import subprocess
import time
from pathlib import Path

from PIL import Image

from view_pictures import SCREEN_H, SCREEN_W

REPO = Path(__file__).resolve().parents[2]
ENV_SH = REPO / "scripts" / "env.sh"
WINE_EXEC = REPO / "scripts" / "wine-exec"
CAPTION = "Tilvera Panoramik Ekran Koruyucusu"


class TestFailure(Exception):
    """A check failed; the message says what was seen."""


def expect(holds, fact, seen):
    """Reports one checked fact with what was measured; fails when it does not hold."""
    if not holds:
        raise TestFailure(f"{fact}: {seen}")
    print(f"ok   {fact} ({seen})", flush=True)


def _terminated(signum, frame):
    raise TestFailure(f"stopped by signal {signum}")


def run_test(body):
    """Runs a test's body; the exit code is the verdict.

    A test stopped from outside (CTest's timeout) still ends its program on
    the way out.
    """
    signal.signal(signal.SIGTERM, _terminated)
    try:
        body()
    except TestFailure as failure:
        print(f"FAIL {failure}", flush=True)
        return 1
    print("PASS", flush=True)
    return 0


def _wine_root_and_display():
    # scripts/env.sh is the one place that sets them (and their defaults).
    script = 'source "$0" && printf "%s\\n" "$TILVERA_WINE_ROOT" "$TILVERA_DISPLAY"'
    shown = subprocess.run(
        ["bash", "-c", script, str(ENV_SH)],
        check=True,
        capture_output=True,
        text=True,
    ).stdout.split("\n")
    return shown[0], shown[1]


WINE_ROOT, DISPLAY = _wine_root_and_display()


def x_tool(*command, check=True):
    """Runs an X client (xdotool, import) inside the Wine root on the test
    display: in_wine_root of scripts/env.sh, less what only Wine needs."""
    environment = ["HOME=/root", "PATH=/usr/local/bin:/usr/bin:/bin", f"DISPLAY={DISPLAY}"]
    result = subprocess.run(
        ["chroot", WINE_ROOT, "/usr/bin/env", "-i", *environment, *command],
        stdin=subprocess.DEVNULL,
        capture_output=True,
    )
    if check and result.returncode != 0:
        raise TestFailure(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result


def screenshot():
    """The whole virtual screen as an RGB image."""
    # PPM with 8 bits a sample: no compression, decoded at once.
    data = x_tool("import", "-window", "root", "-depth", "8", "ppm:-").stdout
    return Image.open(io.BytesIO(data)).convert("RGB")


def viewer_window_visible():
    found = x_tool("xdotool", "search", "--onlyvisible", "--name", CAPTION, check=False)
    return found.returncode == 0


def any_viewer_window():
    return x_tool("xdotool", "search", "--name", CAPTION, check=False).returncode == 0


def pointer():
    """The X pointer's position as (x, y)."""
    shown = x_tool("xdotool", "getmouselocation").stdout.decode()
    fields = dict(field.split(":") for field in shown.split())
    return int(fields["x"]), int(fields["y"])


def _children(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            stat = Path(f"/proc/{entry}/stat").read_text()
        except OSError:
            continue
        # The parent's id is the second field after the command name.
        if int(stat.rsplit(")", 1)[1].split()[1]) == pid:
            found.append(int(entry))
    return found


def _command_name(pid):
    try:
        return Path(f"/proc/{pid}/cmdline").read_bytes().split(b"\0")[0]
    except OSError:
        return b""


class ViewerProcess:
    """One run of the program with "/S", frozen once its window shows.

    Use as a context manager: leaving it ends the program if it still runs
    (only this program: the process that wine-exec started for it).
    """

    def __init__(self, program, arguments=("/S",)):
        self.program = Path(program)
        self.arguments = list(arguments)
        self.launcher = None
        self.pid = None
        self.ran_since_input = 0.0
        self.visible_at = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.end()
            raise
        return self

    def __exit__(self, *exc):
        self.end()
        return False

    def _start(self):
        if any_viewer_window():
            raise TestFailure(f'a window "{CAPTION}" is already open on the test display')
        # A known pointer: the screen's centre, where the viewer recentres it.
        x_tool("xdotool", "mousemove", str(SCREEN_W // 2), str(SCREEN_H // 2))
        self.launcher = subprocess.Popen(
            [str(WINE_EXEC), self.program.name, *self.arguments],
            cwd=self.program.parent,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        # wine-exec's chroot becomes Wine and then the program itself.
        deadline = time.monotonic() + 30
        name = self.program.name.encode()
        while self.pid is None:
            for child in _children(self.launcher.pid):
                if _command_name(child).endswith(name):
                    self.pid = child
            code = self.launcher.poll()
            if code is not None:
                raise TestFailure(f"the program ended at once (exit code {code})")
            if time.monotonic() > deadline:
                raise TestFailure("the program's process did not appear within 30 s")
            time.sleep(0.005)
        deadline = time.monotonic() + 60
        while True:
            looked_at = time.monotonic()
            if viewer_window_visible():
                break
            if not self.running():
                code = self.launcher.wait()
                raise TestFailure(f"the program ended before its window showed (exit code {code})")
            if time.monotonic() > deadline:
                raise TestFailure("the viewer window did not show within 60 s")
        self.stop()
        # The window may have shown right after the previous look.
        self.ran_since_input = time.monotonic() - looked_at
        self.visible_at = looked_at

    def running(self):
        if self.pid is None:
            return False
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            return False
        # A process that ended but is not yet reaped is a zombie.
        try:
            state = Path(f"/proc/{self.pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
        except OSError:
            return False
        return state != "Z"

    def stop(self):
        os.kill(self.pid, signal.SIGSTOP)

    def run_for(self, seconds):
        """Lets the program run for about `seconds`, then freezes it again."""
        started = time.monotonic()
        os.kill(self.pid, signal.SIGCONT)
        time.sleep(seconds)
        if self.running():
            os.kill(self.pid, signal.SIGSTOP)
        self.ran_since_input += time.monotonic() - started

    def run_free(self):
        os.kill(self.pid, signal.SIGCONT)

    def key(self, *names):
        """Sends keys (X key names); a frozen program takes them when it runs."""
        x_tool("xdotool", "key", "--delay", "0", *names)
        self.ran_since_input = 0.0

    def move_pointer_by(self, dx, dy):
        x_tool("xdotool", "mousemove_relative", "--", str(dx), str(dy))
        self.ran_since_input = 0.0

    def wait_for_frame(self, wanted, what, seconds=5.0, slice_s=0.02):
        """Runs the program in slices until a screenshot satisfies `wanted`.

        Returns the screenshot that did, or the last one when the deadline
        passed (the caller's checks then say what it shows); either is taken
        while the program is stopped.
        """
        deadline = time.monotonic() + seconds
        while True:
            frame = screenshot()
            if wanted(frame) or time.monotonic() > deadline:
                return frame
            if not self.running():
                raise TestFailure(f"the program ended while waiting for {what}")
            self.run_for(slice_s)

    def wait_for_exit(self, seconds):
        """Lets the program run until its process is gone.

        Returns the seconds that took, or None when it still runs after `seconds`.
        """
        if self.running():
            os.kill(self.pid, signal.SIGCONT)
        started = time.monotonic()
        while self.running():
            if time.monotonic() > started + seconds:
                return None
            time.sleep(0.05)
        return time.monotonic() - started

    def end(self):
        # The regular way out first (F10), so that the next viewer finds no
        # window, focus or hot-key of this one left behind; a kill after it.
        if self.running():
            try:
                os.kill(self.pid, signal.SIGCONT)
                x_tool("xdotool", "key", "F10")
            except (ProcessLookupError, TestFailure, OSError):
                pass
            deadline = time.monotonic() + 5
            while self.running() and time.monotonic() < deadline:
                time.sleep(0.02)
        if self.running():
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.launcher is not None:
            try:
                self.launcher.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.launcher.kill()
                self.launcher.wait()
        # Its window goes with the process; the next test starts after that.
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and any_viewer_window():
            time.sleep(0.05)
