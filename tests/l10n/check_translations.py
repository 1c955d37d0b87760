#!/usr/bin/env python3
"""Fails when a translation is unfinished or obsolete, or when its
placeholders differ from the source text's.

The sources are re-scanned into scratch copies of the .ts files and the
gettext catalogues, so a text added to or removed from the code or the
desktop files since the last `lupdate` counts as unfinished or obsolete.

usage: check_translations.py SOURCE_DIR LUPDATE SCRATCH_DIR
       check_translations.py --ts FILE.ts...
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# %1..%99 (Qt), %L1, %n, and printf fields such as %d, %s, %4.1f, %2d.
PLACEHOLDER = re.compile(r"%(?:[-+#0]*\d*(?:\.\d+)?[diouxXfFeEgGcsp]|L?\d{1,2}|n)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def mnemonics(text):
    return len(re.findall(r"&(?!&)\w", text or ""))


def check_ts(path):
    problems = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            where = f"{path.name}: [{name}] {source!r}"
            if kind in ("unfinished", "obsolete", "vanished"):
                problems.append(f"{where}: {kind}")
                continue
            text = translation.text or ""
            if source and not text:
                problems.append(f"{where}: empty translation")
            if placeholders(source) != placeholders(text):
                problems.append(f"{where}: placeholders {placeholders(text)} "
                                f"instead of {placeholders(source)}")
            if mnemonics(source) != mnemonics(text):
                problems.append(f"{where}: access key lost or added")
    return problems


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def po_entries(text):
    """(msgid, msgstr, obsolete, fuzzy) for every entry but the header."""
    entries = []
    for block in re.split(r"\n\s*\n", text):
        lines = block.strip().splitlines()
        obsolete = any(l.startswith("#~") for l in lines)
        fuzzy = any(l.startswith("#,") and "fuzzy" in l for l in lines)
        fields, current = {}, None
        for line in lines:
            line = line[2:].strip() if line.startswith("#~") else line
            m = re.match(r'(msgid|msgstr)\s+"(.*)"$', line)
            if m:
                current = m.group(1)
                fields[current] = m.group(2)
            elif line.startswith('"') and current:
                fields[current] += line[1:-1]
        if "msgid" in fields and fields["msgid"]:
            entries.append((fields["msgid"], fields.get("msgstr", ""), obsolete, fuzzy))
    return entries


def check_po(path):
    problems = []
    for msgid, msgstr, obsolete, fuzzy in po_entries(path.read_text(encoding="utf-8")):
        where = f"{path.parent.name}/{path.name}: {msgid[:60]!r}"
        if obsolete:
            problems.append(f"{where}: obsolete")
        elif fuzzy or not msgstr:
            problems.append(f"{where}: unfinished")
        elif placeholders(msgid) != placeholders(msgstr):
            problems.append(f"{where}: placeholders differ")
        elif msgid.endswith(";") != msgstr.endswith(";"):
            problems.append(f"{where}: list separator lost")
    return problems


def shipped_languages(source_dir):
    """The language list of the build (cmake/Languages.cmake)."""
    listed = re.search(r"^set\(QUORVALE_LANGUAGES (.*)\)$",
                       (source_dir / "cmake" / "Languages.cmake").read_text(), re.M)
    return listed.group(1).split() if listed else []


def main():
    if sys.argv[1] == "--ts":  # check given files as they are
        problems = [p for f in sys.argv[2:] for p in check_ts(Path(f))]
        for p in problems:
            print(p)
        print(f"{len(problems)} problems")
        return 1 if problems else 0
    source_dir, lupdate, scratch = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    l10n = source_dir / "translations"
    if scratch.exists():
        shutil.rmtree(scratch)
    (scratch / "desktop").mkdir(parents=True)

    ts_files = sorted(l10n.glob("quorvale_*.ts"))
    po_files = sorted((l10n / "desktop").glob("*.po"))
    languages = sorted(shipped_languages(source_dir))
    problems = []
    if (len(ts_files) < 6 or sorted(p.stem for p in po_files) != languages
            or sorted(p.stem.removeprefix("quorvale_") for p in ts_files) != languages):
        problems.append("the .ts files, the catalogues and the language list "
                        "(cmake/Languages.cmake) do not name the same languages")

    copies = []
    for ts in ts_files:
        shutil.copy(ts, scratch / ts.name)
        copies.append(str(scratch / ts.name))
    # Without -no-obsolete, a text gone from the code stays as "vanished".
    run(lupdate, "-silent", "-locations", "none", str(source_dir / "src" / "app"), "-ts", *copies)
    for copy in copies:
        problems += check_ts(Path(copy))

    data = source_dir / "data"
    pot = scratch / "desktop.pot"
    run("xgettext", "--no-location", "-o", str(pot), str(data / "org.quorvale.quorvale.desktop"),
        str(data / "org.quorvale.quorvale.metainfo.xml"))
    for po in po_files:
        copy = scratch / "desktop" / po.name
        shutil.copy(po, copy)
        run("msgmerge", "--quiet", "--update", "--backup=off", "--no-fuzzy-matching",
            str(copy), str(pot))
        problems += check_po(copy)

    for p in problems:
        print(p)
    print(f"{len(ts_files)} .ts files, {len(po_files)} catalogues, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
