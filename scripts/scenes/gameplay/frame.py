"""The level frame kept in Gameplay.base.scene.json, and what each scene changes in it: the
walking camera's task places, whether a story shows the task lines, the opening cut scenes'
views of each level's start (found once the town's walls are known)."""

import json
import os

from .builders import camera
from .layout import (FLOORS, LEVEL_STARTS, OPENING_SHOTS, ROAD_STOPS, SLAB, STORY_OPENING_SHOTS,
                     U)
from .lighting import LEVEL_HOURS
from .paths import dist

# The hand-kept level frame, next to the generator's entry point.
BASE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                    "Gameplay.base.scene.json")


def load_base():
    """The level frame's objects by name. A `//` block right after a `{` is that object's
    comment (written out with it); any other `//` line is a note for the base file only."""
    kept, note = [], []
    for line in open(BASE).read().splitlines():
        text = line.strip()
        if text.startswith("//"):
            if note or (kept and kept[-1].rstrip().endswith("{")):
                note.append(text[2:].strip())
            continue
        if note:
            kept.append(json.dumps("__comment") + ": " + json.dumps(" ".join(note)) + ",")
            note = []
        kept.append(line)
    return {o["name"]: o for o in json.loads("\n".join(kept))["objects"]}


def fit_frame(ctx, frame, level_count):
    """What the scene being built changes in the frame before the levels are made."""
    check_level_tables(level_count)
    fit_to_levels(frame, level_count)
    # The stories play one chain of tasks: no list of the level's tasks.
    hud = next(o for o in frame["Canvas"]["children"] if o["name"] == "HUD")
    for c in hud["components"]:
        if c["type"] == "HudLayout":
            c["TaskLinesShown"] = ctx.story is None


def check_level_tables(level_count):
    """Every level in LEVELS has its start marker and its hour of the day."""
    missing = [f"layout.LEVEL_STARTS[{k}]" for k in range(level_count) if k not in LEVEL_STARTS]
    missing += [f"lighting.LEVEL_HOURS[{k}]" for k in range(len(LEVEL_HOURS), level_count)]
    if missing:
        raise SystemExit(f"{level_count} levels, but no " + ", ".join(missing) +
                         ": give the new level its start and its hour")


def fit_to_levels(frame, level_count):
    """The frame's lists by level index (the levels' roots, their opening cut scenes and start
    markers) and one cut scene per level, so a level added to LEVELS needs none of them by hand.
    The time limits stay in the base: fair_limits.py measures and writes them."""
    ids = {"Levels": "level", "CutScene": "cut", "StartPosition": "start", "CutSceneLevels": "cut"}
    for manager in frame["Managers"]["children"]:
        for c in manager["components"]:
            for field, prefix in ids.items():
                if field in c:
                    c[field] = [f"#{prefix}{k}" for k in range(level_count)]
            limits = c.get("timeToCompleteLevels")
            if limits is not None and len(limits) != level_count:
                raise SystemExit(
                    f"Gameplay.base.scene.json: TimeController.timeToCompleteLevels holds "
                    f"{len(limits)} limits for {level_count} levels: give every level a first "
                    f"guess, then scripts/scenes/fair_limits.py --write measures fair ones")
    frame["CutScenes"]["children"] = [
        {"name": f"CutScene{k}", "id": f"cut{k}", "active": False,
         "components": [{"type": "CutScenePlayer", "duration": 12}],
         "children": [{"name": "CutCamera", "position": [0, 6, -8], "rotation": [15, 0, 0],
                       "components": [{"type": "Camera", "depth": 1}]}]}
        for k in range(level_count)]


def aim_walking_camera(ctx, frame):
    """Arriving at a task's place on foot turns the walking camera towards it: the places are
    the task triggers the levels made, so this runs after them."""
    walk_places = ["#" + f for f, (tag, _, _, _) in ctx.triggers.items() if tag not in ROAD_STOPS]
    if not walk_places:
        raise SystemExit("the walking camera has no task places: build the levels first")
    for c in frame["FirstCamera"]["components"]:
        if c["type"] == "CameraFollow":
            c["places"] = walk_places


def aim_opening_views(ctx, cutscenes):
    """Each cut scene shows its level's own place and people; the rest look at where the level
    starts (once the town's walls are known)."""
    for k, cs in enumerate(cutscenes["children"]):
        if ctx.starts[k] == LEVEL_STARTS[k]:
            own = OPENING_SHOTS.get(k)
        else:
            own = STORY_OPENING_SHOTS.get(ctx.story)
        pos, at = own or opening_view(ctx, ctx.starts[k][0])
        view = camera("View", None, pos, at)
        cs["children"][0]["position"] = view["position"]
        cs["children"][0]["rotation"] = view["rotation"]


def sight_clear(ctx, a, b):
    """Whether the straight line a-b passes no wall or furniture."""
    n = max(2, int(dist(a, b) / 0.1))
    for i in range(1, n):
        p = [a[k] + (b[k] - a[k]) * i / n for k in range(3)]
        for lo, hi, name in ctx.solids:
            if name not in FLOORS and all(lo[k] <= p[k] <= hi[k] for k in range(3)):
                return False
    return True


def opening_view(ctx, start):
    """Where a level's opening cut scene films its start from: inside the house under the
    ceiling, from whichever side sees the start past every wall; outdoors from behind and
    above."""
    sx, sy, sz = start
    at = (sx, sy + 0.9, sz)
    indoors = -11 < sx < 15 and -10 < sz < 6
    if not indoors:
        return (sx, sy + 6, sz - 9), at
    ceiling = (U - SLAB if sy < U - 0.5 else 7.0) - 0.5
    for dx, dz in [(0, -3.6), (0, 3.6), (-3.6, 0), (3.6, 0), (-2.6, -2.6), (2.6, -2.6),
                   (-2.6, 2.6), (2.6, 2.6)]:
        pos = (sx + dx, ceiling, sz + dz)
        if -10.7 < pos[0] < 14.7 and -9.7 < pos[2] < 5.7 and sight_clear(ctx, pos, at):
            return pos, at
    raise SystemExit(f"no opening view of the start at {start}")
