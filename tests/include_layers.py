#!/usr/bin/env python3
"""Fails, naming file and line, when a source file under src/ includes a layer above its own.

The game's folders are layered, each including only itself and those below it:
services and props, then shell, then level and economy, then tasks; app is the top and may
include everything. The framework (platform) never includes game or app code, and what is
drawn without GL (platform/render) never includes platform/render/gl.

Run: python3 tests/include_layers.py [SRC_DIR]   (by default the src/ next to this file)

With --symbols FOLDER=LIBRARY... it checks the built game libraries instead: a symbol one layer's
library uses may not be defined only in a library of a layer that is not below it (a call that
reached upward without an include, through a declaration of its own).
"""
import os
import re
import subprocess
import sys

# Rank of each game folder: a file may include folders of its own rank or lower, and never a
# folder of the same rank but another name (level and economy, services and props stand apart).
GAME_RANKS = {"services": 0, "props": 0, "shell": 1, "level": 2, "economy": 2, "tasks": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def top_folder(path):
    return path.split("/", 1)[0]


def problem(source, included):
    """Why `source` (a path under src/) may not include `included`, or None."""
    src_top, inc_top = top_folder(source), top_folder(included)
    if src_top == "app":
        return None
    if src_top == "platform":
        if inc_top != "platform":
            return "the framework includes " + inc_top + "/ code"
        in_render = source.startswith("platform/render/")
        in_gl = source.startswith("platform/render/gl/")
        if in_render and not in_gl and included.startswith("platform/render/gl/"):
            return "render/ (no GL) includes render/gl/"
        return None
    if src_top in GAME_RANKS:
        if inc_top == "app":
            return "game code includes app/"
        if inc_top in GAME_RANKS and inc_top != src_top:
            if GAME_RANKS[inc_top] >= GAME_RANKS[src_top]:
                return src_top + "/ includes " + inc_top + "/, which is not below it"
    return None


def library_symbols(path):
    """The symbols a static library defines (strongly) and those it leaves undefined."""
    run = subprocess.run(["nm", "--format=posix", path], capture_output=True, text=True,
                         check=True)
    defined, undefined = set(), set()
    for line in run.stdout.splitlines():
        fields = line.split()
        if len(fields) < 2 or fields[0].endswith(":"):
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            undefined.add(name)
        elif kind in "TDBR":
            defined.add(name)
    return defined, undefined - defined


def demangle(name):
    run = subprocess.run(["c++filt", name], capture_output=True, text=True)
    return run.stdout.strip() or name


def check_symbols(pairs):
    libraries = {}
    for pair in pairs:
        folder, _, path = pair.partition("=")
        if folder not in GAME_RANKS or not path:
            print(f"--symbols takes FOLDER=LIBRARY with a game folder, got {pair}", file=sys.stderr)
            return 2
        libraries[folder] = library_symbols(path)
    faults = []
    for user, (_, wanted) in sorted(libraries.items()):
        for owner, (offered, _) in sorted(libraries.items()):
            if owner == user or GAME_RANKS[owner] < GAME_RANKS[user]:
                continue
            for name in sorted(wanted & offered):
                faults.append(f"{user}/ uses {demangle(name)}, defined in {owner}/, "
                              "which is not below it")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} upward use(s)", file=sys.stderr)
        return 1
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--symbols":
        return check_symbols(sys.argv[2:])
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(here), "src")
    faults = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    why = problem(rel, m.group(1))
                    if why:
                        faults.append(f"src/{rel}:{number}: #include \"{m.group(1)}\": {why}")
    for fault in sorted(faults):
        print(fault)
    if faults:
        print(f"{len(faults)} upward include(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
