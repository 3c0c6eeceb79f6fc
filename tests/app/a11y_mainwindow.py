#!/usr/bin/python3
"""Starts Quorvane on a private X server with the accessibility bus running and checks that
a screen reader sees every control of the main window with its caption and state.

Usage: a11y_mainwindow.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-run-session, the AT-SPI bus launcher or pyatspi are missing.
"""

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
        except ProcessLookupError:
            pass


def outer(program):
    for tool in ("Xvfb", "dbus-run-session"):
        if shutil.which(tool) is None:
            skip(tool + " is not installed (apt-get install xvfb dbus)")
    if not any(os.access(p, os.X_OK) for p in BUS_LAUNCHERS):
        skip("at-spi-bus-launcher is not installed (apt-get install at-spi2-core)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("pyatspi is not installed (apt-get install python3-pyatspi)")

    # A display of our own, away from the low numbers that desktops and other tools take.
    # No reset: the bus launcher leaving the server must not drop the next client.
    xvfb = None
    display = ""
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
            break
        end_group(xvfb)
        xvfb = None
    if xvfb is None:
        skip("Xvfb did not start")
    try:
        env = dict(os.environ, DISPLAY=":" + display)
        inner = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                "--inner", program], env=env, timeout=150)
        return inner.returncode
    finally:
        end_group(xvfb)


