"""What the tests that start the real program on a display of their own share: a private X
server, the accessibility bus, finding the program's window on it, screenshots read back as
pixels, and the contrast of two colours as WCAG reckons it."""

import os
import random
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77
BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def end_group(process):
    """Ends a process we started in its own session, with everything it started."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def need_accessibility_bus():
    """Skips unless dbus-run-session, the AT-SPI bus launcher and pyatspi are there."""
    if shutil.which("dbus-run-session") is None:
        skip("dbus-run-session is not installed (apt-get install dbus-daemon)")
    if not any(os.access(p, os.X_OK) for p in BUS_LAUNCHERS):
        skip("at-spi-bus-launcher is not installed (apt-get install at-spi2-core)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("pyatspi is not installed (apt-get install python3-pyatspi)")


def start_xvfb(size="1024x768x24"):
    """A private X server, away from the low display numbers that desktops and other tools
    take, without reset (the bus launcher leaving it must not drop the next client).
    Returns (process, display); skips when none starts."""
    if shutil.which("Xvfb") is None:
        skip("Xvfb is not installed (apt-get install xvfb)")
    for _ in range(10):
        number = random.randint(100, 999)
        if os.path.exists("/tmp/.X%d-lock" % number) or \
                os.path.exists("/tmp/.X11-unix/X%d" % number):
            continue
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", ":%d" % number, "-displayfd", str(write_end),
                                 "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
                                pass_fds=[write_end], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()  # written once the server takes connections
        if display:
            return xvfb, ":" + display
        end_group(xvfb)
    skip("Xvfb did not start")


def start_bus_launcher():
    """The accessibility bus, inside the D-Bus session this process runs in."""
    path = next(p for p in BUS_LAUNCHERS if os.access(p, os.X_OK))
    launcher = subprocess.Popen([path, "--launch-immediately"], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return launcher


def wait_for(what, probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_window(pyatspi, process):
    """Quorvane's application and its main window, once the window holds its controls."""
    def find_app():
        if process.poll() is not None:
            raise AssertionError("Quorvane ended early with %d" % process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == "quorvane" and app.childCount:
                return app
        return None
    app = wait_for("Quorvane on the accessibility bus", find_app)

    def window_ready():
        for i in range(app.childCount):
            f = app.getChildAtIndex(i)
            if f is not None and f.getRoleName() == "frame" and f.name == "Quorvane" \
                    and sum(1 for _ in walk(f)) > 15:
                return f
        return None
    return app, wait_for("the main window", window_ready)


def find(root, role, name):
    found = [n for n in walk(root) if n.getRoleName() == role and n.name == name]
    if len(found) != 1:
        raise AssertionError("%s %r: found %d" % (role, name, len(found)))
    return found[0]


def file_list(root):
    lists = [n for n in walk(root) if n.name == "FLV File(s)"
             and n.getRoleName() in ("tree", "tree table", "table", "list")]
    if len(lists) != 1:
        raise AssertionError("the list 'FLV File(s)': found %d" % len(lists))
    return lists[0]


def screenshot(display, path):
    """The whole screen of an X display, as a PNG file."""
    subprocess.run(["import", "-display", display, "-window", "root", path], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def pixels(png, x, y, w, h):
    """The RGB pixels of a rectangle of a PNG file, row by row, as (r, g, b) tuples."""
    raw = subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def text_contrast(pixel_list, background_list=None):
    """(background, text colour, contrast, ink pixels) of a rectangle that holds text and
    nothing else. The background is the commonest colour, or, for a shaded background, every
    colour of background_list (pixels from beside the text); the text is the colour that at
    least four pixels have (the cores of the glyphs; anti-aliased edges lie between) with
    the highest contrast to the nearest background colour. Ink pixels: those that differ
    visibly from every background colour."""
    counts = {}
    for p in pixel_list:
        counts[p] = counts.get(p, 0) + 1
    if background_list:
        backgrounds = set(background_list)
    else:
        backgrounds = {max(counts, key=counts.get)}

    def worst(c):
        return min(contrast(c, b) for b in backgrounds)
    candidates = [c for c, n in counts.items() if n >= 4 and c not in backgrounds]
    ink = sum(n for c, n in counts.items() if worst(c) >= 1.5)
    background = max(backgrounds, key=lambda b: counts.get(b, 0))
    if not candidates:
        return background, background, 1.0, ink
    text = max(candidates, key=worst)
    nearest = min(backgrounds, key=lambda b: contrast(text, b))
    return nearest, text, worst(text), ink
