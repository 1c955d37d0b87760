#!/usr/bin/python3
"""Plays one problem of Quorvale the way a screen reader user would.

Everything goes through the accessibility tree (AT-SPI): controls are found by
their role and accessible name, numbers are read through the Text interface,
answers are chosen through the lists' Table interface and buttons are pressed
through their "Press" action. No coordinates, no synthetic input, no Qt object
names. If a player who cannot see the screen could not get this far, this test
fails.

Usage: play_by_screen_reader.py PATH-TO-Quorvale
Needs an X display and a session bus (tests/support/with-display.sh); the
accessibility bus is started on demand by the session bus.
"""

import itertools
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

WAIT_SECONDS = 10.0
START_SECONDS = 20.0
POLL_INTERVAL = 0.05

LETTERS = "ABCD"
OPERATORS = ("+", "-", "\u00d7", "\u00f7")  # + - × ÷
BLANK_EQUATION = "( _      _      _ )    _     _  =  _"
NEW_PROBLEM_INSTRUCTION = (
    "Click 4 variables and 2 operations to form an equation that is satisfied "
    "by the number sets above")

# The six answer columns in the order of the equation (N1 op1 N2) op2 N3 = N4.
COLUMNS = ("First number", "First operation", "Second number",
           "Second operation", "Third number", "Answer")


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def poll(what, probe, timeout=WAIT_SECONDS):
    """Calls probe until it gives something other than None or False.

    The tree of a running program changes under our feet (objects go away,
    replies race with updates), so an error from one probe is only a reason to
    look again; it is reported if the wait runs out.
    """
    deadline = time.monotonic() + timeout
    last = "nothing yet"
    while True:
        try:
            result = probe()
            if result is not None and result is not False:
                return result
        except Failure:
            raise
        except Exception as error:  # noqa: BLE001 - see the docstring
            last = "%s: %s" % (type(error).__name__, error)
        else:
            last = "probe answered %r" % (result,)
        if time.monotonic() >= deadline:
            fail("gave up after %.0f s waiting for %s (last: %s)" % (timeout, what, last))
        time.sleep(POLL_INTERVAL)


def fresh(acc):
    """Drops libatspi's cached name, states and children of acc and below."""
    acc.clear_cache()
    return acc


def children(acc):
    return [c for c in acc if c is not None]


def descendants(root, role, name=None):
    """All descendants of root with the role (and the accessible name)."""
    return pyatspi.findAllDescendants(
        root, lambda a: a.getRole() == role and (name is None or a.name == name))


def only(root, role, name, what):
    found = descendants(root, role, name)
    if len(found) != 1:
        fail("expected one %s named %r, found %d" % (what, name, len(found)))
    return found[0]


def text_of(acc):
    return acc.queryText().getText(0, -1)


def press(button, what):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%s offers no \"Press\" action (it offers %s)" % (what, names))
    if not action.doAction(names.index("Press")):
        fail("the \"Press\" action of %s was refused" % what)


def label_matching(root, pattern):
    """The only label whose accessible name (its text) matches pattern."""
    regex = re.compile(pattern)
    found = [a for a in descendants(root, pyatspi.ROLE_LABEL) if regex.fullmatch(a.name)]
    return found[0] if len(found) == 1 else None


