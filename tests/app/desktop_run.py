#!/usr/bin/python3
"""Runs Quorvane on a private X server with a private session bus and a private system bus, and
checks what the desktop around the window hears of a run of two files converted by the real
ffmpeg:

- logind (python3-dbusmock's template) holds exactly one inhibitor during a run, and none after
  the run, after Escape and after the window is closed;
- the launcher entry's progress rises from 0 to 1, with values strictly between the files'
  boundaries while each file converts, at most a few signals a second;
- the notification server (python3-dbusmock's template) is sent one notification at the end
  while another window has the focus, with the counts in its body, and none while Quorvane's
  window is active; its default action brings the window back;
- with nobody on the buses, a run converts as before.

Usage: desktop_run.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-daemon, xdotool, xmessage, xwininfo, the AT-SPI bus launcher,
pyatspi, python3-dbusmock or ffmpeg are missing.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import desktopbuses as buses  # noqa: E402
import realprogram as rp  # noqa: E402

APP_URI = "application://quorvane.desktop"
MOCK = "org.freedesktop.DBus.Mock"
SECONDS_PER_FILE = 90  # of video: a few seconds of converting each on a loaded machine

def make_inputs(folder):
    """Two FLV files of SECONDS_PER_FILE seconds each (one made, one copied)."""
    first = os.path.join(folder, "first.flv")
    rp.make_clip(first, SECONDS_PER_FILE, "640x480", timeout=240)
    second = os.path.join(folder, "second.flv")
    shutil.copyfile(first, second)
    return [first, second]


def valid_mpeg(path):
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=format_name",
                            "-of", "default=nw=1:nk=1", path], capture_output=True, text=True)
    return probe.returncode == 0 and "mpeg" in probe.stdout


def listen(out_path):
    """Writes every launcher entry Update on the session bus as a JSON line, with the time."""
    import dbus
    import dbus.mainloop.glib
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    out = open(out_path, "a", buffering=1)

    def update(uri, properties, path=None, sender=None):
        entry = {"t": time.monotonic(), "uri": str(uri), "path": str(path)}
        for key, value in properties.items():
            entry[str(key)] = bool(value) if isinstance(value, dbus.Boolean) else \
                float(value) if isinstance(value, dbus.Double) else int(value)
        out.write(json.dumps(entry) + "\n")

    bus.add_signal_receiver(update, signal_name="Update",
                            dbus_interface="com.canonical.Unity.LauncherEntry",
                            path_keyword="path", sender_keyword="sender")
    out.write(json.dumps({"ready": True}) + "\n")
    GLib.MainLoop().run()


class Desktop:
    """The mocks on the private buses, asked through python-dbus."""

    def __init__(self, processes, session, system):
        import dbus
        self.dbus = dbus
        self.processes = processes
        self.session_address = session
        self.system_address = system
        self.session = dbus.bus.BusConnection(session)
        self.system = dbus.bus.BusConnection(system)
        self.mocks = []

    def start_mocks(self):
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.session_address,
                   DBUS_SYSTEM_BUS_ADDRESS=self.system_address)
        self.mocks = [
            self.processes.start([sys.executable, "-m", "dbusmock", "--system", "--template",
                                  "logind"], env=env),
            self.processes.start([sys.executable, "-m", "dbusmock", "--template",
                                  "notification_daemon"], env=env),
        ]
        rp.wait_for("logind's mock",
                    lambda: self.system.name_has_owner("org.freedesktop.login1"))
        rp.wait_for("the notification server's mock",
                    lambda: self.session.name_has_owner("org.freedesktop.Notifications"))

    def stop_mocks(self):
        for mock in self.mocks:
            self.processes.end(mock)
        self.mocks = []

    def inhibitors(self):
        manager = self.system.get_object("org.freedesktop.login1", "/org/freedesktop/login1")
        return [tuple(str(v) if isinstance(v, self.dbus.String) else int(v) for v in i)
                for i in manager.ListInhibitors(dbus_interface="org.freedesktop.login1.Manager")]

    def notifications_object(self):
        return self.session.get_object("org.freedesktop.Notifications",
                                       "/org/freedesktop/Notifications")

    def notifications(self):
        """The Notify calls the server has had: (app, replaces, icon, summary, body, actions,
        hints, timeout)."""
        calls = self.notifications_object().GetCalls(dbus_interface=MOCK)
        return [args for _, method, args in calls if method == "Notify"]

    def clear_notifications(self):
        self.notifications_object().ClearCalls(dbus_interface=MOCK)

    def invoke_default_action(self, notification_id):
        self.notifications_object().EmitSignal(
            "org.freedesktop.Notifications", "ActionInvoked", "us",
            [self.dbus.UInt32(notification_id), "default"],
            dbus_interface=MOCK)


class Launcher:
    """The launcher entry's signals as the listener wrote them."""

    def __init__(self, path):
        self.path = path

    def entries(self):
        with open(self.path) as f:
            return [e for e in map(json.loads, f) if "ready" not in e]

    def mark(self):
        return len(self.entries())


