#!/usr/bin/python3
"""A mount that stops answering under a queued input: the input sits on a FAT image mounted
through FUSE (fusefat), whose daemon is paused (SIGSTOP) once the file is queued. Start is
pressed through the accessibility bus; the window must go on answering (within 100 ms), Escape
must end the run with "Stopped.", and closing the window must end the program at once, all while
the daemon is still paused. Afterwards the input is byte for byte what it was and no temporary
file is left.

Usage: hungmount_realprogram.py <path to quorvane>
Exits 77 (skipped) when not root, or when /dev/fuse, fusefat, Xvfb, xdotool, dbus-run-session,
the AT-SPI bus launcher or pyatspi are missing.
"""

import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402
import fatmount  # noqa: E402


def outer(program):
    rp.need_tools(["ffmpeg", "xdotool"], "ffmpeg xdotool")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 270)


def answer_times(session, table, probes=10):
    """How long the window takes to answer a screen reader's question, several times over."""
    times = []
    for _ in range(probes):
        began = time.monotonic()
        table.nRows
        session.window.name
        times.append(time.monotonic() - began)
        time.sleep(0.1)
    return times


def x_window_of(pid, display):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                            "--name", "^Quorvane$"], capture_output=True, text=True,
                           env=dict(os.environ, DISPLAY=display))
    ids = found.stdout.split()
    return int(ids[0]) if ids else None


def dialogs(session):
    found = []
    for i in range(session.app.childCount):
        w = session.app.getChildAtIndex(i)
        if w is not None and w != session.window and w.getRoleName() in ("dialog", "alert"):
            found.append(w)
    return found


def dismiss_message(session):
    """Presses the closing message's one button, and waits until the message has gone."""
    for w in dialogs(session):
        buttons = [n for n in rp.walk(w) if n.getRoleName() == "push button"]
        if len(buttons) != 1:
            raise AssertionError("the message has buttons %r" % [b.name for b in buttons])
        rp.act(buttons[0], "press")
    rp.wait_for("the message to go", lambda: not dialogs(session), 10)


def inner(program):
    import pyatspi

    rp.need_fuse_mount()
    display = os.environ["DISPLAY"]
    launcher = rp.start_bus_launcher()
    session = None
    daemon = None
    failures = []
    with tempfile.TemporaryDirectory() as root:
        mount = os.path.join(root, "fat")
        before = None
        out = os.path.join(root, "out")
        try:
            daemon = fatmount.mount(os.path.join(root, "fat.img"), mount)
            clip = os.path.join(root, "clip.flv")
            rp.make_clip(clip, 1, "160x120")
            shutil.copyfile(clip, os.path.join(mount, "clip.flv"))
            before = rp.sha256(os.path.join(mount, "clip.flv"))
            os.mkdir(out)

            session = rp.Session(pyatspi, program, os.path.join(root, "home"), out,
                              [os.path.join(mount, "clip.flv")])
            table = rp.file_list(session.window).queryTable()
            rp.wait_for("the queued input", lambda: table.nRows == 1, 30)
            xid = rp.wait_for("the window on the display",
                           lambda: x_window_of(session.process.pid, display), 30)
            fatmount.hang(daemon)

            session.press("Start Converting")
            time.sleep(0.5)
            times = answer_times(session, table)
            print("NOTE: the window answered in %s ms while the mount hung"
                  % ", ".join("%.0f" % (t * 1000) for t in times))
            if statistics.median(times) > 0.1:
                failures.append("the window took %.0f ms (median) to answer while the mount hung"
                                % (statistics.median(times) * 1000))

            rp.send_key(display, xid, "Escape")
            text = session.message()
            if not text.startswith("Stopped.\n0 of 1"):
                failures.append("the closing message reads %r, not \"Stopped.\"" % text)
            dismiss_message(session)

            rp.close_ends(display, xid, session.process,
                          "closing the window did not end the program while the mount hung",
                          failures)
        except AssertionError as error:
            failures.append(str(error))
        finally:
            if session is not None:
                session.end()
            if daemon is not None:
                os.kill(daemon, signal.SIGCONT)
            rp.end_group(launcher)
            if daemon is not None and before is not None:
                if rp.sha256(os.path.join(mount, "clip.flv")) != before:
                    failures.append("the input changed")
                left = [n for n in os.listdir(mount) if n.startswith(".quorvane-")] + os.listdir(out)
                if left:
                    failures.append("files were left: %s" % left)
            if daemon is not None:
                fatmount.unmount(mount)
    return rp.report(failures,
                     "the window answered, stopped and closed while the input's mount hung")


if __name__ == "__main__":
    rp.main(outer, inner)
