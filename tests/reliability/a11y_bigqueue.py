#!/usr/bin/python3
"""Queues 50,000 files in the real Quorvane with Qt's accessibility bridge on and a listener on
the accessibility bus, as with a screen reader running: every row reaches the list as the
reader sees it, and the window then answers the reader's actions.

Usage: a11y_bigqueue.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-run-session, the AT-SPI bus launcher or pyatspi are missing.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402

FOLDERS = 100
PER_FOLDER = 500


def outer(program):
    rp.need_tools(["ffmpeg"], "ffmpeg")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 540)


def listen():
    """Plays a screen reader's part: registers for the object, window and focus events (Qt
    sends its bridge's events only to listeners) and takes them until it is ended."""
    import pyatspi
    pyatspi.Registry.registerEventListener(lambda event: None, "object:", "window:", "focus:")
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    print("listening", flush=True)
    pyatspi.Registry.start()


def start_listener():
    listener = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--listen"],
                                start_new_session=True, stdout=subprocess.PIPE)
    listener.stdout.readline()
    return listener


def inner(program):
    import pyatspi

    launcher = rp.start_bus_launcher()
    listener = start_listener()
    session = None
    failures = []
    with tempfile.TemporaryDirectory() as root:
        try:
            tree = os.path.join(root, "clips")
            for f in range(FOLDERS):
                folder = os.path.join(tree, "f%03d" % f)
                os.makedirs(folder)
                for i in range(PER_FOLDER):
                    open(os.path.join(folder, "clip%03d.flv" % i), "wb").close()
            out = os.path.join(root, "out")
            os.mkdir(out)
            began = time.monotonic()
            session = rp.Session(pyatspi, program, os.path.join(root, "home"), out, [tree])
            print("NOTE: the window was up %.1f s after the start" % (time.monotonic() - began))
            table = rp.file_list(session.window).queryTable()
            wanted = FOLDERS * PER_FOLDER
            started = time.monotonic()
            rp.wait_for("%d rows" % wanted, lambda: table.nRows == wanted, 300)
            print("NOTE: the reader saw %d rows %.1f s after the window was up"
                  % (wanted, time.monotonic() - started))
            last = table.getAccessibleAt(wanted - 1, 0)
            expected = os.path.join(tree, "f%03d" % (FOLDERS - 1),
                                    "clip%03d.flv" % (PER_FOLDER - 1))
            if last is None or last.name != expected:
                failures.append("the last row reads %r, not %r"
                                % (None if last is None else last.name, expected))
            session.press("Clear List")
            rp.wait_for("the list to be empty", lambda: table.nRows == 0, 60)
        except AssertionError as error:
            failures.append(str(error))
        finally:
            if session is not None:
                session.end()
            rp.end_group(listener)
            rp.end_group(launcher)
    return rp.report(failures, "50,000 rows queued with the accessibility bridge on")


if __name__ == "__main__":
    if sys.argv[1:] == ["--listen"]:
        listen()
    else:
        rp.main(outer, inner)
