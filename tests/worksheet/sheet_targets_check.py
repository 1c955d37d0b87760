#!/usr/bin/env python3
"""What every command that writes a file does to what it names, on the real
executable, without a display.

Usage: sheet_targets_check.py PATH-TO-Quorvale

A table of targets (a FIFO, a device node, /dev/full, a link to it, a chain
of symbolic links, a dangling link, a loop of links, a name that is not
UTF-8, a file of another user, a read-only file, a full disk smaller than
the file), each given to every command that writes (--worksheet -o, its
--key, --progress -o, --class-report -o) and checked for the exit status,
the message, what the target is afterwards and that nothing else is left in
its folder. Rows that need root (mknod, chown, mount, setpriv) are skipped,
and said to be, without it. Also: an output that is the command's own input
or its other output is refused, and the toolkit's -platform options do not
reach the sheet, which needs no display.
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

EXE = os.path.abspath(sys.argv[1])
ROOT = os.geteuid() == 0
failures, skipped = [], []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def environment():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES")}
    env.update(LC_ALL="C.UTF-8", LANG="C.UTF-8", HOME=SCRATCH, XDG_RUNTIME_DIR=RUNTIME)
    return env


SHEET = [b"--worksheet", b"3", b"--seed", b"5"]


def command_line(name, target):
    """The arguments of the command called name that write target (bytes)."""
    if name == "--worksheet -o":
        return SHEET + [b"-o", target]
    if name == "--worksheet --key":
        # The sheet goes elsewhere: the key's folder holds nothing but the key.
        return SHEET + [b"-o", os.fsencode(os.path.join(SHEETS, "sheet.pdf")), b"--key", target]
    if name == "--progress -o":
        return [b"--progress", b"-o", target]
    return [b"--class-report", os.fsencode(CLASS), b"-o", target]


COMMANDS = ["--worksheet -o", "--worksheet --key", "--progress -o", "--class-report -o"]


def run(target, folder, as_nobody=False, extra=(), command="--worksheet -o"):
    """target (bytes) written by command, from folder; (status, stderr)."""
    command = [os.fsencode(PROGRAM)] + command_line(command, target)
    command += [os.fsencode(a) for a in extra]
    if as_nobody:
        command = [b"setpriv", b"--reuid=nobody", b"--regid=nogroup", b"--clear-groups"] + command
    r = subprocess.run(command, cwd=folder, env=environment(), capture_output=True, timeout=60)
    lines = [l for l in r.stderr.decode("utf-8", "replace").splitlines()
             if not l.startswith("QStandardPaths")]
    return r.returncode, lines


def is_pdf(path):
    with open(path, "rb") as f:
        return f.read(5) == b"%PDF-"


def leftovers(folder):
    return [n for n in os.listdir(folder) if os.fsdecode(n).endswith(".tmp")]


# --- Targets: each makes its fixture in an empty folder and returns
# (target as bytes, a check of the folder afterwards returning a complaint or None).

def fifo(d):
    os.mkfifo(os.path.join(d, "pipe.pdf"))
    return b"pipe.pdf", lambda: None if stat.S_ISFIFO(os.lstat(os.path.join(d, "pipe.pdf")).st_mode) \
        else "the FIFO was replaced"


def device(d):
    os.mknod(os.path.join(d, "null.pdf"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))

    def after():
        info = os.lstat(os.path.join(d, "null.pdf"))
        ok = stat.S_ISCHR(info.st_mode) and info.st_rdev == os.makedev(1, 3)
        return None if ok else "the device node was replaced"
    return b"null.pdf", after


def device_link(d):
    os.mknod(os.path.join(d, "fakenull"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    os.symlink("fakenull", os.path.join(d, "out.pdf"))

    def after():
        info = os.lstat(os.path.join(d, "fakenull"))
        ok = stat.S_ISCHR(info.st_mode) and os.readlink(os.path.join(d, "out.pdf")) == "fakenull"
        return None if ok else "the device node or the link was replaced"
    return b"out.pdf", after


def dev_full_link(d):
    os.symlink("/dev/full", os.path.join(d, "full.pdf"))
    return b"full.pdf", lambda: None if os.readlink(os.path.join(d, "full.pdf")) == "/dev/full" \
        else "the link was replaced"


def dev_full(d):
    return b"/dev/full", lambda: None if stat.S_ISCHR(os.lstat("/dev/full").st_mode) \
        else "/dev/full was replaced"


def link_chain(d):
    os.mkdir(os.path.join(d, "sub"))
    with open(os.path.join(d, "sub", "real.pdf"), "w") as f:
        f.write("old sheet")
    os.symlink("l2", os.path.join(d, "l1.pdf"))
    os.symlink("sub/real.pdf", os.path.join(d, "l2"))

    def after():
        if os.readlink(os.path.join(d, "l1.pdf")) != "l2" or \
                os.readlink(os.path.join(d, "l2")) != "sub/real.pdf":
            return "a link of the chain was replaced"
        return None if is_pdf(os.path.join(d, "sub", "real.pdf")) else "the file at the end is not the sheet"
    return b"l1.pdf", after


def dangling_link(d):
    os.mkdir(os.path.join(d, "sub"))
    os.symlink(os.path.join(d, "sub", "new.pdf"), os.path.join(d, "link.pdf"))

    def after():
        if not os.path.islink(os.path.join(d, "link.pdf")):
            return "the link was replaced"
        return None if is_pdf(os.path.join(d, "sub", "new.pdf")) else "no sheet where the link points"
    return b"link.pdf", after


def link_loop(d):
    os.symlink("b.pdf", os.path.join(d, "a.pdf"))
    os.symlink("a.pdf", os.path.join(d, "b.pdf"))
    return b"a.pdf", lambda: None if os.readlink(os.path.join(d, "a.pdf")) == "b.pdf" \
        else "the link was replaced"


NON_UTF8 = b"sheet\xff\xe9.pdf"


def non_utf8(d):
    def after():
        names = os.listdir(os.fsencode(d))
        if names != [NON_UTF8]:
            return f"the folder holds {names}, want [{NON_UTF8!r}]"
        return None if is_pdf(os.path.join(os.fsencode(d), NON_UTF8)) else "not a sheet"
    return NON_UTF8, after


def others_file(d):
    path = os.path.join(d, "theirs.pdf")
    with open(path, "w") as f:
        f.write("old sheet")
    os.chown(path, pwd_nobody(), grp_nogroup())
    os.chmod(path, 0o640)

    def after():
        info = os.lstat(path)
        got = (info.st_uid, info.st_gid, stat.S_IMODE(info.st_mode))
        want = (pwd_nobody(), grp_nogroup(), 0o640)
        if got != want:
            return f"owner, group, mode {got}, want {want}"
        return None if is_pdf(path) else "not a sheet"
    return b"theirs.pdf", after


def read_only(d):
    os.chmod(d, 0o777)
    path = os.path.join(d, "kept.pdf")
    with open(path, "w") as f:
        f.write("old sheet")
    os.chown(path, pwd_nobody(), grp_nogroup())
    os.chmod(path, 0o444)
    return b"kept.pdf", lambda: kept(path)


def full_disk(d):
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", d], check=True)
    MOUNTS.append(d)
    with open(os.path.join(d, "old.pdf"), "w") as f:
        f.write("old sheet")
    return b"old.pdf", lambda: kept(os.path.join(d, "old.pdf"))


def kept(path):
    with open(path, "rb") as f:
        return None if f.read() == b"old sheet" else "the old file was changed"


def pwd_nobody():
    import pwd
    return pwd.getpwnam("nobody").pw_uid


def grp_nogroup():
    import grp
    return grp.getgrnam("nogroup").gr_gid


# label | fixture | needs root | as nobody | status | message on stderr | commands (None: all)
TARGETS = [
    ("FIFO", fifo, False, False, 2, "cannot write pipe.pdf: it is a named pipe (FIFO), not a regular file"),
    ("device node", device, True, False, 2, "cannot write null.pdf: it is a device, not a regular file"),
    ("link to a device node", device_link, True, False, 2,
     "cannot write out.pdf: it is a device, not a regular file"),
    ("/dev/full", dev_full, False, ROOT, 2, "cannot write /dev/full: it is a device, not a regular file",
     ["--worksheet -o", "--worksheet --key"]),
    ("link to /dev/full", dev_full_link, False, ROOT, 2,
     "cannot write full.pdf: it is a device, not a regular file"),
    ("link chain", link_chain, False, False, 0, None),
    ("dangling link", dangling_link, False, False, 0, None),
    ("link loop", link_loop, False, False, 2, "cannot write a.pdf: the symbolic links form a loop"),
    ("non-UTF-8 name", non_utf8, False, False, 0, None),
    ("another user's file", others_file, True, False, 0, None),
    ("read-only file", read_only, True, True, 2, "cannot write kept.pdf: access is denied"),
    ("full disk", full_disk, True, False, 2, "cannot write old.pdf: no space is left on the device"),
]

SCRATCH = tempfile.mkdtemp(prefix="quorvale-targets.")
os.chmod(SCRATCH, 0o755)  # nobody runs the copy below
RUNTIME = os.path.join(SCRATCH, "runtime")
os.mkdir(RUNTIME, 0o700)
PROGRAM = os.path.join(SCRATCH, "program", "Quorvale")
os.mkdir(os.path.dirname(PROGRAM))
shutil.copy2(EXE, PROGRAM)
# --progress draws its export with the module beside the program.
shutil.copy2(os.path.join(os.path.dirname(EXE), "libquorvale_progress.so"), os.path.dirname(PROGRAM))
MOUNTS = []
SHEETS = os.path.join(SCRATCH, "sheets")
os.mkdir(SHEETS)
os.chmod(SHEETS, 0o777)  # nobody writes the key's sheet there
CLASS = os.path.join(SCRATCH, "class")
os.mkdir(CLASS)
with open(os.path.join(CLASS, "anna.csv"), "w") as f:
    f.write("finished,score,problems,share_percent,rewarded,level,operations,max_value,"
            "problems_per_set,reward_level\r\n2026-01-01T10:00:00,5.0,10,50.0,0,starter,+-,20,10,0.75\r\n")
try:
    for index, (label, fixture, needs_root, as_nobody, want, message, *only) in enumerate(TARGETS):
        if needs_root and not ROOT:
            skipped.append(label)
            continue
        for command in only[0] if only else COMMANDS:
            folder = os.path.join(SCRATCH, f"case{index}-{COMMANDS.index(command)}")
            os.mkdir(folder)
            try:
                target, after = fixture(folder)
            except (OSError, subprocess.CalledProcessError) as e:
                skipped.append(f"{label} ({e})")
                continue
            status, lines = run(target, folder, as_nobody, command=command)
            want_lines = ["Quorvale: " + message] if message else []
            if status != want or lines != want_lines:
                fail(f"{command} {label}: status {status} (want {want}), stderr {lines} (want {want_lines})")
            try:
                complaint = after()
            except OSError as e:  # the fixture's links or file are gone
                complaint = str(e)
            if complaint:
                fail(f"{command} {label}: {complaint}")
            if leftovers(folder):
                fail(f"{command} {label}: left {leftovers(folder)}")
            sheet = os.path.join(SHEETS, "sheet.pdf")
            if command == "--worksheet --key" and os.path.exists(sheet) != (want == 0):
                fail(f"{command} {label}: the sheet {'is missing' if want == 0 else 'was written alone'}")
            if os.path.exists(sheet):
                os.remove(sheet)
    print("checked: output targets of " + ", ".join(COMMANDS) +
          (f" (skipped without root: {skipped})" if skipped else ""))

    # An output that is the command's own input, or its other output, is
    # refused and the file it names is left as it was.
    folder = os.path.join(SCRATCH, "same")
    os.mkdir(folder)
    os.symlink("sheet.pdf", os.path.join(folder, "key.pdf"))
    before = open(os.path.join(CLASS, "anna.csv"), "rb").read()
    for args, message in (
            (SHEET + [b"-o", b"sheet.pdf", b"--key", b"key.pdf"],
             "cannot write key.pdf: it is the same file as the sheet sheet.pdf"),
            ([b"--class-report", os.fsencode(CLASS), b"-o", os.fsencode(os.path.join(CLASS, "anna.csv"))],
             f"cannot write {CLASS}/anna.csv: it is one of the files the report reads")):
        r = subprocess.run([os.fsencode(PROGRAM)] + args, cwd=folder, env=environment(),
                           capture_output=True, timeout=60)
        lines = [l for l in r.stderr.decode("utf-8", "replace").splitlines()
                 if not l.startswith("QStandardPaths")]
        if r.returncode != 2 or lines != ["Quorvale: " + message]:
            fail(f"{args}: status {r.returncode}, stderr {lines}, want {message!r}")
    if sorted(os.listdir(folder)) != ["key.pdf"] or open(os.path.join(CLASS, "anna.csv"), "rb").read() != before:
        fail(f"a refused output changed a file: {sorted(os.listdir(folder))}")
    print("checked: outputs that are the command's own files")

    # The toolkit's platform options reach only the game's window, never the sheet.
    folder = os.path.join(SCRATCH, "platforms")
    os.mkdir(folder)
    for platform in ("xcb", "wayland", "bogus"):
        status, lines = run(platform.encode() + b".pdf", folder, extra=["-platform", platform])
        if status != 0 or lines or not is_pdf(os.path.join(folder, platform + ".pdf")):
            fail(f"--worksheet -platform {platform}: status {status}, stderr {lines}")
    print("checked: -platform with --worksheet")
finally:
    for mount in MOUNTS:
        subprocess.run(["umount", mount])
    shutil.rmtree(SCRATCH, ignore_errors=True)

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("PASS: worksheet targets")
