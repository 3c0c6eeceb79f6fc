"""Private D-Bus buses for the tests that watch what the desktop hears of the real program: a
session and a system bus of their own (not dbus-run-session's) beside a private X server and
the accessibility bus, for python3-dbusmock's servers to sit on."""

import os
import subprocess

import realprogram as rp

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Processes:
    """Every process the test starts, ended in reverse order."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def add(self, process):
        """Takes a process started elsewhere (in a session of its own) into the list."""
        self.started.append(process)
        return process

    def end(self, process):
        rp.end_group(process)
        if process in self.started:
            self.started.remove(process)

    def end_all(self):
        for process in reversed(self.started):
            rp.end_group(process)
        self.started = []


def start_bus(processes, folder):
    """A private bus daemon; returns its address."""
    os.makedirs(folder)
    config = os.path.join(folder, "bus.conf")
    with open(config, "w") as f:
        f.write(BUS_CONFIG % folder)
    read_end, write_end = os.pipe()
    processes.start(["dbus-daemon", "--config-file=" + config, "--nofork",
                     "--print-address=%d" % write_end], pass_fds=[write_end])
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        address = pipe.readline().strip()
    if not address:
        raise AssertionError("a private bus daemon did not start")
    return address



def need_private_buses():
    """Skips unless python-dbus, python3-dbusmock, GLib's bindings and the accessibility bus
    (without dbus-run-session: the buses are private ones) are there."""
    try:
        import dbus  # noqa: F401
        import dbusmock  # noqa: F401
        from gi.repository import GLib  # noqa: F401
    except ImportError as error:
        rp.skip("%s (apt-get install python3-dbusmock)" % error)
    rp.need_accessibility(session_bus=False)


def start_desktop(processes, work):
    """A private X server, a private session and system bus (their folders in work) and the
    accessibility bus, each added to processes; points this process's environment at them.
    Returns (display, session bus address, system bus address)."""
    xvfb, display = rp.start_xvfb()
    processes.add(xvfb)
    session = start_bus(processes, os.path.join(work, "session"))
    system = start_bus(processes, os.path.join(work, "system"))
    os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=session,
                      DBUS_SYSTEM_BUS_ADDRESS=system)
    processes.add(rp.start_bus_launcher())
    return display, session, system


def results_beside_inputs(work):
    """The program's environment, its settings (in work/config) saving results beside their
    inputs."""
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Pellimor"))
    with open(os.path.join(config, "Pellimor", "Quorvane.conf"), "w") as f:
        f.write("[Quorvane]\nOption1=False\nOption2=True\n")
    return rp.program_env(config)
