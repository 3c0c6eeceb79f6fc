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

import hashlib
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


def outer(program):
    rp.need_tools(["ffmpeg", "xdotool"], "ffmpeg xdotool")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 270)


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def empty_fat_image():
    """An empty FAT12 file system of 1.44 MB."""
    image = bytearray(1474560)

    def put16(at, value):
        image[at:at + 2] = value.to_bytes(2, "little")

    image[0:11] = b"\xeb\x3c\x90MSWIN4.1"
    put16(11, 512)   # bytes per sector
    image[13] = 1    # sectors per cluster
    put16(14, 1)     # reserved sectors
    image[16] = 2    # tables
    put16(17, 224)   # root folder entries
    put16(19, 2880)  # sectors
    image[21] = 0xf0
    put16(22, 9)     # sectors per table
    put16(24, 18)    # sectors per track
    put16(26, 2)     # heads
    image[38] = 0x29
    image[43:62] = b"NO NAME    FAT12   "
    image[510:512] = b"\x55\xaa"
    for table in range(2):
        at = 512 * (1 + 9 * table)
        image[at:at + 3] = b"\xf0\xff\xff"
    return bytes(image)


def daemon_of(image):
    """The process id of the fusefat that serves the image."""
    found = rp.processes_of(b"fusefat", lambda a: a == os.fsencode(image))
    return found[0] if found else None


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
        image = os.path.join(root, "fat.img")
        mount = os.path.join(root, "fat")
        mounted = False
        before = None
        out = os.path.join(root, "out")
        try:
            with open(image, "wb") as f:
                f.write(empty_fat_image())
            os.mkdir(mount)
            result = subprocess.run(["fusefat", "-o", "rw+", image, mount], capture_output=True,
                                    text=True, timeout=30)
            if result.returncode != 0:
                rp.skip("fusefat cannot mount here: " + result.stderr.strip())
            mounted = True
            daemon = daemon_of(image)
            if daemon is None:
                raise AssertionError("fusefat's process was not found")
            clip = os.path.join(root, "clip.flv")
            rp.make_clip(clip, 1, "160x120")
            shutil.copyfile(clip, os.path.join(mount, "clip.flv"))
            before = sha256(os.path.join(mount, "clip.flv"))
            os.mkdir(out)

            session = rp.Session(pyatspi, program, os.path.join(root, "home"), out,
                              [os.path.join(mount, "clip.flv")])
            table = rp.file_list(session.window).queryTable()
            rp.wait_for("the queued input", lambda: table.nRows == 1, 30)
            xid = rp.wait_for("the window on the display",
                           lambda: x_window_of(session.process.pid, display), 30)
            # Past the kernel's cache of names and attributes: every look-up now reaches the
            # daemon, which no longer answers.
            time.sleep(2)
            os.kill(daemon, signal.SIGSTOP)

            session.press("Start Converting")
            time.sleep(0.5)
            times = answer_times(session, table)
            print("NOTE: the window answered in %s ms while the mount hung"
                  % ", ".join("%.0f" % (t * 1000) for t in times))
            if statistics.median(times) > 0.1:
                failures.append("the window took %.0f ms (median) to answer while the mount hung"
                                % (statistics.median(times) * 1000))

            for command in (["windowfocus", "--sync", str(xid)],
                            ["key", "--window", str(xid), "Escape"]):
                subprocess.run(["xdotool"] + command, check=True, timeout=10,
                               env=dict(os.environ, DISPLAY=display))
            text = session.message()
            if not text.startswith("Stopped.\n0 of 1"):
                failures.append("the closing message reads %r, not \"Stopped.\"" % text)
            dismiss_message(session)

            rp.send_window_close(display, xid)
            try:
                session.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                failures.append("closing the window did not end the program while the mount hung")
                # Where each of its threads waits, for the report.
                subprocess.run("for t in /proc/%d/task/*; do cat $t/comm $t/stack; done"
                               % session.process.pid, shell=True, timeout=60)
        except AssertionError as error:
            failures.append(str(error))
        finally:
            if session is not None:
                session.end()
            if daemon is not None:
                os.kill(daemon, signal.SIGCONT)
            rp.end_group(launcher)
            if mounted and before is not None:
                if sha256(os.path.join(mount, "clip.flv")) != before:
                    failures.append("the input changed")
                left = [n for n in os.listdir(mount) if n.startswith(".quorvane-")] + os.listdir(out)
                if left:
                    failures.append("files were left: %s" % left)
            if mounted:
                subprocess.run(["fusermount", "-u", mount], timeout=30)
    return rp.report(failures,
                     "the window answered, stopped and closed while the input's mount hung")


if __name__ == "__main__":
    rp.main(outer, inner)
