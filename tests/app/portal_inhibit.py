#!/usr/bin/python3
"""Runs Quorvane on a private X server with private session and system buses, with a desktop
portal (tests/support/portalmock.py) that answers Inhibit with a request and tells the outcome
later by the request's Response signal, and checks where the sleep hold goes:

- Response 0 (also when it comes before the call's reply): the portal holds suspend and idle,
  logind (python3-dbusmock's template) is never asked, and the request is closed at the end;
- Response 1 (cancelled) and 2 (other): logind holds exactly one inhibitor during the run and
  none once the closing message shows;
- a portal that never tells: logind is asked after a while;
- a refusal that comes after the run was stopped: logind is never asked.

Usage: portal_inhibit.py <path to quorvane>
Exits 77 (skipped) when Xvfb, dbus-daemon, xdotool, the AT-SPI bus launcher, pyatspi,
python3-dbusmock or ffmpeg are missing.
"""

import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, HERE)
import desktopbuses as buses  # noqa: E402
import realprogram as rp  # noqa: E402
import desktop_run as dr  # noqa: E402

TEMPLATE = os.path.join(HERE, "..", "support", "portalmock.py")
PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
HOLD = ("sleep:idle", "Quorvane", "Converting 2 files", "block", 1000, 123456)
# The portal's silence counts as a refusal after 5 s; a run of this many files lasts longer.
LONG_RUN_FILES = 8


class Portal:
    """One start of the portal's mock with its parameters."""

    def __init__(self, processes, desktop, parameters):
        import json
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=desktop.session_address)
        self.processes = processes
        self.desktop = desktop
        self.process = processes.start([sys.executable, "-m", "dbusmock", "--template",
                                        TEMPLATE, "-p", json.dumps(parameters)], env=env)
        rp.wait_for("the portal's mock", lambda: desktop.session.name_has_owner(PORTAL))

    def main(self):
        return self.desktop.session.get_object(PORTAL, PORTAL_PATH)

    def calls(self):
        """(parent window, flags, reason, handle token) of every Inhibit call."""
        return [(str(a[0]), int(a[1]), str(a[2].get("reason", "")),
                 str(a[2].get("handle_token", "")))
                for _, method, a in self.main().GetCalls(dbus_interface=dr.MOCK)
                if method == "Inhibit"]

    def requests(self):
        return [(str(p), bool(c)) for p, c in self.main().GetRequests(dbus_interface=dr.MOCK)]

    def end(self):
        self.processes.end(self.process)
        rp.wait_for("the portal to leave",
                    lambda: not self.desktop.session.name_has_owner(PORTAL), 10)