class Window:
    """Quorvane's main window, driven through the accessibility bus and the X server."""

    def __init__(self, pyatspi, process, display):
        self.pyatspi = pyatspi
        self.process = process
        self.display = display
        self.app, self.frame = rp.find_window(pyatspi, process)
        self.xid = int(rp.wait_for("the main window's X id", self.find_xid).split()[0])

    def windows(self):
        return [w for w in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                if w is not None]

    def find_xid(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True,
                               env=dict(os.environ, DISPLAY=self.display))
        return found.stdout.strip()

    def start(self):
        rp.act(rp.find(self.frame, "push button", "Start Converting"), "press", "click")

    def closing_message(self, seconds=120):
        """Waits for the closing message; returns its text, leaving it open."""
        dialog = rp.wait_for("the closing message", lambda: next(
            (w for w in self.windows() if w.name != "Quorvane" or w.getRoleName() != "frame"),
            None), seconds)
        texts = [n.name for n in rp.walk(dialog) if n.getRoleName() == "label" and n.name]
        return dialog, " ".join(texts)

    def answer(self, dialog):
        buttons = [n for n in rp.walk(dialog) if n.getRoleName() == "push button"]
        if len(buttons) != 1:
            raise AssertionError("the message has %d buttons" % len(buttons))
        rp.act(buttons[0], "press", "click")
        rp.wait_for("the message to close", lambda: len(self.windows()) == 1, 10)

    def active(self):
        return self.frame.getState().contains(self.pyatspi.STATE_ACTIVE)

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), check=True, timeout=10,
                       env=dict(os.environ, DISPLAY=self.display))

    def stacking(self):
        """The windows on the root, topmost first."""
        tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True,
                              text=True, check=True, env=dict(os.environ, DISPLAY=self.display))
        return [int(line.split()[0], 16) for line in tree.stdout.splitlines()
                if line.strip().startswith("0x")]

    def focus(self, xid=None):
        self.xdotool("windowfocus", "--sync", str(xid or self.xid))


class Checks:
    def __init__(self):
        self.failures = []

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition

    def step(self, what, run):
        print("-- " + what, flush=True)
        try:
            run()
        except AssertionError as error:
            self.failures.append("%s: %s" % (what, error))
        except Exception as error:  # a bus error or a vanished node fails the step only
            self.failures.append("%s: %s: %s" % (what, type(error).__name__, error))


def watch_run(desktop, window, seconds=120):
    """Samples logind's inhibitors until the closing message shows; returns the counts seen,
    the inhibitors themselves, the message and its text."""
    counts = []
    held = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if len(window.windows()) > 1:
            dialog, text = window.closing_message(5)
            return counts, held, dialog, text
        if desktop is not None:
            now = desktop.inhibitors()
            counts.append(len(now))
            held.extend(i for i in now if i not in held)
        time.sleep(0.1)
    raise AssertionError("the run did not end within %d s" % seconds)


