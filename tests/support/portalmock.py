"""A python3-dbusmock template of the desktop portal's Inhibit, as the portal's documentation
describes it: Inhibit makes a request object at
/org/freedesktop/portal/desktop/request/SENDER/TOKEN (SENDER the caller's unique name without
the ':' and with '.' as '_', TOKEN the handle_token option) and returns its path; the outcome
comes later as the request's Response signal. A request that refuses is gone after its
Response; one that holds stays until Close.

Parameters (JSON, -p): "response": the Response code (0 holds, 1 cancelled, 2 other), or null
for a portal that never tells; "delay_ms": how long after the call it tells (default 200);
"before_reply": tell it before Inhibit returns.

    python3 -m dbusmock --template tests/support/portalmock.py -p '{"response": 1}'
"""

import dbus
from gi.repository import GLib

from dbusmock import MOCK_IFACE, mockobject

BUS_NAME = "org.freedesktop.portal.Desktop"
MAIN_OBJ = "/org/freedesktop/portal/desktop"
MAIN_IFACE = "org.freedesktop.portal.Inhibit"
REQUEST_IFACE = "org.freedesktop.portal.Request"
SYSTEM_BUS = False


def load(mock, parameters):
    mock.portal_parameters = parameters
    mock.portal_requests = []  # (path, closed) of every Inhibit, closed filled in by Close
    mock.portal_counter = 0


def request_path(sender, token):
    return "%s/request/%s/%s" % (MAIN_OBJ, sender.lstrip(":").replace(".", "_"), token)


@dbus.service.method(MAIN_IFACE, in_signature="sua{sv}", out_signature="o",
                     sender_keyword="sender")
def Inhibit(self, window, flags, options, sender=None):
    self.portal_counter += 1
    token = str(options.get("handle_token", "t%d" % self.portal_counter))
    path = request_path(sender, token)
    self.AddObject(path, REQUEST_IFACE, {}, [
        ("Close", "", "", "self.portal_closed = True"),
    ])
    self.portal_requests.append(path)
    response = self.portal_parameters.get("response", 0)

    def tell():
        request = mockobject.objects.get(path)
        if request is None:
            return False
        request.EmitSignal(REQUEST_IFACE, "Response", "ua{sv}",
                           [dbus.UInt32(response), dbus.Dictionary({}, signature="sv")])
        if response != 0:
            self.RemoveObject(path)
        return False

    if response is not None:
        if self.portal_parameters.get("before_reply"):
            tell()
        else:
            GLib.timeout_add(int(self.portal_parameters.get("delay_ms", 200)), tell)
    return dbus.ObjectPath(path)


@dbus.service.method(MOCK_IFACE, in_signature="", out_signature="a(sb)")
def GetRequests(self):
    """Every request Inhibit made, with whether it was closed (False once it is gone)."""
    found = []
    for path in self.portal_requests:
        request = mockobject.objects.get(path)
        found.append((path, bool(request is not None and
                                 getattr(request, "portal_closed", False))))
    return found
