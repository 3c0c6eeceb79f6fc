#!/usr/bin/python3
"""Queues files whose names hold a right-to-left override (U+202E), a line break and a byte
that is not UTF-8 on the real Quorvane's command line, converts them with the real ffmpeg and
checks what a screen reader reads: the list's rows and, during the run, the progress bar show
the names escaped (\\u202E, \\u000A, \\xFF), as the closing message quotes paths; the files
still convert and the inputs are byte for byte what they were.

Usage: a11y_escapednames.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-run-session, the AT-SPI bus launcher, pyatspi or ffmpeg are
missing.
"""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402

# (name on disk, as a screen reader should read it)
NAMES = [
    ("invoice\u202efdp\nexe.flv", "invoice\\u202Efdp\\u000Aexe.flv"),
    (os.fsdecode(b"caf\xff.flv"), "caf\\xFF.flv"),
]


def outer(program):
    rp.need_tools(["ffmpeg"], "ffmpeg")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 240)


def inner(program):
    import pyatspi

    launcher = rp.start_bus_launcher()
    failures = []

    check = rp.checker(failures)

    try:
        with tempfile.TemporaryDirectory() as work:
            inputs_folder = os.path.join(work, "in")
            out = os.path.join(work, "out")
            os.makedirs(inputs_folder)
            os.makedirs(out)
            clip = os.path.join(work, "clip.flv")
            rp.make_clip(clip, 60, "640x480")
            inputs = []
            for name, _ in NAMES:
                path = os.path.join(inputs_folder, name)
                shutil.copyfile(clip, path)
                inputs.append(path)
            sums = [rp.sha256(p) for p in inputs]

            session = rp.Session(pyatspi, program, os.path.join(work, "home"), out, inputs)
            try:
                escaped = [inputs_folder + "/" + shown for _, shown in NAMES]
                def read_rows():
                    names = [n.name for n in rp.walk(rp.file_list(session.window))
                             if n.name.startswith(inputs_folder)]
                    return names if len(names) == len(NAMES) else None
                rows = rp.wait_for("the rows", read_rows, 30)
                check(sorted(rows) == sorted(escaped),
                      "the rows read escaped: %r" % rows)

                bar = [n for n in rp.walk(session.window, into_lists=False)
                       if n.getRoleName() == "progress bar"]
                if len(bar) != 1:
                    raise AssertionError("one progress bar, found %d" % len(bar))
                session.press("Start Converting")
                seen = []
                deadline = time.monotonic() + 120
                while time.monotonic() < deadline and len(seen) < len(NAMES):
                    name = bar[0].name
                    if name.startswith("Processing: ") and name not in seen:
                        seen.append(name)
                    time.sleep(0.02)
                expected = ["Processing: " + shown for _, shown in NAMES]
                print("MEASURED: the bar read %r" % seen)
                check(seen and all(s.split(",")[0] in expected for s in seen),
                      "the progress bar reads the names escaped: %r" % seen)
                check("\u202e" not in "".join(seen) and "\n" not in "".join(seen),
                      "no raw U+202E or line break in the bar: %r" % seen)
                text = session.message()
                check(text == "Done.", "the closing message: %r" % text)
                results = sorted(os.listdir(out))
                check(results == sorted(os.path.splitext(n)[0] + ".mpg" for n, _ in NAMES),
                      "both files converted: %r" % results)
            finally:
                session.end()
            check([rp.sha256(p) for p in inputs] == sums, "the inputs are unchanged")
    finally:
        rp.end_group(launcher)
    return rp.report(failures, "names read escaped in the list and the progress bar")


if __name__ == "__main__":
    rp.main(outer, inner)
