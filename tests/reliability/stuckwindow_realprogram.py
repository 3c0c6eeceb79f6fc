#!/usr/bin/python3
"""The settings file on a mount that stops answering: a FAT image mounted through FUSE
(fusefat), whose daemon is paused (SIGSTOP). The real Quorvane converts with the real ffmpeg
into an ordinary folder while its settings folder sits on that mount.

- Mid-run, an option is clicked (xdotool, as a mouse would: the click must not wait for the
  window), which stores the settings. The window must go on answering the accessibility bus,
  and then SIGTERM, SIGINT or SIGHUP must end the program by that signal within 2 s, with
  ffmpeg gone, no temporary file left and the input byte for byte what it was.
- Started while the mount already hangs, the window comes up, tells that the settings cannot
  be saved, and SIGTERM ends it within 2 s.

Usage: stuckwindow_realprogram.py <path to quorvane>
Exits 77 (skipped) when not root, or when /dev/fuse, fusefat, Xvfb, xdotool, dbus-run-session,
the AT-SPI bus launcher or pyatspi are missing.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402
import fatmount  # noqa: E402

PREFIX = ".quorvane-"
# What the window may take to answer a screen reader once the click is over, and what a
# signal may take to end the program.
ANSWER_S = 1.0
END_S = 2.0


def outer(program):
    rp.need_tools(["ffmpeg", "xdotool"], "ffmpeg xdotool")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 540)


def leftovers(folder):
    return sorted(n for n in os.listdir(folder) if n.startswith(PREFIX))


def converters_writing_to(folder):
    return rp.processes_working_in(b"ffmpeg", folder)


def click(display, x, y):
    """A mouse click at the screen position, sent without waiting for the window."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                   check=True, timeout=10, env=dict(os.environ, DISPLAY=display))


def centre(pyatspi, node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def ends_within(process, seconds):
    """The process's exit code if it ends within the seconds, else None."""
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


def inner(program):
    import pyatspi

    rp.need_fuse_mount()
    display = os.environ["DISPLAY"]
    launcher = rp.start_bus_launcher()
    failures = []
    sessions = []
    daemon = None

    check = rp.checker(failures, echo=True)

    with tempfile.TemporaryDirectory() as root:
        mount = os.path.join(root, "fat")
        try:
            daemon = fatmount.mount(os.path.join(root, "fat.img"), mount)
            # Ten minutes of picture, by repeating one without encoding it again: the run is
            # still converting when the signal comes.
            minute = os.path.join(root, "minute.flv")
            rp.make_clip(minute, 60, "640x480")
            clip = os.path.join(root, "long.flv")
            subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-stream_loop", "9", "-i", minute,
                            "-c", "copy", clip], check=True, timeout=300)
            before = rp.sha256(clip)

            def start(name, hang_first=False):
                """A session whose settings folder is on the mount; the daemon paused before
                the start when hang_first."""
                home = os.path.join(root, name + "-home")
                out = os.path.join(root, name + "-out")
                os.makedirs(os.path.join(home, "config"))
                os.mkdir(out)
                os.mkdir(os.path.join(mount, name))
                os.symlink(os.path.join(mount, name), os.path.join(home, "config", "Pellimor"))
                if hang_first:
                    # Session writes the settings file first, through the link, so pause the
                    # daemon only as the program starts.
                    with open(os.path.join(mount, name, "Quorvane.conf"), "w") as f:
                        f.write("[Quorvane]\nOption1=True\nOption2=False\n"
                                "Output%%20Folder=%s/\n" % out)
                    fatmount.hang(daemon)
                    process = subprocess.Popen([program, "--", clip],
                                               env=rp.program_env(home + "/config", home),
                                               start_new_session=True)
                    session = rp.Session.__new__(rp.Session)
                    session.process = process
                    sessions.append(session)
                    return session, out
                session = rp.Session(pyatspi, program, home, out, [clip])
                sessions.append(session)
                return session, out

            def after_signal(session, out, number, what, began):
                code = ends_within(session.process, END_S - (time.monotonic() - began))
                took = time.monotonic() - began
                if code is None:
                    check(False, "%s: the program did not end within %.0f s" % (what, END_S))
                    os.kill(daemon, signal.SIGCONT)  # it may end once the mount answers
                    code = ends_within(session.process, 60)
                else:
                    print("NOTE: %s ended the program in %.2f s" % (what, took), flush=True)
                check(code == -number, "%s: the program ended with %s, not by the signal"
                      % (what, code))
                check(leftovers(out) == [], "%s: left %s" % (what, leftovers(out)))
                check(os.listdir(out) == [], "%s: left %s" % (what, os.listdir(out)))
                time.sleep(0.2)
                check(converters_writing_to(out) == [], "%s: ffmpeg still runs" % what)

            for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                what = signal.Signals(number).name
                session, out = start(what)
                beside = rp.find(session.window, "radio button",
                                 "Save results in folder of original file")
                x, y = centre(pyatspi, beside)
                table = rp.file_list(session.window).queryTable()
                rp.wait_for("the queued input", lambda: table.nRows == 1, 30)
                session.press("Start Converting")
                rp.wait_for("ffmpeg to write its temporary file",
                            lambda: rp.written_work_folders(out) != [], 60)
                fatmount.hang(daemon)
                try:
                    click(display, x, y)  # stores both options: the file does not answer
                    time.sleep(1)
                    began = time.monotonic()
                    table.nRows
                    answered = time.monotonic() - began
                    check(answered < ANSWER_S, "%s: the window took %.1f s to answer after the "
                          "click" % (what, answered))
                    check(converters_writing_to(out) != [], "%s: ffmpeg still converts" % what)
                    began = time.monotonic()
                    session.process.send_signal(number)
                    after_signal(session, out, number, what, began)
                finally:
                    os.kill(daemon, signal.SIGCONT)
                print("PASS: %s with the settings file's mount hung" % what, flush=True)

            # Started while the mount hangs: the window comes, and says why nothing is saved.
            session, out = start("atstart", hang_first=True)
            try:
                session.app, session.window = rp.find_window(pyatspi, session.process)

                def notice():
                    for i in range(session.app.childCount):
                        w = session.app.getChildAtIndex(i)
                        if w is None or w == session.window:
                            continue
                        for n in rp.walk(w, into_lists=False):
                            if n.getRoleName() == "label" and "could not be saved" in n.name:
                                return n.name
                    return None
                text = rp.wait_for("the settings notice", notice, 30)
                check(text.endswith(": the file does not answer."),
                      "the notice at the start reads %r" % text)
                began = time.monotonic()
                session.process.send_signal(signal.SIGTERM)
                after_signal(session, out, signal.SIGTERM, "SIGTERM at the start", began)
            finally:
                os.kill(daemon, signal.SIGCONT)
            print("PASS: started with the settings file's mount hung", flush=True)
            check(rp.sha256(clip) == before, "the input is unchanged")
        except AssertionError as error:
            failures.append(str(error))
        finally:
            for session in sessions:
                session.end()
            if daemon is not None:
                os.kill(daemon, signal.SIGCONT)
            rp.end_group(launcher)
            if daemon is not None:
                fatmount.unmount(mount)
    return rp.report(failures, "signals end the program while its settings file's mount hangs")


if __name__ == "__main__":
    rp.main(outer, inner)
