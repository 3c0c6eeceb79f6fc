#!/usr/bin/python3
"""Queues 50,000 files in the real Quorvane with Qt's accessibility bridge on and a listener on
the accessibility bus, as with a screen reader running: every row reaches the list as the
reader sees it, and the window then answers the reader's actions.

Usage: a11y_bigqueue.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-run-session, the AT-SPI bus launcher or pyatspi are missing.
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from realwindow import (LIST_ROLES, Session, end_group, main, start_bus_launcher,  # noqa: E402
                        start_listener, wait_for, walk)

FOLDERS = 100
PER_FOLDER = 500


def inner(program):
    import pyatspi

    launcher = start_bus_launcher()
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
            session = Session(pyatspi, program, os.path.join(root, "home"), out, [tree])
            print("NOTE: the window was up %.1f s after the start" % (time.monotonic() - began))
            table_node = [n for n in walk(session.window)
                          if n.name == "FLV File(s)" and n.getRoleName() in LIST_ROLES][0]
            table = table_node.queryTable()
            wanted = FOLDERS * PER_FOLDER
            started = time.monotonic()
            wait_for("%d rows" % wanted, lambda: table.nRows == wanted, 300)
            print("NOTE: the reader saw %d rows %.1f s after the window was up"
                  % (wanted, time.monotonic() - started))
            last = table.getAccessibleAt(wanted - 1, 0)
            expected = os.path.join(tree, "f%03d" % (FOLDERS - 1), "clip%03d.flv" % (PER_FOLDER - 1))
            if last is None or last.name != expected:
                failures.append("the last row reads %r, not %r"
                                % (None if last is None else last.name, expected))
            session.press("Clear List")
            wait_for("the list to be empty", lambda: table.nRows == 0, 60)
        except AssertionError as error:
            failures.append(str(error))
        finally:
            if session is not None:
                session.end()
            end_group(listener)
            end_group(launcher)
    for f in failures:
        print("FAIL: " + f)
    if failures:
        return 1
    print("PASS: 50,000 rows queued with the accessibility bridge on")
    return 0


if __name__ == "__main__":
    main(inner, __file__)
