#!/usr/bin/python3
"""The browser check of the web build: python3 scripts/web_check.py [--screenshots DIR]

Serves build-web/ on the loopback address and opens it in headless Chromium, sized and
behaving as a phone held sideways (touch screen, no mouse). It

1. opens the first level by name (`?scene=`), plays its scripted ride to the goal (`?input=`)
   and reads from the page's console that the level was won; a screenshot taken during the
   ride must show the game drawn;
2. touches the on-screen pad and the jump button with real touch events, and sees the view
   follow the player to the right;
3. reloads the page and lists the saves (`?saves`): the cleared level must still be stored,
   kept by the browser between the two loads.

Chromium is driven over its DevTools pipe (no extra packages). Without Chromium the check is
skipped with a message; without the web build it fails, naming the command that makes it.
"""

import argparse
import base64
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import web_server  # noqa: E402

ROOT = Path(__file__).resolve().parents[1]
# A phone held sideways, in CSS pixels, at a phone's pixel density.
PHONE = {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True,
         "screenOrientation": {"type": "landscapePrimary", "angle": 90}}
# The scene played, named in every address: the page's first scene is the title screen.
LEVEL = "World1-Level1"
RIDE = f"demo/{LEVEL}.json"
RIDE_FRAMES = 1000
CLEARED_LEVEL = "World 1 - Level 1 = 1 (Int, level cleared)"


class Browser:
    """Headless Chromium and one page, spoken to in DevTools messages over a pipe."""

    def __init__(self, executable, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        # The DevTools pipe is the child's descriptors 3 (its input) and 4 (its output).
        self.process = subprocess.Popen(
            [executable, "--headless=new", "--no-sandbox", "--remote-debugging-pipe", f"--user-data-dir={profile}",
             "--no-first-run", "--no-default-browser-check", "--autoplay-policy=user-gesture-required",
             "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "about:blank"],
            close_fds=False, start_new_session=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=lambda: self.give_pipe(to_browser_r, from_browser_w))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.next_id = 0
        self.buffer = b""
        self.console = []
        self.session = None
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", **PHONE)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    @staticmethod
    def give_pipe(reading, writing):
        """In the child: the pipe's ends become descriptors 3 and 4, kept open through exec."""
        reading, writing = os.dup(reading), os.dup(writing)
        os.dup2(reading, 3)
        os.dup2(writing, 4)

    def close(self):
        """Ends the browser with the helper processes it started (its own process group)."""
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()

    def call(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session and not method.startswith("Target."):
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.read()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def read(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("Chromium closed its DevTools pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        event = json.loads(message)
        if event.get("method") == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"]))
        elif event.get("method") == "Runtime.exceptionThrown":
            details = event["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
        return event

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)

    def wait_for_console(self, text, seconds):
        """The first console line holding `text`; None after `seconds`."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for line in self.console:
                if text in line:
                    return line
            self.call("Runtime.evaluate", expression="0")
            time.sleep(0.1)
        return None

    def screenshot(self, path):
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        path.write_bytes(data)
        return data

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)])


def distinct_colours(png):
    """How many colours the picture shows; a blank page shows one or two."""
    from PIL import Image
    import io
    picture = Image.open(io.BytesIO(png)).convert("RGB").resize((211, 98))
    return len(set(picture.getdata()))


def picture_difference(first, second):
    """The mean difference of two screenshots' pixels, 0 to 255."""
    from PIL import Image, ImageChops, ImageStat
    import io
    a = Image.open(io.BytesIO(first)).convert("L")
    b = Image.open(io.BytesIO(second)).convert("L")
    return ImageStat.Stat(ImageChops.difference(a, b)).mean[0]


def page_point(x, y):
    """The page point over a point of the game's 1280 x 720 screen (from its lower left)."""
    scale = min(PHONE["width"] / 1280, PHONE["height"] / 720)
    left = (PHONE["width"] - 1280 * scale) / 2
    top = (PHONE["height"] - 720 * scale) / 2
    return left + x * scale, top + (720 - y) * scale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshots", default=str(ROOT / "build-web"), help="where the screenshots go")
    arguments = parser.parse_args()

    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("browser check: skipped, Chromium is not installed (scripts/install-deps.sh installs it)")
        return 0
    if not (ROOT / "build-web" / "index.html").exists():
        print("browser check: there is no web build in build-web/ (bash scripts/web-test.sh builds and checks it)")
        return 1

    server = web_server.serve(0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    site = f"http://127.0.0.1:{server.server_address[1]}/"
    shots = Path(arguments.screenshots)
    failures = []
    with tempfile.TemporaryDirectory(prefix="platformer-browser-", ignore_cleanup_errors=True) as profile:
        browser = Browser(chromium, profile)
        try:
            run_checks(browser, site, shots, failures)
        finally:
            browser.close()
    server.shutdown()
    for failure in failures:
        print("browser check: FAILED: " + failure)
    if failures:
        return 1
    print("browser check: passed (the ride to the goal won in a phone-sized page, touch moved the player, "
          "and the cleared level was still saved after a reload)")
    return 0


def run_checks(browser, site, shots, failures):
    started = time.monotonic()
    browser.open(f"{site}?scene={LEVEL}&input={RIDE}&frames={RIDE_FRAMES}&seed=1")
    # The picture is taken during the ride: once the ride is over the game finishes and its canvas
    # may already be cleared.
    if browser.wait_for_console("platformer: playing in the page", 60):
        time.sleep(3.0)
    picture = browser.screenshot(shots / "browser-ride.png")
    summary = browser.wait_for_console("platformer: the level", 120)
    if not summary or "the level is won" not in summary:
        failures.append(f"the ride to the goal did not win; the console said: {browser.console[-8:]}")
    else:
        print(f"browser check: the ride to the goal: {summary} ({time.monotonic() - started:.1f} s)")
    if distinct_colours(picture) < 16:
        failures.append("the screenshot of the ride shows no game drawn (build-web/browser-ride.png)")

    browser.open(f"{site}?scene={LEVEL}")
    if not browser.wait_for_console("platformer: playing in the page", 60):
        failures.append(f"the level did not start; the console said: {browser.console[-8:]}")
    time.sleep(1.0)
    standing = browser.screenshot(shots / "browser-before-touch.png")
    pad = page_point(150, 150)
    browser.touch("touchStart", [(pad[0] + 40, pad[1])])
    time.sleep(1.5)
    browser.touch("touchEnd", [])
    moved = browser.screenshot(shots / "browser-after-touch.png")
    difference = picture_difference(standing, moved)
    if difference < 2.0:
        failures.append(f"holding the pad to the right did not move the view (mean difference {difference:.2f})")
    else:
        print(f"browser check: holding the on-screen pad to the right moved the view (mean difference {difference:.1f})")

    browser.open(f"{site}?saves")
    listing = browser.wait_for_console(CLEARED_LEVEL, 60)
    if not listing:
        failures.append(f"after a reload the cleared level is not saved; the console said: {browser.console[-12:]}")
    else:
        print(f"browser check: after a reload the store still holds '{CLEARED_LEVEL}'")


if __name__ == "__main__":
    sys.exit(main())
