#!/usr/bin/env python3
"""What -o does to what it names, on the real executable, without a display.

Usage: sheet_targets_check.py PATH-TO-Quorvale

A table of targets (a FIFO, a device node, /dev/full, a chain of symbolic
links, a dangling link, a loop of links, a name that is not UTF-8, a file of
another user, a read-only file, a full disk smaller than a sheet), each checked for the exit
status, the message, what the target is afterwards and that nothing else is
left in its folder. Rows that need root (mknod, chown, mount, setpriv) are
skipped, and said to be, without it. Also: the toolkit's -platform options
do not reach the sheet, which needs no display.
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


def run(target, folder, as_nobody=False, extra=()):
    """The sheet written to target (bytes), from folder; (status, stderr)."""
    command = [os.fsencode(PROGRAM), b"--worksheet", b"3", b"--seed", b"5", b"-o", target]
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
    os.mkfifo(os.path.join(d, "pipe"))
    return b"pipe", lambda: None if stat.S_ISFIFO(os.lstat(os.path.join(d, "pipe")).st_mode) \
        else "the FIFO was replaced"


def device(d):
    os.mknod(os.path.join(d, "null"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))

    def after():
        info = os.lstat(os.path.join(d, "null"))
        ok = stat.S_ISCHR(info.st_mode) and info.st_rdev == os.makedev(1, 3)
        return None if ok else "the device node was replaced"
    return b"null", after


def dev_full(d):
    return b"/dev/full", lambda: None if stat.S_ISCHR(os.lstat("/dev/full").st_mode) \
        else "/dev/full was replaced"


def link_chain(d):
    os.mkdir(os.path.join(d, "sub"))
    with open(os.path.join(d, "sub", "real.pdf"), "w") as f:
        f.write("old sheet")
    os.symlink("l2", os.path.join(d, "l1"))
    os.symlink("sub/real.pdf", os.path.join(d, "l2"))

    def after():
        if os.readlink(os.path.join(d, "l1")) != "l2" or \
                os.readlink(os.path.join(d, "l2")) != "sub/real.pdf":
            return "a link of the chain was replaced"
        return None if is_pdf(os.path.join(d, "sub", "real.pdf")) else "the file at the end is not the sheet"
    return b"l1", after


def dangling_link(d):
    os.mkdir(os.path.join(d, "sub"))
    os.symlink(os.path.join(d, "sub", "new.pdf"), os.path.join(d, "link"))

    def after():
        if not os.path.islink(os.path.join(d, "link")):
            return "the link was replaced"
        return None if is_pdf(os.path.join(d, "sub", "new.pdf")) else "no sheet where the link points"
    return b"link", after


def link_loop(d):
    os.symlink("b", os.path.join(d, "a"))
    os.symlink("a", os.path.join(d, "b"))
    return b"a", lambda: None if os.readlink(os.path.join(d, "a")) == "b" else "the link was replaced"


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


# label | fixture | needs root | as nobody | status | message on stderr
TARGETS = [
    ("FIFO", fifo, False, False, 2, "cannot write pipe: it is a named pipe (FIFO), not a regular file"),
    ("device node", device, True, False, 2, "cannot write null: it is a device, not a regular file"),
    ("/dev/full", dev_full, False, ROOT, 2, "cannot write /dev/full: it is a device, not a regular file"),
    ("link chain", link_chain, False, False, 0, None),
    ("dangling link", dangling_link, False, False, 0, None),
    ("link loop", link_loop, False, False, 2, "cannot write a: the symbolic links form a loop"),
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
MOUNTS = []
try:
    for index, (label, fixture, needs_root, as_nobody, want, message) in enumerate(TARGETS):
        if needs_root and not ROOT:
            skipped.append(label)
            continue
        folder = os.path.join(SCRATCH, f"case{index}")
        os.mkdir(folder)
        try:
            target, after = fixture(folder)
        except (OSError, subprocess.CalledProcessError) as e:
            skipped.append(f"{label} ({e})")
            continue
        status, lines = run(target, folder, as_nobody)
        want_lines = ["Quorvale: " + message] if message else []
        if status != want or lines != want_lines:
            fail(f"{label}: status {status} (want {want}), stderr {lines} (want {want_lines})")
        try:
            complaint = after()
        except OSError as e:  # the fixture's links or file are gone
            complaint = str(e)
        if complaint:
            fail(f"{label}: {complaint}")
        if leftovers(folder):
            fail(f"{label}: left {leftovers(folder)}")
    print("checked: -o targets" + (f" (skipped without root: {skipped})" if skipped else ""))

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
