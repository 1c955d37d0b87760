#!/usr/bin/env python3
"""Worksheets read back with pdftotext, on the real executable, without a display.

Usage: worksheet_check.py PATH-TO-Quorvale

Checks, for a table of seeds and settings, that every problem's numbers bear
out its key in all four groups, that the key uses only the allowed operations,
that the answers stay within the largest value, that the same seed gives the
same text and another seed other problems, that a 1000-problem sheet keeps
every problem on one page, every footer's "page i of n" against the pages
read back, the paper size by locale, and the bad inputs.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

EXE = os.path.abspath(sys.argv[1])
failures = []

TIMES, DIVIDE = "\u00d7", "\u00f7"
OPS = {"+": "+", "-": "-", "x": TIMES, "/": DIVIDE}


CODE_ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"


def sheet_key(code):
    """(seed, operations, largest value, problems) of a printed sheet code,
    read by the code's own rules: a longer code that begins with 0 carries
    the number of problems; the last character is the check."""
    plain = code.replace("-", "")
    with_problems = len(plain) > 5 and plain[0] == "0"
    n = 0
    for c in plain[1 if with_problems else 0:-1]:
        n = n * 32 + CODE_ALPHABET.index(c)
    problems = None
    if with_problems:
        n, rest = divmod(n, 1000)
        problems = rest + 1
    n, mask = divmod(n, 15)
    seed, max_val = divmod(n, 999)
    ops = "".join(o for i, o in enumerate("+-" + TIMES + DIVIDE) if (mask + 1) >> i & 1)
    return seed, ops, max_val + 1, problems


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def environment(locale="C.UTF-8"):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LC_ALL"] = locale
    env["LANG"] = locale
    env["HOME"] = SCRATCH
    env["XDG_RUNTIME_DIR"] = RUNTIME
    return env


def run(args, folder, locale="C.UTF-8"):
    return subprocess.run([os.path.join(folder, "Quorvale")] + args, cwd=folder,
                          env=environment(locale), capture_output=True, text=True, timeout=120)


def program_folder(name, ini=None):
    """A copy of the executable in a folder of its own, with its settings file."""
    folder = os.path.join(SCRATCH, name)
    os.makedirs(folder)
    shutil.copy2(EXE, folder)
    if ini is not None:
        with open(os.path.join(folder, "Quorvale.ini"), "w") as f:
            f.write(ini)
    return folder


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                          text=True, check=True).stdout


def page_size(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return re.search(r"Page size:.*\((\w+)\)", info).group(1)


PROBLEM = re.compile(r"^\s*Problem (\d+)\b")
NUMBERS = re.compile(r"^[\s\d]+$")
KEY = re.compile(r"^\s*(\d+)\.\s+\(([A-D])(.)([A-D])\)(.)([A-D]) = ([A-D])\s+(.*)$")
GROUP = re.compile(r"\((-?\d+)(.)(-?\d+)\)(.)(-?\d+) = (-?\d+)")


def parse(text):
    """Problems {n: (page, groups)}, with groups[g] = [A, B, C, D]; keys {n: (letters, ops, lines)}."""
    problems, keys, whole = {}, {}, {}
    for page_no, page in enumerate(text.split("\f"), 1):
        lines = page.splitlines()
        i = 0
        while i < len(lines):
            m = PROBLEM.match(lines[i])
            if m:
                n = int(m.group(1))
                rows, j = [], i + 1
                # The title with the line to write the equation on, then two
                # rows of eight numbers (A B of each group, then C D) and the
                # room for working, all on this page.
                while j < len(lines) and not PROBLEM.match(lines[j]) and "Working:" not in lines[j]:
                    if lines[j].strip() and NUMBERS.match(lines[j]):
                        rows.append([int(t) for t in lines[j].split()])
                    j += 1
                whole[n] = ("Equation:" in lines[i] and j < len(lines) and "Working:" in lines[j]
                            and len(rows) == 2)
                if len(rows) == 2 and all(len(r) == 8 for r in rows):
                    problems[n] = (page_no, [[rows[0][2 * g], rows[0][2 * g + 1],
                                              rows[1][2 * g], rows[1][2 * g + 1]]
                                             for g in range(4)])
                i = j
                continue
            k = KEY.match(lines[i])
            if k:
                letters = [k.group(2), k.group(4), k.group(6), k.group(7)]
                keys[int(k.group(1))] = (letters, (k.group(3), k.group(5)),
                                         GROUP.findall(k.group(8)))
            i += 1
    return problems, keys, whole


def calc(a, op, b):
    if op == "+":
        return a + b
    if op == "-":
        return a - b
    if op == TIMES:
        return a * b
    if op == DIVIDE:
        return None if b == 0 else int(a / b)  # truncates toward zero
    raise ValueError(op)


def pupil_and_key(text):
    """The pupil's pages and the key's, by their footers."""
    pages = [p for p in text.split("\f") if p.strip()]
    return ([p for p in pages if "Quorvale worksheet, sheet code" in p],
            [p for p in pages if "Answer key, sheet code" in p])


def steps_within(line, max_val):
    n1, o1, n2, o2, n3, result = line
    first = calc(int(n1), o1, int(n2))
    return (first is not None and 1 <= first <= max_val and
            (o1 != DIVIDE or int(n1) % int(n2) == 0) and
            (o2 != DIVIDE or first % int(n3) == 0))


def check_sheet(label, text, count, allowed, max_val, seed, key_text=None):
    problems, keys, whole = parse(text if key_text is None else text + "\f" + key_text)
    if sorted(problems) != list(range(1, count + 1)):
        fail(f"{label}: problems read back {len(problems)} of {count}")
    if sorted(keys) != list(range(1, count + 1)):
        fail(f"{label}: key lines read back {len(keys)} of {count}")
    if not all(whole.get(n) for n in range(1, count + 1)):
        fail(f"{label}: a problem is split or cut short: "
             f"{[n for n in range(1, count + 1) if not whole.get(n)][:5]}")
    pupil, key = pupil_and_key(text if key_text is None else text + "\f" + key_text)
    header = text.split("\f")[0]
    code = re.search(r"Sheet code: ([0-9A-Z-]+)", header)
    code = code.group(1) if code else "?"
    # Each part numbered by itself; the key starts on a page of its own.
    for part, pages in (("Quorvale worksheet", pupil), ("Answer key", key)):
        footers = [re.findall(rf"{part}, sheet code {re.escape(code)}, page (\d+) of (\d+)", p)
                   for p in pages]
        want = [[(str(i), str(len(pages)))] for i in range(1, len(pages) + 1)]
        if footers != want or not pages:
            fail(f"{label}: {part} footers {footers[:3]}... want page i of {len(pages)} on each")
    if key_text is not None and any("Problem 1" in p for p in key) or \
            any(KEY.match(l) for p in pupil for l in p.splitlines()):
        fail(f"{label}: the key and the pupil's pages are mixed")
    # The code holds the whole sheet: its seed, its settings and its length.
    if code == "?" or sheet_key(code) != (seed, "".join(o for o in "+-" + TIMES + DIVIDE
                                                        if o in allowed), max_val, count):
        fail(f"{label}: the code {code} does not hold seed {seed}, {allowed}, {max_val}, {count}")
    # The key's head names the sheet by the code a pupil types, and by nothing else.
    if key and (f"Sheet code: {code}" not in key[0] or "Seed:" in key[0]):
        fail(f"{label}: the key's head does not name the sheet by its code alone")
    if "--seed" in "".join(pupil) or "Seed:" in "".join(pupil):
        fail(f"{label}: the pupil's pages carry a command line or the seed")
    for blank in ("Name:", "Class:", "Date:", "Score:", "Example, solved:"):
        if blank not in header:
            fail(f"{label}: no '{blank}' in the header")
    ops_line = "Allowed Operations: " + " ".join(o for o in "+-" + TIMES + DIVIDE if o in allowed)
    if ops_line not in header or f"Max Value: {max_val}" not in header:
        fail(f"{label}: the settings are not in the header ({ops_line}, {max_val})")
    within = {}
    for n, (_, groups) in sorted(problems.items()):
        if n not in keys:
            continue
        letters, ops, lines = keys[n]
        if not set(ops) <= set(allowed):
            fail(f"{label}: problem {n}: key uses {ops}, allowed {allowed}")
        if len(lines) != 4:
            fail(f"{label}: problem {n}: {len(lines)} group lines in the key")
            continue
        for g in range(4):
            numbers = groups[g]
            if not 1 <= numbers[3] <= max_val:
                fail(f"{label}: problem {n} group {g + 1}: answer {numbers[3]} beyond 1..{max_val}")
            n1, o1, n2, o2, n3, result = lines[g]
            written = [int(n1), int(n2), int(n3), int(result)]
            wanted = [numbers["ABCD".index(letter)] for letter in letters]
            if written != wanted or (o1, o2) != ops:
                fail(f"{label}: problem {n} group {g + 1}: key line {lines[g]} does not match "
                     f"{numbers} under {letters} {ops}")
                continue
            first = calc(written[0], o1, written[1])
            if first is None or calc(first, o2, written[2]) != written[3]:
                fail(f"{label}: problem {n} group {g + 1}: {lines[g]} does not hold")
        within[n] = all(steps_within(line, max_val) for line in lines)
    # Up to 20 with + and - every drawn problem has an equation with whole steps.
    if allowed == "+-" and max_val <= 40 and not all(within.values()):
        fail(f"{label}: keys with steps out of range: {[n for n, w in within.items() if not w][:5]}")
    return problems


SCRATCH = tempfile.mkdtemp(prefix="quorvale-worksheet.")
RUNTIME = os.path.join(SCRATCH, "runtime")
os.mkdir(RUNTIME, 0o700)
try:
    # --- Sheets for a table of seeds and settings -----------------------------
    # label | settings file | extra arguments | count | allowed | largest value
    INI_PLUS_MINUS = "[General]\nUsePlus=1\nUseMinus=1\nUseTimes=0\nUseDivide=0\nMaxVal=40\n"
    cases = [
        ("defaults", None, [], 12, "+-" + TIMES + DIVIDE, 99),
        ("settings file", INI_PLUS_MINUS, [], 12, "+-", 40),
        ("overrides", INI_PLUS_MINUS, ["--operations", "x/", "--max-value", "60"], 12,
         TIMES + DIVIDE, 60),
        ("times only", None, ["--operations", "*", "--max-value", "10"], 8, TIMES, 10),
        ("plus only", None, ["--operations", "+", "--max-value", "30"], 8, "+", 30),
    ]
    for index, (label, ini, extra, count, allowed, max_val) in enumerate(cases):
        folder = program_folder(f"case{index}", ini)
        texts = []
        for seed in (7, 7, 8):
            out = os.path.join(folder, f"sheet{len(texts)}.pdf")
            r = run(["--worksheet", str(count), "-o", out, "--seed", str(seed)] + extra, folder)
            if r.returncode != 0 or r.stderr or not os.path.isfile(out):
                fail(f"{label}: seed {seed}: status {r.returncode}, stderr {r.stderr!r}")
                texts.append("")
                continue
            texts.append(pdf_text(out))
        if not texts[0]:
            continue
        first = check_sheet(f"{label} seed 7", texts[0], count, allowed, max_val, 7)
        other = check_sheet(f"{label} seed 8", texts[2], count, allowed, max_val, 8)
        if texts[0] != texts[1]:
            fail(f"{label}: the same seed gave another text")
        # One problem per family: × alone at 10 can only make 2, 2, 2, 8.
        if allowed != TIMES and [p[1] for p in first.values()] == [p[1] for p in other.values()]:
            fail(f"{label}: seeds 7 and 8 gave the same problems")
    print("checked: seeds and settings")

    # --- The key apart: two files, each numbered by itself; both or neither -----
    folder = program_folder("apart")
    sheet, key = os.path.join(folder, "sheet.pdf"), os.path.join(folder, "key.pdf")
    r = run(["--worksheet", "20", "-o", sheet, "--key", key, "--seed", "42", "--level", "starter"],
            folder)
    if r.returncode != 0:
        fail(f"--key: status {r.returncode} {r.stderr!r}")
    else:
        sheet_text, key_text = pdf_text(sheet), pdf_text(key)
        check_sheet("key apart", sheet_text, 20, "+-", 20, 42, key_text)
        if "Answer key" in sheet_text or "Problem 1" in key_text:
            fail("--key: the key is still in the sheet, or the sheet in the key")
        if "Level: Starter" not in sheet_text.split("\f")[0]:
            fail("--level starter: the header does not name the level")
        pages = int(re.search(r"Pages:\s+(\d+)", subprocess.run(
            ["pdfinfo", sheet], capture_output=True, text=True).stdout).group(1))
        if pages > 4:
            fail(f"20 problems on {pages} A4 pages, want at most 4")
        # The same sheet with the key at its end holds the same pupil's pages.
        together = os.path.join(folder, "together.pdf")
        run(["--worksheet", "20", "-o", together, "--seed", "42", "--level", "Starter"], folder)
        joined = pdf_text(together)
        if pupil_and_key(joined)[0] != pupil_and_key(sheet_text)[0]:
            fail("the key at the end changed the pupil's pages")
        check_sheet("key at the end", joined, 20, "+-", 20, 42)
    # A key that cannot be written leaves no sheet either, and an old sheet as it was.
    for target in (os.path.join(folder, "no-such-folder", "key.pdf"), folder,
                   os.path.join(folder, "old.pdf"), "/dev/null"):
        with open(os.path.join(folder, "old.pdf"), "w") as f:
            f.write("old sheet")
        before = sorted(os.listdir(folder))
        r = run(["--worksheet", "5", "-o", os.path.join(folder, "old.pdf"), "--key", target], folder)
        with open(os.path.join(folder, "old.pdf"), "rb") as f:
            kept = f.read() == b"old sheet"
        if r.returncode != 2 or len(r.stderr.splitlines()) != 1 or not kept or \
                sorted(os.listdir(folder)) != before:
            fail(f"--key {target}: status {r.returncode}, stderr {r.stderr!r}, old kept {kept}")
    for bad in (["--level", "expert"], ["--level", "starter", "--max-value", "30"], ["--key"]):
        r = run(["--worksheet", "5", "-o", os.path.join(folder, "x.pdf")] + bad, folder)
        if r.returncode != 2 or len(r.stderr.splitlines()) != 1 or \
                os.path.exists(os.path.join(folder, "x.pdf")):
            fail(f"{bad}: status {r.returncode}, stderr {r.stderr!r}")
    print("checked: key apart, level")

    # --- Page breaks: as few pages as the problems need, no lone problem -------
    folder = program_folder("breaks")
    for count in (1, 4, 5, 6, 10, 11, 16, 17, 20, 23, 29):
        out = os.path.join(folder, f"{count}.pdf")
        r = run(["--worksheet", str(count), "-o", out, "--key", os.path.join(folder, "k.pdf"),
                 "--seed", "5"], folder)
        if r.returncode != 0:
            fail(f"{count} problems: status {r.returncode} {r.stderr!r}")
            continue
        problems, _, _ = parse(pdf_text(out))
        per_page = [sum(1 for p in problems.values() if p[0] == page)
                    for page in range(1, max(p[0] for p in problems.values()) + 1)]
        if sum(per_page) != count or (count > 1 and min(per_page) < 2) or \
                (count <= 4 and len(per_page) != 1) or (count == 20 and len(per_page) > 4):
            fail(f"{count} problems fall {per_page} on the pages")
    print("checked: page breaks")

    # --- A sheet without --seed prints the seed it drew in its code, and that makes it again
    folder = program_folder("clock")
    r = run(["--worksheet", "3", "-o", "a.pdf"], folder)
    # Drawn from the clock, the seed keeps the code short for a child to type.
    code = re.search(r"Sheet code: ([0-9A-Z-]+)", pdf_text(os.path.join(folder, "a.pdf")) if r.returncode == 0 else "")
    if not code or len(code.group(1).replace("-", "")) > 12:
        fail(f"the clock's sheet code is missing or long: {code and code.group(1)}")
    else:
        drawn = sheet_key(code.group(1))[0]
        run(["--worksheet", "3", "-o", "b.pdf", "--seed", str(drawn)], folder)
        if pdf_text(os.path.join(folder, "a.pdf")) != pdf_text(os.path.join(folder, "b.pdf")):
            fail("the printed seed does not make the same sheet again")
    print("checked: clock seed")

    # --- 1000 problems, each whole on its page; paper by locale -----------------
    folder = program_folder("big")
    big = os.path.join(folder, "big.pdf")
    r = run(["--worksheet", "1000", "-o", big, "--seed", "1000"], folder)
    if r.returncode != 0:
        fail(f"1000 problems: status {r.returncode} {r.stderr!r}")
    else:
        check_sheet("1000 problems", pdf_text(big), 1000, "+-" + TIMES + DIVIDE, 99, 1000)
        if page_size(big) != "A4":
            fail(f"C locale: paper {page_size(big)}, want A4")
    for locale, paper in (("en_US.UTF-8", "letter"), ("de_DE.UTF-8", "A4"), ("en_GB.UTF-8", "A4")):
        out = os.path.join(folder, f"{locale}.pdf")
        r = run(["--worksheet", "30", "-o", out, "--seed", "3"], folder, locale)
        got = page_size(out) if r.returncode == 0 else f"status {r.returncode}"
        if got.lower() != paper.lower():
            fail(f"{locale}: paper {got}, want {paper}")
        elif locale == "en_US.UTF-8":
            check_sheet("Letter", pdf_text(out), 30, "+-" + TIMES + DIVIDE, 99, 3)
    print("checked: 1000 problems, paper sizes")

    # --- Bad input: one line on stderr, status 2, no file, the old file kept -----
    folder = program_folder("bad")
    os.mkdir(os.path.join(folder, "a-folder"))
    old = os.path.join(folder, "old.pdf")
    BAD = [
        "--worksheet 0 -o {o}",
        "--worksheet 1001 -o {o}",
        "--worksheet -3 -o {o}",
        "--worksheet ten -o {o}",
        "--worksheet 2.5 -o {o}",
        "--worksheet 5",
        "--worksheet 5 -o {o} --seed -1",
        "--worksheet 5 -o {o} --seed 1e3",
        "--worksheet 5 -o {o} --seed 18446744073709551616",
        "--worksheet 5 -o {o} --operations +%",
        "--worksheet 5 -o {o} --operations plus",
        "--worksheet 5 -o {o} --operations=",
        "--worksheet 5 -o {o} --max-value 9",
        "--worksheet 5 -o {o} --max-value 100",
        "--worksheet 5 -o {folder}/a-folder",
        "--worksheet 5 -o {folder}/no-such-folder/x.pdf",
        "--worksheet 5 -o /proc/quorvale-sheet.pdf",
        "--seed twelve",
        "--seed 12 -o {o}",
        "--max-value 50",
    ]
    # Numbers with a sign or blanks, which the number parser alone would take.
    BAD_WORDS = [
        ["--worksheet", "5", "-o", "{o}", "--seed", "+5"],
        ["--worksheet", "5", "-o", "{o}", "--seed", " 5"],
        ["--worksheet", "5", "-o", "{o}", "--seed", "5 "],
        ["--worksheet", "5", "-o", "{o}", "--seed", "0x10"],
        ["--worksheet", "+5", "-o", "{o}"],
        ["--worksheet", " 5", "-o", "{o}"],
        ["--worksheet", "5", "-o", "{o}", "--max-value", "+50"],
        ["--worksheet", "5", "-o", "{o}", "--max-value", "50\t"],
        ["--seed", "+5"],
        ["--seed", " 5"],
    ]
    for row in BAD + BAD_WORDS:
        for target in ("new.pdf", "old.pdf"):
            o = os.path.join(folder, target)
            with open(old, "w") as f:
                f.write("old sheet")
            words = row.split() if isinstance(row, str) else row
            args = [a.format(o=o, folder=folder) for a in words]
            r = run(args, folder)
            lines = r.stderr.splitlines()
            leftovers = sorted(set(os.listdir(folder)) - {"Quorvale", "a-folder", "old.pdf"})
            with open(old, "rb") as f:  # a sheet written over it is not text
                kept = f.read() == b"old sheet"
            if r.returncode != 2 or len(lines) != 1 or leftovers or not kept:
                fail(f"'{row}' ({target}): status {r.returncode}, stderr {lines}, "
                     f"left {leftovers}, old file kept {kept}")
            if "{o}" not in words:
                break
    # Settings files the sheet cannot use: no operation, or a hand-edited
    # largest value too small for any problem.
    for name, ini in (("no operations", "[General]\nUsePlus=0\nUseMinus=0\nUseTimes=0\nUseDivide=0\n"),
                      ("MaxVal 1", "[General]\nMaxVal=1\n")):
        folder = program_folder(name.replace(" ", "-"), ini)
        r = run(["--worksheet", "5", "-o", "sheet.pdf"], folder)
        left = sorted(set(os.listdir(folder)) - {"Quorvale", "Quorvale.ini"})
        if r.returncode != 2 or len(r.stderr.splitlines()) != 1 or left:
            fail(f"settings with {name}: status {r.returncode}, stderr {r.stderr!r}, left {left}")
    print("checked: bad input")
finally:
    shutil.rmtree(SCRATCH, ignore_errors=True)

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("PASS: worksheets")
