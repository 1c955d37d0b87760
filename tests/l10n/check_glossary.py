#!/usr/bin/env python3
"""Fails when a translation strays from its language's glossary: a term the
English text uses but the translation does not render with the glossary's
word, a word the glossary rules out, quote marks other than the language's
own, or a missing non-breaking space where the language wants one.

usage: check_glossary.py SOURCE_DIR
       check_glossary.py --glossary GLOSSARY.tsv FILE.ts|FILE.po...

The first form checks every shipped language against
translations/glossary/<lang>.tsv.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_translations import po_entries, shipped_languages  # noqa: E402

KINDS = {"term", "avoid", "quotes", "space-before", "note"}
# Every mark that may open or close a quotation in one language or another.
QUOTE_MARKS = "\"'„“”‚‘’«»‹›"
# A mark between two letters is an apostrophe (l’image, don't), not a quote.
APOSTROPHE = re.compile(r"(?<=\w)['’](?=\w)")
# Option names and the program's name are the same in every language.
VERBATIM = re.compile(r"--[a-z][\w-]*|Quorvale")


def unescape(text):
    return re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)


def read_glossary(path):
    rows, problems = [], []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#") or line.startswith("kind\t"):
            continue
        fields = line.split("\t")
        where = f"{path.name}:{number}"
        if len(fields) != 4 or fields[0] not in KINDS:
            problems.append(f"{where}: not a glossary row (kind, english, translation, note)")
            continue
        kind, english, translation, note = fields
        try:
            if kind == "term":
                rows.append((kind, re.compile(english, re.I), re.compile(translation, re.I), where))
            elif kind == "avoid":
                rows.append((kind, None, re.compile(translation, re.I), where))
            elif kind == "quotes":
                pair = unescape(translation).split(" ")
                if len(pair) != 2 or not all(pair):
                    problems.append(f"{where}: quotes need an opening and a closing mark")
                    continue
                rows.append((kind, None, tuple(pair), where))
            elif kind == "space-before":
                rows.append((kind, None, unescape(translation), where))
        except re.error as e:
            problems.append(f"{where}: {e}")
    return rows, problems


def ts_units(path):
    """(English, translation) pairs; lines of one paragraph, each but the
    last ending in a space, are joined, since a translation may carry a word
    from one of its lines to the next."""
    units = []
    for context in ET.parse(path).getroot().iter("context"):
        source, translation = "", ""
        for message in context.iter("message"):
            source += message.findtext("source") or ""
            translation += message.findtext("translation") or ""
            if not source.endswith(" "):
                units.append((source, translation))
                source, translation = "", ""
        if source:
            units.append((source, translation))
    return units


def po_units(path):
    return [(i, s) for i, s, obsolete, _ in po_entries(path.read_text(encoding="utf-8"))
            if not obsolete and s]


def plain(text):
    return re.sub(r"\s+", " ", VERBATIM.sub(" ", text)).strip()


def quote_fault(text, pairs):
    text = APOSTROPHE.sub("", text)
    for opening, closing in pairs:
        inner = f"[^{re.escape(QUOTE_MARKS)}]*?"
        text = re.sub(re.escape(opening) + inner + re.escape(closing), "", text)
    left = [c for c in text if c in QUOTE_MARKS]
    return "".join(left)


def check(glossary, files):
    rows, problems = read_glossary(glossary)
    used = set()
    pairs = [r[2] for r in rows if r[0] == "quotes"]
    for path in files:
        units = po_units(path) if path.suffix == ".po" else ts_units(path)
        for source, translation in units:
            where = f"{path.name}: {source.strip()[:60]!r}"
            english, text = plain(source), plain(translation)
            for kind, eng, pattern, row in rows:
                if kind == "term" and eng.search(english):
                    used.add(row)
                    if not pattern.search(text):
                        term = eng.pattern
                        problems.append(f"{where}: {term!r} not as /{pattern.pattern}/ ({row})")
                elif kind == "avoid" and pattern.search(translation):
                    problems.append(f"{where}: avoided /{pattern.pattern}/ ({row})")
            if pairs:
                stray = quote_fault(translation, pairs)
                if stray:
                    problems.append(f"{where}: quotes {stray} are not the language's own")
            for kind, _, signs, row in rows:
                # A list of keywords is separated by bare semicolons.
                if kind != "space-before" or source.endswith(";"):
                    continue
                for m in re.finditer(f"[{re.escape(signs)}]", translation):
                    before = translation[m.start() - 1] if m.start() else ""
                    # A sign inside a word or a path (op2, 10:30) needs no space.
                    if before.isalnum() and m.end() < len(translation) and \
                            translation[m.end()].isalnum():
                        continue
                    if before not in "\u00a0\u202f":
                        problems.append(f"{where}: no non-breaking space before {m.group()!r}")
    for kind, eng, _, row in rows:
        if kind == "term" and row not in used:
            problems.append(f"{row}: {eng.pattern!r} is in no English text")
    return problems


def main():
    if sys.argv[1] == "--glossary":
        problems = check(Path(sys.argv[2]), [Path(f) for f in sys.argv[3:]])
    else:
        l10n = Path(sys.argv[1]) / "translations"
        langs = shipped_languages(Path(sys.argv[1]))
        problems = []
        for lang in langs:
            glossary = l10n / "glossary" / f"{lang}.tsv"
            if not glossary.exists():
                problems.append(f"{lang}: no glossary")
                continue
            problems += check(glossary, [l10n / f"quorvale_{lang}.ts",
                                         l10n / "desktop" / f"{lang}.po"])
    for p in problems:
        print(p)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
