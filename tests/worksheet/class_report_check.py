#!/usr/bin/env python3
"""The class report on the real executable: a folder of good, foreign and
damaged progress exports; one line per learner, the class's totals, every
skipped file named, and the folder left exactly as it was.

Usage: class_report_check.py PATH-TO-Quorvale
"""
import hashlib
import os
import shutil
import socket
import subprocess
import sys
import tempfile

EXE = os.path.abspath(sys.argv[1])
HEADER = ("finished,score,problems,share_percent,rewarded,level,operations,max_value,"
          "problems_per_set,reward_level\r\n")
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def row(day, score, problems=10, level="starter"):
    share = 100.0 * score / problems
    return (f"2026-01-{day:02d}T10:00:00,{score:.1f},{problems},{share:.1f},"
            f"{int(share >= 75)},{level},+-,20,{problems},0.75\r\n")


def snapshot(folder):
    def digest(path):
        if os.path.isdir(path):
            return "folder"
        with open(path, "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()
    return {n: (digest(os.path.join(folder, n)), os.stat(os.path.join(folder, n)).st_mtime_ns)
            for n in sorted(os.listdir(folder))}


scratch = tempfile.mkdtemp(prefix="quorvale-class.")
try:
    folder = os.path.join(scratch, "class 4b")
    os.mkdir(folder)
    files = {
        # Better: 50, 60, 70 then 80, 90, 100 percent.
        "anna.csv": HEADER + "".join(row(d, s) for d, s in enumerate([5, 6, 7, 8, 9, 10], 1)),
        # Worse, on another level, a quoted field among them.
        "ben.csv": HEADER + row(1, 9, level="explorer") + row(2, 4, level="explorer")
                   .replace(",+-,", ',"+-",'),
        "chris.csv": HEADER,  # no set yet
        "damaged.csv": HEADER + row(1, 5) + "2026-01-02T10:00:00,abc,10\r\n",
        "cut off.csv": HEADER + row(1, 5)[:25],
        "notes.txt": "Bring the worksheets on Monday.\n",
        "photo.jpg": "\xff\xd8\xff\xe0 not text",
        "other.csv": "name,score\r\nanna,5\r\n",
    }
    for name, text in files.items():
        with open(os.path.join(folder, name), "w", encoding="latin-1") as f:
            f.write(text)
    os.mkdir(os.path.join(folder, "old reports"))
    before = snapshot(folder)
    env = dict(os.environ, LC_ALL="C.UTF-8", HOME=scratch, QT_QPA_PLATFORM="")
    env.pop("DISPLAY", None)
    env["XDG_RUNTIME_DIR"] = os.path.join(scratch, "rt")
    os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)

    csv_out = os.path.join(scratch, "report.csv")
    r = subprocess.run([EXE, "--class-report", folder, "-o", csv_out], env=env,
                       capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        fail(f"csv: status {r.returncode} {r.stderr!r}")
    else:
        lines = open(csv_out, encoding="utf-8").read().splitlines()
        want = [
            "learner,sets,average_percent,trend,level,note",
            "anna,6,75.0,up,starter,",
            "ben,2,65.0,down,explorer,",
            "chris,0,0.0,same,,",
            "(class),8,72.5,,,3 learners",
        ]
        if lines[:5] != want:
            fail(f"csv lines {lines[:5]}, want {want}")
        skipped = sorted(lines[5:])
        want_skipped = sorted([
            "cut off.csv,,,,,skipped: damaged at line 2",
            "damaged.csv,,,,,skipped: damaged at line 3",
            "notes.txt,,,,,skipped: not an export",
            "other.csv,,,,,skipped: not an export",
            "photo.jpg,,,,,skipped: not an export",
        ])
        if skipped != want_skipped:
            fail(f"skipped {skipped}, want {want_skipped}")

    pdf_out = os.path.join(scratch, "report.pdf")
    r = subprocess.run([EXE, "--class-report", folder, "-o", pdf_out], env=env,
                       capture_output=True, text=True, timeout=60)
    text = subprocess.run(["pdftotext", "-layout", pdf_out, "-"], capture_output=True,
                          text=True).stdout if r.returncode == 0 else ""
    for needed in ("Quorvale class report", "anna", "better", "Starter", "ben", "worse",
                   "Explorer", "Class (learners: 3)", "72.5 %", "damaged.csv: damaged at line 3",
                   "notes.txt: not a progress export"):
        if needed not in text:
            fail(f"pdf: no '{needed}' (status {r.returncode} {r.stderr!r})")

    if snapshot(folder) != before:
        fail("the folder changed")

    # Entries that are not files, or not files to read whole, are each named
    # with the reason in the report and on standard error; none makes the
    # report wait, or take the memory a device or /proc would give it.
    hostile = os.path.join(scratch, "hostile")
    os.mkdir(hostile)
    with open(os.path.join(hostile, "anna.csv"), "w") as f:
        f.write(files["anna.csv"])
    os.mkfifo(os.path.join(hostile, "pipe.csv"))
    listening = socket.socket(socket.AF_UNIX)
    listening.bind(os.path.join(hostile, "socket.csv"))
    os.symlink("loop.csv", os.path.join(hostile, "loop.csv"))
    os.symlink("nowhere.csv", os.path.join(hostile, "dangling.csv"))
    os.symlink("/dev/zero", os.path.join(hostile, "zero.csv"))
    os.symlink("/proc/self/pagemap", os.path.join(hostile, "pagemap.csv"))
    open(os.path.join(os.fsencode(hostile), b"bad\xff.csv"), "w").close()
    want_notes = {
        "pipe.csv": "skipped: fifo",
        "socket.csv": "skipped: socket",
        "loop.csv": "skipped: link loop",
        "dangling.csv": "skipped: dangling link",
        "zero.csv": "skipped: device",
        "pagemap.csv": "skipped: unreadable",
        "bad\\xFF.csv": "skipped: name not utf-8",
    }
    if os.geteuid() == 0:
        os.symlink("/proc/kmsg", os.path.join(hostile, "kmsg.csv"))
        want_notes["kmsg.csv"] = "skipped: unreadable"
    r = subprocess.run([EXE, "--class-report", hostile, "-o", csv_out], env=env,
                       capture_output=True, text=True, timeout=60)
    lines = open(csv_out, encoding="utf-8").read().splitlines() if r.returncode == 0 else []
    notes = {l.split(",")[0]: l.split(",")[-1] for l in lines if ",skipped: " in l}
    if r.returncode != 0 or notes != want_notes or "anna,6,75.0,up,starter," not in lines:
        fail(f"hostile folder: status {r.returncode} {r.stderr!r}, notes {notes}, want {want_notes}")
    told = [l for l in r.stderr.splitlines() if l.startswith("Quorvale: ")]
    if len(told) != len(want_notes) or not any("pipe.csv: a named pipe (FIFO)" in l for l in told):
        fail(f"hostile folder: standard error says {told}")
    listening.close()
    # Bad requests: one line, status 2, nothing written.
    for args in (["--class-report", os.path.join(scratch, "no such folder"), "-o", csv_out + "x.csv"],
                 ["--class-report", folder, "-o", os.path.join(scratch, "report.txt")],
                 ["--class-report", folder],
                 ["--class-report", folder, "-o", csv_out + ".csv", "--worksheet", "3"]):
        r = subprocess.run([EXE] + args, env=env, capture_output=True, text=True, timeout=60)
        if r.returncode != 2 or len(r.stderr.splitlines()) != 1 or \
                os.path.exists(csv_out + "x.csv") or os.path.exists(csv_out + ".csv"):
            fail(f"{args[2:]}: status {r.returncode}, stderr {r.stderr!r}")
    # A folder that cannot be listed is an error with its reason, never an
    # empty class: gone, a file, and (run as another user) one not readable.
    with open(os.path.join(scratch, "a file"), "w") as f:
        f.write("x")
    unlisted = [(os.path.join(scratch, "no such folder"), [], "the folder does not exist", env),
                (os.path.join(scratch, "a file"), [], "a part of the path is not a folder", env)]
    out_folder = scratch
    if os.geteuid() == 0 and shutil.which("setpriv"):
        closed = os.path.join(scratch, "closed")
        os.mkdir(closed, 0o711)
        shutil.copy(os.path.join(folder, "anna.csv"), closed)
        out_folder = os.path.join(scratch, "out")
        os.mkdir(out_folder, 0o700)
        os.chown(out_folder, 65534, 65534)
        os.chmod(scratch, 0o755)
        unlisted.append((closed, ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"],
                         "access is denied",
                         dict(env, HOME=out_folder, XDG_RUNTIME_DIR=out_folder)))
    for path, runner, reason, run_env in unlisted:
        out = os.path.join(out_folder, "unlisted.csv")
        r = subprocess.run(runner + [EXE, "--class-report", path, "-o", out], env=run_env,
                           capture_output=True, text=True, timeout=60)
        told = r.stderr.splitlines()
        if r.returncode != 2 or len(told) != 1 or reason not in told[0] or \
                os.path.basename(path) not in told[0] or os.path.exists(out):
            fail(f"unlisted folder {path}: status {r.returncode}, stderr {r.stderr!r}")
finally:
    shutil.rmtree(scratch, ignore_errors=True)

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("PASS: class report")
