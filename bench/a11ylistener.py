#!/usr/bin/python3
"""Plays a screen reader on the accessibility bus: registers for the object and window events
and, like a reader following the list, reads the list's size and its last row every 100 ms.
Runs until it is ended."""

import signal
import sys

import pyatspi
from gi.repository import GLib

count = 0
reads = 0


def heard(event):
    global count
    count += 1


def find_list():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            stack = [window]
            while stack:
                node = stack.pop()
                if node is None:
                    continue
                if node.name == "FLV File(s)" and node.getRoleName() in ("tree", "tree table",
                                                                         "table", "list"):
                    return node
                stack.extend(node.getChildAtIndex(k) for k in range(node.childCount))
    return None


found = None


def follow():
    global found, reads
    try:
        if found is None:
            found = find_list()
        if found is not None:
            table = found.queryTable()
            rows = table.nRows
            if rows > 0:
                cell = table.getAccessibleAt(rows - 1, 0)
                if cell is not None:
                    cell.name
            reads += 1
    except Exception:
        found = None
    return True


pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
GLib.timeout_add(100, follow)
signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
print("listening", flush=True)
pyatspi.Registry.start()
print("a11y listener: %d events, %d reads" % (count, reads), file=sys.stderr)
