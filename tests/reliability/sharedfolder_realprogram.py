#!/usr/bin/env python3
"""The real program converting into a folder every user may write (mode 0777, no sticky bit)
while another user (nobody, through setpriv) races it for the whole run: every entry of the
work folders' shape is moved aside and replaced by a link to a private file of this user, to a
queued input, or to a folder of the other user's. Nothing outside the work folders is written,
no result is a link, and each file converts or fails with its reason. Then inputs and results
whose names look like the program's own leftovers are kept across runs.

Usage: sharedfolder_realprogram.py /path/to/quorvane"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import realprogram as rp  # noqa: E402

# Runs as nobody until the stop file appears; prints how many entries it replaced.
ATTACKER = r"""
import os, sys
shared, stop, targets = sys.argv[1], sys.argv[2], sys.argv[3:]
swaps = 0
turn = 0
while not os.path.exists(stop):
    try:
        names = os.listdir(shared)
    except OSError:
        continue
    for name in names:
        if not name.startswith(".quorvane-"):
            continue
        path = os.path.join(shared, name)
        if os.path.islink(path):
            continue
        turn += 1
        try:
            os.rename(path, os.path.join(shared, ".aside-%d" % turn))
            os.symlink(targets[turn % len(targets)], path)
            swaps += 1
        except OSError:
            pass