def scenarios(pyatspi, processes, desktop, program, env, inputs, long_inputs, display, checks):
    check = checks.check
    desktop.start_mocks()
    quorvane = processes.start([program] + inputs, env=env)
    window = dr.Window(pyatspi, quorvane, display)

    def held_by_portal(parameters):
        def run():
            portal = Portal(processes, desktop, parameters)
            try:
                window.start()
                counts, _, dialog, text = dr.watch_run(desktop, window)
                check(text.startswith("Done."), "the closing message: %r" % text)
                check(counts and max(counts) == 0,
                      "logind is not asked while the portal holds: %s" % sorted(set(counts)))
                calls = portal.calls()
                if check(len(calls) == 1, "one Inhibit call, not %s" % calls):
                    parent, flags, reason, token = calls[0]
                    check((parent, flags, reason) == ("", 4 | 8, "Converting 2 files"),
                          "suspend and idle with the reason: %s" % (calls[0],))
                    check(token != "", "a handle_token is passed")
                requests = portal.requests()
                check(len(requests) == 1 and requests[0][1],
                      "the request is closed at the end: %s" % requests)
                window.answer(dialog)
            finally:
                portal.end()
        return run

    def refused_by_portal(parameters):
        def run():
            portal = Portal(processes, desktop, parameters)
            try:
                window.start()
                counts, held, dialog, text = dr.watch_run(desktop, window)
                check(text.startswith("Done."), "the closing message: %r" % text)
                check(len(portal.calls()) == 1, "the portal is asked once: %s" % portal.calls())
                check(1 in counts and max(counts) == 1,
                      "logind holds one inhibitor during the run, sampled: %s"
                      % sorted(set(counts)))
                check(held == [HOLD], "logind's inhibitor: %s" % held)
                check(desktop.inhibitors() == [], "no inhibitor once the closing message shows")
                window.answer(dialog)
            finally:
                portal.end()
        return run

    checks.step("Response 0", held_by_portal({"response": 0}))
    checks.step("Response 0 before the call's reply",
                held_by_portal({"response": 0, "before_reply": True}))
    checks.step("Response 1 (cancelled)", refused_by_portal({"response": 1}))
    checks.step("Response 2 (other)", refused_by_portal({"response": 2}))
    checks.step("Response 2 before the call's reply",
                refused_by_portal({"response": 2, "before_reply": True}))

    def late_refusal():
        portal = Portal(processes, desktop, {"response": 1, "delay_ms": 3000})
        try:
            window.focus()
            window.start()
            asked = rp.wait_for("the portal to be asked", portal.calls, 30)
            window.xdotool("key", "--window", str(window.xid), "Escape")
            dialog, text = window.closing_message(30)
            check(text.startswith("Stopped."), "the closing message: %r" % text)
            window.answer(dialog)
            check(len(asked) == 1, "one Inhibit call: %s" % asked)
            # The refusal comes 3 s after the call; watch well past it.
            seen = []
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                seen.append(len(desktop.inhibitors()))
                time.sleep(0.1)
            check(max(seen) == 0, "logind is not asked after the run ended: %s" % set(seen))
        finally:
            portal.end()
    checks.step("a refusal after Escape", late_refusal)
    processes.end(quorvane)

    def silent_portal():
        portal = Portal(processes, desktop, {"response": None})
        longer = processes.start([program] + long_inputs, env=env)
        try:
            slow = dr.Window(pyatspi, longer, display)
            slow.focus()
            slow.start()
            started = time.monotonic()
            rp.wait_for("logind's inhibitor", lambda: len(desktop.inhibitors()) == 1, 30)
            waited = time.monotonic() - started
            print("MEASURED: logind asked %.1f s after Start with a silent portal" % waited)
            check(waited >= 4, "logind is asked only after the portal had its time: %.1f s"
                  % waited)
            check(len(slow.windows()) == 1, "logind is asked while the run goes on")
            slow.xdotool("key", "--window", str(slow.xid), "Escape")
            dialog, _ = slow.closing_message(30)
            check(desktop.inhibitors() == [], "no inhibitor after Escape")
            check(len(portal.requests()) == 1 and portal.requests()[0][1],
                  "the silent request is closed: %s" % portal.requests())
            slow.answer(dialog)
        finally:
            processes.end(longer)
            portal.end()
    checks.step("a portal that never tells", silent_portal)
    desktop.stop_mocks()


def main(program):
    rp.need_tools(["Xvfb", "dbus-daemon", "xdotool", "ffmpeg", "ffprobe"],
                  "xvfb dbus-daemon xdotool ffmpeg")
    buses.need_private_buses()

    processes = buses.Processes()
    checks = dr.Checks()
    with tempfile.TemporaryDirectory() as work:
        try:
            inputs = dr.make_inputs(work)
            long_inputs = list(inputs)
            for i in range(len(inputs), LONG_RUN_FILES):
                copy = os.path.join(work, "more%d.flv" % i)
                shutil.copyfile(inputs[0], copy)
                long_inputs.append(copy)
            display, session, system = buses.start_desktop(processes, work)
            import pyatspi

            env = buses.results_beside_inputs(work)
            desktop = dr.Desktop(processes, session, system)
            scenarios(pyatspi, processes, desktop, program, env, inputs, long_inputs, display,
                      checks)
        finally:
            processes.end_all()
    return rp.report(checks.failures, "the sleep hold follows the portal's Response")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
