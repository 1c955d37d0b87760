#!/usr/bin/python3
"""Plays one problem of Quorvale by keys with Orca speaking, and checks what it said.

Orca, the screen reader, speaks through speech-dispatcher and espeak-ng into
the private sound server's null sink. What it hands to the synthesizer is read
back from speech-dispatcher's log. The player's side is keys only (xdotool on
the private display): the test hears each group's four numbers, solves the
problem from what it heard alone, chooses the answer column by column, hears
each choice and the equation line, checks with Enter and hears the message.

Usage: heard_by_orca.py PATH-TO-Quorvale
With QUORVALE_KEEP_ORCA_LOGS=1 the logs (speech-dispatcher's, Orca's debug
log) are kept and their folder named. Needs an X display, a session bus and a sound server
(tests/support/with-display.sh tests/support/with-pulse.sh).
"""

import array
import html
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_by_screen_reader import COLUMNS, LETTERS, solutions  # noqa: E402

HEAR_SECONDS = 15.0
START_SECONDS = 30.0
POLL_INTERVAL = 0.05

# The spoken order of the keyboard: fields of groups 1, 2, 4, 3, within each A, B, D, C.
FIELD_ORDER = [(g, letter) for g in (1, 2, 4, 3) for letter in "ABDC"]
# The answer columns in the keyboard order, after Check: the numbers, then
# the operations from the second back to the first.
COLUMN_ORDER = (0, 2, 4, 5, 3, 1)
OPERATOR_KEYS = {"+": "plus", "-": "minus", "\u00d7": "asterisk", "\u00f7": "slash"}


class Failure(Exception):
    pass


def poll(what, probe, timeout):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result is not None and result is not False:
            return result
        if time.monotonic() >= deadline:
            raise Failure("gave up after %.0f s waiting for %s" % (timeout, what))
        time.sleep(POLL_INTERVAL)


def plain(text):
    """An utterance as a listener hears it: no markup, one space between words."""
    text = html.unescape(re.sub(r"<[^>]*>", "", text))
    return " ".join(text.split())


class Speech:
    """The utterances speech-dispatcher sent to the synthesizer, in order."""

    SENT = "Command sent to output module: |<speak>"

    def __init__(self, log_path):
        self.log_path = log_path
        self.offset = 0
        self.partial = ""
        self.heard = []
        self.when = []  # seconds from the start at which each was read back
        self.started = time.monotonic()

    def read(self):
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return self.heard
        self.offset += len(data)
        text = self.partial + data.decode("utf-8", errors="replace")
        # An utterance may run over several lines of the log; keep an unfinished one.
        start = text.rfind(self.SENT)
        cut = len(text)
        if start >= 0 and "</speak>|" not in text[start:]:
            cut = start
        self.partial = text[cut:]
        for found in re.finditer(re.escape(self.SENT) + r"(.*?)</speak>\|", text[:cut], re.S):
            self.heard.append(plain(found.group(1)))
            self.when.append(time.monotonic() - self.started)
        return self.heard

    def transcript(self):
        self.read()
        return "\n".join("%6.1f s  %s" % pair for pair in zip(self.when, self.heard))

    def mark(self):
        return len(self.read())

    def since(self, mark):
        return self.read()[mark:]

    def hear(self, what, pattern, mark):
        """The first match of pattern in what was said since mark, joined by spaces."""
        regex = re.compile(pattern)

        def probe():
            return regex.search(" ".join(self.since(mark)))
        try:
            return poll(what, probe, HEAR_SECONDS)
        except Failure as failure:
            raise Failure("%s; Orca said: %s" % (failure, self.since(mark))) from None


class Keys:
    def __init__(self, speech):
        self.speech = speech

    def press(self, key):
        """Presses key and gives the mark of what is said from then on."""
        mark = self.speech.mark()
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        return mark


