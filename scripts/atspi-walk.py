#!/usr/bin/python3
"""Starts the program on an X display with the accessibility bridge on, walks
its AT-SPI tree as a screen reader sees it, and fails on a shown interactive
control without a name or a table whose header cells are not its first
children. Opens the history over a diary of two days and walks it too.
Run under xvfb-run and dbus-run-session."""
import ctypes
import datetime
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

HISTORY_COLUMNS = {
    "Days": ["Day", "Total kcal", "%", "Forecast"],
    "Products of the chosen day": ["Product", "Weight", "kcal"],
}
HISTORY_CHART = "Daily totals of the last 30 days"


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


def find(node, wanted):
    """The first shown node below node that wanted accepts."""
    try:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if wanted(child):
                return child
            found = find(child, wanted)
            if found is not None:
                return found
    except Exception:  # a node that went away while looking
        pass
    return None


def wait_for(app, wanted, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find(app, wanted)
        if found is not None:
            return found
        time.sleep(0.3)
    return None


def check_tables(tables, expected, faults):
    for name, columns in expected.items():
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


class TestInput:
    """Mouse clicks and keys through the X server's test extension: there is no window
    manager to hand the keyboard to a window, and a menu is not in the tree until used."""

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        display = self.x11.XOpenDisplay(None)
        if not display:
            raise RuntimeError("no X display")
        self.display = ctypes.c_void_p(display)

    def click(self, x, y, button):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        for down in (1, 0):
            self.xtst.XTestFakeButtonEvent(self.display, button, down, 0)
        self.x11.XFlush(self.display)

    def key(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        for down in (1, 0):
            self.xtst.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x11.XFlush(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def write_diary(home):
    """Yesterday and the day before, so the history's tables have rows."""
    folder = os.path.join(home, "Quorvent", "Fendaro", "diary")
    os.makedirs(folder, exist_ok=True)
    today = datetime.date.today()
    for before, kcal in ((1, 1800), (2, 2100)):
        day = (today - datetime.timedelta(days=before)).isoformat()
        with open(os.path.join(folder, day + ".cal"), "w", encoding="utf-8") as f:
            f.write("\ufeffFood;100 g;%d;100;%d;1;2;3;\n" % (kcal, kcal))


def check_history(app, faults):
    """Opens the history from the meal list's context menu and walks it."""
    # The first start's personal data panel covers the meal list: closed as a user closes it.
    panel = find(app, lambda n: n.getRole() == pyatspi.ROLE_PANEL and n.name == "Personal data")
    close = panel and find(panel, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Close")
    if close:
        close.queryAction().doAction(0)
        time.sleep(0.5)
    meals = find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == "Selected products")
    if meals is None:
        faults.append("history: the meal list was not found")
        return
    # The menu of a right click in the list; its last entry is History.
    box = meals.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x11 = TestInput()
    try:
        x11.click(box.x + box.width // 2, box.y + box.height // 2, 3)
        time.sleep(1)
        x11.key("Up")
        x11.key("Return")
    finally:
        x11.close()
    window = wait_for(app, lambda n: n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)
                      and n.name == "History")
    if window is None:
        faults.append("history: the window did not open from the last entry of the meal list's menu")
        return
    tables, seen = {}, []
    for _ in range(20):
        tables, seen = {}, []
        walk(window, "", faults, seen, tables)
        if all(name in tables for name in HISTORY_COLUMNS):
            break
        time.sleep(0.3)
    print("atspi-walk: history: %d shown nodes" % len(seen))
    check_tables(tables, HISTORY_COLUMNS, faults)
    rows = tables.get("Days", (0, 0))[1]
    if rows != 2:
        faults.append("history: %d days listed, the diary has 2" % rows)
    chart = find(window, lambda n: n.name == HISTORY_CHART)
    if chart is None or not (chart.description or "").strip():
        faults.append("history: no chart named %r with a description" % HISTORY_CHART)


def main():
    binary = sys.argv[1]
    home = tempfile.mkdtemp(prefix="fendaro-atspi-")
    write_diary(home)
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
        # A first start opens the personal data panel: while it is open, the window behind
        # it is not there for a screen reader. Closed as a user closes it, the window is back.
        faults = []
        panel = wait_for(app, lambda n: n.getRole() == pyatspi.ROLE_PANEL and n.name == "Personal data")
        if panel is None:
            print("atspi-walk: the first start's personal data panel did not show up", file=sys.stderr)
            return 1
        if find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == "Selected products"):
            faults.append("the meal list behind the open personal data panel is announced")
        close = find(panel, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Close")
        if close:
            close.queryAction().doAction(0)
        # The window builds its controls before it shows; give the tree a moment to fill.
        seen, tables = [], {}
        for _ in range(40):
            walk_faults, seen, tables = [], [], {}
            walk(app, "", walk_faults, seen, tables)
            if len(seen) > 30:
                break
            time.sleep(0.5)
        print("atspi-walk: %d shown nodes" % len(seen))
        if len(seen) <= 30:
            print("atspi-walk: the window's controls did not show up", file=sys.stderr)
            return 1
        # Only the columns a sighted user sees: the product table starts compact, and
        # the meal list keeps its total-grams column to itself.
        faults += walk_faults
        check_tables(tables, EXPECTED_COLUMNS, faults)
        check_history(app, faults)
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
