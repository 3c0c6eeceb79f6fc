#!/usr/bin/python3
"""Runs Quorvane natively on Wayland (weston's headless compositor, QT_QPA_PLATFORM=wayland,
no X display at all): it starts with nothing on stderr, queues the clips given on its command
line, and converts them when "Start Converting" is pressed through the accessibility bus.
Weston draws no decorations, so the window brings its own title bar: a minimize and a close
button and no maximize (the fixed-size window cannot grow), out of the keyboard's way, and
"Close" ends the program.

Usage: wayland_native.py <path to quorvane>
Exits 77 (skipped) when weston, Qt's Wayland plugin (qt6-wayland), ffmpeg, D-Bus, the AT-SPI
bus or pyatspi are missing.
"""

import glob
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402


def outer(program):
    rp.need_tools(["weston"], "weston")
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so"):
        rp.skip("Qt's Wayland plugin is not installed (apt-get install qt6-wayland)")
    rp.need_tools(["ffmpeg", "ffprobe"], "ffmpeg")
    rp.need_accessibility()

    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        socket = "quorvane-test"
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        weston = subprocess.Popen(["weston", "--backend=headless-backend.so",
                                   "--socket=" + socket, "--idle-time=0"],
                                  env=env, start_new_session=True,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            try:
                rp.wait_for("weston's socket",
                            lambda: weston.poll() is None
                            and os.path.exists(os.path.join(runtime, socket)), 20)
            except AssertionError:
                rp.skip("weston's headless backend did not start")
            env["WAYLAND_DISPLAY"] = socket
            env["QUORVANE_TEST_WESTON"] = str(weston.pid)
            return rp.run_inner(__file__, program, env, 170)
        finally:
            rp.end_group(weston)


def is_video(path):
    probe = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0",
                            "-show_entries", "stream=codec_type", "-of", "csv=p=0", path],
                           capture_output=True, text=True)
    return probe.returncode == 0 and probe.stdout.strip() == "video"


def title_bar_faults(pyatspi, window):
    """What is wrong with the window's own title bar: it offers Minimize and Close, once each,
    and nothing that maximizes; its buttons take no keyboard focus."""
    faults = []
    buttons = [n for n in rp.walk(window, into_lists=False) if n.getRoleName() == "push button"]
    names = [b.name for b in buttons]
    for wanted in ("Minimize", "Close"):
        if names.count(wanted) != 1:
            faults.append("the window offers %d %r buttons" % (names.count(wanted), wanted))
    if any("maxim" in n.lower() for n in names):
        faults.append("the window offers to maximize: %s" % names)
    for b in buttons:
        if b.name in ("Minimize", "Close") and b.getState().contains(pyatspi.STATE_FOCUSABLE):
            faults.append("the title bar's %r takes the keyboard focus" % b.name)
    return faults


def convert_beside_inputs(pyatspi, window):
    """Chooses "Save results in folder of original file" and presses Start, as a screen reader
    does."""
    option = rp.find(window, "radio button", "Save results in folder of original file")
    rp.act(option, "toggle", "press", "click")
    rp.wait_for("the save option to be selected",
                lambda: option.getState().contains(pyatspi.STATE_CHECKED), 10)
    rp.act(rp.find(window, "push button", "Start Converting"), "press", "click")


