"""The real Quorvane on a private X server with the accessibility bus, driven as a screen
reader drives it. Shared by the tests that start the real program this way."""

import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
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


def outer(program, script, timeout=540):
    """Checks the tools, starts a display and runs `script --inner program` on a session
    bus of its own; returns its exit code."""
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
        inner = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(script),
                                "--inner", program], env=env, timeout=timeout)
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


LIST_ROLES = ("tree", "tree table", "table", "list")


def walk(node):
    """The node and everything below it, but not the rows of a list, which may be many."""
    yield node
    if node.getRoleName() in LIST_ROLES:
        return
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

    def __init__(self, pyatspi, program, home, out, inputs, display=None, extra_env=None):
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
        env.update(extra_env or {})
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




def start_bus_launcher():
    launcher_path = next(p for p in BUS_LAUNCHERS if os.access(p, os.X_OK))
    launcher = subprocess.Popen([launcher_path, "--launch-immediately"], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return launcher


def main(inner, script):
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2]))
    if len(sys.argv) != 2:
        print(sys.modules["__main__"].__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1], script))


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


if __name__ == "__main__" and sys.argv[1:] == ["--listen"]:
    listen()
