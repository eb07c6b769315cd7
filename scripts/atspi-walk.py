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

EXPECTED_COLUMNS = {
    "Product table": ["Product", "You can eat per day"],
    "Selected products": ["Product", "Weight", "kcal/100 g", "Final kcal"],
}


def find_app(name, deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and app.name.lower() == name:
                return app
        time.sleep(0.5)
    return None


def table_shape(node):
    """Columns, rows, children and column headers of a table as a reader gets them:
    the headers are the first row of children; with rows, each column also names its own."""
    table = node.queryTable()
    headers = [node.getChildAtIndex(column).name for column in range(table.nColumns)]
    if table.nRows > 0:
        for column in range(table.nColumns):
            header = table.getColumnHeader(column)
            if header is None or header.name != headers[column]:
                headers[column] = None
    return table.nColumns, table.nRows, node.childCount, headers


def walk(node, path, faults, seen, tables):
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
        faults.append("no name: " + here + " (" + node.getRoleName() + ")")
    if role == pyatspi.ROLE_TABLE:
        try:
            tables[name] = table_shape(node)
        except Exception as error:
            faults.append(here + " (table: %s)" % error)
        return  # the cells are the data, not controls
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, here, faults, seen, tables)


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
        faults, seen, tables = [], [], {}
        for _ in range(40):
            faults, seen, tables = [], [], {}
            walk(app, "", faults, seen, tables)
            if len(seen) > 30:
                break
            time.sleep(0.5)
        print("atspi-walk: %d shown nodes" % len(seen))
        if len(seen) <= 30:
            print("atspi-walk: the window's controls did not show up", file=sys.stderr)
            return 1
        # Only the columns a sighted user sees: the product table starts compact, and
        # the meal list keeps its total-grams column to itself.
        for name, columns in EXPECTED_COLUMNS.items():
            shape = tables.get(name)
            print("atspi-walk: table %s: %s" % (name, shape))
            if shape is None:
                faults.append("table " + name + " not found")
                continue
            shown, rows, children, headers = shape
            if shown != len(columns) or headers != columns:
                faults.append("table %s tells columns %s, shown are %s" % (name, headers, columns))
            if children != (rows + 1) * shown:
                faults.append("table %s has %d children for %d rows" % (name, children, rows))
        for fault in faults:
            print("atspi-walk: " + fault, file=sys.stderr)
        return 1 if faults else 0
    finally:
        program.terminate()
        try:
            program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())
