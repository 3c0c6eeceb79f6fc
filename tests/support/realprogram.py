"""What the tests that start the real Quorvane from Python share: skipping with the reason, a
private X server, the accessibility bus, finding the window there and pressing its controls,
checking the outcome, and clips made by ffmpeg. The scripts put this folder on sys.path from their own location."""

import ctypes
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
LIST_ROLES = ("tree", "tree table", "table", "list")


def skip(reason):
    """Prints the reason and exits with the code ctest counts as skipped."""
    print("SKIP: " + reason)
    sys.exit(SKIP)


def need_fuse_mount():
    """Skips unless this runs as root with /dev/fuse, fusefat, fusermount and xdotool: what the
    tests that pause a FUSE mount under the program need."""
    if os.geteuid() != 0 or not os.access("/dev/fuse", os.R_OK | os.W_OK):
        skip("needs root and /dev/fuse to mount a FUSE file system")
    for tool in ("fusefat", "fusermount", "xdotool"):
        if shutil.which(tool) is None:
            skip("%s is not installed (apt-get install fusefat fuse3 xdotool)" % tool)


def need_tools(tools, packages):
    """Skips unless every tool is on the PATH; packages: what apt-get installs them from."""
    for tool in tools:
        if shutil.which(tool) is None:
            skip("%s is not installed (apt-get install %s)" % (tool, packages))


def need_accessibility(session_bus=True):
    """Skips unless the AT-SPI bus launcher and pyatspi are there, and dbus-run-session when
    the test runs on a session bus of its own."""
    if session_bus:
        need_tools(["dbus-run-session"], "dbus-daemon")
    if not any(os.access(p, os.X_OK) for p in BUS_LAUNCHERS):
        skip("at-spi-bus-launcher is not installed (apt-get install at-spi2-core)")
    try:
        import pyatspi  # noqa: F401  (only checks it is there)
    except ImportError:
        skip("pyatspi is not installed (apt-get install python3-pyatspi)")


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


def start_xvfb(size="1024x768x24", required=True):
    """A private X server, away from the low display numbers that desktops and other tools
    take, without reset (the bus launcher leaving it must not drop the next client).
    Returns (process, ":N"); when none starts, skips, or returns (None, "") if not required."""
    need_tools(["Xvfb"], "xvfb")
    for _ in range(10):
        number = random.randint(100, 999)
        if os.path.exists("/tmp/.X%d-lock" % number) or \
                os.path.exists("/tmp/.X11-unix/X%d" % number):
            continue
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", ":%d" % number, "-displayfd", str(write_end),
                                 "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
                                pass_fds=[write_end], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()  # written once the server takes connections
        if display:
            return xvfb, ":" + display
        end_group(xvfb)
    if required:
        skip("Xvfb did not start")
    return None, ""


def start_bus_launcher():
    """The accessibility bus, inside the D-Bus session this process runs in."""
    path = next(p for p in BUS_LAUNCHERS if os.access(p, os.X_OK))
    launcher = subprocess.Popen([path, "--launch-immediately"], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return launcher


def run_inner(script, program, env, timeout):
    """Runs `script --inner program` on a D-Bus session bus of its own; returns its exit code."""
    return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(script),
                           "--inner", program], env=env, timeout=timeout).returncode


def on_private_display(script, program, timeout):
    """run_inner on a private X server, which ends with it."""
    xvfb, display = start_xvfb()
    try:
        return run_inner(script, program, dict(os.environ, DISPLAY=display), timeout)
    finally:
        end_group(xvfb)


def main(outer, inner):
    """A script's entry: `script program` runs outer(program), `script --inner program` (as
    outer starts it) inner(program); exits with what they return."""
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2]))
    if len(sys.argv) != 2:
        print(sys.modules["__main__"].__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1]))


def report(failures, passed):
    """Prints each failure, or `passed` when there is none; returns the exit code."""
    for f in failures:
        print("FAIL: " + f)
    if failures:
        return 1
    print("PASS: " + passed)
    return 0


def checker(failures, echo=False):
    """A check(condition, message) that adds the message to failures when the condition is
    false; with echo it also prints it at once, for tests that run long before their report."""
    def check(condition, message):
        if not condition:
            failures.append(message)
            if echo:
                print("FAIL: " + message, flush=True)
    return check


def sha256(path):
    """The SHA-256 of the file's bytes, in hex: to tell that an input is what it was."""
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def wait_for(what, probe, seconds=30, step=0.1):
    """What probe returns once it is true; fails when it is not within the seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


def walk(node, into_lists=True):
    """The node and everything below it; without the rows of lists, which may be many, unless
    into_lists."""
    yield node
    if not into_lists and node.getRoleName() in LIST_ROLES:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, into_lists)


def find(root, role, name):
    """The one node below root with the role and name; fails when there are none or more."""
    found = [n for n in walk(root, into_lists=False) if n.getRoleName() == role and n.name == name]
    if len(found) != 1:
        raise AssertionError("%s %r: found %d" % (role, name, len(found)))
    return found[0]


def file_list(root):
    """The list 'FLV File(s)' below root."""
    lists = [n for n in walk(root, into_lists=False)
             if n.name == "FLV File(s)" and n.getRoleName() in LIST_ROLES]
    if len(lists) != 1:
        raise AssertionError("the list 'FLV File(s)': found %d" % len(lists))
    return lists[0]


def act(node, *wanted):
    """Runs the first of the wanted actions (lower case) the node offers; fails when none."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for w in wanted:
        if w in names:
            action.doAction(names.index(w))
            return
    raise AssertionError("%r offers none of %s, only %s" % (node.name, wanted, names))


