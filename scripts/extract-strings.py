#!/usr/bin/env python3
"""Collects the Chinese texts the game shows, for the message catalogue in po/.

Every string literal in game/ and app/ that holds a Chinese character is a text on screen,
except those on a logging line (Log::...) and those po/untranslated.txt lists (stored keys, texts shown as they are).

  scripts/extract-strings.py pot            writes po/fortune-desk.pot from the sources
  scripts/extract-strings.py update         the same, then merges it into every po/<lang>.po
  scripts/extract-strings.py check [LANG..] fails when the template is out of date, when a
                                            text has no translation in po/<lang>.po (default:
                                            every one), when a translation drops a value's
                                            place ("{}"), a number or a currency sign, or when
                                            a Chinese literal is joined to a value with "+"
                                            (put the whole text in tr("...{}...", value))
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PO_DIR = os.path.join(ROOT, "po")
POT = os.path.join(PO_DIR, "fortune-desk.pot")
DOMAIN = "fortune-desk"
SOURCE_DIRS = ("game", "app")
CJK = re.compile("[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'", "0": "\0"}


class Literal:
    def __init__(self, path, line, text, composed, logged):
        self.path, self.line, self.text, self.composed, self.logged = path, line, text, composed, logged


def literals(path):
    """The string literals of a C++ file, with comments and character literals skipped."""
    src = open(path, encoding="utf-8").read()
    out = []
    i, n, line = 0, len(src), 1
    while i < n:
        c = src[i]
        if c == "\n":
            line += 1
            i += 1
        elif src.startswith("//", i):
            i = src.find("\n", i)
            i = n if i < 0 else i
        elif src.startswith("/*", i):
            end = src.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += src.count("\n", i, end)
            i = end
        elif c == "'":
            j = i + 1
            while j < n and src[j] != "'":
                j += 2 if src[j] == "\\" else 1
            i = j + 1
        elif src.startswith('R"', i) and (i == 0 or not (src[i - 1].isalnum() or src[i - 1] == "_")):
            delim_end = src.find("(", i)
            delim = src[i + 2:delim_end]
            end = src.find(")" + delim + '"', delim_end)
            text = src[delim_end + 1:end]
            out.append((i, end + len(delim) + 2, line, text))
            line += text.count("\n")
            i = end + len(delim) + 2
        elif c == '"':
            j, text = i + 1, []
            while j < n and src[j] != '"':
                if src[j] == "\\":
                    text.append(ESCAPES.get(src[j + 1], "\\" + src[j + 1]))
                    j += 2
                else:
                    text.append(src[j])
                    j += 1
            out.append((i, j + 1, line, "".join(text)))
            i = j + 1
        else:
            i += 1
    return src, out


def is_joined(src, start, end):
    """Whether the literal at src[start:end] is one operand of a '+' (wrapped or not in
    std::string(...))."""
    before = src[:start].rstrip()
    if before.endswith("std::string("):
        before = before[: -len("std::string(")].rstrip()
        after = src[end:].lstrip()
        if after.startswith(")"):
            end = end + (len(src[end:]) - len(after)) + 1
    after = src[end:].lstrip()
    return (after.startswith("+") and not after.startswith("+=") and not after.startswith("++")) or (
        before.endswith("+") and not before.endswith("++"))


def load_not_shown():
    entries = set()
    path = os.path.join(PO_DIR, "untranslated.txt")
    for raw in open(path, encoding="utf-8"):
        raw = raw.rstrip("\n")
        if not raw or raw.startswith("#"):
            continue
        file, _, text = raw.partition(" ")
        entries.add((file, text))
    return entries


def collect():
    not_shown = load_not_shown()
    found = []
    for top in SOURCE_DIRS:
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT)
                src, lits = literals(path)
                lines = src.split("\n")
                for start, end, line, text in lits:
                    if not CJK.search(text) or (rel, text) in not_shown or (rel, "*") in not_shown:
                        continue
                    logged = "Log::" in lines[line - 1]
                    found.append(Literal(rel, line, text, is_joined(src, start, end), logged))
    found.sort(key=lambda l: (l.path, l.line))
    return [l for l in found if not l.logged]


def po_quote(s):
    s = s.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    if "\n" in s:
        parts = s.split("\n")
        body = "".join('"' + p + '\\n"\n' for p in parts[:-1]) + ('"' + parts[-1] + '"\n' if parts[-1] else "")
        return '""\n' + body
    return '"' + s + '"\n'


def write_pot():
    by_text = {}
    for lit in collect():
        by_text.setdefault(lit.text, []).append(lit.path)
    with open(POT, "w", encoding="utf-8") as f:
        f.write("# The texts Fortune Desk shows, in the Chinese the game is written in.\n")
        f.write("# Made by scripts/extract-strings.py pot; do not edit.\n")
        f.write('msgid ""\nmsgstr ""\n')
        f.write('"Project-Id-Version: fortune-desk\\n"\n')
        f.write('"Language: zh_CN\\n"\n')
        f.write('"MIME-Version: 1.0\\n"\n')
        f.write('"Content-Type: text/plain; charset=UTF-8\\n"\n')
        f.write('"Content-Transfer-Encoding: 8bit\\n"\n\n')
        for text in sorted(by_text):
            files = sorted(set(by_text[text]))
            f.write("#: " + " ".join(files) + "\n")
            if "{}" in text:
                f.write("#. {} stands for a value, in order\n")
            f.write("msgid " + po_quote(text) + 'msgstr ""\n\n')


def parse_po(path):
    """msgid -> msgstr of a .po file (the header and obsolete entries left out)."""
    entries, key, cur, field = {}, None, None, None

    def unq(s):
        s = s.strip()[1:-1]
        return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), "\\" + m.group(1)), s)

    def flush():
        if key is not None and key != "":
            entries[key] = cur

    for raw in open(path, encoding="utf-8"):
        raw = raw.rstrip("\n")
        if raw.startswith("#~"):
            continue
        if raw.startswith("msgid "):
            flush()
            key, cur, field = unq(raw[6:]), None, "id"
        elif raw.startswith("msgstr "):
            cur, field = unq(raw[7:]), "str"
        elif raw.startswith('"'):
            if field == "id":
                key += unq(raw)
            elif field == "str":
                cur += unq(raw)
    flush()
    return entries


def languages():
    return sorted(f[:-3] for f in os.listdir(PO_DIR) if f.endswith(".po"))


TOKENS = re.compile(r"\{\}|\d+(?:\.\d+)?|[$€£¥₽₹%×]")


def check(langs):
    problems = []
    lits = collect()
    texts = {l.text for l in lits}
    pot = set(parse_po(POT))
    for t in sorted(texts - pot):
        problems.append("po/fortune-desk.pot lacks %r (run scripts/extract-strings.py update)" % t)
    for t in sorted(pot - texts):
        problems.append("po/fortune-desk.pot still has %r, which no source shows" % t)
    for lit in lits:
        if lit.composed:
            problems.append("%s:%d: %r is joined to a value with '+'; write tr(\"...{}...\", value)"
                            % (lit.path, lit.line, lit.text))
    for lang in langs:
        po = parse_po(os.path.join(PO_DIR, lang + ".po"))
        for t in sorted(texts):
            shown = po.get(t)
            if not shown:
                problems.append("po/%s.po has no translation of %r" % (lang, t))
                continue
            if CJK.search(shown) and not lang.startswith("zh"):
                problems.append("po/%s.po: the translation of %r is still Chinese: %r" % (lang, t, shown))
            want, got = sorted(TOKENS.findall(t)), sorted(TOKENS.findall(shown))
            if want != got:
                problems.append("po/%s.po: %r keeps %s but its translation %r has %s" % (lang, t, want, shown, got))
    for p in problems:
        print(p)
    if problems:
        print("%d problem(s) in the message catalogue" % len(problems))
        return 1
    print("%d texts, translated in %s" % (len(texts), ", ".join(langs)))
    return 0


def main(argv):
    mode = argv[1] if len(argv) > 1 else "check"
    if mode == "pot":
        write_pot()
        return 0
    if mode == "update":
        write_pot()
        for lang in languages():
            po = os.path.join(PO_DIR, lang + ".po")
            subprocess.run(["msgmerge", "--quiet", "--update", "--no-fuzzy-matching", "--backup=none", po, POT],
                           check=True)
        return 0
    if mode == "check":
        return check(argv[2:] or languages())
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