def compositor_lost_faults(pyatspi, program, env, home):
    """What is wrong when the compositor goes mid-file: the program must end, ffmpeg with it,
    and leave no temporary file behind."""
    folder = os.path.join(home, "long")
    os.makedirs(folder)
    clip = os.path.join(folder, "long.flv")
    rp.make_clip(clip, 60, "640x480")
    process = subprocess.Popen([program, "--", clip], env=env, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    faults = []
    try:
        _, window = rp.find_window(pyatspi, process)
        convert_beside_inputs(pyatspi, window)

        def writing():
            return rp.written_work_folders(folder)
        rp.wait_for("ffmpeg to write its temporary file", writing, 60)
        os.kill(int(os.environ["QUORVANE_TEST_WESTON"]), signal.SIGKILL)
        try:
            process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            faults.append("the program did not end when the compositor went")
        time.sleep(0.5)
        left = [n for n in os.listdir(folder) if n != "long.flv"]
        if left:
            faults.append("the compositor's loss left %s (the program said %r)"
                          % (left, process.stderr.read().decode(errors="replace")))
        converters = rp.processes_of(b"ffmpeg", lambda a: a.startswith(os.fsencode(folder)))
        if converters:
            faults.append("ffmpeg went on after the program: %s" % converters)
    finally:
        rp.end_group(process)
    return faults


def inner(program):
    import pyatspi
    from gi.repository import GLib

    launcher = rp.start_bus_launcher()
    failures = []
    process = None
    with tempfile.TemporaryDirectory() as home:
        try:
            clips = os.path.join(home, "clips")
            os.makedirs(clips)
            names = ["first clip", "second clip"]
            for n in names:
                rp.make_clip(os.path.join(clips, n + ".flv"), 1, "160x120", rate=10,
                             audio="libmp3lame")
            errors_path = os.path.join(home, "stderr.txt")
            env = dict(rp.program_env(os.path.join(home, "config"), home),
                       QT_QPA_PLATFORM="wayland")
            with open(errors_path, "wb") as errors:
                process = subprocess.Popen([program, clips], env=env, start_new_session=True,
                                           stdout=subprocess.DEVNULL, stderr=errors)
            app, window = rp.find_window(pyatspi, process)
            table = rp.file_list(window).queryTable()
            rp.wait_for("the clips from the command line in the list",
                        lambda: table.nRows == len(names))
            time.sleep(0.5)
            with open(errors_path, "rb") as f:
                started = f.read()
            if started:
                failures.append("the start wrote on stderr: %r" % started.decode(errors="replace"))
            failures += title_bar_faults(pyatspi, window)

            convert_beside_inputs(pyatspi, window)

            def closing_message():
                for i in range(app.childCount):
                    w = app.getChildAtIndex(i)
                    if w is not None and not (w.getRoleName() == "frame"
                                              and w.name == "Quorvane"):
                        return w
                return None
            box = rp.wait_for("the closing message", closing_message, 120)
            texts = [n.name for n in rp.walk(box)]
            texts += [n.queryText().getText(0, -1) for n in rp.walk(box)
                      if n.getRoleName() == "label" and "Text" in n.get_interfaces()]
            if not any(t.startswith("Done.") for t in texts):
                failures.append("the closing message is not 'Done.': %s" % texts)
            ok = [n for n in rp.walk(box) if n.getRoleName() == "push button"]
            if ok:
                rp.act(ok[0], "press", "click")
            for n in names:
                out = os.path.join(clips, n + ".mpg")
                if not is_video(out):
                    failures.append("%s is not a converted video" % out)
            with open(errors_path, "rb") as f:
                everything = f.read()
            if everything and everything != started:
                failures.append("the run wrote on stderr: %r"
                                % everything[len(started):].decode(errors="replace"))

            try:
                rp.act(rp.find(window, "push button", "Close"), "press", "click")
            except GLib.Error:
                pass  # the program ends before it answers the press
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                failures.append("pressing Close did not end the program")
            else:
                if process.returncode != 0:
                    failures.append("pressing Close ended the program with %d"
                                    % process.returncode)
            # Last: it takes the compositor away.
            failures += compositor_lost_faults(pyatspi, program, env, home)
        except AssertionError as error:
            failures.append(str(error))
        finally:
            rp.end_group(process)
            rp.end_group(launcher)

    return rp.report(failures, "native on Wayland, quiet on stderr, the command line's clips "
                               "converted, its own title bar without maximize, closed by its "
                               "Close button, and nothing left when the compositor went mid-file")


if __name__ == "__main__":
    rp.main(outer, inner)
