#!/usr/bin/python3
"""Starts the program on an X display with the accessibility bridge on, walks
its AT-SPI tree as a screen reader sees it, and fails on a shown interactive
control without a name. Run under xvfb-run and dbus-run-session."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_PROGRESS_BAR,
    pyatspi.ROLE_SLIDER,
}


def find_app(name, deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and app.name.lower() == name:
                return app
        time.sleep(0.5)
    return None


def walk(node, path, faults, seen):
    try:
        role = node.getRole()
        states = node.getState()
        name = (node.name or "").strip()
    except Exception:  # a node that went away while walking
        return
    if not states.contains(pyatspi.STATE_SHOWING) and role != pyatspi.ROLE_APPLICATION:
        return
    here = path + "/" + (name or node.getRoleName())
    seen.append(here)
    if role in INTERACTIVE and not name:
        faults.append(here + " (" + node.getRoleName() + ")")
    if role == pyatspi.ROLE_TABLE:
        return  # the cells are the data, not controls
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, here, faults, seen)


def main():
    binary = sys.argv[1]
    home = tempfile.mkdtemp(prefix="fendaro-atspi-")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_DATA_HOME=home, ASAN_OPTIONS="detect_leaks=0")
    # The accessibility bus must be up before the program starts: Qt looks for it once.
    pyatspi.Registry.getDesktop(0).childCount
    time.sleep(1)
    program = subprocess.Popen([binary], env=env)
    try:
        app = find_app("fendaro", time.time() + 60)
        if app is None:
            print("atspi-walk: the program did not appear on the accessibility bus", file=sys.stderr)
            return 1
        # The window builds its controls before it shows; give the tree a moment to fill.
        faults, seen = [], []
        for _ in range(40):
            faults, seen = [], []
            walk(app, "", faults, seen)
            if len(seen) > 30:
                break
            time.sleep(0.5)
        print("atspi-walk: %d shown nodes" % len(seen))
        if len(seen) <= 30:
            print("atspi-walk: the window's controls did not show up", file=sys.stderr)
            return 1
        for fault in faults:
            print("atspi-walk: no name: " + fault, file=sys.stderr)
        return 1 if faults else 0
    finally:
        program.terminate()
        try:
            program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())