print(swaps, flush=True)
"""


def is_mpeg(path):
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries",
                            "format=format_name,duration", "-of", "default=nw=1", path],
                           capture_output=True, text=True, timeout=60)
    fields = dict(line.split("=", 1) for line in probe.stdout.split("\n") if "=" in line)
    try:
        return probe.returncode == 0 and fields.get("format_name") == "mpeg" and \
            float(fields.get("duration", "0")) > 1.0
    except ValueError:
        return False


def failed_lines(message, paths):
    """path -> reason for each of the paths that the closing message names as failed."""
    failed = {}
    for line in message.split("\n")[2:]:
        for path in paths:
            if line.startswith(path + ": "):
                failed[path] = line[len(path) + 2:]
    return failed


def outer(program):
    if os.geteuid() != 0:
        rp.skip("another user is played through setpriv, which needs root")
    rp.need_tools(["setpriv"], "util-linux")
    rp.need_tools(["ffmpeg", "ffprobe"], "ffmpeg")
    rp.need_accessibility()
    return rp.on_private_display(__file__, program, 900)


def inner(program):
    import pyatspi

    launcher = rp.start_bus_launcher()
    failures = []

    check = rp.checker(failures, echo=True)

    root = tempfile.mkdtemp(prefix="quorvane-shared-")
    attacker = None
    session = None
    try:
        os.chmod(root, 0o755)
        inputs = os.path.join(root, "in")
        shared = os.path.join(root, "shared")
        private = os.path.join(root, "private")
        theirs = os.path.join(root, "theirs")
        for folder, mode in ((inputs, 0o755), (shared, 0o777), (private, 0o700), (theirs, 0o755)):
            os.mkdir(folder)
            os.chmod(folder, mode)
        shutil.chown(theirs, "nobody", "nogroup")
        victim = os.path.join(private, "victim.bin")
        with open(victim, "wb") as f:
            f.write(os.urandom(200000))
        clips = []
        for i in range(6):
            clip = os.path.join(inputs, "clip%d.flv" % i)
            rp.make_clip(clip, 3, "320x240")
            clips.append(clip)
        sums = {p: rp.sha256(p) for p in clips + [victim]}

        def start(name, queued, out):
            home = os.path.join(root, name + "-home")
            return rp.Session(pyatspi, program, home, out, queued)

        # The race: a run of six files while the other user swaps every step.
        stop = os.path.join(root, "stop")
        attacker = subprocess.Popen(
            ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", sys.executable,
             "-c", ATTACKER, shared, stop, victim, clips[0], theirs],
            stdout=subprocess.PIPE, text=True, start_new_session=True)
        session = start("race", clips, shared)
        session.press("Start Converting")
        message = session.message()
        session.end()
        session = None
        open(stop, "w").close()
        swaps = int(attacker.communicate(timeout=60)[0].strip() or "0")
        attacker = None
        print("the other user replaced %d entries; the run said: %r" % (swaps, message),
              flush=True)
        check(swaps > 0, "the other user never got to replace an entry")
        check(message.startswith("Done."), "no closing message: %r" % message)
        for path, digest in sums.items():
            check(rp.sha256(path) == digest, "%s was changed" % path)
        check(os.listdir(theirs) == [], "written into the other user's folder: %s"
              % os.listdir(theirs))
        failed = failed_lines(message, clips)
        for clip in clips:
            result = os.path.join(shared, os.path.basename(clip)[:-4] + ".mpg")
            check(not os.path.islink(result), "%s is a link" % result)
            if clip in failed:
                check(failed[clip] != "", "%s failed without a reason" % clip)
            else:
                check(os.path.isfile(result) and is_mpeg(result),
                      "%s converted (not failed), but %s is no MPEG video" % (clip, result))
        for name in os.listdir(shared):
            path = os.path.join(shared, name)
            if name.startswith(".aside-"):
                # Moved aside by the other user before the program held it: left empty.
                check(os.path.isdir(path) and not os.path.islink(path) and
                      os.listdir(path) == [], "something was written in %s" % path)
            elif name.startswith(".quorvane-"):
                check(os.path.islink(path), "a work folder was left: %s" % path)
            else:
                check(name.endswith(".mpg") and not os.path.islink(path),
                      "an unexpected entry: %s" % path)
        if not failures:
            print("PASS: the race in a shared folder", flush=True)
        raced = len(failures)

        # Names that look like the program's own leftovers are the user's, across runs.
        own = os.path.join(root, "own")
        os.mkdir(own)
        rescued = os.path.join(own, ".quorvane-Rescued1.flv")
        shutil.copyfile(clips[1], rescued)
        keep = {rescued: rp.sha256(rescued)}
        for name in (".quorvane-OldClip1.mpg", ".quorvane-abcDEF12"):
            with open(os.path.join(own, name), "wb") as f:
                f.write(b"the user's own " + name.encode())
            keep[os.path.join(own, name)] = rp.sha256(os.path.join(own, name))
        session = start("lookalike-1", [rescued], own)
        session.press("Start Converting")
        message = session.message()
        session.end()
        session = None
        check(message == "Done.", "the input named like a leftover: %r" % message)
        result = os.path.join(own, ".quorvane-Rescued1.mpg")
        check(os.path.isfile(result) and is_mpeg(result), "no result of the look-alike input")
        if os.path.isfile(result):
            keep[result] = rp.sha256(result)
        session = start("lookalike-2", [clips[2]], own)
        session.press("Start Converting")
        message = session.message()
        session.end()
        session = None
        check(message == "Done.", "the next run: %r" % message)
        for path, digest in keep.items():
            check(os.path.isfile(path) and rp.sha256(path) == digest, "%s was not kept" % path)
        check(sorted(os.listdir(own)) == sorted([os.path.basename(p) for p in keep] +
                                                ["clip2.mpg"]),
              "left in the folder: %s" % sorted(os.listdir(own)))
        for path, digest in sums.items():
            check(rp.sha256(path) == digest, "%s was changed" % path)
        if len(failures) == raced:
            print("PASS: inputs and results named like leftovers are kept", flush=True)
    finally:
        if session is not None:
            session.end()
        if attacker is not None:
            rp.end_group(attacker)
        rp.end_group(launcher)
        shutil.rmtree(root, ignore_errors=True)
    return rp.report(failures, "a shared folder and look-alike names")


if __name__ == "__main__":
    rp.main(outer, inner)
