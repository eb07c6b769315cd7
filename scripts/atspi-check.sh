#!/usr/bin/env bash
# One walk of the program's accessibility tree as a screen reader sees it, on a
# virtual X display with its own session bus (the offscreen platform of the
# tests has no accessibility bridge). Usage: scripts/atspi-check.sh <fendaro binary>
set -euo pipefail
binary="$(realpath "$1")"
cd "$(dirname "$0")"
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- /usr/bin/python3 ./atspi-walk.py "$binary"
