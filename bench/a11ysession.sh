#!/bin/sh
# Runs the accessibility benchmark twice on the display and session bus it is started in: once
# with Qt's bridge to screen readers on, once with it off. Usage: a11ysession.sh BENCH ARGS...
for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$launcher" ] && break
done
if [ ! -x "$launcher" ]; then
    echo "a11y: at-spi-bus-launcher is missing (apt-get install at-spi2-core)" >&2
    exit 1
fi
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
# A screen reader's part: Qt sends the bridge's events only to listeners.
listener=""
if /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
    /usr/bin/python3 "$(dirname "$0")/a11ylistener.py" &
    listener=$!
    sleep 2
else
    echo "a11y: no listener (python3-pyatspi is missing): the bridge sends few events" >&2
fi
status=0
QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" a11y || status=1
QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0 "$@" a11y || status=1
[ -z "$listener" ] || kill "$listener" 2>/dev/null
kill "$bus" 2>/dev/null
exit $status