def speechd_config(folder, log_folder):
    """A private speech-dispatcher set-up: espeak-ng, the sound server, a full log."""
    config = os.path.join(folder, "speechd")
    shutil.copytree("/etc/speech-dispatcher/modules", os.path.join(config, "modules"))
    # A listener who knows the voice turns it up; the whole game is heard in seconds.
    module = os.path.join(config, "modules", "espeak-ng.conf")
    with open(module, "a") as conf:
        conf.write("EspeakMinRate 400\nEspeakNormalRate 450\nEspeakMaxRate 500\n")
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write('LogLevel 5\nLogDir "%s"\nAudioOutputMethod "pulse"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\nDefaultLanguage "en"\n' % log_folder)
    return config


def record_sound(folder):
    """Records the null sink from now on, to learn that speech was played."""
    path = os.path.join(folder, "sound.s16")
    out = open(path, "wb")
    process = subprocess.Popen(["parec", "-d", "null.monitor", "--format=s16le",
                                "--rate=22050", "--channels=1", "--raw"], stdout=out)
    out.close()
    return process, path


def loudest(path):
    samples = array.array("h")
    with open(path, "rb") as raw:
        data = raw.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    return max((abs(s) for s in samples), default=0)


class Session:
    """speech-dispatcher, Orca and the game, each ended when the session ends."""

    def __init__(self, executable, folder):
        self.folder = folder
        self.processes = []
        self.logs = os.path.join(folder, "logs")
        os.mkdir(self.logs)
        self.speech = Speech(os.path.join(self.logs, "speech-dispatcher.log"))
        self.executable = executable

    def start(self, name, command, env=None, cwd=None):
        log = open(os.path.join(self.logs, name + ".out"), "wb")
        process = subprocess.Popen(command, env=env, cwd=cwd, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        log.close()
        self.processes.append(process)
        return process

    def start_speech(self):
        socket = os.path.join(self.folder, "speechd.sock")
        config = speechd_config(self.folder, self.logs)
        self.start("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0",
                               "--config-dir", config, "--communication-method",
                               "unix_socket", "--socket-path", socket, "--log-dir", self.logs,
                               "--log-level", "5"])
        poll("speech-dispatcher's socket", lambda: os.path.exists(socket), START_SECONDS)
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def start_orca(self):
        prefs = os.path.join(self.folder, "orca")
        os.mkdir(prefs)
        mark = self.speech.mark()
        # QUORVALE_KEEP_ORCA_LOGS=1 keeps the logs, Orca's own debug log among them.
        debug = []
        if os.environ.get("QUORVALE_KEEP_ORCA_LOGS"):
            debug = ["--debug-file", os.path.join(self.logs, "orca.debug")]
        self.start("orca", ["orca", "--user-prefs", prefs] + debug)
        self.speech.hear("Orca to start speaking", r"Screen reader on", mark)

    def start_game(self):
        env = dict(os.environ)
        # As a player starts it: Qt opens its accessibility because Orca, running
        # first, has told the accessibility bus that a screen reader is on.
        for variable in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            env.pop(variable, None)
        env["LC_ALL"] = "C.UTF-8"
        game = self.start("game", [self.executable], env=env, cwd=self.folder)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(game.pid), "--name", "Quorvale"],
                               capture_output=True, text=True, timeout=START_SECONDS)
        windows = found.stdout.split()
        if not windows:
            raise Failure("the game's window did not appear")
        self.window = windows[0]
        return self.focus_game()

    def focus_game(self):
        """What a click on the window does; there is no window manager to do it."""
        mark = self.speech.mark()
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True,
                       timeout=START_SECONDS)
        return mark

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def output_of(self, name):
        try:
            with open(os.path.join(self.logs, name + ".out"), "rb") as out:
                return out.read().decode(errors="replace").strip()[-3000:]
        except FileNotFoundError:
            return "(not started)"


def hear_numbers(keys, speech):
    """Tabs through the sixteen fields and gives the groups as Orca said them."""
    heard = {}
    for group, letter in FIELD_ORDER:
        mark = keys.press("Tab")
        name = "Group %d, %s" % (group, letter)
        found = speech.hear("the field %r with its number" % name,
                            re.escape(name) + r"\b.*?(?<![\d,])(\d+)\b", mark)
        heard[(group, letter)] = int(found.group(1))
    return [[heard[(g, letter)] for letter in LETTERS] for g in range(1, 5)]


