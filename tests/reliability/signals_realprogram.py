#!/usr/bin/python3
"""Ends the real Quorvane in the middle of a conversion with the real ffmpeg, the ways a
desktop ends programs, and checks what is left behind:

- SIGTERM, SIGINT and SIGHUP: the program ends by that signal, ffmpeg with it, no temporary
  file is left and the input is byte for byte what it was;
- SIGKILL: the temporary file stays (nothing can remove it then); the next run into that
  folder removes it, but not a leftover-like file that a living process holds locked;
- the display server going away: no temporary file is left;
- a name with a right-to-left override is shown escaped in the closing message.

The window is driven through the accessibility bus, as a screen reader drives it.

Usage: signals_realprogram.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-run-session, the AT-SPI bus launcher or pyatspi are missing.
"""

import fcntl
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402

PREFIX = ".quorvane-"


def outer(program):
    rp.need_tools(["ffmpeg"], "ffmpeg")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 540)


def temporaries(folder):
    return rp.work_folders(folder)


def converters_writing_to(folder):
    """Process ids of ffmpeg processes writing in the folder."""
    return rp.processes_working_in(b"ffmpeg", folder)


def inner(program):
    import pyatspi

    launcher = rp.start_bus_launcher()
    failures = []

    check = rp.checker(failures, echo=True)

    with tempfile.TemporaryDirectory() as root:
        sessions = []
        try:
            inputs = os.path.join(root, "in")
            os.mkdir(inputs)
            long_clip = os.path.join(inputs, "long.flv")
            short_clip = os.path.join(inputs, "short.flv")
            rp.make_clip(long_clip, 60, "640x480")
            rp.make_clip(short_clip, 0.4, "160x120")
            sums = {p: rp.sha256(p) for p in (long_clip, short_clip)}

            def start(name, queued, display=None):
                home = os.path.join(root, name + "-home")
                out = os.path.join(root, name + "-out")
                os.makedirs(out, exist_ok=True)
                session = rp.Session(pyatspi, program, home, out, queued, display)
                sessions.append(session)
                return session, out

            def converting(out):
                """Waits until ffmpeg has written into the temporary file."""
                def written():
                    names = rp.written_work_folders(out)
                    return names and temporaries(out)
                return rp.wait_for("ffmpeg to write its temporary file", written, 60)

            def ended_by(session, number, what):
                try:
                    code = session.process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    check(False, "%s: the program did not end" % what)
                    return
                check(code == -number, "%s: the program ended with %d, not by the signal"
                      % (what, code))

            for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                what = signal.Signals(number).name
                session, out = start(what, [long_clip])
                session.press("Start Converting")
                converting(out)
                session.process.send_signal(number)
                ended_by(session, number, what)
                check(temporaries(out) == [], "%s: left %s" % (what, temporaries(out)))
                check(os.listdir(out) == [], "%s: left %s" % (what, os.listdir(out)))
                time.sleep(0.2)
                check(converters_writing_to(out) == [], "%s: ffmpeg still runs" % what)
                print("PASS: %s mid-file" % what, flush=True)

            # Killed outright: its temporary file stays, until the next run into the folder.
            session, out = start("SIGKILL", [long_clip])
            session.press("Start Converting")
            left = converting(out)
            session.process.kill()
            session.process.wait(timeout=30)
            rp.wait_for("ffmpeg to go with the program", lambda: not converters_writing_to(out), 10)
            check(temporaries(out) == left, "SIGKILL: the temporary file stays: %s"
                  % temporaries(out))
            # A leftover-like file that a living process holds stays.
            held_path = os.path.join(out, PREFIX + "heldHELD.mpg")
            held = open(held_path, "wb")
            fcntl.flock(held, fcntl.LOCK_EX)
            session, _ = start("SIGKILL", [short_clip])
            session.press("Start Converting")
            check(session.message() == "Done.", "the next run converted")
            check(sorted(os.listdir(out)) == [PREFIX + "heldHELD.mpg", "short.mpg"],
                  "the next run removed the leftover of the killed program only: %s"
                  % sorted(os.listdir(out)))
            held.close()
            session.end()
            print("PASS: the leftover of a killed program is removed by the next run", flush=True)

            # A name that would read backwards; its file is not a video, so it fails by name.
            tricky = os.path.join(inputs, "report\u202egpj.flv")
            with open(tricky, "wb") as f:
                f.write(os.urandom(4096))
            tricky_sum = rp.sha256(tricky)
            session, out = start("names", [tricky])
            session.press("Start Converting")
            text = session.message()
            check("\u202e" not in text, "the closing message holds a raw U+202E: %r" % text)
            check((inputs + "/report\\u202Egpj.flv: ") in text,
                  "the closing message shows the name escaped: %r" % text)
            check(rp.sha256(tricky) == tricky_sum, "the input with U+202E is unchanged")
            session.end()
            print("PASS: a right-to-left override is shown escaped", flush=True)

            # The display server goes away mid-file.
            xvfb, display = rp.start_xvfb(required=False)
            if xvfb is None:
                print("NOTE: a second Xvfb did not start; the display case is not run")
            else:
                try:
                    session, out = start("display", [long_clip], display)
                    session.press("Start Converting")
                    converting(out)
                    xvfb.kill()
                    try:
                        session.process.wait(timeout=30)
                    except subprocess.TimeoutExpired:
                        check(False, "display lost: the program did not end")
                    check(temporaries(out) == [], "display lost: left %s" % temporaries(out))
                    time.sleep(0.2)
                    check(converters_writing_to(out) == [], "display lost: ffmpeg still runs")
                    print("PASS: the display lost mid-file", flush=True)
                finally:
                    rp.end_group(xvfb)

            for path, digest in sums.items():
                check(rp.sha256(path) == digest, "%s is unchanged" % path)
        except AssertionError as error:
            failures.append(str(error))
            print("FAIL: " + str(error), flush=True)
        finally:
            for session in sessions:
                session.end()
            rp.end_group(launcher)

    if failures:
        return 1
    print("PASS: signals and a lost display leave nothing behind")
    return 0


if __name__ == "__main__":
    rp.main(outer, inner)