class Game:
    """The main window of one running Quorvale, seen through AT-SPI."""

    def __init__(self, app):
        self.app = app

    def tree(self):
        return fresh(self.app)

    def equation_line(self):
        # The equation line's accessible name is its text; its description says what it is.
        found = pyatspi.findAllDescendants(
            self.tree(),
            lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.description == "Equation")
        if len(found) != 1:
            fail("expected one label described as \"Equation\", found %d" % len(found))
        return found[0].name

    def problem_line(self):
        label = label_matching(self.tree(), r"Problem \d+ of \d+")
        return label.name if label else None

    def score_line(self):
        found = pyatspi.findAllDescendants(
            self.tree(),
            lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.description == "Score")
        return found[0].name if len(found) == 1 else None

    def button(self, name):
        return only(self.tree(), pyatspi.ROLE_PUSH_BUTTON, name, "button")

    def column(self, name):
        return only(self.tree(), pyatspi.ROLE_LIST, name, "answer column")

    def number(self, group, letter):
        name = "Group %d, %s" % (group, letter)
        field = only(self.tree(), pyatspi.ROLE_TEXT, name, "number field")
        text = text_of(field).strip()
        if not re.fullmatch(r"-?\d+", text):
            fail("number field %r reads %r, not a whole number" % (name, text))
        return int(text)

    def alert(self):
        alerts = [c for c in children(self.tree()) if c.getRole() == pyatspi.ROLE_ALERT]
        return alerts[0] if len(alerts) == 1 else None

    def no_alert(self):
        return not any(c.getRole() == pyatspi.ROLE_ALERT for c in children(self.tree()))


def int32(value):
    return (value + 2**31) % 2**32 - 2**31


def calc(a, op, b):
    """One operation in 32-bit integers; division truncates toward zero."""
    if op == "+":
        return int32(a + b)
    if op == "-":
        return int32(a - b)
    if op == "\u00d7":
        return int32(a * b)
    if op == "\u00f7":
        if b == 0:
            return None
        quotient = abs(a) // abs(b)
        return int32(quotient if (a < 0) == (b < 0) else -quotient)
    raise ValueError(op)


def solutions(groups):
    """Every (letters, op1, op2) with (N1 op1 N2) op2 N3 = N4 in all groups."""
    found = []
    for order in itertools.permutations(range(4)):
        for op1, op2 in itertools.product(OPERATORS, repeat=2):
            def holds(values):
                first = calc(values[order[0]], op1, values[order[1]])
                if first is None:
                    return False
                return calc(first, op2, values[order[2]]) == values[order[3]]
            if all(holds(values) for values in groups):
                found.append(("".join(LETTERS[i] for i in order), op1, op2))
    return found


def start_game(executable, folder, log):
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    # The score line uses the user's decimal separator; pin it.
    env["LC_ALL"] = "C.UTF-8"
    env.pop("QT_ACCESSIBILITY", None)
    return subprocess.Popen([executable], cwd=folder, env=env, stdout=log,
                            stderr=subprocess.STDOUT, start_new_session=True)


def find_application(process):
    def probe():
        code = process.poll()
        if code is not None:
            fail("Quorvale ended with status %d before it appeared" % code)
        desktop = fresh(pyatspi.Registry.getDesktop(0))
        for app in children(desktop):
            if app.name == "Quorvale" and app.get_process_id() == process.pid:
                return app
        return None
    return poll("the application \"Quorvale\" on the accessibility desktop", probe,
                timeout=START_SECONDS)


