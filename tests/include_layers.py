#!/usr/bin/env python3
"""Fails, naming file and line, when a source file under src/ includes a layer above its own.

The game's folders are layered, each including only itself and those below it:
services and props, then shell, then level and economy, then tasks; app is the top and may
include everything. The framework (platform) never includes game or app code, and what is
drawn without GL (platform/render) never includes platform/render/gl.

Run: python3 tests/include_layers.py [SRC_DIR]   (by default the src/ next to this file)
"""
import os
import re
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


def main():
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
