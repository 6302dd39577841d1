#!/usr/bin/env python3
"""Fails, naming file and line, when a source file under src/ includes a layer above its own.

Three trees are layered, each folder including only itself and the folders ranked below it:
- the framework (platform): core; then device, physics and media; then ui and analytics; then ads
  and touch; then videoads and vehicle; then render (what is drawn, without GL); then render/gl.
  It never includes game or app code.
- the game: services and props, then shell, then level and economy, then tasks. Game code never
  includes app code, nor platform/render (the renderer reads the scene; the game never calls it).
- the front ends (app): common (options, exit codes, the fault guard); then the files at app/'s
  top (the game host); then driver and autoplay; then window; then cli and web. App code may
  include the game and the framework.
Folders of the same rank stand apart: neither includes the other.

Run: python3 tests/include_layers.py [SRC_DIR]   (by default the src/ next to this file)

With --symbols LAYER=LIBRARY... it checks the built libraries instead: a symbol one layer's
library uses may not be defined only in a library of a layer it may not include (a call that
reached upward without an include, through a declaration of its own). LAYER is a game folder,
platform, render or render_gl.
"""
import os
import re
import subprocess
import sys

GAME_RANKS = {"services": 0, "props": 0, "shell": 1, "level": 2, "economy": 2, "tasks": 3}
PLATFORM_RANKS = {"core": 0, "device": 1, "physics": 1, "media": 1, "ui": 2, "analytics": 2,
                  "ads": 3, "touch": 3, "videoads": 4, "vehicle": 4, "render": 5, "render/gl": 6}
# "" is app/'s own top folder.
APP_RANKS = {"common": 0, "": 1, "driver": 2, "autoplay": 2, "window": 3, "cli": 4, "web": 4}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def top_folder(path):
    return path.split("/", 1)[0]


def sub_folder(path):
    """The ranked folder below the top of `path`: "render/gl" for GL code, "" for a top file."""
    parts = path.split("/")
    if len(parts) <= 2:
        return ""
    if parts[1] == "render" and len(parts) > 3 and parts[2] == "gl":
        return "render/gl"
    return parts[1]


def ranked(tree, ranks, source, included):
    """Why a file of `tree`/ may not include another of it, by their folders' ranks, or None."""
    mine, theirs = sub_folder(source), sub_folder(included)

    def shown(folder):
        return f"{tree}/{folder}/" if folder else f"{tree}/"

    for folder in (mine, theirs):
        if folder not in ranks:
            return f"{shown(folder)} has no rank in the layer check"
    if mine != theirs and ranks[theirs] >= ranks[mine]:
        return f"{shown(mine)} includes {shown(theirs)}, which is not below it"
    return None


def problem(source, included):
    """Why `source` (a path under src/) may not include `included`, or None."""
    src_top, inc_top = top_folder(source), top_folder(included)
    if src_top == "app":
        return ranked("app", APP_RANKS, source, included) if inc_top == "app" else None
    if src_top == "platform":
        if inc_top != "platform":
            return "the framework includes " + inc_top + "/ code"
        return ranked("platform", PLATFORM_RANKS, source, included)
    if src_top in GAME_RANKS:
        if inc_top == "app":
            return "game code includes app/"
        if included.startswith("platform/render/"):
            return "game code includes platform/render/ (the renderer reads the scene)"
        if inc_top in GAME_RANKS and inc_top != src_top:
            if GAME_RANKS[inc_top] >= GAME_RANKS[src_top]:
                return src_top + "/ includes " + inc_top + "/, which is not below it"
    return None


def may_use(user, owner):
    """Whether layer `user`'s library may use a symbol layer `owner`'s library defines."""
    if owner == "platform":
        return True
    if owner in ("render", "render_gl"):
        return user == "render_gl" and owner == "render"
    if user in GAME_RANKS:
        return GAME_RANKS[owner] < GAME_RANKS[user]
    return False  # the framework uses no game symbol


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
    layers = set(GAME_RANKS) | {"platform", "render", "render_gl"}
    libraries = {}
    for pair in pairs:
        layer, _, path = pair.partition("=")
        if layer not in layers or not path:
            print(f"--symbols takes LAYER=LIBRARY with a game folder, platform, render or "
                  f"render_gl, got {pair}", file=sys.stderr)
            return 2
        libraries[layer] = library_symbols(path)
    faults = []
    for user, (_, wanted) in sorted(libraries.items()):
        for owner, (offered, _) in sorted(libraries.items()):
            if owner == user or may_use(user, owner):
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