def find_window(pyatspi, process):
    """The process's application on the accessibility bus and its main window, once the window
    holds its controls; fails when the process ends first."""
    def find_app():
        if process.poll() is not None:
            raise AssertionError("Quorvane ended early with %d" % process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            # An earlier Quorvane may linger on the bus a while after its end.
            try:
                if app is not None and app.name.lower() == "quorvane" and app.childCount and \
                        app.get_process_id() == process.pid:
                    return app
            except Exception:  # an application leaving the bus meanwhile
                continue
        return None
    app = wait_for("Quorvane on the accessibility bus", find_app)

    def window_ready():
        for i in range(app.childCount):
            f = app.getChildAtIndex(i)
            if f is not None and f.getRoleName() == "frame" and f.name == "Quorvane" and \
                    sum(1 for _ in walk(f, into_lists=False)) > 15:
                return f
        return None
    return app, wait_for("the main window", window_ready)


def running(program):
    """(process id, arguments) of each running `program` (its file name, bytes)."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                arguments = f.read().split(b"\0")
        except OSError:
            continue
        if arguments and os.path.basename(arguments[0]) == program:
            yield int(entry), arguments


def processes_of(program, names):
    """Process ids of the running `program` (its file name, bytes) with an argument for which
    names(argument) holds."""
    return [pid for pid, arguments in running(program) if any(names(a) for a in arguments[1:])]


def processes_working_in(program, folder):
    """Process ids of the running `program` (its file name, bytes) whose working folder is in
    `folder`: a converter writes its output there, named from its working folder."""
    found = []
    inside = os.path.realpath(folder) + "/"
    for pid, _ in running(program):
        try:
            cwd = os.readlink("/proc/%d/cwd" % pid)
        except OSError:
            continue
        if (cwd + "/").startswith(inside):
            found.append(pid)
    return found


WORK_PREFIX = ".quorvane-"


def work_folders(folder):
    """The names of the program's work folders (and anything else of their shape) in
    `folder`."""
    return sorted(n for n in os.listdir(folder) if n.startswith(WORK_PREFIX))


def written_work_folders(folder):
    """The work folders in `folder` whose converter has written something."""
    def written(name):
        path = os.path.join(folder, name)
        try:
            return any(f.startswith("result.") and os.path.getsize(os.path.join(path, f)) > 0
                       for f in os.listdir(path))
        except OSError:
            return False
    return [n for n in work_folders(folder) if written(n)]


def make_clip(path, seconds, size, rate=25, audio="adpcm_swf", timeout=300):
    """An FLV file of ffmpeg's test picture and a tone, the sound in the given encoder at
    22,050 Hz."""
    picture = "testsrc=duration=%s:size=%s:rate=%d" % (seconds, size, rate)
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", picture,
                    "-f", "lavfi", "-i", "sine=duration=%s" % seconds, "-shortest",
                    "-c:v", "flv1", "-c:a", audio, "-ar", "22050", path],
                   check=True, timeout=timeout)


def send_key(display, window, key):
    """Focuses the X window and types the key into it (xdotool)."""
    for command in (["windowfocus", "--sync", str(window)], ["key", "--window", str(window), key]):
        subprocess.run(["xdotool"] + command, check=True, timeout=10,
                       env=dict(os.environ, DISPLAY=display))


def send_window_close(display, window):
    """Asks the window to close as a window manager would (WM_DELETE_WINDOW)."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise AssertionError("cannot open the display " + display)
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def close_ends(display, window, process, failure, failures):
    """Closes the X window as a window manager would and waits 5 s for the process to end;
    when it does not, adds the failure and prints where each of its threads waits in the
    kernel, for the report."""
    send_window_close(display, window)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        failures.append(failure)
        subprocess.run("for t in /proc/%d/task/*; do cat $t/comm $t/stack; done" % process.pid,
                       shell=True, timeout=60)


def program_env(config, home=None, display=None):
    """The environment for the program: xcb with the accessibility bridge on, settings under
    config (XDG_CONFIG_HOME), and a browser that opens nothing (the one start in a hundred that
    opens the home page)."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config,
               BROWSER="/bin/true", DEFAULT_BROWSER="/bin/true")
    if home is not None:
        env["HOME"] = home
    if display:
        env["DISPLAY"] = display
    return env


class Session:
    """One start of the real program with settings of its own (results go to `out`), on the
    display in the environment or the one given."""

    def __init__(self, pyatspi, program, home, out, inputs, display=None):
        config = os.path.join(home, "config", "Pellimor")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "Quorvane.conf"), "w", encoding="utf-8") as f:
            f.write("[Quorvane]\nOption1=True\nOption2=False\nOutput%%20Folder=%s/\n" % out)
        env = program_env(home + "/config", home, display)
        self.process = subprocess.Popen([program, "--"] + inputs, env=env,
                                        start_new_session=True)
        self.app, self.window = find_window(pyatspi, self.process)

    def press(self, caption):
        act(find(self.window, "push button", caption), "press")

    def message(self):
        """The text of the message box that ends the run."""
        def dialog_text():
            for i in range(self.app.childCount):
                w = self.app.getChildAtIndex(i)
                if w is None or w == self.window:
                    continue
                labels = [n.name for n in walk(w, into_lists=False)
                          if n.getRoleName() == "label" and n.name]
                texts = [t for t in labels if t.startswith(("Done.", "Stopped."))]
                if texts:
                    return texts[0]
            return None
        return wait_for("the closing message", dialog_text, 120)

    def end(self):
        end_group(self.process)
