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
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
PREFIX = ".quorvane-"


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def end_group(process):
    """Ends a process we started in its own session, with everything it started."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            pass


def start_xvfb():
    """A display of our own, away from the low numbers; returns (process, ":N")."""
    for _ in range(10):
        number = random.randint(100, 999)
        if os.path.exists("/tmp/.X%d-lock" % number) or \
                os.path.exists("/tmp/.X11-unix/X%d" % number):
            continue
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", ":%d" % number, "-displayfd", str(write_end),
                                 "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=[write_end], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()  # written once the server takes connections
        if display:
            return xvfb, ":" + display
        end_group(xvfb)
    return None, ""


def outer(program):
    for tool in ("Xvfb", "dbus-run-session", "ffmpeg"):
        if shutil.which(tool) is None:
            skip(tool + " is not installed (apt-get install xvfb dbus ffmpeg)")
    if not any(os.access(p, os.X_OK) for p in BUS_LAUNCHERS):
        skip("at-spi-bus-launcher is not installed (apt-get install at-spi2-core)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("pyatspi is not installed (apt-get install python3-pyatspi)")
    xvfb, display = start_xvfb()
    if xvfb is None:
        skip("Xvfb did not start")
    try:
        env = dict(os.environ, DISPLAY=display)
        inner = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                "--inner", program], env=env, timeout=540)
        return inner.returncode
    finally:
        end_group(xvfb)


def wait_for(what, probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def temporaries(folder):
    return sorted(n for n in os.listdir(folder) if n.startswith(PREFIX))


def converters_writing_to(folder):
    """Process ids of ffmpeg processes whose arguments name the folder."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                arguments = f.read().split(b"\0")
        except OSError:
            continue
        if arguments and os.path.basename(arguments[0]) == b"ffmpeg" and \
                any(a.startswith(os.fsencode(folder)) for a in arguments):
            found.append(int(entry))
    return found


def make_clip(path, seconds, size):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    "testsrc=duration=%s:size=%s:rate=25" % (seconds, size), "-f", "lavfi", "-i",
                    "sine=duration=%s" % seconds, "-shortest", "-c:v", "flv1", "-c:a", "adpcm_swf",
                    "-ar", "22050", path], check=True, timeout=300)


class Session:
    """One start of the real program, with its own settings: results go to `out`."""

    def __init__(self, pyatspi, program, home, out, inputs, display=None):
        self.pyatspi = pyatspi
        config = os.path.join(home, "config", "Pellimor")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "Quorvane.conf"), "w", encoding="utf-8") as f:
            f.write("[Quorvane]\nOption1=True\nOption2=False\nOutput%%20Folder=%s/\n" % out)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=home + "/config",
                   HOME=home, BROWSER="/bin/true", DEFAULT_BROWSER="/bin/true")
        if display:
            env["DISPLAY"] = display
        self.process = subprocess.Popen([program, "--"] + inputs, env=env,
                                        start_new_session=True)
        self.app = wait_for("Quorvane on the accessibility bus", self.find_app)
        self.window = wait_for("the main window", self.window_ready)

    def find_app(self):
        if self.process.poll() is not None:
            raise AssertionError("Quorvane ended early with %d" % self.process.returncode)
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.name.lower() == "quorvane" and app.childCount and \
                        app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # an application leaving the bus meanwhile
                continue
        return None

    def window_ready(self):
        for i in range(self.app.childCount):
            f = self.app.getChildAtIndex(i)
            if f is not None and f.getRoleName() == "frame" and f.name == "Quorvane" and \
                    sum(1 for _ in walk(f)) > 15:
                return f
        return None

    def press(self, caption):
        found = [n for n in walk(self.window)
                 if n.getRoleName() == "push button" and n.name == caption]
        if len(found) != 1:
            raise AssertionError("push button %r: found %d" % (caption, len(found)))
        action = found[0].queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(names.index("press") if "press" in names else 0)

    def message(self):
        """The text of the message box that ends the run."""
        def dialog_text():
            for i in range(self.app.childCount):
                w = self.app.getChildAtIndex(i)
                if w is None or w == self.window:
                    continue
                labels = [n.name for n in walk(w) if n.getRoleName() == "label" and n.name]
                texts = [t for t in labels if t.startswith(("Done.", "Stopped."))]
                if texts:
                    return texts[0]
            return None
        return wait_for("the closing message", dialog_text, 120)

    def end(self):
        end_group(self.process)


def inner(program):
    import pyatspi

    launcher_path = next(p for p in BUS_LAUNCHERS if os.access(p, os.X_OK))
    launcher = subprocess.Popen([launcher_path, "--launch-immediately"], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)
            print("FAIL: " + message, flush=True)

    with tempfile.TemporaryDirectory() as root:
        sessions = []
        try:
            time.sleep(1)
            inputs = os.path.join(root, "in")
            os.mkdir(inputs)
            long_clip = os.path.join(inputs, "long.flv")
            short_clip = os.path.join(inputs, "short.flv")
            make_clip(long_clip, 60, "640x480")
            make_clip(short_clip, 0.4, "160x120")
            sums = {p: sha256(p) for p in (long_clip, short_clip)}

            def start(name, queued, display=None):
                home = os.path.join(root, name + "-home")
                out = os.path.join(root, name + "-out")
                os.makedirs(out, exist_ok=True)
                session = Session(pyatspi, program, home, out, queued, display)
                sessions.append(session)
                return session, out

            def converting(out):
                """Waits until ffmpeg has written into the temporary file."""
                def written():
                    names = temporaries(out)
                    return names and os.path.getsize(os.path.join(out, names[0])) > 0 and names
                return wait_for("ffmpeg to write its temporary file", written, 60)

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
            wait_for("ffmpeg to go with the program", lambda: not converters_writing_to(out), 10)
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
            tricky_sum = sha256(tricky)
            session, out = start("names", [tricky])
            session.press("Start Converting")
            text = session.message()
            check("\u202e" not in text, "the closing message holds a raw U+202E: %r" % text)
            check((inputs + "/report\\u202Egpj.flv: ") in text,
                  "the closing message shows the name escaped: %r" % text)
            check(sha256(tricky) == tricky_sum, "the input with U+202E is unchanged")
            session.end()
            print("PASS: a right-to-left override is shown escaped", flush=True)

            # The display server goes away mid-file.
            xvfb, display = start_xvfb()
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
                    end_group(xvfb)

            for path, digest in sums.items():
                check(sha256(path) == digest, "%s is unchanged" % path)
        except AssertionError as error:
            failures.append(str(error))
            print("FAIL: " + str(error), flush=True)
        finally:
            for session in sessions:
                session.end()
            end_group(launcher)

    if failures:
        return 1
    print("PASS: signals and a lost display leave nothing behind")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1]))
