#!/usr/bin/env python3
"""Object paths are named, never spelled out.

The scene builders (game/scenes/) name the objects others reach from constants in the path
headers (game/ui/*Paths.h); everything else (components, the bot, the keyboard and pad controls,
the publisher, app/ and the game's tests) uses those constants. This check fails on a string
literal in those files that spells an object's path or name:

  - any literal shaped like a path ("Root/Child", name characters only), and
  - any literal given first to an object lookup (GameObject::Find, Transform::Find, Click,
    Press*, Find*, FindActive*).

A test that builds its own objects declares their roots once, anywhere in the file:

  // check-paths: fixture roots UI A B

and literals under those roots are its own. Engine and backend tests build only their own
fixtures and are not read. A piece added to a kept path (kButton + "/Label") counts too.

  scripts/check-paths.py            check the tree; exit 1 on a finding
  scripts/check-paths.py --only HomeUI ShopUI
                                    show only findings whose literal starts with a prefix
  scripts/check-paths.py FILE...    check just these files
  scripts/check-paths.py --selftest plant literals of each kind in a scratch file and fail
                                    unless each is caught and nothing else is
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCANNED = ["game", "app", "tests/game", "tests/app", "tests/support", "tests/tools", "bench"]
SKIPPED_DIRS = {os.path.join("game", "scenes")}
SOURCE = (".cpp", ".h")

NAME = r"[A-Za-z_(][A-Za-z0-9_()#-]*"
# Objects are named in capitals ("UI-6", "(singleton)HintPanel"); a lower-case first part is a
# file path or a format ("share/locale", "true/false").
PATH_LITERAL = re.compile(r"^[A-Z(]" + NAME[len("[A-Za-z_(]"):] + r"(?:/" + NAME + r")+/?$")
# A piece added to a path kept elsewhere: kButton + "/Label".
PATH_PIECE = re.compile(r"^/[A-Z(]" + NAME[len("[A-Za-z_(]"):] + r"(?:/" + NAME + r")*$")
LOOKUPS = (r"GameObject::Find|->Find|\.Find|Find|Click|Press|PressPath|PressNamed|PressOfferPath|"
           r"PressOfferNamed|FindNamed|FindNamedWith<[^<>()]*>|FindActive|FindActiveButton|FindChild")
LOOKUP_CALL = re.compile(r"(?<![A-Za-z0-9_])(?:" + LOOKUPS + r")\(\s*\"((?:[^\"\\]|\\.)*)\"")
STRING = re.compile(r"\"((?:[^\"\\]|\\.)*)\"")
FIXTURE = re.compile(r"//\s*check-paths:\s*fixture roots\s+(.*)$", re.M)


def strip_comments(text):
    # Keep line numbers: blank out comments but not the newlines inside them.
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            if end < 0:
                out.append(c)
                i += 1
            else:
                end += len(m.group(1)) + 2
                out.append("\n" * text.count("\n", i, end))
                i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def findings(path, rel):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    roots = set()
    for m in FIXTURE.finditer(text):
        roots.update(m.group(1).split())
    code = strip_comments(text)
    found = []
    for lineno, line in enumerate(code.split("\n"), 1):
        seen = set()
        for m in LOOKUP_CALL.finditer(line):
            seen.add(m.start(1))
            found.append((lineno, m.group(1), "looked up by a literal name"))
        for m in STRING.finditer(line):
            if m.start(1) in seen:
                continue
            if PATH_LITERAL.match(m.group(1)):
                found.append((lineno, m.group(1), "a path spelled out"))
            elif PATH_PIECE.match(m.group(1)):
                found.append((lineno, m.group(1), "a piece of a path spelled out"))
    out = []
    for lineno, lit, why in found:
        first = lit.lstrip("/").split("/")[0]
        if first in roots or lit == "":
            continue
        out.append((rel, lineno, lit, why))
    return out


def tree_files():
    for top in SCANNED:
        for dirpath, dirnames, filenames in os.walk(os.path.join(ROOT, top)):
            rel_dir = os.path.relpath(dirpath, ROOT)
            dirnames[:] = sorted(d for d in dirnames if os.path.join(rel_dir, d) not in SKIPPED_DIRS)
            for name in sorted(filenames):
                if not name.endswith(SOURCE):
                    continue
                if rel_dir == os.path.join("game", "ui") and name.endswith("Paths.h"):
                    continue
                yield os.path.join(dirpath, name), os.path.join(rel_dir, name)


# <line planted in a scratch test file>, <the literal it must be caught for, or None>
PLANTS = [
    ('  h.Click("UI-6/Start/Play");', "UI-6/Start/Play"),
    ('  GameObject::Find("HomeManager");', "HomeManager"),
    ('  Transform* t = m->transform()->Find("ScreenMount/IdleScreen");', "ScreenMount/IdleScreen"),
    ('  screen.PressNamed("Continue");', "Continue"),
    ('  static const char* const kNext[] = {"Next", "Desk/Popup/Next"};', "Desk/Popup/Next"),
    ('  auto* go = Find("Desk/TradeMachine" + std::to_string(i));', "Desk/TradeMachine"),
    ('  FindNamedWith<Button>("BuyButton");', "BuyButton"),
    ('  Put("Fixture/Ok");  // a root the file declares', None),
    ('  // h.Click("UI-6/Start/Play") in a comment', None),
    ('  std::string share = "share/locale";', None),
    ('  h.Click(PersistentUiPaths::kPlay);', None),
    ('  Text("4/5");', None),
    ('  GameObject::Find(std::string(DeskPaths::kBuy) + "/Label");', "/Label"),
    ('  std::string unit = "/s";', None),
]


def selftest():
    import tempfile
    status = 0
    with tempfile.TemporaryDirectory() as tmp:
        for line, literal in PLANTS:
            path = os.path.join(tmp, "PlantTest.cpp")
            with open(path, "w", encoding="utf-8") as f:
                f.write("// check-paths: fixture roots Fixture\nvoid Plant() {\n" + line + "\n}\n")
            got = [b[2] for b in findings(path, "PlantTest.cpp")]
            want = [literal] if literal else []
            if got != want:
                print(f"check-paths selftest: {line.strip()!r} gave {got}, expected {want}")
                status = 1
    if status == 0:
        print(f"check-paths selftest: {len(PLANTS)} plants, each caught or let through as it should be")
    return status


def main(argv):
    if argv == ["--selftest"]:
        return selftest()
    only = []
    files = []
    if argv and argv[0] == "--only":
        only = argv[1:]
    else:
        files = argv
    targets = [(f, f) for f in files] if files else list(tree_files())
    bad = []
    for path, rel in targets:
        bad.extend(findings(path, rel))
    if only:
        bad = [b for b in bad if any(b[2].startswith(p) for p in only)]
    for rel, lineno, lit, why in bad:
        print(f'{rel}:{lineno}: "{lit}": {why}; use the name its scene exports (game/ui/*Paths.h)')
    if bad:
        print(f"check-paths: {len(bad)} object paths or names spelled out", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