def equation_line(chosen):
    """The equation line as a listener hears it, "_" for a column not yet chosen."""
    return "( %s %s %s ) %s %s = %s" % tuple(c or "_" for c in chosen)


def choose(keys, speech, choice):
    """Chooses the answer column by column, hearing each column, its item and the line."""
    chosen = [None] * len(choice)
    for index in COLUMN_ORDER:
        column, wanted = COLUMNS[index], choice[index]
        speech.hear("the column %r" % column, re.escape(column), keys.press("Tab"))
        mark = keys.press(OPERATOR_KEYS.get(wanted, wanted.lower()))
        found = speech.hear("the chosen item %r of %r" % (wanted, column),
                            r"(^|\s)%s\.?(\s|$)" % re.escape(wanted), mark)
        chosen[index] = wanted
        line = equation_line(chosen)
        speech.hear("the equation line %r after the item" % line,
                    re.escape(line), mark)
    return line


def play(session):
    speech = session.speech
    keys = Keys(speech)
    mark = session.start_game()
    speech.hear("the focused button", r"Show a solution push button", mark)

    for key, heard in (("shift+Tab", "Options"), ("shift+Tab", "Reset"),
                       ("shift+Tab", "Generate a new problem")):
        speech.hear("the button %r" % heard, re.escape(heard) + " push button", keys.press(key))
    keys.press("space")
    # The next Tabs go round to "Show a solution", first in the keyboard order.
    for heard in ("Reset", "Options", "Show a solution"):
        speech.hear("the button %r" % heard, re.escape(heard) + " push button", keys.press("Tab"))

    groups = hear_numbers(keys, speech)
    print("heard the groups %s" % groups)
    found = solutions(groups)
    if not found:
        raise Failure("no equation holds in the groups as Orca said them: %s" % groups)
    letters, op1, op2 = found[0]
    choice = [letters[0], op1, letters[1], op2, letters[2], letters[3]]

    speech.hear("the rules", r"Rules", keys.press("Tab"))
    speech.hear("the check button", r"Check this equation push button", keys.press("Tab"))
    line = choose(keys, speech, choice)

    # Enter on the answer panel checks.
    mark = keys.press("Return")
    speech.hear("the check's message box", r"alert Quorvale\.? You got it!", mark)
    keys.press("Return")
    # The box gone, the window takes the focus back (a window manager's work).
    mark = session.focus_game()
    speech.hear("the next problem's line after the message", r"Problem 2 of 10", mark)
    return line


def main():
    if len(sys.argv) != 2:
        print("usage: %s PATH-TO-Quorvale" % sys.argv[0], file=sys.stderr)
        return 2
    for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER"):
        if not os.environ.get(variable):
            print("FAIL: %s is not set; run me through tests/support/with-display.sh and "
                  "tests/support/with-pulse.sh" % variable, file=sys.stderr)
            return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped by SIGTERM"))

    folder = tempfile.mkdtemp(prefix="quorvale-orca.")
    executable = shutil.copy2(sys.argv[1], os.path.join(folder, "Quorvale"))
    session = Session(executable, folder)
    recorder = None
    started = time.monotonic()
    try:
        recorder, sound = record_sound(folder)
        session.start_speech()
        session.start_orca()
        line = play(session)
        recorder.terminate()
        recorder.wait(timeout=5)
        if loudest(sound) < 1000:
            raise Failure("the sound server's sink stayed silent: no speech was played")
        print("--- what Orca said ---\n%s" % session.speech.transcript())
        print("PASS: heard the game through Orca and solved %r in %.1f s"
              % (line, time.monotonic() - started))
        return 0
    except (Failure, subprocess.SubprocessError) as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        print("--- what Orca said ---\n%s" % session.speech.transcript(), file=sys.stderr)
        for name in ("orca", "game"):
            print("--- %s output ---\n%s" % (name, session.output_of(name)), file=sys.stderr)
        return 1
    finally:
        if recorder and recorder.poll() is None:
            recorder.kill()
            recorder.wait()
        session.stop()
        if os.environ.get("QUORVALE_KEEP_ORCA_LOGS"):
            print("logs kept in %s" % folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
