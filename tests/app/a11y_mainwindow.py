#!/usr/bin/python3
"""Starts Quorvane on a private X server with the accessibility bus running and checks that
a screen reader sees every control of the main window with its caption and state.

Usage: a11y_mainwindow.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-run-session, the AT-SPI bus launcher or pyatspi are missing.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402


def outer(program):
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 150)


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
    def find(role, name):
        return rp.find(window, role, name)

    def state(node, s):
        return node.getState().contains(s)

    def enabled(node):
        return state(node, pyatspi.STATE_ENABLED) and state(node, pyatspi.STATE_SENSITIVE)

    def actions(node):
        action = node.queryAction()
        return action, [action.getName(i).lower() for i in range(action.nActions)]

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
        rp.act(option, "toggle", "press", "click")
        rp.wait_for("%r to be selected" % caption,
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
            rp.wait_for("the settings file to hold %s" % want,
                        lambda: all(stored(conf).get(k) == v for k, v in want.items()), 10)
        except AssertionError as error:
            failures.append("%s (it holds %s)" % (error, stored(conf)))
        folder = find("text", "Output folder")
        browse = find("push button", "...")
        check(enabled(folder) == first, "the output folder box enabled=%s" % first)
        check(enabled(browse) == first, "the '...' button enabled=%s" % first)

    def answer_dialog(button):
        """Waits for a second window and presses its button; it must close."""
        dialog = rp.wait_for("a dialog", lambda: next(
            (w for w in windows() if w is not None and w.getRoleName() != "frame"
             or (w is not None and w.name != "Quorvane")), None), 10)
        buttons = [n for n in rp.walk(dialog) if n.getRoleName() == "push button"
                   and n.name.replace("&", "") == button]
        if not buttons:
            raise AssertionError("no %r button in %r, only %s" % (
                button, dialog.name,
                [n.name for n in rp.walk(dialog) if n.getRoleName() == "push button"]))
        rp.act(buttons[0], "press", "click")
        rp.wait_for("the dialog to close", lambda: len(windows()) == 1, 10)

    step("select 'Save results in folder of original file'", lambda: save_option(False))
    step("select 'Convert To AVI'", lambda: select_option("Convert To AVI", "Convert To MPEG"))

    def pressing_disabled_browse():
        # A disabled button takes no press: no folder dialog comes up.
        browse = find("push button", "...")
        action, names = actions(browse)
        if "press" in names:
            action.doAction(names.index("press"))
        # The samples' question comes after anything the press above would have opened.
        rp.act(find("push button", "Load Sample/Example Files"), "press", "click")
        answer_dialog("No")
        check(len(windows()) == 1, "no folder dialog after pressing a disabled '...'")
    step("press the disabled '...'", pressing_disabled_browse)

    def clear_list():
        rp.act(find("push button", "Clear List"), "press", "click")
        table = rp.file_list(window)
        rp.wait_for("the list to be empty", lambda: table.queryTable().nRows == 0, 10)
    step("press 'Clear List'", clear_list)

    step("select 'Save results to this folder:'", lambda: save_option(True))
    step("select 'Convert To MPEG'", lambda: select_option("Convert To MPEG", "Convert To AVI"))

    def pressing_browse():
        rp.act(find("push button", "..."), "press", "click")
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
        rp.wait_for("%r to take the focus" % name, lambda: state(node, pyatspi.STATE_FOCUSED), 10)
    # Focus is shown only in the active window; with no window manager on the private
    # server, a click on the window's empty background makes it active.
    if not state(window, pyatspi.STATE_ACTIVE):
        x, y = window.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        w, h = window.queryComponent().getSize()
        pyatspi.Registry.generateMouseEvent(x + w - 5, y + h - 5, "b1c")
        try:
            rp.wait_for("the window to become active",
                        lambda: state(window, pyatspi.STATE_ACTIVE), 5)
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

    launcher = rp.start_bus_launcher()
    app_process = None
    failures = []
    with tempfile.TemporaryDirectory() as home:
        try:
            app_process = subprocess.Popen([program], env=rp.program_env(home + "/config"),
                                           start_new_session=True)

            app, window = rp.find_window(pyatspi, app_process)

            check = rp.checker(failures)

            # No error report (or any other window) came up during the load.
            others = [app.getChildAtIndex(i) for i in range(app.childCount)]
            check(len(others) == 1, "expected only the main window, found %s"
                  % [(o.getRoleName(), o.name) for o in others if o is not None])

            nodes = list(rp.walk(window))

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
                inside = [(n.getRoleName(), n.name) for n in rp.walk(folder_frame[0])]
                check(("text", "Output folder") in inside and ("push button", "...") in inside,
                      "the output folder's frame holds the box and its button: %s" % inside)

            text = named("text", "Output folder")
            check(len(text) == 1, "text box 'Output folder'")
            if text:
                content = text[0].queryText().getText(0, -1)
                check(content.endswith("/") and len(content) > 1,
                      "the output folder shows the desktop folder: %r" % content)

            lists = [n for n in nodes if n.name == "FLV File(s)"
                     and n.getRoleName() in rp.LIST_ROLES]
            check(len(lists) == 1, "the list 'FLV File(s)'")
            if lists:
                table = lists[0].queryTable()
                check(table.nColumns == 1, "the list has one column, not %d" % table.nColumns)
                headers = [n for n in rp.walk(lists[0])
                           if n.getRoleName() == "table column header"]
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
            rp.end_group(app_process)
            rp.end_group(launcher)

    return rp.report(failures, "the accessibility tree shows every control of the main window")


if __name__ == "__main__":
    rp.main(outer, inner)