def play(app):
    game = Game(app)

    # Start-up shows a sample problem with its solution; it does not count.
    def sample_line():
        line = game.problem_line()
        return line if line and line.startswith("Problem 0 of ") else None
    sample = poll("the sample problem line \"Problem 0 of ...\"", sample_line)
    if sample != "Problem 0 of 10":
        fail("with no settings file the sample problem line should read "
             "\"Problem 0 of 10\", it reads %r" % sample)

    press(game.button("Generate a new problem"), "\"Generate a new problem\"")
    poll("\"Problem 1 of 10\" after Generate", lambda: game.problem_line() == "Problem 1 of 10")
    poll("the cleared equation line after Generate",
         lambda: game.equation_line() == BLANK_EQUATION)
    poll("the instruction for a new problem",
         lambda: label_matching(game.tree(), re.escape(NEW_PROBLEM_INSTRUCTION)))

    groups = [[game.number(g, letter) for letter in LETTERS] for g in range(1, 5)]
    for g, values in enumerate(groups, start=1):
        if min(values) < 1:
            fail("group %d holds a number below 1: %s" % (g, values))

    columns = [game.column(name) for name in COLUMNS]
    items = [[item.name for item in children(col)] for col in columns]
    for index in (0, 2, 4, 5):
        if items[index] != list(LETTERS):
            fail("column %r offers %s, expected A, B, C, D" % (COLUMNS[index], items[index]))
    if items[1] != items[3]:
        fail("the two operation columns differ: %s and %s" % (items[1], items[3]))
    if not items[1] or any(op not in OPERATORS for op in items[1]):
        fail("the operation columns offer %s, expected some of + - \u00d7 \u00f7" % items[1])

    found = solutions(groups)
    offered = [s for s in found if s[1] in items[1] and s[2] in items[3]]
    if not offered:
        fail("no equation holds in all four groups %s with the offered operators %s "
             "(equations that hold: %s)" % (groups, items[1], found))
    letters, op1, op2 = offered[0]
    choice = [letters[0], op1, letters[1], op2, letters[2], letters[3]]

    for name, col, wanted in zip(COLUMNS, columns, choice):
        row = items[COLUMNS.index(name)].index(wanted)
        if not col.queryTable().addRowSelection(row):
            fail("column %r refused to select %r through its Table interface" % (name, wanted))

        def selected(col=col):
            states = [c.getState().contains(pyatspi.STATE_SELECTED) for c in children(fresh(col))]
            return [i for i, on in enumerate(states) if on] == [row]
        poll("column %r to have %r as its only selected item" % (name, wanted), selected)

    c1, c2, c3, c4, c5, c6 = choice
    expected = "( %s      %s      %s )    %s     %s  =  %s" % (c1, c2, c3, c4, c5, c6)
    poll("the equation line to read %r" % expected, lambda: game.equation_line() == expected)
    if "_" in game.equation_line():
        fail("the equation line still shows a blank: %r" % game.equation_line())

    press(game.button("Check this equation"), "\"Check this equation\"")
    box = poll("a message box (role alert) after the check", game.alert)
    texts = poll("the message box's text",
                 lambda: [a.name for a in descendants(fresh(box), pyatspi.ROLE_LABEL)
                          if a.name and a.getState().contains(pyatspi.STATE_SHOWING)] or None)
    if texts != ["You got it!"]:
        fail("checking %r answered %s, expected \"You got it!\"" % (expected, texts))
    press(only(box, pyatspi.ROLE_PUSH_BUTTON, "OK", "message box button"), "the OK button")
    poll("the message box to close", game.no_alert)

    poll("\"Problem 2 of 10\" after a correct check",
         lambda: game.problem_line() == "Problem 2 of 10")
    poll("the score line \"Score:  1.0 of  1\" after one credited problem",
         lambda: game.score_line() == "Score:  1.0 of  1")
    poll("the cleared equation line for the next problem",
         lambda: game.equation_line() == BLANK_EQUATION)
    return expected


def main():
    if len(sys.argv) != 2:
        print("usage: %s PATH-TO-Quorvale" % sys.argv[0], file=sys.stderr)
        return 2
    for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if not os.environ.get(variable):
            print("FAIL: %s is not set; run me through tests/support/with-display.sh" % variable,
                  file=sys.stderr)
            return 1

    # A stop from the test runner must still end the game.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped by SIGTERM"))

    # A folder of its own: no settings file or reward media from the build tree.
    folder = tempfile.mkdtemp(prefix="quorvale-a11y.")
    executable = shutil.copy2(sys.argv[1], os.path.join(folder, "Quorvale"))
    log_path = os.path.join(folder, "game.log")
    process = None
    try:
        with open(log_path, "wb") as log:
            process = start_game(executable, folder, log)
        app = find_application(process)
        solved = play(app)
        print("PASS: solved %r through the accessibility tree" % solved)
        return 0
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        with open(log_path, "rb") as log:
            output = log.read().decode(errors="replace").strip()
        if output:
            print("--- game output ---\n%s" % output[-4000:], file=sys.stderr)
        return 1
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait(timeout=10)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
