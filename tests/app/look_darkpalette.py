#!/usr/bin/python3
"""Starts Quorvane under a dark desktop palette, with and without its skin file, takes a
screenshot of each and checks that the queued file names, the output folder, the frame
titles and a button's and an option's caption read at 4.5:1 or better against their
backgrounds.

Usage: look_darkpalette.py <path to quorvane>
The palette is KDE's Breeze Dark, as a KDE session gives it to every Qt program: a kdeglobals
in a private configuration folder and the session's variables. Set QUORVANE_SCREENSHOTS to a
folder to keep the screenshots. Exits 77 (skipped) when Xvfb, ImageMagick, D-Bus, the AT-SPI
bus or pyatspi are missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402

BREEZE_DARK = """[General]
ColorScheme=BreezeDark

[Colors:Window]
BackgroundNormal=42,46,50
BackgroundAlternate=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177

[Colors:View]
BackgroundNormal=27,30,32
BackgroundAlternate=35,38,41
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177

[Colors:Button]
BackgroundNormal=49,54,59
BackgroundAlternate=42,46,50
ForegroundNormal=252,252,252

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
"""

MINIMUM = 4.5


def outer(program):
    rp.need_tools(["import", "convert"], "imagemagick")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 170)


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


def regions(pyatspi, window):
    """Rectangles (x, y, w, h) on the screen that hold text and its background only, each
    with a rectangle of its background beside the text where that is shaded."""
    def extents(node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    found = {}
    table = rp.file_list(window).queryTable()
    x, y, w, h = extents(table.getAccessibleAt(0, 0))
    found["the list's first file name"] = (x + 1, y + 1, w - 2, h - 2), None
    # Inside the box's border and padding.
    x, y, w, h = extents(rp.find(window, "text", "Output folder"))
    found["the output folder"] = (x + 5, y + 5, w - 10, h - 10), None
    # The title sits at the frame's top left: a slice of its letters, clear of the frame line.
    for title in ("Output Options", "Save Option"):
        x, y, w, h = extents(rp.find(window, "panel", title))
        found["the frame title %r" % title] = (x + 16, y + 2, 40, 10), None
    # A caption in the middle of a button, and one beside its option's circle.
    x, y, w, h = extents(rp.find(window, "push button", "Start Converting"))
    found["the button 'Start Converting'"] = ((x + w // 2 - 40, y + h // 2 - 5, 80, 10),
                                              (x + 6, y + h // 2 - 5, 6, 10))
    x, y, w, h = extents(rp.find(window, "radio button", "Convert To MPEG"))
    found["the option 'Convert To MPEG'"] = (x + 24, y + h // 2 - 5, 60, 10), None
    return found


def check_variant(pyatspi, name, program, env, clips, shots, failures):
    process = subprocess.Popen([program, clips], env=env, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app, window = rp.find_window(pyatspi, process)
        table = rp.file_list(window).queryTable()
        rp.wait_for("the files from the command line in the list", lambda: table.nRows >= 2)
        time.sleep(1)  # the list repaints after the rows arrive
        shot = os.path.join(shots, "darkpalette-%s.png" % name.replace(" ", "-"))
        screenshot(os.environ["DISPLAY"], shot)
        found = regions(pyatspi, window)
        e = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for what, (rect, beside) in found.items():
            background, text, ratio, ink = text_contrast(
                pixels(shot, *rect), pixels(shot, *beside) if beside else None)
            print("%s, %s: text %s on %s, %.1f:1" % (name, what, text, background, ratio))
            if ink < 15:
                failures.append("%s: no text shows in %s" % (name, what))
            elif ratio < MINIMUM:
                failures.append("%s: %s reads at %.1f:1 (%s on %s), below %.1f:1"
                                % (name, what, ratio, text, background, MINIMUM))
        return shot, (e.x, e.y, e.width, e.height)
    finally:
        rp.end_group(process)


def inner(program):
    import pyatspi

    launcher = rp.start_bus_launcher()
    failures = []
    with tempfile.TemporaryDirectory() as home:
        try:
            config = os.path.join(home, "config")
            os.makedirs(config)
            with open(os.path.join(config, "kdeglobals"), "w") as f:
                f.write(BREEZE_DARK)
            runtime = os.path.join(home, "runtime")
            os.makedirs(runtime, mode=0o700)
            clips = os.path.join(home, "clips")
            os.makedirs(clips)
            for n in ("first clip.flv", "second clip.flv"):
                open(os.path.join(clips, n), "wb").close()
            env = dict(rp.program_env(config, home), XDG_RUNTIME_DIR=runtime,
                       XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="5",
                       KDE_FULL_SESSION="true")
            env.pop("QT_STYLE_OVERRIDE", None)
            env.pop("QT_QPA_PLATFORMTHEME", None)
            shots = os.environ.get("QUORVANE_SCREENSHOTS") or home
            os.makedirs(shots, exist_ok=True)

            if not os.path.isfile(os.path.join(os.path.dirname(program), "x", "o.cjs")):
                failures.append("no skin file beside %s" % program)
            shot, (x, y, w, h) = check_variant(pyatspi, "with the skin", program, env, clips,
                                               shots, failures)
            # With the skin the window takes the palette's button face: dark here, or the
            # palette never reached the program and nothing above was tested.
            face = pixels(shot, x + w - 4, y + h - 4, 2, 2)[0]
            if luminance(face) > 0.1:
                failures.append("the dark palette is not in effect: the window is %s" % (face,))

            bare = os.path.join(home, "bare")
            os.makedirs(bare)
            shutil.copy2(program, bare)
            check_variant(pyatspi, "without the skin", os.path.join(bare, "quorvane"), env,
                          clips, shots, failures)
        except AssertionError as error:
            failures.append(str(error))
        finally:
            rp.end_group(launcher)

    return rp.report(failures, "the window reads at %.1f:1 or better under a dark palette, "
                               "with and without the skin" % MINIMUM)


if __name__ == "__main__":
    rp.main(outer, inner)
