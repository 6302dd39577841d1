"""Builds the three scenes, checks them, splits them into the town prefab and writes them."""

import os
import sys

from .builders import obj
from .checks import checks, unregistered_fields, unresolved_bindings
from .context import Build
from .frame import aim_opening_views, aim_walking_camera, fit_frame, load_base
from .layout import CAR_PARKED, NEW_CAR_AT_PET_SHOP, NEW_CAR_START
from .levels import LEVELS
from .levels.common import level_music
from .lighting import level_lighting
from .output import REPO, dump, wrap
from .paths import define_walks
from .player_handler import player_handler, wire_by_id
from .registry import registered_fields, registered_methods
from .rig import car, driving_canvas, mother
from .roads import define_roads
from .split import SplitError, split_town
from .town import town

# Each scene written: its name, the story it plays (None: the ten levels), words for its header.
SCENES = [
    ("Gameplay", None, ("gameplay scene", "the ten levels as they are: the gym in level index 5, "
                                          "the evening in index 6")),
    ("CarPurchase", "car-purchase", ("car purchase story's scene", "the car purchase armed in "
                                     "the root of level index 5 instead of the gym")),
    ("PetShop", "pet-shop", ("pet shop story's scene", "the pet shop and park story armed in the "
                             "root of level index 6 instead of the evening")),
]


def build(story, fields):
    """The scene for `story` (None: the gameplay scene), and what its checks found."""
    ctx = Build(story)
    define_roads(ctx)
    define_walks(ctx)
    frame = load_base()
    fit_frame(ctx, frame, len(LEVELS))
    starts = obj("StartPositions", children=[
        obj(f"Start{k}", id=f"start{k}", pos=p, rot=[0, yaw, 0]) for k, (p, yaw) in ctx.starts.items()])
    levels = obj("Levels", children=[obj(f"Level {k}", id=f"level{k}", active=False,
                                         comps=[level_lighting(ctx, k), level_music(ctx, k)], children=b(ctx))
                                     for k, b in enumerate(LEVELS)],
                 comment="One root per level index; the level manager shows the running one. Each "
                         "level's first task trigger (and its footsteps) starts active, the rest "
                         "wait for their step.")
    aim_walking_camera(ctx, frame)
    if story == "pet-shop":
        # The story drives the bought car without a routine that hands it over: it stands
        # ready, held until the walk to it ends, and the chase camera follows it.
        (nx, ny, nz), nyaw = NEW_CAR_AT_PET_SHOP
        new_car = car("PlayerNewCar", "PlayerNewCar", (nx, ny, nz), nyaw, [0.9, 0.8, 0.1],
                      driven=True, comment="The bought car, parked by the pet shop, ready to drive.")
        chased = "#PlayerNewCar"
    else:
        (nx, ny, nz), nyaw = NEW_CAR_START
        new_car = car("PlayerNewCar", "PlayerNewCar", (nx, ny, nz), nyaw, [0.9, 0.8, 0.1],
                      active=False)
        chased = "#PlayerCar"
    rig = player_handler(ctx)
    scene = {"objects": [
        frame["Managers"],
        rig,
        town(ctx),
        starts,
        levels,
        frame["CutScenes"],
        mother(),
        car("PlayerCar", "PlayerCar", CAR_PARKED, 0, [0.8, 0.15, 0.15], passengers=True, horn=True),
        new_car,
        frame["FirstCamera"],
        obj("DrivoCamera", id="DrivoCamera", active=False, pos=[18, 4, 4],
            comps=[{"type": "Camera", "depth": 2},
                   {"type": "VehicleCamera", "target": chased}]),
        frame["Canvas"],
        driving_canvas(),
        frame["LoadingCanvas"],
        frame["AdsCanvas"],
    ]}
    aim_opening_views(ctx, frame["CutScenes"])
    wire_by_id(rig["components"][0], scene, fields.get("PlayerHandler", {}))
    return scene, checks(ctx)


def main():
    failed = False
    methods = registered_methods()
    fields = registered_fields()
    built = []
    for name, story, what in SCENES:
        scene, problems = build(story, fields)
        for p in problems:
            print(f"CHECK {name}:", p)
        unresolved = unresolved_bindings(scene, methods)
        if unresolved:
            for p in unresolved:
                print(f"BINDING {name}: {p}", file=sys.stderr)
            return 2
        unregistered = unregistered_fields(scene, fields)
        if unregistered:
            for p in unregistered:
                print(f"FIELD {name}: {p}", file=sys.stderr)
            return 2
        failed = failed or bool(problems)
        built.append(scene)
    try:
        town, overrides = split_town(built)
    except SplitError as e:
        print("the scenes cannot share the town:", e, file=sys.stderr)
        return 2
    outputs = []
    header = "".join("// " + line + "\n" for line in wrap(
        "The town every gameplay scene stands in, as one group of objects: the level frame (the "
        "managers, opening cut scenes, HUD and loading overlay), the family's two-storey house, "
        "the school, the mall, the office, gym, hospital, showroom, pet shop and park, the roads "
        "between them and the walking paths, the ten levels' task triggers, footsteps and props, "
        "start markers, the player's body, cars and cameras. A scene instantiates it and "
        "overrides what its story changes.", 92))
    header += "// Written by scripts/scenes/gen_gameplay.py: change the generator, then run it.\n"
    outputs.append((os.path.join(REPO, "assets/prefabs/Town.prefab.json"),
                    header + dump({"objects": town}) + "\n"))
    for (name, story, what), ov in zip(SCENES, overrides):
        header = "".join("// " + line + "\n" for line in wrap(
            f"The {what[0]}: the town (assets/prefabs/Town.prefab.json) with {what[1]}.", 92))
        header += "// Written by scripts/scenes/gen_gameplay.py: change the generator, then run it.\n"
        instance = {"prefab": "Town"}
        if ov:
            instance["overrides"] = ov
        outputs.append((os.path.join(REPO, f"assets/scenes/{name}.scene.json"),
                        header + dump({"objects": [instance]}) + "\n"))
    if "--check-only" in sys.argv:
        return 1 if failed else 0
    for out, text in outputs:
        if "--compare" in sys.argv:
            # The test suite's check that the committed files are what the generator writes.
            same = os.path.exists(out) and open(out).read() == text
            print(out, "is up to date" if same else "differs from the generator: run it again")
            failed = failed or not same
            continue
        open(out, "w").write(text)
        print("wrote", out)
    return 1 if failed else 0