def wait_for(what, probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def stored(conf):
    """The [Quorvane] keys of the settings file, as texts."""
    values = {}
    try:
        with open(conf, encoding="utf-8", errors="surrogateescape") as f:
            section = None
            for line in f:
                line = line.rstrip("\n")
                if line.startswith("["):
                    section = line
                elif section == "[Quorvane]" and "=" in line:
                    key, value = line.split("=", 1)
                    values[key.strip()] = value.strip()
    except OSError:
        pass
    return values


def drive(pyatspi, app, window, conf, check, failures):
    def find(role, name, root=None):
        found = [n for n in walk(root or window) if n.getRoleName() == role and n.name == name]
        if len(found) != 1:
            raise AssertionError("%s %r: found %d" % (role, name, len(found)))
        return found[0]

    def state(node, s):
        return node.getState().contains(s)

    def enabled(node):
        return state(node, pyatspi.STATE_ENABLED) and state(node, pyatspi.STATE_SENSITIVE)

    def actions(node):
        action = node.queryAction()
        return action, [action.getName(i).lower() for i in range(action.nActions)]

    def act(node, *wanted):
        """Runs the first of the wanted actions the control offers; fails when none."""
        action, names = actions(node)
        for w in wanted:
            if w in names:
                action.doAction(names.index(w))
                return
        raise AssertionError("%r offers none of %s, only %s" % (node.name, wanted, names))

    def windows():
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def step(what, run):
        try:
            run()
        except AssertionError as error:
            failures.append("%s: %s" % (what, error))
        except Exception as error:  # a vanished node or a bus error fails the step only
            failures.append("%s: %s: %s" % (what, type(error).__name__, error))

    def select_option(caption, other):
        """Selects an option through the bus; the other of its group is no longer selected."""
        option = find("radio button", caption)
        act(option, "toggle", "press", "click")
        wait_for("%r to be selected" % caption,
                 lambda: state(option, pyatspi.STATE_CHECKED), 10)
        check(not state(find("radio button", other), pyatspi.STATE_CHECKED),
              "%r is no longer selected" % other)

    def save_option(first):
        """Selects a save option through the bus and checks what follows from it."""
        caption = "Save results to this folder:" if first else \
            "Save results in folder of original file"
        other = "Save results in folder of original file" if first else \
            "Save results to this folder:"
        select_option(caption, other)
        want = {"Option1": "True" if first else "False", "Option2": "False" if first else "True"}
        try:
            wait_for("the settings file to hold %s" % want,
                     lambda: all(stored(conf).get(k) == v for k, v in want.items()), 10)
        except AssertionError as error:
            failures.append("%s (it holds %s)" % (error, stored(conf)))
        folder = find("text", "Output folder")
        browse = find("push button", "...")
        check(enabled(folder) == first, "the output folder box enabled=%s" % first)
        check(enabled(browse) == first, "the '...' button enabled=%s" % first)

    def answer_dialog(button):
        """Waits for a second window and presses its button; it must close."""
        dialog = wait_for("a dialog", lambda: next(
            (w for w in windows() if w is not None and w.getRoleName() != "frame"
             or (w is not None and w.name != "Quorvane")), None), 10)
        buttons = [n for n in walk(dialog) if n.getRoleName() == "push button"
                   and n.name.replace("&", "") == button]
        if not buttons:
            raise AssertionError("no %r button in %r, only %s" % (
                button, dialog.name,
                [n.name for n in walk(dialog) if n.getRoleName() == "push button"]))
        act(buttons[0], "press", "click")
        wait_for("the dialog to close", lambda: len(windows()) == 1, 10)

    step("select 'Save results in folder of original file'", lambda: save_option(False))
    step("select 'Convert To AVI'", lambda: select_option("Convert To AVI", "Convert To MPEG"))

    def pressing_disabled_browse():
        # A disabled button takes no press: no folder dialog comes up.
        browse = find("push button", "...")
        action, names = actions(browse)
        if "press" in names:
            action.doAction(names.index("press"))
        # The samples' question comes after anything the press above would have opened.
        act(find("push button", "Load Sample/Example Files"), "press", "click")
        answer_dialog("No")
        check(len(windows()) == 1, "no folder dialog after pressing a disabled '...'")
    step("press the disabled '...'", pressing_disabled_browse)

    def clear_list():
        act(find("push button", "Clear List"), "press", "click")
        table = [n for n in walk(window) if n.name == "FLV File(s)"
                 and n.getRoleName() in ("tree", "tree table", "table", "list")][0]
        wait_for("the list to be empty", lambda: table.queryTable().nRows == 0, 10)
    step("press 'Clear List'", clear_list)

    step("select 'Save results to this folder:'", lambda: save_option(True))
    step("select 'Convert To MPEG'", lambda: select_option("Convert To MPEG", "Convert To AVI"))

    def pressing_browse():
        act(find("push button", "..."), "press", "click")
        answer_dialog("Cancel")
        check(stored(conf).get("Option1") == "True", "Option1 still stored after the dialog")
    step("press '...' and cancel its dialog", pressing_browse)

    def set_focus(role, name):
        node = find(role, name)
        action, names = actions(node)
        if "setfocus" in names:
            action.doAction(names.index("setfocus"))
        else:
            node.queryComponent().grabFocus()
        wait_for("%r to take the focus" % name, lambda: state(node, pyatspi.STATE_FOCUSED), 10)
    # Focus is shown only in the active window; with no window manager on the private
    # server, a click on the window's empty background makes it active.
    if not state(window, pyatspi.STATE_ACTIVE):
        x, y = window.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        w, h = window.queryComponent().getSize()
        pyatspi.Registry.generateMouseEvent(x + w - 5, y + h - 5, "b1c")
        try:
            wait_for("the window to become active", lambda: state(window, pyatspi.STATE_ACTIVE), 5)
        except AssertionError:
            print("NOTE: the focus checks need an active window, and this server gives none")
            return
    for role, name in (("push button", "Clear List"), ("radio button", "Convert To AVI"),
                       ("radio button", "Save results in folder of original file"),
                       ("text", "Output folder"), ("push button", "...")):
        step("set the focus on %r" % name, lambda r=role, n=name: set_focus(r, n))
    # Focus alone selects nothing.
    step("focus leaves the options alone", lambda: check(
        stored(conf).get("Option1") == "True" and stored(conf).get("Option2") == "False",
        "the stored options after focus changes: %s" % stored(conf)))


def inner(program):
    import pyatspi

    launcher_path = next(p for p in BUS_LAUNCHERS if os.access(p, os.X_OK))
    launcher = subprocess.Popen([launcher_path, "--launch-immediately"], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app_process = None
    failures = []
    with tempfile.TemporaryDirectory() as home:
        try:
            time.sleep(1)
            env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=home + "/config",
                       # The one start in a hundred that opens the home page opens nothing here.
                       BROWSER="/bin/true", DEFAULT_BROWSER="/bin/true")
            app_process = subprocess.Popen([program], env=env, start_new_session=True)

            def find_app():
                if app_process.poll() is not None:
                    raise AssertionError("Quorvane ended early with %d" % app_process.returncode)
                desktop = pyatspi.Registry.getDesktop(0)
                for i in range(desktop.childCount):
                    app = desktop.getChildAtIndex(i)
                    if app is not None and app.name.lower() == "quorvane" and app.childCount:
                        return app
                return None

            app = wait_for("Quorvane on the accessibility bus", find_app)

            def window_ready():
                frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
                for f in frames:
                    if f is not None and f.getRoleName() == "frame" and f.name == "Quorvane":
                        if sum(1 for _ in walk(f)) > 15:
                            return f
                return None

            window = wait_for("the main window", window_ready)

            def check(condition, message):
                if not condition:
                    failures.append(message)

            # No error report (or any other window) came up during the load.
            others = [app.getChildAtIndex(i) for i in range(app.childCount)]
            check(len(others) == 1, "expected only the main window, found %s"
                  % [(o.getRoleName(), o.name) for o in others if o is not None])

            nodes = list(walk(window))

            def named(role, name):
                return [n for n in nodes if n.getRoleName() == role and n.name == name]

            def state(node, s):
                return node.getState().contains(s)

            for caption in ("Add FLV File(s)", "Add All FLV File(s) In Folder", "Start Converting",
                            "Clear List", "Load Sample/Example Files", "..."):
                found = named("push button", caption)
                check(len(found) == 1, "push button %r" % caption)
                if found:
                    check(state(found[0], pyatspi.STATE_FOCUSABLE), "%r focusable" % caption)

            radios = {
                "Convert To MPEG": True,
                "Convert To AVI": False,
                "Save results to this folder:": True,
                "Save results in folder of original file": False,
            }
            for caption, checked in radios.items():
                found = named("radio button", caption)
                check(len(found) == 1, "radio button %r" % caption)
                if found:
                    check(state(found[0], pyatspi.STATE_CHECKED) == checked,
                          "radio button %r checked=%s" % (caption, checked))

            for title in ("Output Options", "Save Option"):
                check(len(named("panel", title)) == 1, "frame %r" % title)
            folder_frame = named("panel", "Output folder")
            check(len(folder_frame) == 1, "the output folder's frame")
            if folder_frame:
                inside = [(n.getRoleName(), n.name) for n in walk(folder_frame[0])]
                check(("text", "Output folder") in inside and ("push button", "...") in inside,
                      "the output folder's frame holds the box and its button: %s" % inside)

            text = named("text", "Output folder")
            check(len(text) == 1, "text box 'Output folder'")
            if text:
                content = text[0].queryText().getText(0, -1)
                check(content.endswith("/") and len(content) > 1,
                      "the output folder shows the desktop folder: %r" % content)

            lists = [n for n in nodes if n.name == "FLV File(s)"
                     and n.getRoleName() in ("tree", "tree table", "table", "list")]
            check(len(lists) == 1, "the list 'FLV File(s)'")
            if lists:
                table = lists[0].queryTable()
                check(table.nColumns == 1, "the list has one column, not %d" % table.nColumns)
                headers = [n for n in walk(lists[0]) if n.getRoleName() == "table column header"]
                check([h.name for h in headers] == ["FLV File(s)"],
                      "column header 'FLV File(s)': %s" % [h.name for h in headers])

            bars = named("progress bar", "Progress Bar")
            check(len(bars) == 1, "progress bar 'Progress Bar'")
            if bars:
                check(bars[0].queryValue().currentValue == 0, "the progress bar starts at 0")

            # A screen reader operates every control as the mouse and keys do: each toggle,
            # press and focus change below is checked against the stored settings and against
            # which controls are enabled.
            conf = os.path.join(home, "config", "Pellimor", "Quorvane.conf")
            drive(pyatspi, app, window, conf, check, failures)
        finally:
            end_group(app_process)
            end_group(launcher)

    for f in failures:
        print("FAIL: " + f)
    if failures:
        return 1
    print("PASS: the accessibility tree shows every control of the main window")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1]))
