#!/usr/bin/python3
"""Folder walks over a mount that stops answering: a FAT image mounted through FUSE (fusefat)
inside a folder tree, its daemon paused (SIGSTOP) before the program starts. The folders are
walked from the command line and from "Add All FLV File(s) In Folder", pressed through the
accessibility bus. While each walk hangs in the mount, the window must answer (within 100 ms),
Escape must end the walk, keeping the rows found before it, and closing the window must end the
program at once, all while the daemon is still paused.

Usage: hungwalk_realprogram.py <path to quorvane>
Exits 77 (skipped) when not root, or when /dev/fuse, fusefat, Xvfb, xdotool, dbus-run-session,
the AT-SPI bus launcher or pyatspi are missing.
"""

import os
import signal
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402
import fatmount  # noqa: E402
import hungmount_realprogram as hung  # noqa: E402


def outer(program):
    rp.need_tools(["xdotool"], "xdotool")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 270)


def rows(table):
    return [table.getAccessibleAt(r, 0).name for r in range(table.nRows)]


def slow_answers(session, table, what, failures):
    times = hung.answer_times(session, table)
    print("NOTE: during %s the window answered in %s ms"
          % (what, ", ".join("%.0f" % (t * 1000) for t in times)))
    if statistics.median(times) > 0.1:
        failures.append("during %s the window took %.0f ms (median) to answer"
                        % (what, statistics.median(times) * 1000))


def dialog_with(session, caption):
    """The dialog that offers a button with the caption, once it is there."""
    def found():
        try:
            for w in hung.dialogs(session):
                for n in rp.walk(w, into_lists=False):
                    if n.getRoleName() == "push button" and n.name.replace("&", "") == caption:
                        return w, n
        except Exception:  # a dialog closing or being built meanwhile
            pass
        return None
    return rp.wait_for("a dialog with %r" % caption, found, 20)


def add_all(session, folder):
    """Presses "Add All FLV File(s) In Folder", takes the offered extension (flv) and picks the
    folder by typing it into the folder dialog."""
    session.press("Add All FLV File(s) In Folder")
    _, ok = dialog_with(session, "OK")
    rp.act(ok, "press", "click")
    dialog, choose = dialog_with(session, "Choose")
    import pyatspi
    texts = [n for n in rp.walk(dialog, into_lists=False) if n.getRoleName() == "text"
             and n.getState().contains(pyatspi.STATE_EDITABLE)]
    if not texts:
        raise AssertionError("the folder dialog has no text box")
    texts[-1].queryEditableText().setTextContents(folder)
    rp.act(choose, "press", "click")
    def closed():
        try:
            return not hung.dialogs(session)
        except Exception:  # a dialog leaving the bus meanwhile
            return False
    rp.wait_for("the dialogs to close", closed, 20)


def list_keeps(table, expected, seconds=1.0):
    """True when the list still holds `expected` after the seconds."""
    time.sleep(seconds)
    return table.nRows == expected


def inner(program):
    import pyatspi

    rp.need_fuse_mount()
    display = os.environ["DISPLAY"]
    launcher = rp.start_bus_launcher()
    session = None
    daemon = None
    failures = []
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as root:
        local = os.path.join(root, "local")
        tree = os.path.join(root, "tree")
        mount = os.path.join(tree, "zz")
        try:
            for name in ("local/a.flv", "local/b.flv", "tree/t.flv"):
                os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
                with open(os.path.join(root, name), "wb") as f:
                    f.write(b"FLV\x01")
            daemon = fatmount.mount(os.path.join(root, "fat.img"), mount)
            with open(os.path.join(mount, "in.flv"), "wb") as f:
                f.write(b"FLV\x01")
            fatmount.hang(daemon)

            # The command line: the first folder's files are found, the second folder's walk
            # hangs in the mount.
            try:
                session = rp.Session(pyatspi, program, os.path.join(root, "home"), root,
                                     [local, tree])
            except AssertionError as error:
                raise AssertionError("the window did not come up while the command line's "
                                     "folders were walked (%s)" % error)
            table = rp.file_list(session.window).queryTable()
            rp.wait_for("the first folder's files", lambda: table.nRows == 2, 30)
            xid = rp.wait_for("the window on the display",
                              lambda: hung.x_window_of(session.process.pid, display), 30)
            slow_answers(session, table, "the command line's walk", failures)
            # The busy pointer of the walk keeps the rows.
            session.press("Clear List")
            if not list_keeps(table, 2):
                failures.append("the list was cleared while the command line's walk went on")

            rp.send_key(display, xid, "Escape")
            if not list_keeps(table, 2, 0.5):
                failures.append("after Escape the list holds %d rows, not the 2 found before"
                                % table.nRows)
            if rows(table) != [os.path.join(local, "a.flv"), os.path.join(local, "b.flv")]:
                failures.append("the rows found before Escape are %r" % rows(table))

            # Walks run one after another: "Add All" over a healthy folder queues its files
            # only if the hung walk has ended. (The folder dialog never opens in the hung tree:
            # Qt's own dialog would wait for the mount.)
            add_all(session, local)
            try:
                rp.wait_for("the healthy folder's files", lambda: table.nRows == 4, 10)
            except AssertionError:
                failures.append("after Escape \"Add All\" queued nothing: the command line's "
                                "walk did not end")

            # "Add All" over the tree with the hung mount.
            add_all(session, tree)
            time.sleep(0.5)
            slow_answers(session, table, "the walk of \"Add All\"", failures)
            session.press("Clear List")
            if not list_keeps(table, 4):
                failures.append("the list was cleared while the walk of \"Add All\" went on")
            rp.send_key(display, xid, "Escape")
            # Once the walk has ended the busy pointer is gone, and the list can be cleared.
            session.press("Clear List")
            try:
                rp.wait_for("the list to clear after Escape", lambda: table.nRows == 0, 10)
            except AssertionError:
                failures.append("Escape did not end the walk of \"Add All\"")

            rp.close_ends(display, xid, session.process,
                          "closing the window did not end the program while a walk hung",
                          failures)
        except AssertionError as error:
            failures.append(str(error))
        finally:
            if session is not None:
                session.end()
            if daemon is not None:
                os.kill(daemon, signal.SIGCONT)
            rp.end_group(launcher)
            if daemon is not None:
                fatmount.unmount(mount)
    return rp.report(failures, "the window answered, Escape ended the walks and closing ended "
                               "the program while a walked mount hung")


if __name__ == "__main__":
    rp.main(outer, inner)