def check_progress(checks, entries, files):
    """The launcher entries of one run of `files` files."""
    check = checks.check
    if not check(len(entries) >= 3, "too few launcher updates: %s" % entries):
        return
    check(all(e["uri"] == APP_URI for e in entries), "every update is for " + APP_URI)
    values = [e["progress"] for e in entries]
    check(all(a <= b for a, b in zip(values, values[1:])),
          "the progress never goes back: %s" % values)
    check(values[0] == 0.0 and values[-1] == 1.0, "the progress goes from 0 to 1: %s" % values)
    for i in range(files):
        low, high = i / files, (i + 1) / files
        check(any(low < v < high for v in values),
              "values strictly inside file %d's share (%g..%g): %s" % (i + 1, low, high, values))
    check(all(e["progress-visible"] for e in entries[:-1]) and
          not entries[-1]["progress-visible"], "the progress shows during the run only")
    check(entries[0]["count"] == files and entries[-1]["count"] == 0,
          "the count goes from %d to 0: %s" % (files, [e["count"] for e in entries]))
    check(not entries[-1]["count-visible"], "the count is hidden at the end")
    seconds = entries[-1]["t"] - entries[0]["t"]
    busiest = max(sum(1 for f in entries if e["t"] <= f["t"] < e["t"] + 1.0) for e in entries)
    print("MEASURED: progress %s" % " ".join("%.3f" % v for v in values))
    print("MEASURED: %d launcher updates over %.2f s (%.2f a second), at most %d in any second"
          % (len(entries), seconds, len(entries) / max(seconds, 0.001), busiest))
    check(busiest <= 5, "at most a few updates a second, not %d" % busiest)


def scenarios(pyatspi, processes, desktop, launcher, program, env, inputs, display, checks):
    check = checks.check
    outputs = [os.path.splitext(p)[0] + ".mpg" for p in inputs]

    desktop.start_mocks()
    quorvane = processes.start([program] + inputs, env=env)
    window = Window(pyatspi, quorvane, display)
    other = processes.start(["xmessage", "-name", "other", "-geometry", "+300+300",
                             "another window"], env=env)
    other_xid = rp.wait_for("the other window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--classname", "^other$"], capture_output=True,
        text=True, env=env).stdout.strip()).split()[0]

    def run_elsewhere():
        window.focus(other_xid)
        rp.wait_for("Quorvane's window to be inactive", lambda: not window.active(), 10)
        desktop.clear_notifications()
        mark = launcher.mark()
        started = time.monotonic()
        window.start()
        counts, held, dialog, text = watch_run(desktop, window)
        print("MEASURED: the run took %.1f s" % (time.monotonic() - started))
        check(1 in counts and max(counts) == 1,
              "exactly one inhibitor during the run, sampled: %s" % sorted(set(counts)))
        check(held == [("sleep:idle", "Quorvane", "Converting 2 files", "block", 1000, 123456)],
              "the inhibitor: %s" % held)
        check(desktop.inhibitors() == [], "no inhibitor once the closing message shows")
        check(text.startswith("Done."), "the closing message: %r" % text)
        sent = desktop.notifications()
        if check(len(sent) == 1, "one notification at the end, not %d" % len(sent)):
            app, _, icon, summary, body, actions, hints, _ = sent[0]
            check(summary == "Conversion finished", "summary %r" % summary)
            check(body == "2 files converted", "body %r" % body)
            check(icon == "quorvane" and hints.get("desktop-entry") == "quorvane",
                  "icon %r and desktop entry %r" % (icon, hints.get("desktop-entry")))
            check(app == "Quorvane" and "default" in actions[::2],
                  "app %r, actions %r" % (app, actions))
        window.answer(dialog)
        check_progress(checks, launcher.entries()[mark:], len(inputs))
        check(not launcher.entries()[-1]["urgent"], "no call for attention without failures")
        for path in outputs:
            check(valid_mpeg(path), "%s is a valid MPEG" % path)

        # The notification's default action brings the window forward. Without a window
        # manager the server may refuse it the focus; the stacking order shows the raise.
        window.xdotool("windowraise", other_xid)
        rp.wait_for("the other window on top", lambda: window.stacking().index(int(other_xid)) <
                    window.stacking().index(window.xid), 10)
        desktop.invoke_default_action(1)
        rp.wait_for("the window to come forward", lambda: window.stacking().index(window.xid) <
                    window.stacking().index(int(other_xid)), 10)
    checks.step("a run while another window has the focus", run_elsewhere)

    def run_active():
        window.focus()
        rp.wait_for("Quorvane's window to be active", window.active, 10)
        desktop.clear_notifications()
        window.start()
        counts, _, dialog, _ = watch_run(desktop, window)
        check(max(counts, default=0) == 1, "one inhibitor during the run: %s" % set(counts))
        check(desktop.inhibitors() == [], "no inhibitor after the run")
        check(desktop.notifications() == [], "no notification while the window is active: %s"
              % desktop.notifications())
        window.answer(dialog)
    checks.step("a run in the active window", run_active)

    def escape():
        window.focus()
        window.start()
        rp.wait_for("the inhibitor", lambda: len(desktop.inhibitors()) == 1, 30)
        window.xdotool("key", "--window", str(window.xid), "Escape")
        rp.wait_for("the inhibitor to go after Escape", lambda: desktop.inhibitors() == [], 5)
        dialog, text = window.closing_message(30)
        check(text.startswith("Stopped."), "the closing message: %r" % text)
        check(desktop.inhibitors() == [], "no inhibitor after Escape")
        window.answer(dialog)
        entries = launcher.entries()
        check(not entries[-1]["progress-visible"], "the progress is hidden after Escape")
    checks.step("Escape during a run", escape)

    def close():
        window.start()
        rp.wait_for("the inhibitor", lambda: len(desktop.inhibitors()) == 1, 30)
        rp.send_window_close(display, window.xid)
        quorvane.wait(10)
        rp.wait_for("the inhibitor to go with the window", lambda: desktop.inhibitors() == [], 5)
    checks.step("closing the window during a run", close)
    processes.end(quorvane)
    processes.end(other)
    desktop.stop_mocks()

    def nobody_listening():
        for path in outputs:
            if os.path.exists(path):
                os.remove(path)
        again = processes.start([program] + inputs, env=env)
        bare = Window(pyatspi, again, display)
        bare.start()
        _, _, dialog, text = watch_run(None, bare)
        check(text.startswith("Done.") and "failed" not in text,
              "the closing message with nobody on the buses: %r" % text)
        bare.answer(dialog)
        for path in outputs:
            check(valid_mpeg(path), "%s is a valid MPEG with nobody on the buses" % path)
        processes.end(again)
    checks.step("a run with nobody on the buses", nobody_listening)


def main(program):
    rp.need_tools(["Xvfb", "dbus-daemon", "xdotool", "xmessage", "xwininfo", "ffmpeg", "ffprobe"],
                  "xvfb dbus-daemon xdotool x11-utils ffmpeg")
    buses.need_private_buses()

    processes = buses.Processes()
    checks = Checks()
    with tempfile.TemporaryDirectory() as work:
        try:
            inputs = make_inputs(work)
            display, session, system = buses.start_desktop(processes, work)
            import pyatspi

            env = buses.results_beside_inputs(work)

            entries = os.path.join(work, "launcher.jsonl")
            open(entries, "w").close()
            processes.start([sys.executable, os.path.abspath(__file__), "--listen", entries],
                            stdout=None, stderr=None)
            launcher = Launcher(entries)
            with open(entries) as f:
                rp.wait_for("the launcher listener", lambda: f.read(), 10)

            desktop = Desktop(processes, session, system)
            scenarios(pyatspi, processes, desktop, launcher, program, env, inputs, display,
                      checks)
        finally:
            processes.end_all()

    for failure in checks.failures:
        print("FAIL: " + failure)
    if checks.failures:
        return 1
    print("PASS: inhibitor, launcher progress and notification as the desktop sees them")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--listen":
        listen(sys.argv[2])
        sys.exit(0)
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
