#!/usr/bin/env python3
"""Writes the town the gameplay scenes share and the three scenes that stand in it.

Each scene is built whole first: the level frame (kept from the base file) plus the town, the
house, the player rig, the levels' triggers, props and walking paths; "Gameplay" plays the ten
levels, "CarPurchase" and "PetShop" arm a story's chain in the level root whose references it
shares (index 5 for the car purchase, 6 for the pet shop) with that level's start marker where
the story begins. What the three have in common is written once, as the group prefab
assets/prefabs/Town.prefab.json; each scene file instantiates it and overrides only what its
story changes.

Run from anywhere:  python3 scripts/scenes/gen_gameplay.py [--check-only | --compare]
                                                            [--familyday PATH]
The methods bindings may call come from the game itself (`familyday validate --list-methods`,
by default build/default/src/familyday); a binding no registered method answers stops the run.
The level frame (HUD, timer, cut scenes, markers) is kept in Gameplay.base.scene.json next to
this file; edit the town here, not in the generated files.
"""
import json
import math
import os
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BASE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Gameplay.base.scene.json")
# Each scene written: its name, the story it plays (None: the ten levels), words for its header.
SCENES = [
    ("Gameplay", None, ("gameplay scene", "the ten levels as they are: the gym in level index 5, "
                                          "the evening in index 6")),
    ("CarPurchase", "car-purchase", ("car purchase story's scene", "the car purchase armed in "
                                     "the root of level index 5 instead of the gym")),
    ("PetShop", "pet-shop", ("pet shop story's scene", "the pet shop and park story armed in the "
                             "root of level index 6 instead of the evening")),
]
# The story being built (None for the gameplay scene).
STORY = None

G = 0.57  # ground floor top of the house
U = 4.28  # upper floor top
SLAB = 0.2

# ---------------------------------------------------------------- named spots
# Every place a task happens, written once: its trigger stands there, its footsteps lead
# there and the next leg starts there.
S = {
    "basin": (3.6, U, 2.9),  # in front of the wash basin
    "closet": (4.8, U, 4.0),  # the wash room's clothes closet
    "parents wardrobe": (-9.0, U, -1.6),
    "parents bed": (-7.4, U, -6.0),
    "child room": (3.5, G, -8.0),  # between the children's beds
    "child room door": (3.5, G, -7.0),
    "boy bedside": (0.8, G, -6.0),
    "boy bed": (-0.5, G, -6.2),
    "girl bed": (6.5, G, -6.2),
    "study": (3.5, G, -4.6),  # the children's homework
    "stove": (11.3, G, -7.0),
    "sink": (11.3, G, -6.0),
    "kitchen": (10.6, G, -5.0),
    "table": (10.5, G, -1.5),  # the dining table
    "sofa": (6.2, G, 2.4),  # in front of the sofa and television
    "lounge": (4.0, G, 2.0),
    "wardrobe": (-8.6, G, -7.5),
    "vacuum": (-6.0, G, -0.4),  # the vacuum cleaner's corner
    "trash box": (9.4, G, -8.3),
    "dustbin": (7.6, 0, 9.6),
    "car driver": (15.4, 0, 11.0),  # the family car's driver door
    "car passenger": (20.6, 0, 11.0),
    "home stop": (18, 0, 28),  # on the drive's road: where drives home end
    "school stop": (-37, 0, 60),
    "mall stop": (-75, 0, 42),
    "trolleys": (-79.5, 0, 31.5),
    "shelves": (-86, 0, 24.6),
    "checkout": (-64, 0, 28.6),
    "office stop": (-222, 0, 125),
    "office car": (-227.3, 0, 128.44),
    "attendance": (-241, 0, 137.5),  # the office's attendance board
    "office desk": (-249, 0, 132.2),
    "gym stop": (162, 0, -104),
    "gym floor": (144, 0, -109),
    "hospital stop": (40, 0, 192),
    "hospital car": (37.3, 0, 192),
    "doctor": (31.6, 0, 219),
    "manager": (95, 0, 77.5),  # the showroom manager
    "atm": (108.6, 0, 65.3),  # the cash machine outside the showroom
    "car for sale": (106, 0, 75.8),
    "dog pen": (-238.5, 0, 110.0),
    "pet shop out": (-225.2, 0, 112.0),  # beside the bought car on the road
    "park car": (60.3, 0, 159.4),
    "park stop": (52, 0, 159),
    "park play": (70.0, 0, 172.0),
}


# ---------------------------------------------------------------- registered methods
def option(name, default=None):
    """The value after `name` on the command line."""
    if name in sys.argv:
        k = sys.argv.index(name)
        if k + 1 < len(sys.argv):
            return sys.argv[k + 1]
        raise SystemExit(f"{name} needs a value")
    return default


def registered_methods():
    """Type -> its methods callable by name, from the game's own type catalog."""
    binary = option("--familyday", os.path.join(REPO, "build/default/src/familyday"))
    if not os.path.isfile(binary):
        raise SystemExit(f"no familyday binary at {binary}: build it, or give --familyday PATH")
    run = subprocess.run([binary, "validate", "--list-methods"], capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"{binary} validate --list-methods failed:\n{run.stderr}")
    methods = {}
    for line in run.stdout.split():
        type_name, _, method = line.partition(".")
        methods.setdefault(type_name, set()).add(method)
    return methods


def ph_call(method, argument=None):
    """A binding to a PlayerHandler method."""
    b = {"target": "#playerRig", "method": "PlayerHandler." + method}
    if argument is not None:
        b["argument"] = argument
    return b


def calls(*bindings):
    return list(bindings)


def walk_tree(objects, path=""):
    """Every object of a tree with its path."""
    for o in objects:
        p = path + "/" + o.get("name", o.get("prefab", "?"))
        yield p, o
        yield from walk_tree(o.get("children", []), p)


def bindings_of(value):
    """Every {target, method} binding inside a component's fields."""
    if isinstance(value, dict):
        if "target" in value and "method" in value:
            yield value
        else:
            for v in value.values():
                yield from bindings_of(v)
    elif isinstance(value, list):
        for v in value:
            yield from bindings_of(v)


def unresolved_bindings(scene, methods):
    """Bindings whose target has no component with the method: a message for each."""
    by_id = {o["id"]: o for _, o in walk_tree(scene["objects"]) if "id" in o}
    problems = []
    for path, o in walk_tree(scene["objects"]):
        for c in o.get("components", []):
            for b in bindings_of({k: v for k, v in c.items() if k != "type"}):
                where = f"{path}: {c['type']} binding {b['target']} {b['method']}"
                target = by_id.get(b["target"][1:])
                if target is None:
                    problems.append(f"{where}: no object with that id")
                    continue
                types = [t["type"] for t in target.get("components", [])]
                type_name, _, method = b["method"].rpartition(".")
                found = [t for t in types if (not type_name or t == type_name)
                         and method in methods.get(t, ())]
                if not found:
                    problems.append(f"{where}: no method \"{method}\" registered on "
                                    f"{', '.join(types) or 'no component'}")
    return problems


# ---------------------------------------------------------------- helpers
def num(x, places=3):
    x = round(float(x), places)
    return int(x) if x == int(x) else x


def r3(v, places=3):
    return [num(x, places) for x in v]


def obj(name, id=None, pos=None, rot=None, active=None, tag=None, layer=None, comps=None,
        children=None, comment=None, scale=None, prefab=None, overrides=None):
    o = {}
    if comment:
        o["__comment"] = comment
    if prefab:
        o["prefab"] = prefab
    o["name"] = name
    if id:
        o["id"] = id
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = r3(pos)
    if rot is not None:
        o["rotation"] = r3(rot)
    if scale is not None:
        o["scale"] = r3(scale)
    if comps:
        o["components"] = comps
    if overrides:
        o["overrides"] = overrides
    if children:
        o["children"] = children
    return o


def mesh(shape, color, size=None):
    m = {"type": "MeshRenderer", "shape": shape, "color": r3(color) if len(color) == 3 else
         [round(c, 3) for c in color]}
    if size is not None:
        m["size"] = r3(size)
    return m


def steps_on(clip, size):
    """The footsteps heard on a box of ground (`size`, centred on its object)."""
    return {"type": "FootstepSurface", "size": r3(size), "footsteps": clip}


def boxcol(size, center=None, trigger=False):
    c = {"type": "BoxCollider"}
    if trigger:
        c["isTrigger"] = True
    c["size"] = r3(size)
    if center is not None:
        c["center"] = r3(center)
    return c


FLOORS = {"GroundFloor", "UpperFloor", "UpperLanding", "UpperFloorNorth"}
SOLIDS = []  # axis-aligned solid boxes: (min, max, name) for the path checks
FURNITURE = []  # the same for furniture, trees and lamps (dressing may stand near them)


# ---------------------------------------------------------------- the look
# The palette (sRGB): warm pastel walls, terracotta and slate roofs, fresh lawn, asphalt roads
# with white marks, light warm grey pavements, honey woods; interiors lighter than outsides.
CREAM = [0.97, 0.91, 0.79]
PEACH = [0.98, 0.79, 0.66]
MINT = [0.73, 0.9, 0.79]
SKY_BLUE = [0.7, 0.84, 0.95]
BUTTER = [0.98, 0.9, 0.6]
LILAC = [0.84, 0.78, 0.93]
WHITE = [0.97, 0.97, 0.96]
INTERIOR = [0.99, 0.97, 0.93]
TERRACOTTA = [0.78, 0.38, 0.26]
SLATE = [0.42, 0.47, 0.56]
LAWN = [0.45, 0.74, 0.35]
HEDGE = [0.27, 0.53, 0.27]
ASPHALT = [0.3, 0.31, 0.34]
PAVEMENT = [0.8, 0.77, 0.72]
LANE_WHITE = [0.97, 0.97, 0.95]
HONEY = [0.82, 0.6, 0.36]
WOOD = [0.62, 0.42, 0.25]
TRIM = [0.95, 0.95, 0.92]
GLASS = [0.6, 0.78, 0.9]
# The parents' clothes: (figure, top, trousers). Each person keeps their own figure in every
# outfit; only the clothes change.
LOOKS = {
    "mother": ("mother", [0.92, 0.45, 0.55], [0.3, 0.4, 0.65]),           # her own day clothes
    "mother cleaning": ("mother", [0.55, 0.72, 0.85], [0.42, 0.42, 0.48]),  # old shirt, work trousers
    "father": ("father", [0.3, 0.55, 0.75], [0.3, 0.3, 0.38]),             # at home
    "father gym": ("father", [0.9, 0.35, 0.3], [0.2, 0.2, 0.25]),
    "father office": ("father", [0.25, 0.28, 0.38], [0.2, 0.22, 0.3]),     # the suit
    "father night": ("father", [0.97, 0.88, 0.62], [0.93, 0.82, 0.55]),    # pyjamas
}
# What each adult outfit slot shows, by the level root that is on: the slots are switched by
# the routines, and one slot serves more than one person (slot 0 is the mother's cleaning clothes
# in level index 2 and the father's at home in 3, 6 and 7; slot 9 is her own clothes, and the
# father's night clothes in 7). A slot with one look shows it in every level.
SLOT_LOOKS = {
    0: [("mother cleaning", [2]), ("father", None)],
    2: [("mother", None)],
    6: [("father gym", None)],
    9: [("father night", [7]), ("mother", None)],
    10: [("father office", None)],
}
OUTFIT_SLOTS = 11
# Those every slot the routines leave alone shows: her own clothes.
OUTFITS = [SLOT_LOOKS.get(k, [("mother", None)])[-1][0] for k in range(OUTFIT_SLOTS)]
ADULT = [0.5, 1.7, 0.3]
CHILD = [0.4, 1.2, 0.25]
DOG = [0.3, 0.5, 0.7]
BOY_CLOTHES = ([0.35, 0.55, 0.9], [0.3, 0.32, 0.45])
GIRL_CLOTHES = ([0.95, 0.55, 0.7], [0.55, 0.4, 0.7])
BOY_NIGHT = ([0.6, 0.75, 0.95], [0.6, 0.75, 0.95])
GIRL_NIGHT = ([0.98, 0.8, 0.88], [0.98, 0.8, 0.88])


def look(model, color, size, color2=None, material=None, cutaway=None):
    """A MeshRenderer drawing one of the procedural models."""
    m = {"type": "MeshRenderer", "model": model,
         "color": r3(color) if len(color) == 3 else [round(c, 3) for c in color]}
    if color2 is not None:
        m["color2"] = r3(color2)
    if material:
        m["material"] = material
    m["size"] = r3(size)
    if cutaway:
        m["cutaway"] = True
    return m


def dressing(name, model, pos, size, color, color2=None, yaw=0, material=None, id=None,
             cutaway=None, active=None, children=None):
    """A visual model standing on pos (its base), turned by yaw; nothing solid."""
    return obj(name, id=id, active=active, pos=[pos[0], pos[1] + size[1] / 2, pos[2]],
               rot=[0, yaw, 0] if yaw else None,
               comps=[look(model, color, size, color2, material, cutaway)], children=children)


def furniture(name, model, pos, size, color, color2=None, yaw=0, box=None, origin=(0, 0, 0),
              **kw):
    """A model standing on pos (its base), turned by yaw, and solid: a box collider the size of
    the model's box, or `box` = (size, centre above the base) where that box does not fit it
    (a tree's trunk, a lamp's pole). `origin` is where pos is measured from, for the checks."""
    bsize, bcentre = box if box else (size, [0, size[1] / 2, 0])
    o = dressing(name, model, pos, size, color, color2, yaw=yaw, **kw)
    o.setdefault("components", []).append(boxcol(bsize, center=[bcentre[0], bcentre[1] - size[1] / 2,
                                                                bcentre[2]]))
    # the collider's footprint on the world's axes, for the path checks
    c, sn = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    hx = abs(c) * bsize[0] / 2 + abs(sn) * bsize[2] / 2
    hz = abs(sn) * bsize[0] / 2 + abs(c) * bsize[2] / 2
    cx = origin[0] + pos[0] + c * bcentre[0] + sn * bcentre[2]
    cz = origin[2] + pos[2] - sn * bcentre[0] + c * bcentre[2]
    y0 = origin[1] + pos[1] + bcentre[1] - bsize[1] / 2
    FURNITURE.append(([cx - hx, y0, cz - hz], [cx + hx, y0 + bsize[1], cz + hz], name))
    return o


CHAIR_BOX = ([0.44, 0.9, 0.44], [0, 0.45, 0])


def trunk(size):
    """A tree's collider: its trunk, as high as the crown starts."""
    return ([0.6, size[1] * 0.45, 0.6], [0, size[1] * 0.225, 0])


def covers(kind, color, sits_up=False):
    """The bedclothes over a sleeper from the chest to past the feet (lying, head to -z, on a
    mattress at the figure's feet place); `sits_up` leaves the trunk free to sit up."""
    # a duvet as wide as the bed, raised over the body, down to the bed's foot
    child = kind in ("boy", "girl")
    width, top = (1.5, 0.2) if child else (1.7, 0.28)
    head_end, foot_end = (-0.25, 1.5) if child else (-0.32, 1.15)
    if sits_up:
        head_end = -0.08 if child else -0.12
    return obj("Covers", pos=[0, top / 2, (head_end + foot_end) / 2],
               comps=[mesh("box", color, [width, top, foot_end - head_end])])


def figure(name, kind, pos, top, trousers, id=None, active=None, yaw=0, lying=False, size=None,
           pose=None, bedclothes=None):
    """A person or the dog on pos, in the object layout of a prop: the figure's renderer on its
    child "Mesh". The figure poses itself from an animator: `pose` names the one state of its
    own (a lying figure sleeps, head to -z, on whatever pos stands on, under `bedclothes` of
    that colour when given)."""
    size = size or {"boy": CHILD, "girl": CHILD, "dog": DOG}.get(kind, ADULT)
    pose = "Sleeping" if lying else pose
    comps = None
    if pose:
        comps = [{"type": "Animator", "defaultState": pose,
                  "states": [{"name": pose, "duration": 1, "loop": True}]}]
    return obj(name, id=id, active=active, pos=pos, rot=[0, yaw, 0] if yaw else None, comps=comps,
               children=[obj("Mesh", pos=[0, size[1] / 2, 0],
                             comps=[look(kind, top, size, trousers)])]
               + ([covers(kind, bedclothes)] if bedclothes else []))


# Where sleepers lie: on the mattress (0.3 m up a 0.5 m bed), the head on the pillow.
BOY_BED = [-0.5, G + 0.3, -8.87]
GIRL_BED = [6.5, G + 0.3, -8.87]
PARENTS_BED = [-9.8, U + 0.26, -6.13]  # a little into the soft mattress
BOY_DUVET = [0.4, 0.6, 0.95]
GIRL_DUVET = [0.97, 0.6, 0.78]
PARENTS_DUVET = [0.82, 0.78, 0.95]
# A child sitting (hips 0.32 m up) on a dining chair's seat (0.48 m) or the sofa's (0.34 m).
ON_CHAIR = 0.22
ON_SOFA = 0.075


def boy(name, pos, **kw):
    return figure(name, "boy", pos, *BOY_CLOTHES, **kw)


def girl(name, pos, **kw):
    return figure(name, "girl", pos, *GIRL_CLOTHES, **kw)


def solid(name, lo, hi, color, collide=True, id=None, model=None, color2=None, yaw=0,
          cutaway=None):
    """An axis-aligned box from corner lo to corner hi; drawn as `model` when given (turned by
    yaw inside the box, on a child so the collider keeps the world's axes)."""
    c = [(lo[i] + hi[i]) / 2 for i in range(3)]
    s = [abs(hi[i] - lo[i]) for i in range(3)]
    children = None
    if model is None:
        comps = [mesh("box", color, s)]
        if cutaway:
            comps[0]["cutaway"] = True
    elif yaw:
        local = [s[2], s[1], s[0]] if abs(yaw) == 90 else s
        comps = []
        children = [obj("Model", rot=[0, yaw, 0], comps=[look(model, color, local, color2)])]
    else:
        comps = [look(model, color, s, color2, cutaway=cutaway)]
    if collide:
        comps.append(boxcol(s))
        SOLIDS.append(([min(lo[i], hi[i]) for i in range(3)], [max(lo[i], hi[i]) for i in range(3)],
                       name))
    return obj(name, id=id, pos=c, comps=comps, children=children)


def prop(name, pos, size, color, shape="box", id=None, active=None, rot=None, children=None,
         model=None, color2=None):
    """A visual prop without a collider, standing on pos (its base); a model when given."""
    drawn = look(model, color, size, color2) if model else mesh(shape, color, size)
    return obj(name, id=id, pos=pos, rot=rot, active=active, children=[
        obj("Mesh", pos=[0, size[1] / 2, 0], comps=[drawn])] + (children or []))


def ramp(name, a, b, width, thick, color):
    """A slab whose top surface runs from a to b (centre line), for ramps and stairs."""
    d = [b[i] - a[i] for i in range(3)]
    horiz = math.hypot(d[0], d[2])
    length = math.sqrt(horiz * horiz + d[1] * d[1])
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.atan2(d[1], horiz))
    th = math.radians(pitch)
    ps = math.radians(yaw)
    up = [math.sin(th) * math.sin(ps), math.cos(th), math.sin(th) * math.cos(ps)]
    mid = [(a[i] + b[i]) / 2 - up[i] * thick / 2 for i in range(3)]
    size = [width, thick, length]
    return obj(name, pos=mid, rot=[pitch, yaw, 0], comps=[mesh("box", color, size), boxcol(size)])


def camera(name, id, pos, look_at, depth=3, active=False):
    d = [look_at[i] - pos[i] for i in range(3)]
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    return obj(name, id=id, pos=pos, rot=[pitch, yaw, 0], active=active,
               comps=[{"type": "Camera", "depth": depth}])


def rect(anchor, pos, size):
    return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor,
            "anchoredPosition": pos, "sizeDelta": size}


def label(text, size=30, color=None):
    t = {"type": "Text", "text": text, "fontSize": size, "alignment": "MiddleCenter"}
    if color is not None:
        t["color"] = color
    return obj("Label", comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                "sizeDelta": [0, 0]}, t])


def button(name, id, anchor, pos, size, text, color, active=False, click=None, down=None, up=None):
    b = {"type": "Button"}
    if click:
        b["onClick"] = click
    if down:
        b["onPointerDown"] = down
    if up:
        b["onPointerUp"] = up
    # A white rounded face tinted by the button's colour, so a press darkens it and a button that
    # cannot be used greys; white lettering with the outline light text gets.
    b["normalColor"] = list(color) + ([1] if len(color) == 3 else [])
    return obj(name, id=id, active=active,
               comps=[rect(anchor, pos, size),
                      {"type": "Image", "color": [1, 1, 1], "sprite": "rounded"}, b],
               children=[label(text, 32, [1, 1, 1])])


# ---------------------------------------------------------------- triggers and markers
TRIGGERS = {}  # field -> (tag, position, level, active)


def trigger(field, tag, pos, level, active=False, size=None, comment=None):
    TRIGGERS[field] = (tag, pos, level, active)
    height = (size[1] if size is not None else 2) + 0.6
    # The objective arrow points at whichever marker is shown: the trigger's, while it waits.
    # It needs no look of its own: the glow ring and the footprints show the place.
    marker = obj("Marker", tag="Dir", pos=[0, height, 0])
    o = obj(field, id=field, tag=tag, pos=pos, active=active, prefab="TaskTrigger",
            comment=comment, children=[marker])
    if size is not None:
        o["components"] = [boxcol(size, center=[0, size[1] / 2, 0], trigger=True)]
        o["overrides"] = {"Glow": {"components": [
            {"type": "MeshRenderer", "size": r3([size[0], 0.05, size[2]])}]}}
    return o


# ---------------------------------------------------------------- walking paths
WALK = {}  # id -> position
WALK_LINKS = []


def wnode(id, x, y, z):
    WALK[id] = (x, y, z)


def wlink(a, b):
    WALK_LINKS.append((a, b))


def dist(a, b):
    return math.sqrt(sum((a[i] - b[i]) ** 2 for i in range(3)))


def walk_graph():
    g = {k: [] for k in WALK}
    for a, b in WALK_LINKS:
        g[a].append(b)
        g[b].append(a)
    return g


def nearest_node(p):
    return min(WALK, key=lambda k: dist(WALK[k], p))


def shortest(a, b):
    import heapq
    g = walk_graph()
    best = {a: 0.0}
    prev = {}
    q = [(0.0, a)]
    while q:
        d, n = heapq.heappop(q)
        if n == b:
            break
        if d > best.get(n, 1e18):
            continue
        for m in g[n]:
            nd = d + dist(WALK[n], WALK[m])
            if nd < best.get(m, 1e18):
                best[m] = nd
                prev[m] = n
                heapq.heappush(q, (nd, m))
    if b not in best:
        return None
    path = [b]
    while path[-1] != a:
        path.append(prev[path[-1]])
    return path[::-1]


def walk_route(start, goal):
    """Points from start to goal as the bot walks them: nearest node, path, nearest node, goal."""
    a, b = nearest_node(start), nearest_node(goal)
    path = shortest(a, b)
    if path is None:
        raise SystemExit(f"no walking path from {start} to {goal}")
    return [start] + [WALK[n] for n in path] + [goal]


def surface_height(x, z, y):
    """The floor under a point on a walking leg: the stairs and the porch slope."""
    if -9.5 <= x <= -0.5 and 4 <= z <= 6 and y > G - 0.01:
        return G + (-0.5 - x) / 9 * (U - G)
    if 10.5 <= x <= 13.5 and 6 <= z <= 9.6:
        return G * (9.6 - z) / 3.7
    return y


def footsteps(field, points, level, active=False, spacing=1.0, last_gap=1.2):
    """A trail of prints along the points, stopping short of the last one."""
    prints = []
    pts = [list(p) for p in points]
    # no prints back to a path node just behind the start or just past the goal
    if len(pts) >= 3 and dist(pts[0], pts[1]) < 1.5 and dist(pts[0], pts[2]) < dist(pts[1], pts[2]):
        del pts[1]
    if len(pts) >= 3 and dist(pts[-1], pts[-2]) < 1.5 and dist(pts[-3], pts[-1]) < dist(pts[-3], pts[-2]):
        del pts[-2]
    total = sum(dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1))
    s = 0.6
    side = 1
    while s < total - last_gap and len(prints) < 60:
        # point at arc length s
        acc = 0
        for i in range(len(pts) - 1):
            seg = dist(pts[i], pts[i + 1])
            if acc + seg >= s and seg > 0:
                t = (s - acc) / seg
                p = [pts[i][k] + (pts[i + 1][k] - pts[i][k]) * t for k in range(3)]
                d = [pts[i + 1][k] - pts[i][k] for k in range(3)]
                break
            acc += seg
        yaw = math.degrees(math.atan2(d[0], d[2]))
        p[1] = surface_height(p[0], p[2], p[1])
        off = 0.13 * side
        px = p[0] + math.cos(math.radians(yaw)) * off
        pz = p[2] - math.sin(math.radians(yaw)) * off
        # prints on a ramp take the floor under them
        prints.append({"prefab": "Footprint", "position": r3([px, p[1] + 0.02, pz], 2),
                       "rotation": r3([0, yaw, 0], 1)})
        side = -side
        s += spacing
    return obj(field, id=field, active=active, children=prints)


# ================================================================ the scene
def house():
    wall = PEACH
    inner = INTERIOR
    floor = HONEY
    upper_floor = [0.86, 0.68, 0.46]
    t = 0.3
    parts = []
    # floors
    parts.append(solid("GroundFloor", [-11, 0, -10], [15, G, 6], floor))
    parts.append(solid("UpperFloor", [-11, U - SLAB, -10], [15, U, 4], upper_floor, id="houseUpperFloor"))
    parts.append(solid("UpperLanding", [-11, U - SLAB, 4], [-9.5, U, 6], upper_floor,
                       id="houseUpperLanding"))
    parts.append(solid("UpperFloorNorth", [-0.5, U - SLAB, 4], [15, U, 6], upper_floor,
                       id="houseUpperFloorNorth"))
    # outer walls, one storey and a half high; the roof over them hides while anyone is inside
    H = 7.0
    parts.append(solid("WallSouth", [-11 - t / 2, 0, -10 - t / 2], [15 + t / 2, H, -10 + t / 2], wall,
                       cutaway=True))
    parts.append(solid("WallWest", [-11 - t / 2, 0, -10], [-11 + t / 2, H, 6], wall, cutaway=True))
    parts.append(solid("WallEast", [15 - t / 2, 0, -10], [15 + t / 2, H, 6], wall, cutaway=True))
    parts.append(solid("WallNorthWest", [-11 - t / 2, 0, 6 - t / 2], [10.5, H, 6 + t / 2], wall,
                       cutaway=True))
    parts.append(solid("WallNorthEast", [13.5, 0, 6 - t / 2], [15 + t / 2, H, 6 + t / 2], wall,
                       cutaway=True))
    parts.append(solid("FrontDoorLintel", [10.5, 3.0, 6 - t / 2], [13.5, H, 6 + t / 2], wall,
                       cutaway=True))
    # porch ramp from the front door down to the garden
    parts.append(ramp("PorchRamp", [12, G, 5.9], [12, 0, 9.6], 3.0, 0.3, [0.72, 0.68, 0.62]))
    # stairs: one ramp along the north wall, foot in the lounge, top on the landing
    parts.append(ramp("Stairs", [-0.5, G, 5.0], [-9.5, U, 5.0], 1.9, 0.3, WOOD))
    # the rail up the stairs' open side, so a body on them never drops into the lounge: solid
    # to the full height, drawn as a handrail and a middle rail so the stairs stay in view
    rail = ramp("StairsRail", [-0.5, G + 1.0, 3.98], [-9.5, U + 1.0, 3.98], 0.08, 1.25, TRIM)
    length = rail["components"][0]["size"][2]
    rail["components"] = rail["components"][1:]
    rail["children"] = [obj(name, pos=[0, y, 0], comps=[mesh("box", TRIM, [0.07, 0.07, length])])
                        for name, y in [("Handrail", 0.59), ("MiddleRail", 0.1)]]
    parts.append(rail)
    parts.append(solid("StairRail", [-9.5, U, 3.9], [-0.5, U + 1.0, 4.0], TRIM, id="houseStairRail"))
    parts.append(solid("StairRailEnd", [-0.55, U, 4.0], [-0.45, U + 1.0, 5.85], TRIM,
                       id="houseStairRailEnd"))
    # ground floor partitions
    h0, h1 = G, U - SLAB
    w = 0.2
    parts.append(solid("ChildRoomWallNorthW", [-2, h0, -2 - w / 2], [2, h1, -2 + w / 2], inner, cutaway=True))
    parts.append(solid("ChildRoomWallNorthE", [4, h0, -2 - w / 2], [8, h1, -2 + w / 2], inner, cutaway=True))
    parts.append(solid("ChildRoomWallWest", [-2 - w / 2, h0, -10], [-2 + w / 2, h1, -2], inner, cutaway=True))
    parts.append(solid("ChildRoomWallEast", [8 - w / 2, h0, -10], [8 + w / 2, h1, -2], inner, cutaway=True))
    # upper floor partitions
    u0, u1 = U, 7.0
    upper = [("BedroomWallNorthW", [-11, u0, -w / 2], [-6, u1, w / 2]),
             ("BedroomWallNorthE", [-4, u0, -w / 2], [-3, u1, w / 2]),
             ("BedroomWallEast", [-3 - w / 2, u0, -10], [-3 + w / 2, u1, 0]),
             ("WashRoomWallSouth", [0.5, u0, 1 - w / 2], [6.5, u1, 1 + w / 2]),
             ("WashRoomWallEast", [6.5 - w / 2, u0, 1], [6.5 + w / 2, u1, 6]),
             ("WashRoomWallWestS", [0.5 - w / 2, u0, 1], [0.5 + w / 2, u1, 2.2]),
             ("WashRoomWallWestN", [0.5 - w / 2, u0, 4.4], [0.5 + w / 2, u1, 6])]
    tiles = [0.84, 0.93, 0.96]  # the wash room's walls
    for name, lo, hi in upper:
        parts.append(solid(name, lo, hi, tiles if name.startswith("WashRoom") else inner,
                           id="house" + name, cutaway=True))
    # furniture (solid)
    parts.append(solid("WashBasin", [3.1, U, 1.1], [4.1, U + 0.9, 1.6], WHITE, id="houseWashBasin",
                       model="basin", color2=[0.75, 0.75, 0.78]))
    parts.append(solid("Mirror", [3.1, U + 1.3, 1.1], [4.1, U + 2.1, 1.15], [0.75, 0.88, 0.97],
                       collide=False, id="houseMirror", model="mirror", color2=TRIM))
    parts.append(solid("KitchenCounter", [12.6, G, -9.85], [14.85, G + 0.9, -4.0], [0.93, 0.93, 0.9],
                       model="counter", color2=[0.55, 0.6, 0.65], yaw=-90))
    parts.append(solid("Stove", [12.7, G + 0.9, -7.6], [13.6, G + 0.95, -6.6], [0.93, 0.93, 0.9],
                       collide=False, model="stove", color2=[0.78, 0.78, 0.8]))
    parts.append(solid("Sink", [12.7, G + 0.85, -6.4], [13.6, G + 0.92, -5.6], [0.8, 0.83, 0.87],
                       collide=False, model="kitchen_sink", color2=[0.6, 0.62, 0.66]))
    parts.append(solid("DiningTable", [9.5, G, -0.5], [11.5, G + 0.8, 1.0], HONEY, model="table",
                       color2=WOOD))
    parts.append(solid("BoyBed", [-1.5, G, -9.8], [0.5, G + 0.5, -7.0], [0.4, 0.6, 0.95], model="bed",
                       color2=HONEY))
    parts.append(solid("GirlBed", [5.5, G, -9.8], [7.5, G + 0.5, -7.0], [0.97, 0.6, 0.78], model="bed",
                       color2=HONEY))
    parts.append(solid("Sofa", [5.0, G, -1.6], [7.5, G + 0.6, -0.8], [0.45, 0.65, 0.6], model="sofa",
                       color2=WOOD))
    parts.append(solid("Television", [5.0, G + 1.2, 5.7], [7.5, G + 2.5, 5.85], [0.12, 0.12, 0.14],
                       collide=False, model="television", color2=[0.2, 0.25, 0.35], yaw=180))
    parts.append(solid("Wardrobe", [-10.8, G, -9.0], [-9.8, G + 2.2, -6.0], WOOD, model="wardrobe",
                       color2=HONEY, yaw=90))
    parts.append(solid("ParentsBed", [-10.8, U, -7.2], [-8.8, U + 0.5, -4.8], [0.82, 0.78, 0.95],
                       id="houseParentsBed", model="bed", color2=WOOD))
    parts.append(solid("ParentsWardrobe", [-10.8, U, -2.5], [-9.8, U + 2.2, -0.6], WOOD,
                       id="houseParentsWardrobe", model="wardrobe", color2=HONEY, yaw=90))
    parts.append(solid("TrashBox", [8.4, G, -9.8], [9.1, G + 0.7, -9.1], [0.35, 0.6, 0.4]))
    parts.append(solid("Dustbin", [6.2, 0, 11.2], [7.2, 1.0, 12.0], [0.3, 0.45, 0.32]))
    parts += house_dressing(H)
    # indoors every floor and the stairs sound as floorboards
    parts.append(obj("FloorSound", pos=[2, H / 2, -2], comps=[steps_on("footsteps", [26, H, 16])]))
    inside = [
        # Inside the ground storey the roof and the whole upper storey go, so every camera
        # sees the room the body is in; upstairs only the roof goes.
        obj("GroundInside", pos=[2, (h1 + 0.05) / 2, -2],
            comps=[{"type": "Building", "size": [26, h1 - 0.05, 16],
                    "hideWhenInside": ["#houseRoof", "#houseUpperStorey", "#houseUpperFloor",
                                       "#houseUpperLanding", "#houseUpperFloorNorth",
                                       "#houseStairRail", "#houseStairRailEnd", "#houseWashBasin",
                                       "#houseMirror", "#houseParentsBed", "#houseParentsWardrobe"]
                    + ["#house" + name for name, _, _ in upper]}]),
        obj("UpperInside", pos=[2, (h1 + H + 1) / 2, -2],
            comps=[{"type": "Building", "size": [26, H + 1 - h1, 16], "hideWhenInside": ["#houseRoof"]}]),
        # each storey is shut by the outer walls, the floor between them and the roof, but for
        # the front door and the stairwell
        obj("GroundStorey", pos=[2, h1 / 2, -2],
            comps=[{"type": "Interior", "size": r3([26, h1, 16]),
                    "openings": ["#houseFrontDoorway", "#houseStairwell"]}]),
        obj("UpperStoreyInterior", pos=[2, (h1 + H + 1) / 2, -2],
            comps=[{"type": "Interior", "size": r3([26, H + 1 - h1, 16]),
                    "openings": ["#houseStairwell"]}]),
        obj("FrontDoorway", id="houseFrontDoorway", pos=[12, 1.5, 6],
            comps=[{"type": "Opening", "size": [3, 3, 0.5]}]),
        obj("Stairwell", id="houseStairwell", pos=[-5, r3([U - SLAB / 2])[0], 5],
            comps=[{"type": "Opening", "size": r3([9, SLAB + 0.2, 2])}]),
    ]
    parts += inside
    return obj("House", id="house", children=parts,
               comment="Two floors: the ground floor stands on a 0.57 m plinth, the upper floor "
                       "is 4.28 m up; a ramp climbs from the lounge to the landing.")


def windows_along(prefix, x0, x1, z, face_yaw, sills, size=(1.3, 1.3), step=4.0, frame=TRIM,
                  skip=()):
    """Windows on a wall running along x at z (or along z at x when face_yaw is +-90)."""
    out = []
    n = max(1, int((x1 - x0) / step))
    for k in range(n):
        a = x0 + (k + 0.5) * (x1 - x0) / n
        if any(lo <= a <= hi for lo, hi in skip):
            continue
        for j, sill in enumerate(sills):
            pos = (a, sill, z) if face_yaw in (0, 180) else (z, sill, a)
            out.append(dressing(f"{prefix}{k}_{j}", "window", pos, [size[0], size[1], 0.12], GLASS,
                                frame, yaw=face_yaw, cutaway=True,
                                children=[lit_pane(size[0], size[1])]))
    return out


def house_dressing(H):
    """What makes the house read as a home: roof, windows, the door, every room's furniture."""
    up = []  # the upper storey's own dressing, hidden with it
    down = []
    # the roof: terracotta gable over the whole house
    roof = dressing("Roof", "roof_gable", (2, H, -2), [27.2, 3.6, 17.2], TERRACOTTA, TRIM,
                    id="houseRoof")
    # windows: the ground floor's sills 1.4 m up, the upper floor's 5.1 m
    wins = []
    wins += windows_along("WindowSouth", -11, 15, -10.2, 180, [1.5, 5.1], step=4.3)
    wins += windows_along("WindowNorth", -11, 10, 6.2, 0, [1.5, 5.1], step=4.2)
    wins += windows_along("WindowWest", -10, 6, -11.2, -90, [1.5, 5.1], step=5.3)
    wins += windows_along("WindowEast", -10, 6, 15.2, 90, [1.5, 5.1], step=5.3)
    # the front door stands open against the wall beside the doorway
    door = dressing("FrontDoor", "door", (10.05, G, 6.5), [1.0, 2.3, 0.1], [0.2, 0.45, 0.6], TRIM,
                    yaw=90)
    porch_light = dressing("PorchLamp", "lamp", (14.0, 2.6, 6.3), [0.25, 0.4, 0.25], [1, 0.95, 0.75],
                           material="unlit")
    # ground floor rooms
    down += [
        furniture("Fridge", "fridge", (14.4, G, -3.45), [0.8, 1.9, 0.8], WHITE, [0.6, 0.62, 0.66],
                 yaw=-90),
        furniture("KitchenShelf", "shelf", (14.6, G + 1.6, -8.5), [0.4, 0.6, 2.0], HONEY, WOOD, yaw=-90),
        # pushed in at the table, clear of the way from the kitchen to the hall; solid to the
        # seat's legs, the back leans over the table
        furniture("ChairWest", "chair", (9.25, G, 0.25), [0.5, 0.9, 0.5], HONEY, WOOD, yaw=90,
                  box=CHAIR_BOX),
        furniture("ChairEast", "chair", (11.75, G, 0.25), [0.5, 0.9, 0.5], HONEY, WOOD, yaw=-90,
                  box=CHAIR_BOX),
        furniture("ChairNorth", "chair", (10.5, G, 1.15), [0.5, 0.9, 0.5], HONEY, WOOD, yaw=180,
                  box=CHAIR_BOX),
        dressing("LoungeRug", "rug", (6.2, G, 1.8), [3.6, 0.02, 3.4], [0.95, 0.75, 0.45], [0.85, 0.5, 0.35]),
        furniture("Bookshelf", "bookshelf", (2.6, G, 5.6), [1.6, 2.0, 0.4], WOOD, HONEY, yaw=180),
        furniture("LoungeLamp", "lamp", (4.3, G, -1.3), [0.4, 1.6, 0.4], [1, 0.93, 0.7], WOOD,
                  children=lamp_glow(0.6, radius=0.5)),
        dressing("ChildRug", "rug", (3.4, G, -7.6), [2.6, 0.02, 1.8], [0.6, 0.85, 0.95], [0.95, 0.9, 0.5]),
        # the children's desks at their height, a small chair at each
        furniture("StudyDeskBoy", "desk", (1.55, G, -5.0), [1.2, 0.6, 0.7], HONEY, WOOD, yaw=90),
        furniture("StudyDeskGirl", "desk", (5.45, G, -5.0), [1.2, 0.6, 0.7], HONEY, WOOD, yaw=-90),
        furniture("StudyChairBoy", "chair", (2.42, G, -5.0), [0.38, 0.5, 0.38], [0.4, 0.6, 0.95], WOOD,
                  yaw=-90),
        furniture("StudyChairGirl", "chair", (4.58, G, -5.0), [0.38, 0.5, 0.38], [0.97, 0.6, 0.78],
                  WOOD, yaw=90),
        furniture("ToyShelf", "shelf", (-1.5, G, -3.0), [1.4, 1.2, 0.4], [0.95, 0.6, 0.5], HONEY, yaw=90),
        solid("WashingMachine", [-10.75, G, -3.85], [-10.05, G + 0.9, -3.15], WHITE),
        furniture("UtilityShelf", "shelf", (-10.7, G, 1.5), [0.5, 2.0, 1.6], HONEY, WOOD, yaw=90),
        dressing("HallRug", "rug", (11.8, G, 3.4), [2.2, 0.02, 3.0], [0.75, 0.35, 0.3], [0.95, 0.85, 0.6]),
    ]
    # the upper storey
    up += [
        furniture("Bathtub", "bathtub", (1.9, U, 5.45), [1.8, 0.6, 0.8], WHITE, [0.75, 0.75, 0.78]),
        furniture("Toilet", "toilet", (6.0, U, 1.6), [0.45, 0.8, 0.65], WHITE, [0.75, 0.75, 0.78], yaw=-90),
        furniture("Closet", "wardrobe", (6.05, U, 4.0), [0.6, 2.0, 1.1], WHITE, HONEY, yaw=-90),
        dressing("BathMat", "rug", (3.2, U, 3.2), [1.6, 0.02, 1.0], [0.6, 0.85, 0.9], WHITE),
        dressing("BedroomRug", "rug", (-7.2, U, -5.8), [2.6, 0.02, 3.0], [0.85, 0.7, 0.9], [0.95, 0.9, 0.8]),
        furniture("BedsideLamp", "lamp", (-10.5, U, -8.0), [0.35, 0.9, 0.35], [1, 0.93, 0.7], WOOD,
                  children=lamp_glow(0.25, radius=0.35)),
        furniture("Dresser", "shelf", (-4.0, U, -9.6), [1.4, 1.0, 0.5], WOOD, HONEY),
    ]
    # the garden: lawn edge hedges, trees, the drive's fence either side of the gate
    garden = [
        furniture("HedgeFront", "bush", (-3.0, 0, 6.9), [12, 0.9, 0.9], HEDGE),
        furniture("HedgeFrontEast", "bush", (5.8, 0, 6.9), [3.6, 0.9, 0.9], HEDGE),
        furniture("GardenTree", "tree", (-8.5, 0, 12.5), [3.2, 5.5, 3.2], [0.38, 0.68, 0.3], WOOD,
                  box=trunk([3.2, 5.5, 3.2])),
        furniture("GardenTreeEast", "tree", (1.5, 0, 13.8), [2.8, 4.8, 2.8], [0.45, 0.72, 0.32], WOOD,
                  box=trunk([2.8, 4.8, 2.8])),
        furniture("FlowerBed", "bush", (-6.0, 0, 14.5), [3.0, 0.5, 1.0], [0.95, 0.55, 0.65]),
        furniture("FlowerBedEast", "bush", (9.0, 0, 14.8), [3.0, 0.5, 1.0], [0.98, 0.85, 0.4]),
    ]
    for k, (x0, x1) in enumerate([(-11.5, -4.5), (-4.5, 2.5), (2.5, 9.5), (9.5, 14.2)]):
        garden.append(furniture(f"FenceNorth{k}", "fence", ((x0 + x1) / 2, 0, 16.5), [x1 - x0, 1.1, 0.1],
                               [0.97, 0.96, 0.92], HONEY))
    garden.append(furniture("FenceNorthEast", "fence", (23, 0, 16.5), [2.0, 1.1, 0.1], [0.97, 0.96, 0.92],
                           HONEY))
    for k, (z0, z1) in enumerate([(6.3, 11.4), (11.4, 16.5)]):
        garden.append(furniture(f"FenceWest{k}", "fence", (-11.5, 0, (z0 + z1) / 2), [z1 - z0, 1.1, 0.1],
                               [0.97, 0.96, 0.92], HONEY, yaw=90))
    return ([roof, obj("UpperStorey", id="houseUpperStorey", children=up),
             obj("Windows", children=wins), door, porch_light, obj("Rooms", children=down),
             obj("GardenDressing", children=garden)])


def building(name, id, lo, hi, door_side, door_lo, door_hi, color, height=7.0):
    """Four walls with one doorway (side "N","S","E","W", door span along the wall)."""
    t = 1.0  # thick enough that a car at speed never passes through
    x0, z0 = lo
    x1, z1 = hi
    parts = []
    def wall(n, a, b):
        parts.append(solid(n, a, b, color, cutaway=True))
    if door_side == "N":
        wall("WallNorthA", [x0, 0, z1 - t / 2], [door_lo, height, z1 + t / 2])
        wall("WallNorthB", [door_hi, 0, z1 - t / 2], [x1, height, z1 + t / 2])
    else:
        wall("WallNorth", [x0, 0, z1 - t / 2], [x1, height, z1 + t / 2])
    if door_side == "S":
        wall("WallSouthA", [x0, 0, z0 - t / 2], [door_lo, height, z0 + t / 2])
        wall("WallSouthB", [door_hi, 0, z0 - t / 2], [x1, height, z0 + t / 2])
    else:
        wall("WallSouth", [x0, 0, z0 - t / 2], [x1, height, z0 + t / 2])
    if door_side == "E":
        wall("WallEastA", [x1 - t / 2, 0, z0], [x1 + t / 2, height, door_lo])
        wall("WallEastB", [x1 - t / 2, 0, door_hi], [x1 + t / 2, height, z1])
    else:
        wall("WallEast", [x1 - t / 2, 0, z0], [x1 + t / 2, height, z1])
    if door_side == "W":
        wall("WallWestA", [x0 - t / 2, 0, z0], [x0 + t / 2, height, door_lo])
        wall("WallWestB", [x0 - t / 2, 0, door_hi], [x0 + t / 2, height, z1])
    else:
        wall("WallWest", [x0 - t / 2, 0, z0], [x0 + t / 2, height, z1])
    parts.append(obj("FloorSound", pos=[(x0 + x1) / 2, height / 2, (z0 + z1) / 2],
                     comps=[steps_on("footsteps", [x1 - x0, height, z1 - z0])]))
    return parts


# roads: node id -> position, links
ROADS = {}
ROAD_LINKS = []


def rnode(id, x, z):
    ROADS[id] = (x, 0, z)


def rlink(a, b):
    ROAD_LINKS.append((a, b))


def define_roads():
    # Two streets north of the house joined at their west end make a ring, so that each drive
    # of the school run (house, school, mall, home) goes on ahead and never turns back.
    rnode("roadHome", 18, 8)
    rnode("roadHomeSouth", 18, 42)
    rnode("roadHomeJunction", 18, 60)
    rnode("roadOfficeJunction", -222, 60)
    rnode("roadRingWest", -100, 60)
    rnode("roadRingSouthWest", -100, 42)
    rnode("roadSchool", -37, 60)
    rnode("roadMall", -75, 42)
    rnode("roadHospitalJunction", 40, 60)
    rnode("roadShowroom", 100, 60)
    rnode("roadGymJunction", 162, 60)
    rnode("roadOffice", -222, 142)
    rnode("roadParkJunction", 40, 159)
    rnode("roadPark", 80, 159)
    rnode("roadHospital", 40, 202)
    rnode("roadGym", 162, -114)
    for a, b in [("roadHome", "roadHomeSouth"), ("roadHomeSouth", "roadHomeJunction"),
                 ("roadHomeJunction", "roadSchool"), ("roadSchool", "roadRingWest"),
                 ("roadRingWest", "roadOfficeJunction"), ("roadRingWest", "roadRingSouthWest"),
                 ("roadRingSouthWest", "roadMall"), ("roadMall", "roadHomeSouth"),
                 ("roadHomeJunction", "roadHospitalJunction"),
                 ("roadHospitalJunction", "roadShowroom"), ("roadShowroom", "roadGymJunction"),
                 ("roadOfficeJunction", "roadOffice"),
                 ("roadHospitalJunction", "roadParkJunction"), ("roadParkJunction", "roadPark"),
                 ("roadParkJunction", "roadHospital"), ("roadGymJunction", "roadGym")]:
        rlink(a, b)


def roads_objects():
    nodes = []
    links = {k: [] for k in ROADS}
    for a, b in ROAD_LINKS:
        links[a].append("#" + b)
    for k, p in ROADS.items():
        c = {"type": "RoadNode"}
        if links[k]:
            c["links"] = links[k]
        nodes.append(obj(k[0].upper() + k[1:], id=k, pos=p, comps=[c]))
    strips = []
    for a, b in ROAD_LINKS:
        pa, pb = ROADS[a], ROADS[b]
        d = [pb[0] - pa[0], pb[2] - pa[2]]
        length = math.hypot(d[0], d[1]) + 8
        yaw = math.degrees(math.atan2(d[0], d[1]))
        strips.append(obj("Road", pos=[(pa[0] + pb[0]) / 2, 0.01, (pa[2] + pb[2]) / 2], rot=[0, yaw, 0],
                          comps=[mesh("box", [0.25, 0.25, 0.27], [8, 0.02, length]),
                                 steps_on("footsteps_road", [8, 2, length])]))
    for s in strips:
        s["components"][0]["color"] = r3(ASPHALT)
    pavements, marks, lamps = [], [], []
    for a, b in ROAD_LINKS:
        pa, pb = ROADS[a], ROADS[b]
        d = [pb[0] - pa[0], pb[2] - pa[2]]
        length = math.hypot(d[0], d[1])
        ux, uz = d[0] / length, d[1] / length
        yaw = math.degrees(math.atan2(d[0], d[1]))
        # pavements either side, stopping short of the crossings
        for side in (-1, 1):
            cx = (pa[0] + pb[0]) / 2 + uz * 5.25 * side
            cz = (pa[2] + pb[2]) / 2 - ux * 5.25 * side
            pavements.append(obj("Pavement", pos=[cx, 0.02, cz], rot=[0, yaw, 0],
                                 comps=[mesh("box", PAVEMENT, [2.5, 0.04, max(1, length - 8.5)]),
                                        steps_on("footsteps_road", [2.5, 2, max(1, length - 8.5)])]))
        # dashed centre line, a few millimetres over the asphalt so it never flickers into it
        n = int((length - 8) / 6)
        for k in range(n):
            t = (4 + 3 + 6 * k) / length
            marks.append(obj("Dash", pos=[pa[0] + d[0] * t, 0.026, pa[2] + d[1] * t], rot=[0, yaw, 0],
                             comps=[mesh("box", LANE_WHITE, [0.18, 0.004, 3])]))
        # street lamps on alternate sides every 32 m
        n = int((length - 10) / 32)
        for k in range(n + 1):
            t = (5 + 32 * k) / length if n else 0.5
            side = 1 if k % 2 == 0 else -1
            x = pa[0] + d[0] * t + uz * 5.9 * side
            z = pa[2] + d[1] * t - ux * 5.9 * side
            if clear_of_places(x, z, 0.6):
                lamps.append(furniture("StreetLamp", "street_lamp", (x, 0, z), [0.4, 5.5, 1.2],
                                       [0.35, 0.38, 0.42], [1.0, 0.95, 0.75],
                                       yaw=yaw + (90 if side > 0 else -90),
                                       children=lamp_glow(2.48, 0.34, 0.6, pool=2.6, ground=-2.75),
                                       box=([0.4, 3.0, 0.4], [0, 1.5, 0])))
    return obj("Roads", id="roads", children=[obj("RoadNodes", children=nodes),
                                              obj("Asphalt", children=strips),
                                              obj("Pavements", children=pavements),
                                              obj("LaneMarks", children=marks),
                                              obj("StreetLamps", children=lamps)],
               comment="The roads between the house, the school, the mall and the other places; "
                       "each RoadNode lists the roads from it once.")


def seg_dist(p, a, b):
    """Distance on the ground from p to the segment a-b."""
    ax, az, bx, bz = a[0], a[2], b[0], b[2]
    dx, dz = bx - ax, bz - az
    L = dx * dx + dz * dz
    t = 0 if L == 0 else max(0, min(1, ((p[0] - ax) * dx + (p[1] - az) * dz) / L))
    return math.hypot(p[0] - ax - dx * t, p[1] - az - dz * t)


# Ground kept free of dressing: the garden, the park, the school yard, the car park of the mall.
KEEP_CLEAR = [(-13, -12, 26, 18), (48, 164, 96, 196), (-24, 68, -4, 90), (-96, 36, -54, 46)]


def clear_of_places(x, z, r):
    """Whether dressing of radius r at (x, z) stays off the buildings, the walks and the roads'
    asphalt."""
    for lo, hi, name in SOLIDS:
        if lo[0] - r - 1 < x < hi[0] + r + 1 and lo[2] - r - 1 < z < hi[2] + r + 1:
            return False
    for x0, z0, x1, z1 in KEEP_CLEAR:
        if x0 - r < x < x1 + r and z0 - r < z < z1 + r:
            return False
    # off the walks and out of the walking camera's view: it rides 4.2 m behind (south of)
    # whoever walks them
    for a, b in WALK_LINKS + [(k, k) for k in WALK]:
        pa, pb = WALK[a], WALK[b]
        for dz in (0, -2.2, -4.5):
            if seg_dist((x, z), (pa[0], 0, pa[2] + dz), (pb[0], 0, pb[2] + dz)) < r + 2.0:
                return False
    for p in list(S.values()) + list(PLACED.values()) + [v[0] for v in STARTS.values()]:
        if math.hypot(p[0] - x, p[2] - 2 - z) < r + 4.5:
            return False
    for a, b in ROAD_LINKS:
        if seg_dist((x, z), ROADS[a], ROADS[b]) < r + 4.3:
            return False
    return True


def scenery():
    """Dressing round the places: other houses along the streets, roadside trees, a meadow
    wider than the playing field and hills on the horizon."""
    houses, trees = [], []
    placed = []
    walls = [CREAM, PEACH, MINT, SKY_BLUE, BUTTER, LILAC]
    roofs = [TERRACOTTA, SLATE, [0.7, 0.3, 0.25], [0.45, 0.4, 0.5]]
    k = 0
    for a, b in ROAD_LINKS:
        pa, pb = ROADS[a], ROADS[b]
        d = [pb[0] - pa[0], pb[2] - pa[2]]
        length = math.hypot(d[0], d[1])
        ux, uz = d[0] / length, d[1] / length
        yaw = math.degrees(math.atan2(d[0], d[1]))
        for j in range(int(length / 26)):
            t = (13 + 26 * j) / length
            for side in (1, -1):
                x = pa[0] + d[0] * t + uz * 15 * side
                z = pa[2] + d[1] * t - ux * 15 * side
                if not clear_of_places(x, z, 6) or any(math.hypot(x - q[0], z - q[1]) < 14
                                                      for q in placed):
                    continue
                placed.append((x, z))
                w, h = 7 + (k % 3), 5 + 1.5 * (k % 2)
                face = yaw + (-90 if side > 0 else 90)
                houses.append(obj(f"House{k}", pos=[x, 0, z], rot=[0, face, 0], children=[
                    obj("Walls", pos=[0, h / 2, 0], comps=[mesh("box", walls[k % 6], [w, h, 6]),
                                                           boxcol([w, h, 6])]),
                    obj("Roof", pos=[0, h + 1.2, 0],
                        comps=[look("roof_gable", roofs[k % 4], [w + 0.8, 2.4, 6.8], TRIM)]),
                    obj("Door", pos=[0, 1.05, 3.05], comps=[look("door", [0.5, 0.35, 0.25], [1, 2.1, 0.1], TRIM)]),
                    obj("Window", pos=[-w / 4 - 0.5, 2.2, 3.05],
                        comps=[look("window", GLASS, [1.2, 1.2, 0.1], TRIM)],
                        children=[lit_pane(1.2, 1.2)]),
                    obj("WindowSecond", pos=[w / 4 + 0.5, 2.2, 3.05],
                        comps=[look("window", GLASS, [1.2, 1.2, 0.1], TRIM)],
                        children=[lit_pane(1.2, 1.2)] if k % 3 else None)]))
                k += 1
        for j in range(int(length / 18)):
            t = (9 + 18 * j) / length
            side = 1 if j % 2 else -1
            x = pa[0] + d[0] * t + uz * 8.2 * side
            z = pa[2] + d[1] * t - ux * 8.2 * side
            if clear_of_places(x, z, 1.6) and all(math.hypot(x - q[0], z - q[1]) > 6 for q in placed):
                n = len(trees)
                kind = "pine_tree" if n % 4 == 3 else "tree"
                size = [3.2, 5.5 + n % 3, 3.2]
                trees.append(furniture("Tree", kind, (x, 0, z), size,
                                       [0.34 + 0.05 * (n % 3), 0.64 + 0.03 * (n % 2), 0.28], WOOD,
                                       box=trunk(size)))
    hills = []
    for n in range(12):
        ang = math.radians(n * 30 + 10)
        x, z = -32 + math.cos(ang) * 390, 47 + math.sin(ang) * 360
        hills.append(dressing(f"Hill{n}", "hill", (x, -2, z), [170 + 30 * (n % 3), 16 + 5 * (n % 4),
                                                              120], [0.42, 0.66 - 0.03 * (n % 3), 0.36],
                              [0.35, 0.55, 0.3], yaw=-math.degrees(ang)))
    meadow = obj("Meadow", pos=[-32, -0.06, 47], comps=[mesh("box", [0.47, 0.73, 0.36], [820, 0.1, 760])])
    return obj("Scenery", children=[meadow, obj("Houses", children=houses),
                                    obj("Trees", children=trees), obj("Hills", children=hills)])


def define_walks():
    # ground floor of the house
    wnode("walkKitchen", 11.0, G, -6.5)
    wnode("walkKitchenNorth", 10.5, G, -2.6)
    wnode("walkTable", 10.5, G, -1.7)
    wnode("walkHall", 8.0, G, 0.5)
    wnode("walkEntrance", 12.0, G, 3.2)
    wnode("walkFrontDoor", 12.0, G, 5.0)
    wnode("walkPorch", 12.0, 0.0, 10.2)
    wnode("walkLounge", 6.2, G, 2.2)
    wnode("walkChildDoorOut", 3.0, G, -1.0)
    wnode("walkChildDoorIn", 3.0, G, -3.2)
    wnode("walkChildRoom", 3.5, G, -6.2)
    wnode("walkChildBeds", 3.5, G, -8.0)
    wnode("walkWestHall", -1.0, G, 0.5)
    wnode("walkUtility", -6.0, G, -1.2)
    wnode("walkWardrobe", -8.5, G, -7.5)
    wnode("walkStairFoot", 0.6, G, 5.0)
    # upper floor
    wnode("walkStairTop", -10.2, U, 5.0)
    wnode("walkLandingSouth", -10.2, U, 2.0)
    wnode("walkBedroomDoorOut", -5.0, U, 2.0)
    wnode("walkBedroomDoorIn", -5.0, U, -1.0)
    wnode("walkBedroom", -6.8, U, -4.5)
    wnode("walkWashRoomDoorOut", -0.2, U, 3.3)
    wnode("walkWashRoom", 2.3, U, 3.3)
    wnode("walkBasin", 3.6, U, 2.8)
    wnode("walkWashRoomCloset", 4.8, U, 4.0)
    # outside: porch to the car and the dustbin
    wnode("walkCarDriver", 15.5, 0.0, 11.0)
    wnode("walkCarFront", 18.0, 0.0, 14.6)
    wnode("walkCarPassenger", *S["car passenger"])
    wnode("walkDustbin", 7.5, 0.0, 10.0)
    # the mall
    wnode("walkMallArrival", -74.58, 0.0, 38.75)
    wnode("walkMallDoor", -74.5, 0.0, 33.0)
    wnode("walkMallTrolleys", -79.5, 0.0, 31.0)
    wnode("walkMallAisle", -86.0, 0.0, 26.5)
    wnode("walkMallCheckout", -64.0, 0.0, 29.5)
    # the garden north of the house, where the drives home set the driver down
    wnode("walkGardenWest", -4.75, 0.0, 8.41)
    wnode("walkGardenNorth", 6.42, 0.0, 8.66)
    # the office: its yard by the road, the door in the east wall, the hall and the desk
    wnode("walkOfficeYard", -226.5, 0.0, 134.5)
    wnode("walkOfficeCar", *S["office car"])
    wnode("walkOfficeArrival", -225.65, 0.0, 131.59)
    wnode("walkOfficeDoor", -234.0, 0.0, 137.5)
    wnode("walkOfficeHall", -241.0, 0.0, 137.5)
    wnode("walkOfficeDesk", -249.0, 0.0, 133.5)
    # the gym: from the road to the door in the east wall, then the exercise place
    wnode("walkGymArrival", 156.8, 0.0, -108.99)
    wnode("walkGymDoor", 148.0, 0.0, -109.0)
    wnode("walkGymFloor", *S["gym floor"])
    # the hospital: the stop on its road, the door in the south wall, the doctor
    wnode("walkHospitalArrival", 31.61, 0.0, 206.67)
    wnode("walkHospitalCar", *S["hospital car"])
    wnode("walkHospitalDoor", 31.6, 0.0, 212.0)
    wnode("walkHospitalDoctor", *S["doctor"])
    # the park by its road, where the evening begins beside the car and the dog is given
    wnode("walkParkLawn", 58.0, 0.0, 166.0)
    wnode("walkParkCar", *S["park car"])
    wnode("walkParkStay", 66.55, 0.0, 161.69)
    wnode("walkParkPlay", 70.0, 0.0, 171.0)
    # the showroom: the pavement by the door, the floor, the manager, the car for sale, the
    # cash machine outside
    wnode("walkShowroomFront", 100.0, 0.0, 65.5)
    wnode("walkShowroomDoor", 100.0, 0.0, 70.0)
    wnode("walkShowroomFloor", 100.0, 0.0, 74.5)
    wnode("walkShowroomManager", *S["manager"])
    wnode("walkShowroomCar", *S["car for sale"])
    wnode("walkShowroomAtm", *S["atm"])
    # the pet shop: the road side, the door in its east wall, the dogs' pen, the counter
    wnode("walkPetShopFront", -228.5, 0.0, 112.0)
    wnode("walkPetShopDoor", -234.0, 0.0, 112.0)
    wnode("walkPetShopPen", *S["dog pen"])
    wnode("walkPetShopFloor", -239.0, 0.0, 115.5)
    wnode("walkPetShopCounter", -241.77, 0.0, 120.02)
    for a, b in [
        ("walkKitchen", "walkKitchenNorth"), ("walkKitchenNorth", "walkTable"),
        ("walkKitchenNorth", "walkHall"), ("walkHall", "walkEntrance"),
        ("walkEntrance", "walkFrontDoor"), ("walkFrontDoor", "walkPorch"),
        ("walkHall", "walkLounge"), ("walkHall", "walkChildDoorOut"),
        ("walkLounge", "walkChildDoorOut"), ("walkChildDoorOut", "walkChildDoorIn"),
        ("walkChildDoorIn", "walkChildRoom"), ("walkChildRoom", "walkChildBeds"),
        ("walkChildDoorOut", "walkWestHall"), ("walkWestHall", "walkUtility"),
        ("walkUtility", "walkWardrobe"), ("walkWestHall", "walkStairFoot"),
        ("walkChildDoorOut", "walkStairFoot"), ("walkLounge", "walkStairFoot"),
        ("walkStairFoot", "walkStairTop"), ("walkStairTop", "walkLandingSouth"),
        ("walkLandingSouth", "walkBedroomDoorOut"), ("walkBedroomDoorOut", "walkBedroomDoorIn"),
        ("walkBedroomDoorIn", "walkBedroom"), ("walkBedroomDoorOut", "walkWashRoomDoorOut"),
        ("walkWashRoomDoorOut", "walkWashRoom"), ("walkWashRoom", "walkBasin"),
        ("walkWashRoom", "walkWashRoomCloset"), ("walkPorch", "walkCarDriver"),
        ("walkCarDriver", "walkCarFront"), ("walkCarFront", "walkCarPassenger"),
        ("walkPorch", "walkDustbin"),
        ("walkMallArrival", "walkMallDoor"), ("walkMallDoor", "walkMallTrolleys"),
        ("walkMallTrolleys", "walkMallAisle"), ("walkMallDoor", "walkMallCheckout"),
        ("walkMallAisle", "walkMallCheckout"),
        ("walkGardenWest", "walkGardenNorth"), ("walkGardenNorth", "walkPorch"),
        ("walkOfficeYard", "walkOfficeCar"), ("walkOfficeYard", "walkOfficeArrival"),
        ("walkOfficeArrival", "walkOfficeDoor"), ("walkOfficeDoor", "walkOfficeHall"),
        ("walkOfficeHall", "walkOfficeDesk"),
        ("walkGymArrival", "walkGymDoor"), ("walkGymDoor", "walkGymFloor"),
        ("walkHospitalCar", "walkHospitalArrival"), ("walkHospitalArrival", "walkHospitalDoor"),
        ("walkHospitalDoor", "walkHospitalDoctor"),
        ("walkParkLawn", "walkParkCar"), ("walkParkStay", "walkParkPlay"),
        ("walkParkLawn", "walkParkStay"),
        ("walkShowroomFront", "walkShowroomDoor"), ("walkShowroomDoor", "walkShowroomFloor"),
        ("walkShowroomFloor", "walkShowroomManager"), ("walkShowroomFloor", "walkShowroomCar"),
        ("walkShowroomFront", "walkShowroomAtm"),
        ("walkPetShopFront", "walkPetShopDoor"), ("walkPetShopDoor", "walkPetShopPen"),
        ("walkPetShopDoor", "walkPetShopFloor"), ("walkPetShopPen", "walkPetShopFloor"),
        ("walkPetShopFloor", "walkPetShopCounter")]:
        wlink(a, b)


def walk_objects():
    links = {k: [] for k in WALK}
    for a, b in WALK_LINKS:
        links[a].append("#" + b)
    nodes = []
    for k, p in WALK.items():
        c = {"type": "WalkNode"}
        if links[k]:
            c["links"] = links[k]
        nodes.append(obj(k[4:], id=k, pos=p, comps=[c]))
    return obj("WalkPaths", id="walkPaths", children=nodes,
               comment="Where people walk: doorways, the stairs' foot and top, each room, the "
                       "porch and the car, the mall. Every straight leg between linked nodes is "
                       "clear of walls.")


def shell(id, lo, hi, height, roof, roof_color, door_side, door_lo, door_hi, floor, glass_sides=(),
          sills=(1.2,), window=(1.6, 1.4), step=4.0, roof_height=None, awning=TRIM):
    """A place's floor, its roof (hidden while the camera or the body is inside), windows on its
    walls and a door frame in its doorway."""
    x0, z0 = lo
    x1, z1 = hi
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    w, d = x1 - x0 + 1.4, z1 - z0 + 1.4
    rh = roof_height or (3.0 if roof == "roof_gable" else 0.6)
    out = [obj("Floor", pos=[cx, 0.015, cz], comps=[mesh("box", floor, [x1 - x0, 0.03, z1 - z0])]),
           dressing("Roof", roof, (cx, height, cz), [w, rh, d], roof_color, TRIM, id=id + "Roof"),
           obj("Inside", pos=[cx, height / 2, cz],
               comps=[{"type": "Building", "size": r3([x1 - x0 - 1, height, z1 - z0 - 1]),
                       "hideWhenInside": ["#" + id + "Roof"]},
                      # walls, floor and roof shut it but for the doorway: what stands inside
                      # is drawn only while it can be seen
                      {"type": "Interior", "size": r3([x1 - x0 - 1, height, z1 - z0 - 1]),
                       "openings": ["#" + id + "Doorway"]}])]
    wins = []
    sides = {"S": (x0, x1, z0 - 0.55, 180), "N": (x0, x1, z1 + 0.55, 0),
             "W": (z0, z1, x0 - 0.55, -90), "E": (z0, z1, x1 + 0.55, 90)}
    for side, (a0, a1, at, yaw) in sides.items():
        skip = [(door_lo - 1.2, door_hi + 1.2)] if side == door_side else []
        if side in glass_sides:
            # a wide glass front: tall panes close together
            wins += windows_along("Glass" + side, a0 + 1, a1 - 1, at, yaw, [0.3],
                                  size=(2.8, 3.2), step=3.0, frame=[0.85, 0.87, 0.9], skip=skip)
        else:
            wins += windows_along("Window" + side, a0 + 1, a1 - 1, at, yaw, sills, size=window,
                                  step=step, skip=skip)
    out.append(obj("Windows", children=wins))
    mid = (door_lo + door_hi) / 2
    span = door_hi - door_lo
    if door_side in ("S", "N"):
        z = z0 - 0.55 if door_side == "S" else z1 + 0.55
        pos, yaw = (mid, 0, z), 0
    else:
        x = x0 - 0.55 if door_side == "W" else x1 + 0.55
        pos, yaw = (x, 0, mid), 90
    # the gap in the wall, a metre thick, from the floor to the roof
    wall_at = (pos[2] + 0.55 if door_side == "S" else pos[2] - 0.55) if yaw == 0 else \
        (pos[0] + 0.55 if door_side == "W" else pos[0] - 0.55)
    out.append(obj("Doorway", id=id + "Doorway",
                   pos=[mid, height / 2, wall_at] if yaw == 0 else [wall_at, height / 2, mid],
                   rot=[0, yaw, 0] if yaw else None,
                   comps=[{"type": "Opening", "size": r3([span, height, 1.2])}]))
    # an awning over the doorway marks the way in without standing in it; solid, so a following
    # camera stops short of it rather than ending up inside
    out.append(obj("Awning", pos=[pos[0], 3.1, pos[2]], rot=[0, yaw, 0] if yaw else None,
                   comps=[mesh("box", awning, [span + 1.0, 0.15, 1.6]),
                          boxcol([span + 1.0, 0.15, 1.6])]))
    return out


def sign(name, pos, size, color, color2, yaw=0, children=None):
    """A panel on a wall over pos (its lower edge), framed in color2; thin along its local z."""
    w, h, d = size if yaw in (0, 180) else (size[2], size[1], size[0])
    return obj(name, pos=[pos[0], pos[1] + h / 2, pos[2]], rot=[0, yaw, 0] if yaw else None,
               comps=[mesh("box", color, [w, h, d])],
               children=[obj("Frame", comps=[mesh("box", color2, [w + 0.2, h + 0.2, d * 0.6])])]
               + (children or []))


# The solid ground's corners (x, z): every building and road well inside.
WORLD_EDGE = ((-300, -165), (225, 260))


def ambience(clip, centre, size, fade, volume):
    """A place's sound, heard while the camera is inside the box (fading out over `fade` m)."""
    return obj("Ambience", pos=centre, comps=[
        {"type": "AudioSource", "clip": clip, "loop": True, "bus": "ambience"},
        {"type": "PlaceAmbience", "source": "#" + clip, "size": r3(size), "fade": fade,
         "volume": volume}], id=clip)


def town():
    kids = []
    # The solid ground reaches past every building (the office and the hospital stand over the
    # lawn's edge), and a wall round its rim keeps a car that leaves the roads in the world.
    lo, hi = WORLD_EDGE
    size = [hi[0] - lo[0], 1, hi[1] - lo[1]]
    centre = [(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2]
    kids.append(obj("Ground", id="ground", pos=[-32, -0.5, 47],
                    comps=[mesh("box", LAWN, [440, 1, 360]),
                           boxcol(size, center=[centre[0] + 32, 0, centre[1] - 47])]))
    edge = []
    for name, a, b in [("South", [lo[0], lo[1] - 2], [hi[0], lo[1]]),
                       ("North", [lo[0], hi[1]], [hi[0], hi[1] + 2]),
                       ("West", [lo[0] - 2, lo[1]], [lo[0], hi[1]]),
                       ("East", [hi[0], lo[1]], [hi[0] + 2, hi[1]])]:
        edge.append(obj("Edge" + name, pos=[(a[0] + b[0]) / 2, 2, (a[1] + b[1]) / 2],
                        comps=[boxcol([b[0] - a[0], 4, b[1] - a[1]])]))
    kids.append(obj("WorldEdge", children=edge,
                    comment="Unseen walls round the solid ground, out in the meadow."))
    kids.append(house())
    kids.append(obj("Garden", children=[
        obj("Path", pos=[12, 0.01, 9.9], comps=[mesh("box", [0.85, 0.8, 0.72], [3, 0.02, 1]),
                                                steps_on("footsteps_road", [3, 2, 1])]),
        obj("Driveway", pos=[18, 0.01, 9], comps=[mesh("box", [0.62, 0.6, 0.58], [6, 0.02, 8]),
                                                  steps_on("footsteps_road", [6, 2, 8])]),
    ]))
    # school north of the main road: red brick, slate roof, a yard with its flag, the clock
    school = building("School", "school", (-50, 70), (-24, 88), "S", -39.5, -34.5,
                      [0.86, 0.5, 0.38], height=8)
    school += shell("school", (-50, 70), (-24, 88), 8, "roof_gable", SLATE, "S", -39.5, -34.5,
        [0.85, 0.78, 0.65], awning=[0.25, 0.45, 0.85],
                    sills=(1.2, 4.8))
    school += [
        obj("Yard", pos=[-14, 0.012, 79], comps=[mesh("box", [0.72, 0.7, 0.68], [18, 0.02, 18]),
                                                 steps_on("footsteps_road", [18, 2, 18])]),
        dressing("YardLine", "rug", (-14, 0.022, 79), [8, 0.004, 8], [0.95, 0.95, 0.9], [0.95, 0.95, 0.9]),
        furniture("FlagPole", "flag_pole", (-46, 0, 66.2), [1.4, 8, 0.3], [0.2, 0.45, 0.9], WHITE),
        dressing("Clock", "clock", (-37, 5.0, 69.4), [1.8, 1.8, 0.2], WHITE, [0.2, 0.2, 0.25], yaw=180),
        sign("SchoolSign", (-37, 3.2, 69.35), [5.0, 1.0, 0.15], [0.25, 0.45, 0.85], WHITE, yaw=180),
        furniture("YardSlide", "slide", (-12, 0, 84), [1.2, 2.2, 3.6], [0.95, 0.75, 0.25], [0.35, 0.55, 0.85]),
        furniture("YardBench", "bench", (-19, 0, 72), [1.8, 0.9, 0.6], HONEY, [0.3, 0.3, 0.32], yaw=180),
    ]
    for k, (x0, x1) in enumerate([(-23, -15), (-13, -5)]):
        school.append(furniture(f"YardFence{k}", "fence", ((x0 + x1) / 2, 0, 70), [x1 - x0, 1.2, 0.1],
                               WHITE, [0.3, 0.45, 0.8]))
    school.append(furniture("YardFenceEast", "fence", (-5, 0, 79), [18, 1.2, 0.1], WHITE,
                           [0.3, 0.45, 0.8], yaw=90))
    kids.append(obj("School", id="school", children=school))
    # mall south of its car park; door in the north wall behind a wide glass front
    mall = building("Mall", "mall", (-95, 16), (-55, 36), "N", -77.5, -71.5, SKY_BLUE)
    goods = [[0.95, 0.45, 0.35], [0.4, 0.7, 0.95], [0.98, 0.85, 0.35], [0.5, 0.8, 0.45]]
    mall += [
        solid("TrolleyBay", [-84.5, 0, 31], [-83.5, 0.4, 35], [0.6, 0.62, 0.66]),
        solid("Shelf", [-90, 0, 22], [-82, 2.0, 23.2], goods[0], model="shelf", color2=WHITE),
        solid("ShelfSecond", [-90, 0, 18.5], [-82, 2.0, 19.7], goods[1], model="shelf", color2=WHITE),
        solid("CheckOut", [-66, 0, 26], [-62, 1.0, 27.2], [0.95, 0.5, 0.35], model="checkout",
              color2=[0.35, 0.35, 0.4]),
    ]
    mall += shell("mall", (-95, 16), (-55, 36), 7, "roof_flat", [0.85, 0.86, 0.9], "N", -77.5, -71.5,
        [0.78, 0.76, 0.72], awning=[0.92, 0.3, 0.3],
                  glass_sides=("N",))
    mall += [
        furniture("ShelfThird", "shelf", (-74, 0, 18.6), [7, 2.0, 1.2], goods[2], WHITE),
        furniture("ShelfFourth", "shelf", (-74, 0, 22.6), [7, 2.0, 1.2], goods[3], WHITE),
        furniture("ShelfWall", "shelf", (-92, 0, 29), [1.0, 2.2, 8], goods[2], WHITE, yaw=90),
        furniture("CheckOutSecond", "checkout", (-59, 0, 26.6), [4, 1.0, 1.2], [0.95, 0.5, 0.35],
                 [0.35, 0.35, 0.4]),
        sign("MallSign", (-74.5, 4.6, 36.7), [7.0, 1.4, 0.2], [0.92, 0.3, 0.3], WHITE),
    ]
    mall += [furniture(f"BayTrolley{k}", "trolley", (-82.8, 0, 33.2 + 1.05 * k), [0.7, 1.0, 1.0],
                      [0.75, 0.77, 0.8], [0.3, 0.3, 0.35]) for k in range(2)]
    mall.append(ambience("mall_murmur", (-75, 3.5, 26), (40, 7, 20), 10, 0.6))
    kids.append(obj("Mall", id="mall", children=mall))
    # the office: a tower over its hall, rows of desks
    office = building("Office", "office", (-262, 124), (-236, 152), "E", 135.5, 139.5,
                      [0.7, 0.76, 0.82], height=10)
    office += [solid("OfficeDesk", [-251, 0, 129], [-247, 0.8, 131], [0.95, 0.95, 0.93],
                     model="office_desk", color2=[0.4, 0.42, 0.48])]
    office += shell("office", (-262, 124), (-236, 152), 10, "roof_flat", [0.5, 0.55, 0.62], "E",
                    135.5, 139.5,
                        [0.6, 0.64, 0.7], awning=[0.35, 0.4, 0.5], sills=(1.2, 5.5), window=(2.4, 2.6), step=3.5)
    tower = [obj("Tower", pos=[-250, 23, 138], comps=[mesh("box", [0.62, 0.72, 0.82], [20, 25, 22])])]
    for j in range(5):
        y = 12 + 4.6 * j
        tower.append(obj(f"GlassBandEast{j}", pos=[-239.9, y, 138],
                         comps=[mesh("box", GLASS, [0.1, 2.2, 20.5])]))
        tower.append(obj(f"GlassBandSouth{j}", pos=[-250, y, 126.9],
                         comps=[mesh("box", GLASS, [18.5, 2.2, 0.1])]))
    tower.append(dressing("TowerRoof", "roof_flat", (-250, 35.5, 138), [20.6, 0.6, 22.6],
                          [0.5, 0.55, 0.62], TRIM))
    office.append(obj("TowerAbove", children=tower))
    office += [
        # the chair the player sits on at the desk: walked into, so nothing solid
        dressing("DeskChair", "office_chair", (-249, 0, 132.1), [0.6, 1.1, 0.6], [0.25, 0.28, 0.35],
                 [0.5, 0.5, 0.55], yaw=180),
        furniture("AttendanceBoard", "sign", (-241, 0.03, 140.2), [1.4, 1.8, 0.15], [0.95, 0.85, 0.4],
                 [0.4, 0.42, 0.48], yaw=180),
    ]
    for k, (x, z) in enumerate([(-257, 130), (-257, 143), (-250, 143), (-257, 148), (-250, 148)]):
        office.append(furniture(f"Desk{k}", "office_desk", (x, 0, z), [4, 0.8, 2], [0.95, 0.95, 0.93],
                               [0.4, 0.42, 0.48]))
        office.append(furniture(f"Chair{k}", "office_chair", (x, 0, z + 1.5), [0.6, 1.1, 0.6],
                               [0.25, 0.28, 0.35], [0.5, 0.5, 0.55], yaw=180))
    kids.append(obj("Office", id="office", children=office))
    # the gym: big windows, its machines
    gym = building("Gym", "gym", (124, -124), (150, -94), "E", -111, -107, BUTTER)
    gym += shell("gym", (124, -124), (150, -94), 7, "roof_flat", [0.95, 0.55, 0.3], "E", -111, -107,
        [0.55, 0.6, 0.68], awning=[0.95, 0.55, 0.3],
                 glass_sides=("N", "E"))
    gym += [furniture(f"Treadmill{k}", "treadmill", (129 + 3.2 * k, 0, -99), [1.0, 1.4, 2.0],
                     [0.3, 0.3, 0.34], [0.9, 0.35, 0.3]) for k in range(4)]
    gym += [furniture(f"Bike{k}", "exercise_bike", (129 + 2.6 * k, 0, -119.5), [0.6, 1.3, 1.3],
                     [0.3, 0.3, 0.34], [0.9, 0.35, 0.3]) for k in range(4)]
    gym += [furniture("WeightBench", "weight_bench", (140, 0, -113), [0.8, 1.0, 1.8], [0.3, 0.3, 0.34],
                     [0.9, 0.35, 0.3]),
            dressing("GymMat", "rug", (145.5, 0.03, -111.5), [4.0, 0.02, 3.6], [0.3, 0.55, 0.85],
                     [0.3, 0.55, 0.85]),
            sign("GymSign", (150.7, 4.2, -109), [0.2, 1.3, 5.0], [0.9, 0.35, 0.3], WHITE,
                 yaw=90)]
    gym.append(ambience("gym_ambience", (137, 3.5, -109), (26, 7, 30), 8, 0.6))
    kids.append(obj("Gym", id="gym", children=gym))
    # the hospital: white walls, red crosses, beds, the doctor at the reception
    hospital = building("Hospital", "hospital", (15, 214), (50, 230), "S", 29.5, 33.5,
                        [0.94, 0.95, 0.96], height=9)
    hospital += [solid("HospitalBed", [24, 0, 224], [26, 0.6, 227], WHITE, model="hospital_bed",
                       color2=[0.55, 0.75, 0.9])]
    hospital += shell("hospital", (15, 214), (50, 230), 9, "roof_flat", [0.85, 0.88, 0.92], "S",
                      29.5, 33.5, [0.6, 0.78, 0.74], awning=[0.88, 0.15, 0.15], sills=(1.2, 5.2))
    red = [0.88, 0.15, 0.15]
    hospital += [
        obj("CrossFront", pos=[24.5, 4.2, 213.35], children=[
            obj("Bar", comps=[mesh("box", red, [3.0, 1.0, 0.12])]),
            obj("Post", comps=[mesh("box", red, [1.0, 3.0, 0.12])])]),
        obj("CrossFrontEast", pos=[38.5, 4.2, 213.35], children=[
            obj("Bar", comps=[mesh("box", red, [3.0, 1.0, 0.12])]),
            obj("Post", comps=[mesh("box", red, [1.0, 3.0, 0.12])])]),
        obj("CrossRoof", pos=[22, 9.65, 222], children=[
            obj("Bar", comps=[mesh("box", red, [5, 0.05, 1.6])]),
            obj("Post", comps=[mesh("box", red, [1.6, 0.05, 5])])]),
        furniture("Reception", "reception", (31.6, 0.03, 221.2), [2.6, 1.1, 0.8], [0.45, 0.7, 0.85], WHITE,
                 yaw=180),
        figure("Doctor", "doctor", (31.6, 0.03, 222.3), WHITE, [0.45, 0.7, 0.8], yaw=180,
               pose="Talking"),
        furniture("BedSecond", "hospital_bed", (19, 0, 223.5), [2, 0.6, 3], WHITE, [0.55, 0.75, 0.9]),
        furniture("BedThird", "hospital_bed", (42, 0, 225.5), [2, 0.6, 3], WHITE, [0.55, 0.75, 0.9]),
        furniture("BedFourth", "hospital_bed", (46, 0, 225.5), [2, 0.6, 3], WHITE, [0.55, 0.75, 0.9]),
    ]
    kids.append(obj("Hospital", id="hospital", children=hospital))
    # the car showroom: cars on plinths behind glass, the manager's desk, the cash machine outside
    showroom = building("Showroom", "showroom", (85, 68), (115, 86), "S", 97, 103, [0.92, 0.93, 0.96])
    showroom += [solid("ManagerDesk", [92, 0, 76], [93, 0.8, 79], [0.95, 0.95, 0.93], model="desk",
                       color2=[0.4, 0.42, 0.48], yaw=90),
                 figure("Manager", "salesman", (91.2, 0, 77.5), [0.25, 0.3, 0.45], [0.2, 0.2, 0.25],
                        yaw=90, pose="Talking"),
                 solid("CashMachine", [108, 0, 66.6], [109.2, 1.8, 67.4], [0.3, 0.55, 0.45],
                       model="cash_machine", color2=[0.25, 0.25, 0.28], yaw=180)]
    showroom += shell("showroom", (85, 68), (115, 86), 7, "roof_flat", [0.4, 0.45, 0.55], "S", 97, 103,
        [0.7, 0.72, 0.77], awning=[0.2, 0.3, 0.5],
                      glass_sides=("S", "E"))
    showroom += [
        dressing("PlinthForSale", "plinth", (106, 0, 80), [3.4, 0.15, 5.4], WHITE, [0.55, 0.6, 0.7]),
        dressing("PlinthWest", "plinth", (89.5, 0, 71.5), [3.4, 0.15, 5.4], WHITE, [0.55, 0.6, 0.7]),
        furniture("ShowCarWest", "car", (89.5, 0.15, 71.5), [1.9, 1.5, 4.3], [0.3, 0.6, 0.95],
                 [0.15, 0.15, 0.17]),
        dressing("PlinthNorth", "plinth", (96, 0, 83), [5.4, 0.15, 3.4], WHITE, [0.55, 0.6, 0.7]),
        furniture("ShowCarNorth", "car", (96, 0.15, 83), [1.9, 1.5, 4.3], [0.4, 0.85, 0.55],
                 [0.15, 0.15, 0.17], yaw=90),
        sign("ShowroomSign", (100, 4.6, 67.35), [8.0, 1.3, 0.2], [0.2, 0.3, 0.5], [0.98, 0.8, 0.2],
             yaw=180),
    ]
    kids.append(obj("Showroom", id="showroom", children=showroom))
    # the pet shop by the office road: kennels, the dogs' pen, the counter, the paw sign
    petshop = building("PetShop", "petshop", (-252, 106), (-232, 122), "E", 110, 114, MINT, height=5)
    petshop += [solid("PetCounter", [-244.2, 0, 118.5], [-243.2, 1.0, 121.5], HONEY, model="counter",
                      color2=WOOD, yaw=90),
                figure("ShopKipper", "shopkeeper", (-245.2, 0, 120), [0.3, 0.65, 0.45],
                       [0.35, 0.3, 0.28], yaw=90, pose="Talking"),
                solid("DogPen", [-241, 0, 107], [-236, 0.5, 107.3], HONEY, model="fence", color2=WOOD),
                figure("PenDog", "dog", (-238.5, 0, 108.4), [0.8, 0.6, 0.38], [0.95, 0.9, 0.8],
                       size=[0.25, 0.3, 0.5])]
    petshop += shell("petshop", (-252, 106), (-232, 122), 5, "roof_gable", TERRACOTTA, "E", 110, 114, [0.85, 0.68, 0.45],
                     awning=[0.35, 0.7, 0.45])
    paw = [0.45, 0.28, 0.18]
    petshop += [
        furniture("Kennel", "kennel", (-244.5, 0, 107.6), [1.3, 1.2, 1.3], [0.85, 0.45, 0.3], HONEY),
        furniture("KennelSecond", "kennel", (-248, 0, 107.6), [1.3, 1.2, 1.3], [0.4, 0.6, 0.85], HONEY),
        furniture("KennelThird", "kennel", (-250.6, 0, 112), [1.3, 1.2, 1.3], [0.9, 0.75, 0.35], HONEY,
                 yaw=90),
        figure("KennelDog", "dog", (-248, 0, 109.2), [0.95, 0.92, 0.85], [0.4, 0.3, 0.25],
               size=[0.25, 0.3, 0.5]),
        furniture("PetShelf", "shelf", (-250.8, 0, 118), [0.8, 1.8, 4], [0.95, 0.6, 0.3], WHITE, yaw=90),
        sign("PawSign", (-231.35, 3.0, 112), [0.2, 1.6, 2.6], [0.98, 0.92, 0.75], HONEY, yaw=-90,
             children=[obj("Pad", pos=[0, -0.15, -0.12], comps=[mesh("sphere", paw, [0.7, 0.6, 0.05])])]
             + [obj(f"Toe{k}", pos=[dx, 0.35, -0.12], comps=[mesh("sphere", paw, [0.28, 0.28, 0.05])])
                for k, dx in enumerate([-0.45, -0.16, 0.16, 0.45])]),
    ]
    kids.append(obj("PetShop", id="petshop", children=petshop))
    kids.append(obj("Park", id="park", pos=[72, 0.015, 180],
                    comps=[mesh("box", [0.4, 0.7, 0.32], [44, 0.02, 28])],
                    children=park_dressing() + [ambience("park_birds", (0, 3, 0), (44, 10, 28), 15,
                                                         0.7)]))
    kids += town_props()
    kids.append(roads_objects())
    kids.append(walk_objects())
    # the exercising father and the dancer stand in the town, shown by their steps
    # It brings its own camera, in front of it and to one side, on the father, his dumbbells
    # and the bench behind him: the walking camera is off while he exercises.
    gym_view = camera("GymCamera", None, (1.5, 1.8, 2.5), (-0.4, 1.0, -0.3), active=True)
    kids.append(obj("FatherExcersice", id="FatherExcersice", pos=[146.95, 0.06, -112.13],
                    active=False, children=[obj("Mesh", pos=[0, 0.85, 0],
                                                comps=[look(*LOOKS["father gym"][:2], ADULT,
                                                            LOOKS["father gym"][2])]), gym_view],
                    comps=[{"type": "Animator",
                            "states": [{"name": "Idle", "duration": 1, "loop": True}],
                            "parameters": [{"name": "First", "value": False},
                                           {"name": "Second", "value": False},
                                           {"name": "Third", "value": False}]}]))
    # a dumbbell in each of the exercising father's fists
    bells = [obj(name, comps=[mesh("box", [0.2, 0.2, 0.22], [0.28, 0.09, 0.09]),
                              hand_hold(hand, [0, 0, 0.02], follow=True, holder="#FatherExcersice")],
                 children=[obj(end, pos=[x, 0, 0], comps=[mesh("box", [0.25, 0.25, 0.27],
                                                                [0.05, 0.14, 0.14])])
                           for end, x in (("End", -0.12), ("EndSecond", 0.12))])
             for name, hand in (("Right", "right"), ("Left", "left"))]
    kids.append(obj("Dumple", id="Dumple", pos=[147.5, 0.06, -111.5], active=False, children=bells))
    kids.append(obj("DanceFigure", id="danceFigure", pos=[4, G, 3.5], active=False,
                    children=[obj("Mesh", pos=[0, 0.6, 0], comps=[look("girl", GIRL_CLOTHES[0], CHILD, GIRL_CLOTHES[1])])],
                    comps=[{"type": "Animator", "defaultState": "HumanoidIdle",
                            "states": [{"name": n, "duration": 1, "loop": True} for n in
                                       ["HumanoidIdle", "jazz", "Flok", "Hiphop", "irish"]]}]))
    kids.append(scenery())
    return obj("Town", comps=[lighting()], children=kids)


def lighting():
    """A warm sun high in the south-west, cool sky above, warm bounce, a light fog."""
    return {"type": "Lighting", "sunRotation": [52, -35, 0], "sunColor": [1.0, 0.95, 0.85],
            "sunIntensity": 1.0, "skyAmbient": [0.7, 0.74, 0.82], "groundAmbient": [0.64, 0.57, 0.46],
            "skyTop": [0.33, 0.58, 0.92], "skyHorizon": [0.8, 0.89, 0.97],
            "fogColor": [0.8, 0.89, 0.97], "fogDensity": 0.004, "shadowStrength": 0.35}


PARK = (72, 0.015, 180)  # the park's centre


# Each level's hour, from its mission: the school run, the office and the hospital are mornings,
# cleaning, lunch, the gym and the return from hospital are middays, the homework and television
# after the park an evening, bedtime the middle of the night.
LEVEL_HOURS = ["morning", "morning", "noon", "morning", "noon", "noon", "evening", "night",
               "morning", "noon"]
HOUR_LIGHT = {
    # a low warm sun from the east, a pale sky
    "morning": {"sunRotation": [28, -70, 0], "sunColor": [1.0, 0.86, 0.68], "sunIntensity": 0.95,
                "skyAmbient": [0.68, 0.72, 0.82], "groundAmbient": [0.62, 0.54, 0.44],
                "skyTop": [0.42, 0.62, 0.9], "skyHorizon": [0.96, 0.88, 0.78],
                "fogColor": [0.94, 0.88, 0.8], "fogDensity": 0.005, "shadowStrength": 0.3},
    # the sun high, white light, a deep blue sky
    "noon": {"sunRotation": [68, -20, 0], "sunColor": [1.0, 0.98, 0.94], "sunIntensity": 1.05,
             "skyAmbient": [0.7, 0.75, 0.84], "groundAmbient": [0.64, 0.58, 0.47],
             "skyTop": [0.28, 0.54, 0.92], "skyHorizon": [0.76, 0.87, 0.98],
             "fogColor": [0.78, 0.88, 0.98], "fogDensity": 0.0035, "shadowStrength": 0.4},
    # sunset in the west: an orange sun on the horizon, a rosy sky, the lamps coming on
    "evening": {"sunRotation": [12, 110, 0], "sunColor": [1.0, 0.62, 0.36], "sunIntensity": 0.85,
                "skyAmbient": [0.55, 0.5, 0.66], "groundAmbient": [0.5, 0.38, 0.32],
                "skyTop": [0.3, 0.32, 0.6], "skyHorizon": [0.98, 0.62, 0.42],
                "fogColor": [0.85, 0.6, 0.5], "fogDensity": 0.005, "shadowStrength": 0.3,
                "lampsLit": True},
    # moonlight: a cool pale light from high up, a dark blue sky, every lamp and window lit
    "night": {"sunRotation": [58, 140, 0], "sunColor": [0.55, 0.65, 0.95], "sunIntensity": 0.55,
              "skyAmbient": [0.36, 0.4, 0.6], "groundAmbient": [0.24, 0.24, 0.32],
              "skyTop": [0.03, 0.05, 0.16], "skyHorizon": [0.14, 0.18, 0.36],
              "fogColor": [0.12, 0.15, 0.3], "fogDensity": 0.006, "shadowStrength": 0.25,
              "lampsLit": True},
}


def level_lighting(index):
    """The light of a level's hour, on its root: it overrides the town's while the level runs.
    The pet shop story shares the evening's root but plays by day."""
    hour = "noon" if index == 6 and story_plays("pet-shop") else LEVEL_HOURS[index]
    return dict({"type": "Lighting", "lampsLit": False}, **HOUR_LIGHT[hour], priority=1)


WARM_LIGHT = [1.0, 0.84, 0.5]


def lit_pane(w, h, z=-0.015):
    """The glass of a window lit from within, shown while the lamps are lit."""
    return obj("Lit", pos=[0, 0, z],
               comps=[dict(mesh("box", WARM_LIGHT + [0.92], [w * 0.86, h * 0.86, 0.01]),
                           material="lamp", cutaway=True)])


def lamp_glow(y, z=0.0, radius=0.45, pool=0.0, ground=0.0):
    """A lamp's light: a bright bulb, a soft halo round it and a pool of light on the ground,
    shown while the lamps are lit."""
    out = [obj("Bulb", pos=[0, y, z], comps=[dict(mesh("sphere", WARM_LIGHT + [1.0],
                                                        [0.16, 0.12, 0.16]), material="lamp")]),
           obj("Halo", pos=[0, y, z], comps=[dict(mesh("sphere", WARM_LIGHT + [0.28],
                                                        [radius * 2] * 3), material="lamp")])]
    if pool:
        out.append(obj("Pool", pos=[0, ground + 0.03, z],
                       comps=[dict(mesh("cylinder", WARM_LIGHT + [0.24], [pool * 2, 0.01, pool * 2]),
                                   material="lamp")]))
    return out


def park_dressing():
    """Trees round the lawn, benches, the slide and the swings (positions from the park's
    centre, 72, 180)."""
    out = []
    for k, (x, z) in enumerate([(-20, -10), (-20, 8), (-12, 13), (0, 13.5), (12, 13), (20, 7),
                                (20, -4), (16, -11), (-6, -12)]):
        kind = "pine_tree" if k % 3 == 2 else "tree"
        size = [3.4, 6 + (k % 3), 3.4]
        out.append(furniture(f"Tree{k}", kind, (x, 0, z), size, [0.35 + 0.04 * (k % 3), 0.66, 0.3],
                             WOOD, box=trunk(size), origin=PARK))
    out += [
        furniture("Slide", "slide", (9, 0, -3), [1.2, 2.4, 4.0], [0.95, 0.4, 0.35], [0.3, 0.55, 0.9], origin=PARK),
        furniture("Swings", "swing", (-9, 0, -1), [3.6, 2.6, 1.8], [0.3, 0.55, 0.9], [0.95, 0.8, 0.3], origin=PARK),
        furniture("Bench", "bench", (-6, 0, 9), [1.8, 0.9, 0.6], HONEY, [0.3, 0.3, 0.32], yaw=180, origin=PARK),
        furniture("BenchSecond", "bench", (6, 0, 9), [1.8, 0.9, 0.6], HONEY, [0.3, 0.3, 0.32], yaw=180, origin=PARK),
        furniture("BenchThird", "bench", (17, 0, 1), [1.8, 0.9, 0.6], HONEY, [0.3, 0.3, 0.32], yaw=-90, origin=PARK),
        dressing("Sandbox", "rug", (-8, 0, 6), [3, 0.08, 3], [0.95, 0.85, 0.55], HONEY),
        furniture("FlowerBed", "bush", (2, 0, -12), [4, 0.5, 1.2], [0.95, 0.5, 0.6], origin=PARK),
        furniture("Hedge", "bush", (12, 0, -13.4), [10, 1.0, 0.9], HEDGE, origin=PARK),
    ]
    return out


def town_props():
    """The gate on the drive, the park's kite and ball, the showroom's tyre stand and camera."""
    post = [0.4, 0.4, 0.45]
    leaf = [0.55, 0.45, 0.3]
    # The shut leaves are solid, so a closed gate stops the car; open, they swing back into the
    # garden, drawn only.
    gate_anim = {"type": "Animator", "defaultState": "Closed",
                 "parameters": [{"name": "IsOpen", "value": False}],
                 "states": [{"name": "Closed", "duration": 1, "loop": True},
                            {"name": "Open", "duration": 1, "loop": True}],
                 "transitions": [{"from": "Closed", "to": "Open", "when": "IsOpen"},
                                 {"from": "Open", "to": "Closed", "when": "IsOpen", "is": False}]}
    gate = obj("DriveGate", id="driveGate", pos=[18, 0, 16.5],
               comment="Opens for whatever enters its volume (the car, the walking body) and "
                       "closes when anything leaves it.",
               comps=[boxcol([8, 3, 3], center=[0, 1.5, 0], trigger=True),
                      {"type": "Gate", "anm": "#driveGateLeaves", "closedLeaves": "#driveGateShut",
                       "openLeaves": "#driveGateOpen"}],
               children=[
                   prop("PostWest", (-3.6, 0, 0), (0.3, 1.4, 0.3), post),
                   prop("PostEast", (3.6, 0, 0), (0.3, 1.4, 0.3), post),
                   obj("Leaves", id="driveGateLeaves", comps=[gate_anim], children=[
                       obj("Shut", id="driveGateShut", comps=[boxcol([7.0, 1.4, 0.3], center=[0, 0.7, 0])],
                           children=[prop("LeafWest", (-1.75, 0.2, 0), (3.3, 0.9, 0.08), leaf),
                                     prop("LeafEast", (1.75, 0.2, 0), (3.3, 0.9, 0.08), leaf)]),
                       obj("Open", id="driveGateOpen", active=False, children=[
                           prop("LeafWest", (-3.4, 0.2, -1.7), (0.08, 0.9, 3.3), leaf),
                           prop("LeafEast", (3.4, 0.2, -1.7), (0.08, 0.9, 3.3), leaf)])])])
    fountain = (72, 0, 186)
    # the fountain's basin is solid: a box inside its round rim, trimmed at the corners
    basin = prop("Fountain", fountain, (2.4, 0.8, 2.4), [0.6, 0.7, 0.85], shape="cylinder",
                 id="parkFountain")
    basin["children"][0]["components"].append(boxcol([2.1, 0.8, 2.1]))
    FURNITURE.append(([fountain[0] - 1.05, 0, fountain[2] - 1.05],
                      [fountain[0] + 1.05, 0.8, fountain[2] + 1.05], "Fountain"))
    park = obj("ParkProps", children=[
        basin,
        obj("Kite", pos=[fountain[0] + 9, 7, fountain[2]],
            comment="Circles the fountain.",
            comps=[{"type": "Rotate", "target": "#parkFountain", "speedMod": 0.9}],
            children=[obj("Mesh", comps=[mesh("box", [0.9, 0.2, 0.3], [0.8, 0.05, 0.8])])]),
        obj("Ball", pos=[86, 0.35, 188], layer=0,
            comment="The first bump from a body stops it; after that bodies pass through.",
            comps=[mesh("sphere", [0.9, 0.2, 0.2], [0.7, 0.7, 0.7]),
                   {"type": "SphereCollider", "radius": 0.35},
                   {"type": "IgnoreColloision"}]),
    ])
    # The showroom's display: a tyre on a stand spinning about its axle, and a camera that
    # circles the car on show and follows a one-finger drag.
    stand = obj("TyreStand", pos=[112, 0, 84], children=[
        prop("Stand", (0, 0, 0), (0.3, 0.8, 0.3), [0.3, 0.3, 0.32]),
        obj("Tyre", pos=[0, 1.3, 0], comps=[{"type": "tyrerotate"}], children=[
            obj("Mesh", rot=[0, 0, 90], comps=[mesh("cylinder", [0.1, 0.1, 0.1], [1.0, 0.3, 1.0])]),
            obj("Rim", pos=[0.16, 0.3, 0], comps=[mesh("box", [0.8, 0.8, 0.8], [0.02, 0.2, 0.2])])])])
    view = camera("ShowroomCamera", None, (106, 2.6, 86.5), (106, 0.8, 80))
    show_cam = obj("ShowroomCamera", id="showroomCamera", tag="MainCamera", pos=view["position"],
                   rot=view["rotation"],
                   comment="The showroom's display camera, below every other camera, so it never "
                           "takes over the screen from the walking and driving cameras.",
                   comps=[{"type": "Camera", "depth": -1},
                          {"type": "CameraMove2", "cameraRotateSpeed": 5,
                           "vehicleRoot": "#DummyOffCar"}])
    return [gate, park, obj("ShowroomDisplay", children=[stand, show_cam])]


# ---------------------------------------------------------------- the player rig
def objective_arrow(name, id, height, scale=1.0):
    """The arrow that turns to face the shown objective marker, `height` over its holder."""
    k = scale
    # Guidance of play: drawn from the walking and driving cameras only, never into a cut scene
    # or a task's fixed shot, where it would loom over the people.
    shown = {"type": "ShownWith", "cameras": ["#firstCamera", "#DrivoCamera"]}
    return obj(name, id=id, pos=[0, height, 0], comps=[{"type": "ArrowController"}, shown], children=[
        # Lit and tipped a little towards the camera, so its cone shades and reads as an arrow.
        obj("Shaft", pos=[0, 0, 0.25 * k], rot=[15, 0, 0],
            comps=[look("arrow", [1, 0.82, 0.2], [0.45 * k, 0.45 * k, 0.95 * k], [1, 0.55, 0.1])]),
        obj("Head", pos=[0, 0, 0.45 * k])])


def hand_hold(hand, offset, rotation=None, follow=False, holder="#mother"):
    """Drawn in the hands of the first figure shown under `holder`."""
    h = {"type": "HandHold", "holder": holder, "hand": hand, "offset": r3(offset)}
    if rotation:
        h["rotation"] = r3(rotation)
    if follow:
        h["followHand"] = True
    return h


# Where the trolley's handle is from its middle (the trolley model at 0.7 x 1.0 x 1.0): the
# pushing hands hold it there.
TROLLEY_HANDLE = (0, 0.478, -0.477)


def mother():
    # Each outfit slot is the whole figure in those clothes: the active one is drawn. A slot
    # that serves two people holds one look per person, each drawn while its levels run.
    def dressed(name, looks, active, size):
        """looks: (name, (figure, top, trousers), level indices or None for the others)."""
        if len(looks) == 1:
            kind, top, trousers = looks[0][1]
            return obj(name, active=active, pos=[0, size[1] / 2, 0],
                       comps=[look(kind, top, size, trousers)])
        named = [k for _, _, levels in looks if levels for k in levels]
        variants = []
        for what, (kind, top, trousers), levels in looks:
            shown = levels if levels else [k for k in range(10) if k not in named]
            variants.append(obj("".join(w.capitalize() for w in what.split()),
                                comps=[look(kind, top, size, trousers),
                                       {"type": "ShownWith",
                                        "objects": [f"#level{k}" for k in shown]}]))
        return obj(name, active=active, pos=[0, size[1] / 2, 0], children=variants)
    outfits = [dressed(f"Outfit{k}", [(n, LOOKS[n], lv) for n, lv in
                                      SLOT_LOOKS.get(k, [("mother", None)])], k == 9, ADULT)
               for k in range(OUTFIT_SLOTS)]
    def kid(name, fid, kind, day, night, school):
        # 0 the day's clothes; 1 the day's again, but in the night level the night clothes (its
        # hand-over shows clothes 0, the change for bed shows 1); 2 the school uniform
        clothes = [dressed("Cloth0", [("day", (kind, *day), None)], False, CHILD),
                   dressed("Cloth1", [("night", (kind, *night), [7]), ("day", (kind, *day), None)],
                           True, CHILD),
                   dressed("Cloth2", [("school", (kind, *school), None)], False, CHILD)]
        # clothes first: the routines switch them by child number; the head is the figure's own
        return obj(name, id=fid, active=False, children=clothes + [obj("Head", pos=[0, 1.2, 0])])
    hand = [0.2, 0.65, 0]  # in front of the chest
    def held(fid, size, color, model=None, color2=None, comps=None, children=None, active=False,
             p=hand, rot=None, grip=None):
        """A prop the renderer draws in the hands of whichever body is shown: `grip` is
        (hand, offset from the grip, turn[, follow the hand])."""
        m = look(model, color, size, color2) if model else mesh("box", color, size)
        extra = [hand_hold(*grip)] if grip else []
        return obj(fid, id=fid, active=active, pos=p, rot=rot, comps=[m] + extra + (comps or []),
                   children=children)
    vacume = obj("PlayerHandVacume", id="PlayerHandVacume", active=False, layer=8,
                 pos=[0.3, 0, 0.3],
                 comps=[look("vacuum", [0.9, 0.25, 0.25], [0.35, 1.0, 0.5], [0.3, 0.3, 0.32]),
                        # its grip in the right hand, the nozzle on the floor ahead
                        hand_hold("right", [0, -0.45, 0.12]),
                        # A wide, low volume round the feet: it swallows what the body walks over.
                        boxcol([1.6, 0.6, 1.6], center=[-0.3, 0.3, -0.1], trigger=True),
                        {"type": "VacumeCleaner", "VacumeCollectSound": "#VacumeCollectSound"}],
                 children=[obj("VacumeCollectSound", id="VacumeCollectSound",
                               comps=[{"type": "AudioSource", "clip": "collect"}])])
    trolley = obj("TrolleyPose", id="trolleyPose", children=[
        obj("PlayerHandTrolly", id="PlayerHandTrolly", active=False, pos=[0, 0.5, 0.9],
            comps=[look("trolley", [0.75, 0.77, 0.8], [0.7, 1.0, 1.0], [0.3, 0.3, 0.35]),
                   # both hands on its handle
                   hand_hold("both", [-v for v in TROLLEY_HANDLE])],
            children=[obj("TrollyItem", id="TrollyItem", active=False, pos=[0, 0.55, 0],
                          comps=[mesh("box", [0.95, 0.55, 0.3], [0.55, 0.3, 0.8])])])])
    states = [("Idle", None), ("Brushing", "Bursh"), ("Washing", "WashDish"),
              ("Carrying", "PickDish"), ("Serving", "PlaceFoodServe"), ("Pushing", "ShopingCart"),
              ("Vacuuming", "Vacume"), ("Waking", "WakeUpInstruction")]
    anim = {"type": "Animator", "defaultState": "Idle", "avatar": "MotherAvatar",
            "states": [{"name": s, "duration": 1, "loop": True} for s, _ in states],
            "parameters": [{"name": p, "value": False} for p in
                           ["WakeUpInstruction", "WashDish", "PickDish", "PlaceFoodServe",
                            "ShopingCart", "Vacume", "Bursh"]],
            "transitions": [t for s, p in states if p for t in
                            ({"from": "Idle", "to": s, "when": p},
                             {"from": s, "to": "Idle", "when": p, "is": False})]}
    # The night level dresses the children through the body's children 0 and 2, the outfits are
    # child 1: the three bodies come first, in that order.
    children = [
        # clothes 0 the night clothes, 1 the day's, 2 the school uniform
        kid("BoyBodyTransform", "BoyBodyTransform", "boy", BOY_CLOTHES, BOY_NIGHT,
            ([0.95, 0.95, 0.95], [0.2, 0.3, 0.55])),
        obj("MotherBodyTransform", id="MotherBodyTransform", children=outfits + [
            obj("Head", pos=[0, 1.5, 0])]),
        kid("GirlBodyTransform", "GirlBodyTransform", "girl", GIRL_CLOTHES, GIRL_NIGHT,
            ([0.95, 0.95, 0.95], [0.25, 0.3, 0.6])),
        # the renderer draws blob shadows under people: this mark stays, empty
        obj("Shadow", pos=[0, 0.01, 0]),
        trolley,
        # carried level on both palms
        held("PlayerHandTray", [0.5, 0.08, 0.35], [0.85, 0.8, 0.7], "tray", [0.95, 0.6, 0.3],
             grip=("both", [0, 0.055, 0.02])),
        # in the right fist, the head at the mouth
        held("PlayerBursh", [0.03, 0.03, 0.2], [0.3, 0.7, 0.9], "toothbrush", WHITE, p=[0, 1.45, 0.25],
             grip=("right", [0, 0, 0.03], [0, -90, 0], True)),
        vacume,
        held("PlayerHandDish", [0.3, 0.08, 0.3], WHITE, "dish", [0.6, 0.8, 0.95],
             grip=("both", [0, 0.045, 0.02])),
        held("PlayerHandTrash", [0.35, 0.45, 0.35], [0.15, 0.15, 0.17], "trash_bag", [0.3, 0.3, 0.32],
             p=[0.35, 0.4, 0], grip=("both", [0, 0.03, 0.1])),
        # the sick child lies across the arms, asleep, the head on the left arm
        held("ChildPlayerHand", [0.3, 1.0, 0.3], BOY_NIGHT[0], "boy", BOY_NIGHT[1],
             grip=("both", [0, 0.5, 0.06], [0, 90, 0]),
             comps=[{"type": "Animator", "defaultState": "Sleeping",
                     "states": [{"name": "Sleeping", "duration": 1, "loop": True}]}]),
        held("PlayerHandLunchTry", [0.5, 0.08, 0.35], [0.9, 0.7, 0.4], "tray", [0.95, 0.45, 0.3],
             grip=("both", [0, 0.055, 0.02])),
        # the dog across the arms, its paws hanging
        held("PetDogPlayerHand", [0.25, 0.3, 0.45], [0.8, 0.6, 0.38], "dog", [0.95, 0.9, 0.8],
             grip=("both", [0, 0.1, 0.05], [0, 90, 0])),
        held("CashHand", [0.15, 0.02, 0.08], [0.35, 0.75, 0.4], grip=("right", [0, 0, 0.02])),
        objective_arrow("ObjectiveArrow", "objectiveArrow", 2.3),
        # last, after the children routines count: the steps' own source
        obj("Footsteps", id="motherFootsteps", comps=[{"type": "AudioSource", "volume": 0.5}]),
    ]
    return obj("Mother", id="mother", tag="Player", active=False, layer=8, pos=[0, G, -20],
               comment="The walking body (its feet at its position), shown and put at the level's "
                       "start marker by the level manager. Children: 0 the boy's body (clothes "
                       "0-2), 1 the mother's body with outfit slots 0-10 (9 worn), 2 the girl's "
                       "body (clothes 0-2), 3 the shadow, 4 the trolley pose, then the props held "
                       "in the hands and the objective arrow over the head.",
               comps=[
                   {"type": "CapsuleCollider", "radius": 0.35, "height": 1.7, "center": [0, 0.86, 0]},
                   {"type": "Rigidbody", "mass": 60, "freezeRotationX": True, "freezeRotationY": True,
                    "freezeRotationZ": True},
                   {"type": "WalkController", "joystick": "#tcz", "camera": "#firstCamera",
                    "speed": 4, "turnSpeed": 360},
                   anim,
                   {"type": "TriggerRelay", "target": "#playerRig", "behaviour": "PlayerHandler"},
                   # on grass unless a FootstepSurface underfoot says otherwise
                   {"type": "FootstepSounds", "source": "#motherFootsteps",
                    "footsteps": "footsteps_grass"},
               ], children=children)


def car(name, id, pos, yaw, color, active=True, passengers=False, driven=False, comment=None,
        horn=False):
    """A car; `driven` has its controller on and its body held until a routine lets it go."""
    body = {"type": "Rigidbody", "mass": 1200, "freezeRotationX": True, "freezeRotationZ": True}
    if driven:
        body["isKinematic"] = True
    comps = [
        {"type": "BoxCollider", "size": [2, 1.1, 4.4], "center": [0, 0.6, 0]},
        body,
        # Tuned for a first drive: from top speed the brake stops the car within its own
        # length (4 m) and letting go of "Go" within about two (10 m).
        {"type": "CarController", "enabled": driven, "controls": "#DrivoCanvas", "maxSpeed": 12,
         "acceleration": 4.5, "brakeDeceleration": 18, "coastDeceleration": 7},
        {"type": "TriggerRelay", "target": "#playerRig", "behaviour": "PlayerHandler"},
    ]
    # the car model draws the cabin and the wheels; the cabin object stays as a mark
    body_look = [look("car", color, [1.9, 1.5, 4.3], [0.15, 0.15, 0.17])]
    if horn:
        # The family car wears the vehicle chosen in the shop (the shop's colours, index 0 its own).
        body_look.append({"type": "FamilyCarLook", "Colors": [
            list(color), [0.2, 0.45, 0.9], [0.95, 0.75, 0.1], [0.2, 0.7, 0.35], [0.55, 0.3, 0.75]],
            "Models": ["car", "car_coupe", "car_van", "car_pickup", "car_sport"]})
    children = [obj("Body", pos=[0, 0.75, 0], comps=body_look),
                obj("Cabin", pos=[0, 1.45, -0.3]),
                # points the way while the body rides inside
                objective_arrow("ObjectiveArrow", None, 2.6, scale=2.0)]
    comps.append({"type": "EngineSound", "engine": f"#{id}Engine", "effects": f"#{id}Effects"})
    sounds = [obj("Engine", id=f"{id}Engine", pos=[0, 0.5, 1.6],
                  comps=[{"type": "AudioSource", "clip": "engine", "loop": True, "volume": 0.35}]),
              obj("Effects", id=f"{id}Effects", comps=[{"type": "AudioSource"}])]
    if horn:
        # The HUD's "Horn" button sounds it.
        comps += [{"type": "AudioSource", "clip": "horn"},
                  {"type": "playhorn", "impact": "horn", "audio": "#" + id}]
    if passengers:
        comps.insert(3, {"type": "Player", "PassengerSit": [f"#passenger{k}" for k in range(19)],
                         "DrivoCamera": "#DrivoCamera"})
        seats = []
        for k in range(19):
            x = -0.45 if k % 2 == 0 else 0.45
            z = 0.4 - 0.55 * (k % 4)
            seats.append(obj(f"PassengerSit{k}", id=f"passenger{k}", active=False, pos=[x, 1.1, z],
                             comps=[mesh("sphere", [0.95, 0.8, 0.65], [0.35, 0.35, 0.35])]))
        children.append(obj("PassengerSit", children=seats))
    return obj(name, id=id, active=active, layer=8, pos=pos, rot=[0, yaw, 0], comps=comps,
               children=children + sounds, comment=comment)


def driving_canvas():
    def pedal(name, anchor, pos, down, up, text, color, size=28):
        # Rounded like the HUD's other buttons, tinted by state, with white outlined lettering.
        return obj(name, comps=[rect(anchor, pos, [140, 140]),
                                {"type": "Image", "color": [1, 1, 1], "sprite": "rounded"},
                                {"type": "Button", "normalColor": color + [0.92],
                                 "onPointerDown": [{"target": "#DrivoCanvas", "method": down}],
                                 "onPointerUp": [{"target": "#DrivoCanvas", "method": up}]}],
                   children=[label(text, size, [1, 1, 1])])
    slate = [0.3, 0.36, 0.46]
    return obj("DrivoCanvas", id="DrivoCanvas", active=False,
               # under the HUD's canvas, so its panels, their dimmer and pause cover the pedals
               comps=[{"type": "Canvas", "sortOrder": -1}, {"type": "DrivingControls"}],
               children=[
                   pedal("Throttle", [1, 0], [-110, 110], "ThrottleDown", "ThrottleUp", "Go",
                         [0.25, 0.68, 0.35], 34),
                   pedal("Brake", [1, 0], [-265, 110], "BrakeDown", "BrakeUp", "Brake",
                         [0.88, 0.38, 0.33]),
                   pedal("Reverse", [1, 0], [-110, 265], "ReverseDown", "ReverseUp", "Back", slate),
                   pedal("Left", [0, 0], [110, 110], "LeftDown", "LeftUp", "<", slate, 48),
                   pedal("Right", [0, 0], [265, 110], "RightDown", "RightUp", ">", slate, 48),
               ])


# ---------------------------------------------------------------- the levels
PLACED = {  # where routines put the body (feet)
    "wash basin": (3.586, 4.28, 2.17),
    "stove": (12.063, 0.568, -7.08),
    "sink": (12.063, 0.568, -6.0),
    "children take over": (3.459, 0.588, -6.604),
    "mother after the girl": (12.096, 0.588, 3.17),
    "bedroom at night": (-7.658, 4.3, -5.991),
    "mall arrival": (-74.58, 0.01, 38.75),
    "office arrival": (-225.65, -0.041, 131.59),
    "home from school": (-4.75, 0, 8.41),
    "gym arrival": (156.8, -0.01, -108.99),
    "home from the park": (6.42, 0, 8.66),
    "hospital arrival": (31.61, -0.041, 206.67),
    "pet shop counter": (-241.77, 0, 120.02),
    "park from the car": (66.55, 0, 161.6851),
    "away from the dog": (55.64, 0, 124.33),
}
LEVEL_STARTS = {
    0: ((-6.5, U, -3.5), 90), 1: ((12.5, G, 1.8), 180), 2: ((4.5, G, 0.5), 0),
    3: ((12.5, G, 1.8), 0), 4: ((-226.5, 0, 134.5), 180), 5: ((12.5, G, 1.8), 0),
    6: ((58, 0, 166), 90), 7: ((12.5, G, 1.8), 180), 8: ((12.5, G, 1.8), 180),
    9: ((12.0, G, 3.0), 180),
}
# Each story: the level index whose root and start marker it takes, and where it begins.
STORIES = {
    "car-purchase": (5, ((100, 0, 65.5), 0)),  # at the showroom door
    "pet-shop": (6, ((-234.5, 0, 112), -90)),  # inside the pet shop door
}
STARTS = dict(LEVEL_STARTS)  # the start markers of the scene being built
GARBAGE = [(-0.8, 1.2), (0.8, -0.9), (1.5, 2.8), (2.6, 0.6), (3.4, 3.6), (4.0, -0.6),
           (5.6, 1.2), (6.9, 0.2), (7.2, 3.2), (5.0, 4.6), (2.0, 4.4), (-0.5, 3.3)]

CAR_PARKED = (18, 0, 11)
# Where the start of levels 4 and 6 puts the family car (facing +Z).
CAR_PLACED = {4: ((-224.94, 0, 128.44), 0), 6: ((62.89934, 0, 159.3935), 0)}
# The bought car: where the purchase puts it (facing the way home), and where the pet shop
# story has it parked on the office road, facing south.
NEW_CAR_START = ((100, 0, 60), -90)
NEW_CAR_AT_PET_SHOP = ((-222, 0, 112), 180)
# Triggers a car drives into: on the roads, not on the walks.
ROAD_STOPS = {"ChildDrop", "ShopingDrop", "Home", "ChildPick", "ChildHomeDrop", "ParkReachHome",
              "ParkStay"}


# The music of each part of the day: the level's hour (LEVEL_HOURS) picks it.
HOUR_MUSIC = {"morning": "music_morning", "noon": "music_afternoon", "evening": "music_evening",
              "night": "music_evening"}


def level_music(index):
    """The loop of the level's hour, quieter than the menu's tune, from the level's start."""
    hour = "noon" if index == 6 and story_plays("pet-shop") else LEVEL_HOURS[index]
    return {"type": "AudioSource", "clip": HOUR_MUSIC[hour], "loop": True,
            "playOnAwake": True, "bus": "music", "volume": 0.3}


def story_plays(name):
    return STORY == name


def level0():
    kids = [
        trigger("TriggerPoint1", "WashRoom", S["basin"], 0, active=True),
        trigger("TriggerPoint2", "Child", S["child room"], 0),
        trigger("TriggerPoint3", "Baking", S["stove"], 0),
        trigger("TriggerPoint4", "FoodServe", S["table"], 0),
        footsteps("Level1FootSetp1", walk_route(STARTS[0][0], S["basin"]), 0, active=True),
        footsteps("Level1FootSetp2", walk_route(PLACED["wash basin"], S["child room"]), 0),
        footsteps("Level1FootSetp3", walk_route(S["child room door"], S["stove"]), 0),
        footsteps("Level1FootSetp4", walk_route(PLACED["stove"], S["table"]), 0),
        obj("Child", id="Child", pos=BOY_BED, rot=[0, 0, 0],
            children=[obj("Mesh", pos=[0, CHILD[1] / 2, 0],
                          comps=[look("boy", BOY_NIGHT[0], CHILD, BOY_NIGHT[1])]),
                      covers("boy", BOY_DUVET, sits_up=True)],
            comps=[{"type": "Animator", "defaultState": "Sleeping",
                    "states": [{"name": "Sleeping", "duration": 1, "loop": True},
                               {"name": "Getting Up", "duration": 2}]}]),
        obj("Girl", id="Girl", pos=GIRL_BED,
            children=[obj("Mesh", pos=[0, CHILD[1] / 2, 0],
                          comps=[look("girl", GIRL_NIGHT[0], CHILD, GIRL_NIGHT[1])]),
                      covers("girl", GIRL_DUVET, sits_up=True)],
            comps=[{"type": "Animator", "defaultState": "Sleeping",
                    "states": [{"name": "Sleeping", "duration": 1, "loop": True},
                               {"name": "Getting Up", "duration": 2}]}]),
        prop("DummyTableTray", (10.5, G + 0.8, 0.25), (0.5, 0.08, 0.35), [0.85, 0.8, 0.7], model="tray", color2=[0.95, 0.6, 0.3],
             id="DummyTableTray", active=False),
        obj("BackingAssest", id="BackingAssest", active=False, pos=[13.15, G + 0.95, -7.1],
            comment="The cooking props: their clip ends the cooking step.",
            comps=[{"type": "Animator", "defaultState": "Cooking",
                    "states": [{"name": "Cooking", "duration": 4,
                                "onEnd": calls(ph_call("BackingCompleteEvent"))}]}],
            children=[obj("Pan", pos=[0, 0.05, 0], comps=[mesh("cylinder", [0.15, 0.15, 0.15], [0.5, 0.1, 0.5])]),
                      obj("Eggs", pos=[0, 0.12, 0], comps=[mesh("box", [1, 0.9, 0.4], [0.3, 0.03, 0.3])])]),
        # beside the basin, not behind the mother: her face, the brush and the mirror in view
        camera("WashRoomCamera", "WashRoomCamera", (5.7, U + 1.95, 1.5), (3.3, U + 1.45, 2.45)),
        camera("ChildRoomCamera", "ChildRoomCamera", (3.5, G + 2.8, -3.0), (3.5, G + 0.5, -8.4)),
        camera("KitchenCamera", "KitchenCamera", (9.5, G + 2.4, -7.0), (13.0, G + 1.0, -7.0)),
    ]
    return kids


def level1():
    kids = [
        trigger("Level2TriggerPoint1", "Kitchen", S["kitchen"], 1, active=True),
        trigger("Level2TriggerPoint2", "BoyCloth", S["closet"], 1),
        trigger("Level2TriggerPoint3", "BoyCar", S["car passenger"], 1),
        trigger("Level2TriggerPoint4", "GirlCloth", S["closet"], 1),
        trigger("Level2TriggerPoint5", "GirlCar", S["sofa"], 1),
        trigger("Level2TriggerPoint6", "CarActive", S["car driver"], 1),
        trigger("Level2TriggerChildDrop", "ChildDrop", S["school stop"], 1, size=[4, 3, 8],
                comment="Stops on the roads: a car driving along them passes through."),
        trigger("ShopingMallTrigger", "ShopingDrop", S["mall stop"], 1, size=[4, 3, 8]),
        trigger("TrollerTrigger", "Trolly", S["trolleys"], 1),
        trigger("PurchaseItemTrigger", "ItemPick", S["shelves"], 1),
        trigger("ShopingOutTrigger", "ShopingOut", S["checkout"], 1),
        trigger("HomeTrigger", "Home", S["home stop"], 1, size=[8, 3, 4]),
        footsteps("Level2FootSetp1", walk_route(STARTS[1][0], S["kitchen"]), 1, active=True),
        footsteps("Level2FootSetp2", walk_route(PLACED["children take over"], S["closet"]), 1),
        footsteps("Level2FootSetp3", walk_route(S["closet"], S["sofa"])[:-1] +
                  walk_route(S["sofa"], S["car passenger"])[1:], 1),
        footsteps("Level2FootSetp5", walk_route(PLACED["mother after the girl"], S["car driver"]), 1),
        footsteps("Level2FootSetp6", walk_route(PLACED["mall arrival"], S["trolleys"]), 1),
        footsteps("Level2FootSetp7", walk_route(S["trolleys"], S["shelves"]), 1),
        footsteps("Level2FootSetp8", walk_route(S["shelves"], S["checkout"]), 1),
        obj("ChildSetting", id="ChildSetting", children=[
            boy("SeatedBoy", (8.92, G + ON_CHAIR, 0.25), yaw=90, pose="Sitting"),
            girl("SeatedGirl", (12.08, G + ON_CHAIR, 0.25), yaw=-90, pose="Sitting")]),
        obj("SchoolDummyChild", id="SchoolDummyChild", active=False, children=[
            boy("Boy", (-38, 0, 66), yaw=180),
            girl("Girl", (-36, 0, 66), yaw=180)]),
        prop("DummyTrolly", (-82.0, 0, 31.5), (0.7, 1.0, 1.0), [0.75, 0.77, 0.8], id="DummyTrolly",
             model="trolley", color2=[0.3, 0.3, 0.35]),
    ]
    return kids


def level2():
    kids = [
        trigger("Level3TriggerPoint1", "MotherCloth", S["wardrobe"], 2, active=True),
        trigger("Level3TriggerPoint2", "VacumePick", S["vacuum"], 2),
        trigger("Level3TriggerPoint3", "WashDish", S["sink"], 2),
        trigger("Level3TriggerPoint4", "TrashPick", S["trash box"], 2),
        trigger("Level3TriggerPoint5", "TrashDrop", S["dustbin"], 2),
        footsteps("Level3FootSetp1", walk_route(STARTS[2][0], S["wardrobe"]), 2, active=True),
        footsteps("Level3FootSetp2", walk_route(S["wardrobe"], S["vacuum"]), 2),
        footsteps("Level3FootSetp3", walk_route(S["lounge"], S["sink"]), 2),
        footsteps("Level3FootSetp4", walk_route(PLACED["sink"], S["trash box"]), 2),
        footsteps("Level3FootSetp5", walk_route(S["trash box"], S["dustbin"]), 2),
        prop("DummyVacumeclener", (-6.0, G, -1.7), (0.35, 1.0, 0.5), [0.9, 0.25, 0.25], model="vacuum",
             color2=[0.3, 0.3, 0.32],
             id="DummyVacumeclener"),
        obj("Garbage", comment="The mess of the lounge, swept up by the vacuum cleaner.",
            children=[{"prefab": "Garbage", "name": f"Garbage{k}", "position": r3([x, G, z])}
                      for k, (x, z) in enumerate(GARBAGE)]),
        prop("SinkWashDish", (13.15, G + 0.92, -6.0), (0.5, 0.15, 0.5), WHITE, model="dish",
             color2=[0.95, 0.7, 0.4],
             id="SinkWashDish"),
        prop("DummyWashDish", (13.8, G + 0.9, -4.6), (0.5, 0.2, 0.4), WHITE, model="dish",
             color2=[0.6, 0.8, 0.95],
             id="DummyWashDish", active=False),
        prop("PickDummyTrash", (8.75, G + 0.7, -9.45), (0.35, 0.45, 0.35), [0.15, 0.15, 0.17],
             model="trash_bag", color2=[0.3, 0.3, 0.32],
             id="PickDummyTrash"),
        prop("DropDummyTrash", (6.7, 1.0, 11.6), (0.35, 0.45, 0.35), [0.15, 0.15, 0.17],
             model="trash_bag", color2=[0.3, 0.3, 0.32],
             id="DropDummyTrash", active=False),
        camera("KitchenCameraFocus", "KitchenCameraFocus", (11.2, G + 2.1, -4.3), (12.9, G + 1.0, -5.9)),
    ]
    return kids


def level3():
    return [
        trigger("Level41TriggerPoint1", "FatherOfficeCloth", S["wardrobe"], 3, active=True),
        trigger("Level41TriggerPoint2", "CarActive", S["car driver"], 3),
        trigger("Level41TriggerPoint3", "ShopingDrop", S["office stop"], 3, size=[8, 3, 4]),
        trigger("Level41TriggerPoint4", "OfficeMarkAttendance", S["attendance"], 3),
        trigger("Level41TriggerPoint5", "OfficeSit", S["office desk"], 3),
        footsteps("Level41FootSetp1", walk_route(STARTS[3][0], S["wardrobe"]), 3, active=True),
        footsteps("Level41FootSetp2", walk_route(S["wardrobe"], S["car driver"]), 3),
        footsteps("Level41FootSetp3", walk_route(PLACED["office arrival"], S["attendance"]), 3),
        footsteps("Level41FootSetp4", walk_route(S["attendance"], S["office desk"]), 3),
        obj("OfficeCutSceneAssest", id="OfficeCutSceneAssest", active=False,
            comment="The working day at the desk; when it has played, the level is done.",
            comps=[{"type": "CutScenePlayer", "duration": 10,
                    "onEnd": [{"target": "#OfficeCutSceneAssest",
                               "method": "CutSceneOffice.Complete"}]},
                   {"type": "CutSceneOffice"}],
            children=[camera("OfficeCutCamera", None, (-245.2, 2.5, 135.2), (-249.2, 0.9, 130.8), active=True),
                      # on the desk chair's seat (0.52 m up), his hips 0.47 m up when seated
                      figure("FatherAtDesk", "father", (-249, 0.12, 132.1), *LOOKS["father office"][1:], yaw=180,
                             pose="Sitting")]),
    ]


def level4():
    return [
        trigger("Level5TriggerPoint1", "Lunch", S["stove"], 4),
        trigger("Level5TriggerPoint2", "CarActive", S["office car"], 4, active=True,
                comment="The level starts at the office, beside the car parked there."),
        trigger("Level5TriggerPoint3", "ChildPick", S["school stop"], 4, size=[4, 3, 8]),
        trigger("Level5TriggerPoint4", "ChildHomeDrop", S["home stop"], 4, size=[8, 3, 4]),
        trigger("Level5TriggerPoint5", "LunchPick", S["stove"], 4),
        trigger("Level5TriggerPoint6", "LunchServe", S["table"], 4),
        footsteps("Level5FootSetp1", walk_route((12.5, G, 1.8), S["stove"]), 4),
        footsteps("Level5FootSetp2", [STARTS[4][0], S["office car"]], 4, active=True),
        footsteps("Level5FootSetp3", walk_route(PLACED["home from school"], S["stove"]), 4),
        footsteps("Level5FootSetp4", walk_route(S["stove"], S["table"]), 4),
        prop("DropLunchTeray", (10.5, G + 0.8, 0.25), (0.5, 0.08, 0.35), [0.9, 0.7, 0.4], model="tray",
             color2=[0.95, 0.45, 0.3],
             id="DropLunchTeray", active=False),
        boy("ChildDummyPick", (-37, 0, 66), yaw=180,
             id="ChildDummyPick"),
        boy("ChildDummyDrop", (-3.6, 0, 9.2),
             id="ChildDummyDrop", active=False),
        boy("ChildTableDummy", (8.92, G + ON_CHAIR, 0.25), yaw=90, pose="Sitting",
             id="ChildTableDummy", active=False),
        camera("KitchenLunchCamera", "KitchenLunchCamera", (9.5, G + 2.4, -7.0), (13.0, G + 1.0, -7.0)),
        prop("FirePot", (13.15, G + 0.95, -7.1), (0.45, 0.3, 0.45), [0.8, 0.3, 0.1], shape="cylinder",
             id="FirePot", active=False),
    ]


def viewpoint(name, pos, look_at):
    """A conversation viewpoint at pos looking at look_at."""
    v = camera(name, name, pos, look_at)
    return obj(name, id=name, pos=v["position"], rot=v["rotation"])


def over_shoulder(name, listener, speaker, side=-0.75, back=1.5, aim=1.4):
    """A conversation viewpoint behind the listener's shoulder (feet positions), facing the
    speaker: both heads in frame, the speaker's left of the talk button, the eye clear of both
    bodies."""
    dx, dz = speaker[0] - listener[0], speaker[2] - listener[2]
    n = math.hypot(dx, dz)
    dx, dz = dx / n, dz / n
    pos = (listener[0] - dx * back + dz * side, listener[1] + 1.85, listener[2] - dz * back - dx * side)
    at = (listener[0] + dx * n * 0.6, listener[1] + aim, listener[2] + dz * n * 0.6)
    return viewpoint(name, pos, at)


# Who stands where in each conversation (feet): the father, then the one he talks to.
TALKS = {"manager": ((95, 0, 77.5), (91.2, 0, 77.5)),
         "shop": ((-241.77, 0, 120.02), (-245.2, 0, 120)),
         "hospital": ((31.6, 0, 219), (31.6, 0.03, 222.3))}


def talk_views(prefix, talk):
    """Viewpoint 0 films the other side's lines over the father's shoulder, 1 the father's. The
    parent is put away while the doctor talks, so the doctor's view comes in closer."""
    father, other = TALKS[talk]
    if talk == "hospital":
        # the father is away, so his line is the doctor's face from the other shoulder
        return [over_shoulder(prefix + "0", father, other, back=-0.3, side=-0.5, aim=1.7),
                over_shoulder(prefix + "1", father, other, back=-0.3, side=0.5, aim=1.7)]
    return [over_shoulder(prefix + "0", father, other),
            over_shoulder(prefix + "1", other, father)]


def level5():
    # The car purchase shares this root: its first step is the object the gym exercises at,
    # tagged for the manager and standing in the showroom; the gym's drive waits unarmed.
    purchase = story_plays("car-purchase")
    if purchase:
        point3 = trigger("Level4TriggerPoint3", "ManagerTalk", S["manager"], 5, active=True,
                         comment="The showroom manager: the car purchase begins here.")
        steps2 = footsteps("Level4FootSetp2", walk_route(STORIES["car-purchase"][1][0], S["manager"]),
                           5, active=True)
    else:
        point3 = trigger("Level4TriggerPoint3", "ExcersicePoint", S["gym floor"], 5,
                         comment="The gym's exercise place; the car purchase story's scene "
                                 "tags it for the manager and puts it in the showroom.")
        steps2 = footsteps("Level4FootSetp2", walk_route(PLACED["gym arrival"], S["gym floor"]), 5)
    (cx, cy, cz), yaw = NEW_CAR_START
    return [
        trigger("Level4TriggerPoint1", "CarActive", S["car driver"], 5, active=not purchase),
        trigger("Level4TriggerPoint2", "ShopingDrop", S["gym stop"], 5, size=[8, 3, 4]),
        point3,
        trigger("Level4TriggerPoint4", "AtmCash", S["atm"], 5),
        trigger("Level4TriggerPoint5", "CarBuy", S["car for sale"], 5),
        trigger("Level4TriggerPoint6", "Home", S["home stop"], 5, size=[8, 3, 4],
                comment="Where the bought car is driven: home."),
        footsteps("Level4FootSetp1", walk_route(LEVEL_STARTS[5][0], S["car driver"]), 5,
                  active=not purchase),
        steps2,
        footsteps("Level4FootSetp3", walk_route(S["manager"], S["atm"]), 5),
        footsteps("Level4FootSetp4", walk_route(S["atm"], S["car for sale"]), 5),
        obj("NewCarStartPosition", id="NewCarStartPosition", pos=[cx, cy, cz], rot=[0, yaw, 0]),
        prop("DummyOffCar", (106, 0.15, 80), (1.9, 1.5, 4.3), [0.98, 0.8, 0.15], id="DummyOffCar",
             model="car", color2=[0.15, 0.15, 0.17]),
        *talk_views("CameraViewPosition", "manager"),
    ]


def level6():
    pet = story_plays("pet-shop")
    return [
        trigger("Level7TriggerPoint1", "BackHome", S["park car"], 6, active=not pet,
                comment="The level starts at the park, beside the car parked there."),
        trigger("Level7TriggerPoint2", "ParkReachHome", S["home stop"], 6, size=[8, 3, 4]),
        trigger("Level7TriggerPoint3", "HomeWork", S["study"], 6),
        trigger("Level7TriggerPoint4", "WatchTv", S["sofa"], 6),
        footsteps("Level7FootSetp1", walk_route(PLACED["home from the park"], S["study"]), 6),
        footsteps("Level7FootSetp2", walk_route(S["study"], S["sofa"]), 6),
        obj("KidsWatchTv", id="KidsWatchTv", active=False, children=[
            boy("Boy", (5.7, G + ON_SOFA, -1.2), pose="Sitting"),
            girl("Girl", (6.8, G + ON_SOFA, -1.2), pose="Sitting")]),
        # at their desks, on the study chairs
        obj("DummyKidsHomeWork", id="DummyKidsHomeWork", active=False, children=[
            boy("Boy", (2.5, G, -5.0), yaw=-90, pose="Sitting"),
            girl("Girl", (4.5, G, -5.0), yaw=90, pose="Sitting")]),
        obj("CutSceneHomeWork", id="CutSceneHomeWork", active=False, children=[
            camera("Camera", None, (3.5, G + 2.5, -2.8), (3.5, G + 0.8, -5.5), active=True)]),
        obj("CutSceneWatchTv", id="CutSceneWatchTv", active=False, children=[
            # in front of the sofa and to one side: the children watching, the screen beside
            camera("Camera", None, (8.8, G + 1.9, 1.2), (6.2, G + 0.7, -1.1), active=True)]),
        # The pet shop story shares the evening's root; its own scene arms it instead of the
        # evening: the dog at the pet shop, the bought car outside, the park.
        trigger("Level6TriggerPoint3", "DogPick", S["dog pen"], 6, active=pet),
        trigger("Level6TriggerPoint4", "PetShopOut", S["pet shop out"], 6,
                comment="Beside the bought car, parked on the road."),
        trigger("Level6TriggerPoint5", "ParkStay", S["park stop"], 6, size=[4, 3, 8],
                comment="On the park road, short of where the family car stands in the evening."),
        trigger("Level6TriggerPoint6", "ParkCutScene", S["park play"], 6),
        footsteps("Level6FootSetp2", walk_route(STORIES["pet-shop"][1][0], S["dog pen"]), 6,
                  active=pet),
        footsteps("Level6FootSetp3", walk_route(PLACED["pet shop counter"], S["pet shop out"]), 6),
        footsteps("Level6FootSetp4", walk_route(PLACED["park from the car"], S["park play"]), 6),
        obj("CutSceneDogPlaying", id="CutSceneDogPlaying", active=False, children=[
            camera("Camera", None, (69.8, 1.9, 171.8), (72.0, 0.5, 175.8), active=True),
            boy("PlayingChild", (71, 0, 176)),
            figure("PlayingDog", "dog", (73, 0, 175.5), [0.8, 0.6, 0.38], [0.95, 0.9, 0.8], size=[0.25, 0.3, 0.5])]),
        *talk_views("CameraViewPositionShop", "shop"),
    ]


def level7():
    return [
        trigger("Level8TriggerPoint1", "MotherCloth1", S["parents wardrobe"], 7, active=True),
        trigger("Level8TriggerPoint2", "MomSleep", S["parents bed"], 7),
        trigger("Level8TriggerPoint3", "GirlCloth", S["closet"], 7),
        trigger("Level8TriggerPoint4", "GirlSleep", S["girl bed"], 7),
        trigger("Level8TriggerPoint5", "BoyCloth", S["closet"], 7),
        trigger("Level8TriggerPoint6", "BoySleep", S["boy bed"], 7),
        footsteps("Level8FootSetp1", walk_route(STARTS[7][0], S["parents wardrobe"]), 7, active=True),
        footsteps("Level8FootSetp2", walk_route(S["parents wardrobe"], S["parents bed"]), 7),
        footsteps("Level8FootSetp3", walk_route(S["closet"], S["girl bed"]), 7),
        footsteps("Level8FootSetp4", walk_route(S["closet"], S["boy bed"]), 7),
        girl("DummyGirl", (5.0, G, -4.5),
             id="DummyGirl"),
        boy("DummyBoy", (2.0, G, -4.5),
             id="DummyBoy"),
        # Each sleeper: child 0 the camera on the bed (close, from the bedside on the head on the
        # pillow), put away when the next one takes over,
        # child 1 the figure asleep, which stays.
        obj("SleepKidsBoy", id="SleepKidsBoy", active=False, children=[
            camera("Camera", None, (0.7, G + 1.3, -8.2), (-0.5, G + 0.5, -9.3), active=True),
            figure("Asleep", "boy", BOY_BED, *BOY_NIGHT, lying=True, bedclothes=BOY_DUVET)]),
        obj("SleepKidsGirl", id="SleepKidsGirl", active=False, children=[
            camera("Camera", None, (5.3, G + 1.3, -8.2), (6.5, G + 0.5, -9.3), active=True),
            figure("Asleep", "girl", GIRL_BED, *GIRL_NIGHT, lying=True, bedclothes=GIRL_DUVET)]),
        obj("MomCutSceneSleeping", id="MomCutSceneSleeping", active=False, children=[
            camera("Camera", None, (-7.7, U + 1.8, -7.1), (-9.8, U + 0.45, -6.0), active=True),
            # the parent of the night, the father, in his night clothes
            figure("Asleep", "father", PARENTS_BED, *LOOKS["father night"][1:], lying=True,
                   bedclothes=PARENTS_DUVET)]),
    ]


def level8():
    return [
        trigger("Level9TriggerPoint1", "ChildBad", S["boy bedside"], 8, active=True),
        trigger("Level9TriggerPoint2", "CarActive", S["car driver"], 8),
        trigger("Level9TriggerPoint3", "ShopingDrop", S["hospital stop"], 8, size=[8, 3, 4]),
        trigger("Level9TriggerPoint4", "DoctorMetting", S["doctor"], 8),
        trigger("Level9TriggerPoint5", "BackHome", S["hospital car"], 8),
        trigger("Level9TriggerPoint6", "Home", S["home stop"], 8, size=[8, 3, 4],
                comment="The way home ends the level."),
        footsteps("Level9FootSetp1", walk_route(STARTS[8][0], S["boy bedside"]), 8, active=True),
        footsteps("Level9FootSetp2", walk_route(S["boy bedside"], S["car driver"]), 8),
        footsteps("Level9FootSetp3", walk_route(PLACED["hospital arrival"], S["doctor"]), 8),
        footsteps("Level9FootSetp4", walk_route(S["doctor"], S["hospital car"]), 8),
        *talk_views("CameraViewHospital", "hospital"),
        figure("ChildPickBad", "boy", BOY_BED, *BOY_NIGHT, lying=True, bedclothes=BOY_DUVET,
             id="ChildPickBad"),
        # on the hospital bed's mattress (0.29 m up), the head at its head end, under a blanket
        figure("HospitalDummyChild", "boy", (25, 0.29, 224.95), *BOY_NIGHT, lying=True,
               bedclothes=[0.7, 0.85, 0.95],
             id="HospitalDummyChild", active=False),
    ]


def level9():
    return [
        trigger("Level10TriggerPoint1", "DropChildEnd", S["boy bedside"], 9, active=True),
        footsteps("Level10FootSetp1", walk_route(STARTS[9][0], S["boy bedside"]), 9, active=True),
        figure("DropChildBed", "boy", BOY_BED, *BOY_NIGHT, lying=True, bedclothes=BOY_DUVET,
             id="DropChildBed", active=False),
    ]


# ---------------------------------------------------------------- the HUD additions
def hud_children():
    def img(name, id, anchor, pos, size, color, active=False, extra=None, children=None):
        return obj(name, id=id, active=active,
                   comps=[rect(anchor, pos, size), {"type": "Image", "color": color}] + (extra or []),
                   children=children)
    kids = [
        obj("FadeImage", id="FadeImage", active=False,
            comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                   {"type": "Image", "color": [0, 0, 0, 0.85]}]),
        button("BurshButton", "BurshButton", [1, 0], [-150, 150], [180, 180], "Brush",
               [0.3, 0.7, 0.95], down=calls(ph_call("PressDown")), up=calls(ph_call("PressUp"))),
        obj("ProgressBar", id="ProgressBar", active=False,
            comps=[rect([0.5, 1], [60, -112], [480, 32]), {"type": "Image", "color": [1, 1, 1, 0.3]},
                   {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0}]),
        button("BakingButton", "BakingButton", [1, 0], [-150, 150], [180, 180], "Cook",
               [0.95, 0.5, 0.2], click=calls(ph_call("Backing"))),
        button("ExcersiceButton", "ExcersiceButton", [1, 0], [-150, 150], [180, 180], "Lift",
               [0.4, 0.8, 0.4], down=calls(ph_call("PressDownFirstExcersice")),
               up=calls(ph_call("PressUpFirstExcersice"))),
        button("ExcersiceButton2", "ExcersiceButton2", [1, 0], [-150, 150], [180, 180], "Jump",
               [0.4, 0.8, 0.6], down=calls(ph_call("PressDownSecondExcersice")),
               up=calls(ph_call("PressUpSecondExcersice"))),
        img("FillBar1", "FillBar1", [0.5, 1], [60, -112], [480, 32], [0.3, 0.9, 0.3],
            extra=None),
        # Under the timer, in the timer's dark pill.
        obj("TrashCounter", comps=[rect([1, 1], [-230, -150], [150, 56]),
                                   {"type": "Image", "color": [0.1, 0.12, 0.18, 0.75],
                                    "sprite": "pill"}],
            children=[obj("TotalTrashCount", id="TotalTrashCount",
                          comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                  "sizeDelta": [0, 0]},
                                 {"type": "Text", "text": "0", "fontSize": 32,
                                  "color": [1, 1, 1], "alignment": "MiddleCenter"}])]),
        button("TalkButton", "TalkButton", [1, 0], [-150, 150], [180, 180], "Talk", [0.6, 0.5, 0.9],
               click=calls(ph_call("DiscussWithManager"))),
        button("TalkPetShopButton", "TalkPetShopButton", [1, 0], [-150, 150], [180, 180], "Talk",
               [0.6, 0.5, 0.9], click=calls(ph_call("DiscussWithPetShoper"))),
        button("TalkButtonDoctor", "TalkButtonDoctor", [1, 0], [-150, 150], [180, 180], "Talk",
               [0.6, 0.5, 0.9], click=calls(ph_call("DiscussWithDoctor"))),
    ]
    # FillBar1's image fills left to right
    kids[6]["components"][1].update({"fillAmount": 0, "fillMethod": "Horizontal"})

    def dance_button(name, id, x, press, release, text):
        return obj(name, id=id, comps=[rect([0.5, 0], [x, 140], [200, 120]),
                                       {"type": "Image", "color": [0.9, 0.4, 0.7]},
                                       {"type": "Button",
                                        "onPointerDown": [{"target": "#dancePanel", "method": press}],
                                        "onPointerUp": [{"target": "#dancePanel", "method": release}]}],
                   children=[label(text)])
    kids.append(obj("DancePanel", id="dancePanel", active=False,
                    comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                           {"type": "Dance", "PlayerDance": "#danceFigure", "FillObject": "#danceFill",
                            "FillingBar": "#danceFillBar", "jazzButton": "#jazzButton",
                            "hiphopButton": "#hiphopButton", "irishButton": "#irishButton",
                            "flokButton": "#flokButton"}],
                    children=[
                        obj("DanceFill", id="danceFill", active=False,
                            comps=[rect([0.5, 0], [0, 300], [700, 40]),
                                   {"type": "Image", "color": [1, 1, 1, 0.3]}],
                            children=[obj("DanceFillBar", id="danceFillBar",
                                          comps=[{"type": "RectTransform", "anchorMin": [0, 0],
                                                  "anchorMax": [1, 1]},
                                                 {"type": "Image", "color": [0.9, 0.4, 0.7],
                                                  "fillAmount": 0, "fillMethod": "Horizontal"}])]),
                        dance_button("Jazz", "jazzButton", -360, "JazzDancePress", "JazzDancePressUp", "Jazz"),
                        dance_button("Flok", "flokButton", -120, "FLOKDANCEPress", "FLOKDANCEPressUp", "Folk"),
                        dance_button("HipHop", "hiphopButton", 120, "HipHopDancePress", "HipHopDancePressUp",
                                     "Hip Hop"),
                        dance_button("Irish", "irishButton", 360, "IRISHDANCEPress", "IRISHDANCEPressUp", "Irish"),
                    ]))
    return kids


def lay_out_hud(hud_kids):
    """The HUD of play kept to the edges: the task list and the mission top left and top middle,
    timer and pause top right, joystick bottom left, the action button bottom right, the notes
    over the banner; HudLayout keeps it so as the level goes on."""
    def rt(o):
        return next(c for c in o["components"] if c["type"] == "RectTransform")

    def place(o, anchor, pos, size, pivot=None):
        r = rt(o)
        r.update({"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size})
        if pivot is not None:
            r["pivot"] = pivot
    by_name = {o["name"]: o for o in hud_kids}
    task_list = by_name["TaskList"]
    place(task_list, [0, 1], [24, -24], [430, 80], [0, 1])
    task_list["components"].append({"type": "Button", "onClick": [
        {"target": "#hud", "method": "ToggleTaskList"}]})
    task_list["__comment"] = "The current task large, the done ones ticked and small; a tap shows the whole list."
    for k, o in enumerate(c for c in task_list["children"] if c["name"].startswith("TickBox")):
        o["id"] = f"taskBox{k}"
    place(by_name["TczControl"], [0, 0], [170, 170], [240, 240])
    place(by_name["TczControl"]["children"][0], [0.5, 0.5], [0, 0], [100, 100])
    place(by_name["HornButton"], [1, 0], [-265, 255], [110, 110])
    by_name["HornButton"]["__comment"] = "Shown only at the wheel, over the brake pedal."
    place(by_name["Instruction_Penal"], [0.5, 1], [60, -24], [480, 136], [0.5, 1])
    note = by_name["NoteParent"]
    place(note, [0.5, 0], [0, 64], [560, 112], [0.5, 0])
    note["__comment"] = "Notes and lines of talk over the banner; a line of talk shows its speaker on the plate."
    note["children"] += [
        obj("SpeechText", id="speechText", active=False, comps=[
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, -2],
             "sizeDelta": [-64, -52]},
            {"type": "Text", "text": "", "fontSize": 24, "color": [0.14, 0.18, 0.26, 1],
             "alignment": "MiddleLeft"}]),
        obj("SpeakerPlate", id="speakerPlate", active=False, comps=[
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0.5],
             "anchoredPosition": [24, 0], "sizeDelta": [160, 40]},
            {"type": "Image", "color": [0.42, 0.33, 0.78], "sprite": "pill"}],
            children=[obj("SpeakerName", id="speakerName", comps=[
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Text", "text": "", "fontSize": 22, "color": [1, 1, 1, 1],
                 "alignment": "MiddleCenter"}])])]
    trash = by_name["TrashCounter"]
    place(trash, [1, 1], [-231, -152], [150, 56])
    trash["children"][0]["components"][0].update({"anchoredPosition": [18, 0], "sizeDelta": [-36, 0]})
    trash["children"].append(obj("BinIcon", comps=[
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
         "anchoredPosition": [34, 0], "sizeDelta": [36, 36]},
        {"type": "Image", "color": [1, 1, 1], "sprite": "bin"}]))
    for c in by_name["HUD"]["components"]:
        if c["type"] == "Game_Play":
            c["__comment"] = "HudLayout below moves the HUD's widgets; Game_Play owns what they do."
    by_name["HUD"]["components"].append({
        "type": "HudLayout", "TaskList": "#taskList", "TaskLines": ["#task0", "#task1", "#task2"],
        "TaskBoxes": ["#taskBox0", "#taskBox1", "#taskBox2"], "TaskTicks": ["#tick0", "#tick1", "#tick2"],
        "TaskLinesShown": STORY is None, "PlayCameras": ["#firstCamera", "#DrivoCamera"],
        "MissionPanel": "#instruction", "MissionText": "#dlgText", "Horn": "#horn",
        "DrivingControls": "#DrivoCanvas", "ActionButton": "#action", "TrashCounter": "#trashCounter",
        "NotePanel": "#noteParent", "NoteText": "#note", "SpeechText": "#speechText",
        "SpeakerPlate": "#speakerPlate", "SpeakerName": "#speakerName", "Stick": "#tcz",
        "ThumbButtons": ["#BurshButton", "#BakingButton", "#ExcersiceButton", "#ExcersiceButton2",
                         "#TalkButton", "#TalkPetShopButton", "#TalkButtonDoctor"]})
    trash["id"] = "trashCounter"


def ads_canvas(canvas):
    """The ad wait overlay, moved off the HUD onto a canvas over everything (pedals and the
    loading screen too); its words stand on a plate of their own."""
    overlay = next(o for o in canvas["children"] if o["name"] == "AdsLoading")
    canvas["children"].remove(overlay)
    label = overlay["children"][0]
    label["components"][0]["sizeDelta"] = [480, 100]
    overlay["children"].insert(0, obj("Plate", comps=[
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [520, 140]},
        {"type": "Image", "color": [0.16, 0.2, 0.3, 1], "sprite": "rounded"}]))
    return obj("AdsCanvas", comps=[{"type": "Canvas", "sortOrder": 20}], children=[overlay],
               comment="Dims the screen and takes every press while an ad is on its way.")


def name_loading(loading):
    """The loading overlay names the level or story it is loading."""
    loading["components"].append({
        "type": "LoadingTitle", "Manager": "#loadingCanvas", "Label": "#loadingLevelName",
        "LevelNames": ["Morning Rush", "School Run", "Cleaning Day", "Office Day", "Lunch Time",
                       "Gym Day", "Family Evening", "Bedtime", "Hospital Visit", "Free Day"],
        "StoryScenes": ["CarPurchase", "PetShop"], "StoryNames": ["A New Car", "A Dog for the Family"]})
    panel = next(o for o in loading["children"] if o["name"] == "LoadingPanel")
    panel["children"].insert(0, obj("LevelName", id="loadingLevelName", comps=[
        rect([0.5, 0.5], [0, 240], [1000, 70]),
        {"type": "Text", "text": "", "fontSize": 44, "color": [1, 1, 1, 1], "alignment": "MiddleCenter"}]))


# ---------------------------------------------------------------- PlayerHandler
def player_handler():
    f = {"type": "PlayerHandler"}
    refs = ["PlayerControl:tcz", "PlayerCamera:firstCamera", "Mother:mother", "PlayerCar:PlayerCar",
            "DrivoCanvas:DrivoCanvas", "DrivoCamera:DrivoCamera", "ProgressBar", "TriggerSound",
            "FadeImage", "MotherBodyTransform", "BoyBodyTransform", "GirlBodyTransform",
            "TaskInstructionPenal:taskList", "MotherCameraView", "TotalTrashCount"]
    for r in refs:
        field, _, id = r.partition(":")
        f[field] = "#" + (id or field)
    f["PlayerGirl"] = "GirlAvatar"
    f["PlayerBoy"] = "BoyAvatar"
    f["PlayerMother"] = "MotherAvatar"
    fields = """TriggerPoint1 TriggerPoint2 TriggerPoint3 TriggerPoint4 Level1FootSetp1 Level1FootSetp2
    Level1FootSetp3 Level1FootSetp4 Child Girl DummyTableTray PlayerHandTray PlayerBursh WashRoomCamera
    ChildRoomCamera KitchenCamera BurshButton BakingButton BackingAssest Level2TriggerPoint1
    Level2TriggerPoint2 Level2TriggerPoint3 Level2TriggerPoint4 Level2TriggerPoint5 Level2TriggerPoint6
    Level2FootSetp1 Level2FootSetp2 Level2FootSetp3 Level2FootSetp5 Level2FootSetp6 Level2FootSetp7
    Level2FootSetp8 Level2TriggerChildDrop ShopingMallTrigger TrollerTrigger PurchaseItemTrigger
    ShopingOutTrigger HomeTrigger SchoolDummyChild DummyTrolly PlayerHandTrolly TrollyItem ChildSetting
    Level3TriggerPoint1 Level3TriggerPoint2 Level3TriggerPoint3 Level3TriggerPoint4 Level3TriggerPoint5
    Level3FootSetp1 Level3FootSetp2 Level3FootSetp3 Level3FootSetp4 Level3FootSetp5 PlayerHandVacume
    DummyVacumeclener KitchenCameraFocus DummyWashDish SinkWashDish PlayerHandDish PickDummyTrash
    DropDummyTrash PlayerHandTrash Level41TriggerPoint1 Level41TriggerPoint2 Level41TriggerPoint3
    Level41TriggerPoint4 Level41TriggerPoint5 Level41FootSetp1 Level41FootSetp2 Level41FootSetp3
    Level41FootSetp4 OfficeCutSceneAssest Level5TriggerPoint1 Level5TriggerPoint2 Level5TriggerPoint3
    Level5TriggerPoint4 Level5TriggerPoint5 Level5TriggerPoint6 Level5FootSetp1 Level5FootSetp2
    Level5FootSetp3 Level5FootSetp4 PlayerHandLunchTry DropLunchTeray ChildDummyPick ChildDummyDrop
    ChildTableDummy KitchenLunchCamera FirePot Level4TriggerPoint1 Level4TriggerPoint2
    Level4TriggerPoint3 Level4TriggerPoint4 Level4TriggerPoint5 Level4TriggerPoint6 Level4FootSetp1
    Level4FootSetp2 Level4FootSetp3 Level4FootSetp4 PlayerNewCar NewCarStartPosition DummyOffCar
    CashHand TalkButton FillBar1 FatherExcersice ExcersiceButton ExcersiceButton2 Dumple
    Level6TriggerPoint3 Level6TriggerPoint4 Level6TriggerPoint5 Level6TriggerPoint6 Level6FootSetp2
    Level6FootSetp3 Level6FootSetp4 PetDogPlayerHand CutSceneDogPlaying TalkPetShopButton
    Level7TriggerPoint1 Level7TriggerPoint2 Level7TriggerPoint3 Level7TriggerPoint4 Level7FootSetp1
    Level7FootSetp2 KidsWatchTv DummyKidsHomeWork CutSceneHomeWork CutSceneWatchTv Level8TriggerPoint1
    Level8TriggerPoint2 Level8TriggerPoint3 Level8TriggerPoint4 Level8TriggerPoint5 Level8TriggerPoint6
    Level8FootSetp1 Level8FootSetp2 Level8FootSetp3 Level8FootSetp4 DummyGirl DummyBoy SleepKidsBoy
    SleepKidsGirl MomCutSceneSleeping Level9TriggerPoint1 Level9TriggerPoint2 Level9TriggerPoint3
    Level9TriggerPoint4 Level9TriggerPoint5 Level9TriggerPoint6 Level9FootSetp1 Level9FootSetp2
    Level9FootSetp3 Level9FootSetp4 TalkButtonDoctor ChildPickBad ChildPlayerHand HospitalDummyChild
    Level10TriggerPoint1 Level10FootSetp1 DropChildBed""".split()
    for k in fields:
        f[k] = "#" + k
    f["CameraViewPosition"] = ["#CameraViewPosition0", "#CameraViewPosition1"]
    f["CameraViewPositionShop"] = ["#CameraViewPositionShop0", "#CameraViewPositionShop1"]
    f["CameraViewHospital"] = ["#CameraViewHospital0", "#CameraViewHospital1"]
    # Turned on before its first line moves it, the conversation camera already shows the talk.
    talk = {"car-purchase": "manager", "pet-shop": "shop"}.get(STORY, "hospital")
    first_talk_view = talk_views("View", talk)[0]
    return obj("PlayerRig", id="playerRig",
               comment="The task machine: active all level, so its routines run while driving. "
                       "The bodies' TriggerRelays bring it what they enter.",
               comps=[f], children=[
                   obj("TriggerSound", id="TriggerSound", comps=[{"type": "AudioSource", "clip": "trigger"}]),
                   # shown for conversations: music and ambience dip under them
                   obj("MotherCameraView", id="MotherCameraView", active=False,
                       pos=first_talk_view["position"], rot=first_talk_view["rotation"],
                       comps=[{"type": "Camera", "depth": 3}, {"type": "DuckWhileShown"}]),
               ])


# ================================================================ checks
def inside(p, lo, hi, r=0.0):
    return all(lo[i] - r <= p[i] <= hi[i] + r for i in range(3))


def body_hits(p, radius=0.36, height=1.7, skin=0.05):
    """Solids a standing body at p (feet) would overlap."""
    hits = []
    for lo, hi, name in SOLIDS + FURNITURE:
        if name in FLOORS:
            continue
        if hi[1] <= p[1] + skin or lo[1] >= p[1] + height:
            continue
        cx = min(max(p[0], lo[0]), hi[0])
        cz = min(max(p[2], lo[2]), hi[2])
        if math.hypot(p[0] - cx, p[2] - cz) < radius:
            hits.append(name)
    return hits


def floor_at(x, z):
    """Height of the walking surface under a point, by the house's layout (for the checks)."""
    return None


def check_leg(a, b, what, problems):
    n = max(2, int(dist(a, b) / 0.1))
    for i in range(n + 1):
        t = i / n
        p = [a[k] + (b[k] - a[k]) * t for k in range(3)]
        # on the stairs leg the feet follow the ramp; the rails and walls are what matter
        hits = body_hits(p)
        if hits:
            problems.append(f"{what}: body at {r3(p)} hits {hits}")
            return


def checks():
    problems = []
    for a, b in WALK_LINKS:
        check_leg(WALK[a], WALK[b], f"walk leg {a} - {b}", problems)
    for name, p in PLACED.items():
        hits = body_hits(p)
        if hits:
            problems.append(f"placed {name} {p} hits {hits}")
    for lvl, (p, _) in STARTS.items():
        hits = body_hits(p)
        if hits:
            problems.append(f"start{lvl} hits {hits}")
    for field, (tag, p, level, _) in TRIGGERS.items():
        if tag in ROAD_STOPS:
            continue
        n = nearest_node(p)
        check_leg(WALK[n], p, f"goal leg {n} -> {field}", problems)
        hits = body_hits(p)
        if hits:
            problems.append(f"trigger {field} centre hits {hits}")
    # every start and placed position reaches its nearest node in a straight line
    for name, p in list(PLACED.items()) + [(f"start{k}", v[0]) for k, v in STARTS.items()]:
        n = nearest_node(p)
        check_leg(p, WALK[n], f"start leg {name} -> {n}", problems)
    # the cars the start of a level parks away from home stand clear of the walks round them
    parked = dict(CAR_PLACED)
    if STORY == "pet-shop":
        parked["of the pet shop"] = NEW_CAR_AT_PET_SHOP
    for level, (centre, yaw) in parked.items():
        # a car facing along X covers its length on X
        along_x = abs(math.sin(math.radians(yaw))) > 0.5
        half = [2.2, 1.0] if along_x else [1.0, 2.2]
        lo = [centre[0] - half[0], 0, centre[2] - half[1]]
        hi = [centre[0] + half[0], 1.6, centre[2] + half[1]]
        for a, b in WALK_LINKS:
            for i in range(41):
                q = [WALK[a][k] + (WALK[b][k] - WALK[a][k]) * i / 40 for k in range(3)]
                cx = min(max(q[0], lo[0]), hi[0])
                cz = min(max(q[2], lo[2]), hi[2])
                if math.hypot(q[0] - cx, q[2] - cz) < 0.36:
                    problems.append(f"walk leg {a} - {b} runs into the car of level {level}")
                    break
    for k, (x, z) in enumerate(GARBAGE):
        p = (x, G, z)
        if body_hits(p):
            problems.append(f"garbage {k} under {body_hits(p)}")
        n = nearest_node(p)
        check_leg(WALK[n], p, f"garbage leg {n} -> {k}", problems)
    return problems


# ================================================================ output
def load_base():
    text = "\n".join(l for l in open(BASE).read().splitlines() if not l.strip().startswith("//"))
    return json.loads(text)


def dump(v, indent=0, key_prefix=""):
    pad = "  " * indent
    one = json.dumps(v, separators=(", ", ": "), ensure_ascii=False)
    if not isinstance(v, (dict, list)) or len(pad) + len(key_prefix) + len(one) <= 100 and not (
            isinstance(v, dict) and ("children" in v or "components" in v)):
        if isinstance(v, dict) and "__comment" in v:
            pass
        else:
            return one
    if isinstance(v, list):
        if not v:
            return "[]"
        if all(not isinstance(x, (dict, list)) for x in v):
            # scalars flow over several lines
            rows, cur = [], ""
            for x in v:
                t = json.dumps(x, ensure_ascii=False)
                if cur and len(pad) + 2 + len(cur) + 2 + len(t) > 100:
                    rows.append(cur + ",")
                    cur = t
                else:
                    cur = (cur + ", " + t) if cur else t
            rows.append(cur)
            return "[\n" + "\n".join(pad + "  " + r for r in rows) + "\n" + pad + "]"
        items = [pad + "  " + dump(x, indent + 1) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    lines = []
    comment = v.get("__comment")
    entries = [(k, x) for k, x in v.items() if k != "__comment"]
    out = "{\n"
    if comment:
        for cl in wrap(comment, 96 - len(pad)):
            out += pad + "  // " + cl + "\n"
    for k, x in entries:
        kp = json.dumps(k) + ": "
        lines.append(pad + "  " + kp + dump(x, indent + 1, kp))
    return out + ",\n".join(lines) + "\n" + pad + "}"


def wrap(text, width):
    words, lines, cur = text.split(), [], ""
    for w in words:
        if cur and len(cur) + 1 + len(w) > width:
            lines.append(cur)
            cur = w
        else:
            cur = (cur + " " + w).strip()
    if cur:
        lines.append(cur)
    return lines


def reset(story):
    """Fresh town data for one scene."""
    global STORY
    STORY = story
    for table in (SOLIDS, FURNITURE, WALK_LINKS, ROAD_LINKS):
        table.clear()
    for table in (TRIGGERS, WALK, ROADS):
        table.clear()
    STARTS.clear()
    STARTS.update(LEVEL_STARTS)
    if story is not None:
        index, start = STORIES[story]
        STARTS[index] = start


def build(story):
    """The scene for `story` (None: the gameplay scene), and what its checks found."""
    reset(story)
    define_roads()
    define_walks()
    base = load_base()
    objs = {o["name"]: o for o in base["objects"]}
    managers = objs["Managers"]
    cutscenes = objs["CutScenes"]
    canvas = objs["Canvas"]
    loading = objs["LoadingCanvas"]
    first_camera = objs["FirstCamera"]
    # The walking camera rides behind the body's heading, low enough to stay under the upper
    # floor downstairs; it aims a little above and ahead of the body, which puts the body in the
    # lower middle of the screen, clear of the task list and the note at the top. Arriving at a
    # task's place turns the view towards it.
    walk_places = ["#" + f for f, (tag, _, _, _) in TRIGGERS.items() if tag not in ROAD_STOPS]
    for c in first_camera["components"]:
        if c["type"] == "CameraFollow":
            c.update({"offset": [0, 2.4, -4.0], "followRate": 6, "lookHeight": 1.2,
                      "followHeading": True, "turnRate": 2.5, "aim": [0, 0.5, 1.2],
                      "headHeight": 1.5, "castRadius": 0.25, "places": walk_places,
                      "placeRange": 3.5})
    first_camera["position"] = [0, 3, -5]
    first_camera["__comment"] = "The walking camera: it follows behind the body, pulls in before " \
                                "walls and furniture and turns to a task's place on arrival."
    for o in managers["children"]:
        if o["name"] == "CutSceneTimer":
            o["__comment"] = "Hands over from the opening cut scene to play after 12 s."
    # HUD additions go in after the existing widgets, the fade under the buttons
    hud_kids = canvas["children"]
    extra = hud_children()
    fade, rest = extra[0], extra[1:]
    hud_kids.insert(1, fade)
    idx = next(i for i, o in enumerate(hud_kids) if o["name"] == "NoteParent")
    hud_kids[idx:idx] = rest
    for o in hud_kids:
        if o["name"] == "HornButton":
            for c in o["components"]:
                if c["type"] == "Button":
                    c["onClick"].append({"target": "#PlayerCar", "method": "playhorn1"})
        if o["name"] == "Pause_Penal":
            o["components"].append({"type": "UI_SlideIn", "slideType": "FromTop", "smooth": 0.2})
        if o["name"] == "Instruction_Penal":
            o["__comment"] = "Shown when the cut scene ends, with the mission text typed into its bar."
    lay_out_hud(hud_kids)
    name_loading(loading)
    starts = obj("StartPositions", children=[
        obj(f"Start{k}", id=f"start{k}", pos=p, rot=[0, yaw, 0]) for k, (p, yaw) in STARTS.items()])
    builders = [level0, level1, level2, level3, level4, level5, level6, level7, level8, level9]
    levels = obj("Levels", children=[obj(f"Level {k}", id=f"level{k}", active=False,
                                         comps=[level_lighting(k), level_music(k)], children=b())
                                     for k, b in enumerate(builders)],
                 comment="One root per level index; the level manager shows the running one. Each "
                         "level's first task trigger (and its footsteps) starts active, the rest "
                         "wait for their step.")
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
    scene = {"objects": [
        managers,
        player_handler(),
        town(),
        starts,
        levels,
        cutscenes,
        mother(),
        car("PlayerCar", "PlayerCar", CAR_PARKED, 0, [0.8, 0.15, 0.15], passengers=True, horn=True),
        new_car,
        first_camera,
        obj("DrivoCamera", id="DrivoCamera", active=False, pos=[18, 4, 4],
            comps=[{"type": "Camera", "depth": 2},
                   {"type": "VehicleCamera", "target": chased}]),
        canvas,
        driving_canvas(),
        loading,
        ads_canvas(canvas),
    ]}
    # each cut scene shows its level's own place and people; the rest look at where the level
    # starts (once the town's walls are known)
    for k, cs in enumerate(cutscenes["children"]):
        own = OPENING_SHOTS.get(k) if STARTS[k] == LEVEL_STARTS[k] else STORY_OPENING_SHOTS.get(STORY)
        pos, at = own or opening_view(STARTS[k][0])
        view = camera("View", None, pos, at)
        cs["children"][0]["position"] = view["position"]
        cs["children"][0]["rotation"] = view["rotation"]
    return scene, checks()


def sight_clear(a, b):
    """Whether the straight line a-b passes no wall or furniture."""
    n = max(2, int(dist(a, b) / 0.1))
    for i in range(1, n):
        p = [a[k] + (b[k] - a[k]) * i / n for k in range(3)]
        for lo, hi, name in SOLIDS:
            if name not in FLOORS and all(lo[k] <= p[k] <= hi[k] for k in range(3)):
                return False
    return True


# Opening shots (eye, look at) of the levels whose start alone would show the dining room or a
# far-off street: the children at breakfast, the lounge to clean, the office tower, the father by
# the office, the gym, the father at the park, the children by their beds at night, the sick boy in
# bed, the hall the boy is carried home through.
OPENING_SHOTS = {
    1: ((14.0, G + 2.6, -2.6), (10.5, G + 0.7, 0.8)),
    2: ((8.3, G + 2.5, -1.4), (4.0, G + 0.5, 1.2)),
    3: ((-222.0, 3.0, 126.0), (-249.0, 6.0, 138.0)),
    4: ((-221.0, 2.3, 131.0), (-226.3, 1.2, 134.3)),
    5: ((163.0, 2.8, -99.0), (147.0, 3.0, -109.0)),
    6: ((55.0, 2.1, 162.5), (59.5, 1.0, 167.5)),
    7: ((3.3, G + 2.3, -2.3), (4.1, G + 0.5, -7.0)),
    8: ((0.8, G + 1.5, -7.8), (-0.5, G + 0.4, -9.0)),
    9: ((12.3, G + 2.6, 5.4), (11.5, G + 1.0, 0.5)),
}

# The pet shop story opens inside the shop, on the father at the door and the dogs' pen.
STORY_OPENING_SHOTS = {"pet-shop": ((-233.5, 3.0, 119.5), (-238.5, 0.7, 110.5))}


def opening_view(start):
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
        if -10.7 < pos[0] < 14.7 and -9.7 < pos[2] < 5.7 and sight_clear(pos, at):
            return pos, at
    raise SystemExit(f"no opening view of the start at {start}")


# ================================================================ the shared town
class SplitError(Exception):
    pass


OBJECT_PARTS = ("children", "components", "__comment")


def shared(nodes):
    """What the same object of every scene has in common: the first scene's keys; children kept
    where every scene has the same ones by name, else left for each scene to give."""
    first = nodes[0]
    out = {k: v for k, v in first.items() if k != "children"}
    kids = [n.get("children", []) for n in nodes]
    if not kids[0] and all(not k for k in kids):
        return out
    names = [[c.get("name", c.get("prefab")) for c in k] for k in kids]
    if all(n == names[0] for n in names):
        out["children"] = [shared([k[i] for k in kids]) for i in range(len(kids[0]))]
    else:
        out["children"] = []
    return out


def differences(base, node, path, addressable, overrides):
    """Adds to `overrides` what turns the shared `base` into a scene's `node`."""
    ov = {}
    for k, v in node.items():
        if k not in OBJECT_PARTS and base.get(k) != v:
            if k in ("prefab", "overrides"):
                raise SplitError(f"{path}: {k} differs between the scenes; overrides cannot reach it")
            ov[k] = v
    for k in base:
        if k not in OBJECT_PARTS and k not in node:
            raise SplitError(f"{path}: \"{k}\" is written in one scene only; write it in every one")
    bc, nc = base.get("components", []), node.get("components", [])
    if [c["type"] for c in bc] != [c["type"] for c in nc]:
        raise SplitError(f"{path}: the scenes have different components")
    comps = []
    for b, c in zip(bc, nc):
        if b == c:
            continue
        if [x["type"] for x in nc].count(c["type"]) > 1:
            raise SplitError(f"{path}: two {c['type']} components differ; overrides cannot tell them apart")
        missing = [k for k in b if k not in c]
        if missing:
            raise SplitError(f"{path}: {c['type']}.{missing[0]} is written in one scene only")
        comps.append({"type": c["type"], **{k: v for k, v in c.items() if b.get(k) != v}})
    if comps:
        ov["components"] = comps
    bk, nk = base.get("children", []), node.get("children", [])
    if not bk and nk:
        ov["children"] = nk
    else:
        seen = set()
        for b, c in zip(bk, nk):
            name = c.get("name", c.get("prefab"))
            differences(b, c, path + "/" + name, addressable and name not in seen, overrides)
            seen.add(name)
    if ov:
        if not addressable:
            raise SplitError(f"{path}: differs between the scenes but shares its name with a sibling")
        if node.get("__comment") and node.get("__comment") != base.get("__comment"):
            ov = {"__comment": node["__comment"], **ov}
        overrides[path[1:]] = ov


def split_town(scenes):
    """The group of objects every scene shares, and each scene's overrides of it."""
    names = [[o["name"] for o in sc["objects"]] for sc in scenes]
    if any(n != names[0] for n in names):
        raise SplitError("the scenes have different root objects")
    town = [shared([sc["objects"][i] for sc in scenes]) for i in range(len(names[0]))]
    result = []
    for sc in scenes:
        overrides = {}
        for b, o in zip(town, sc["objects"]):
            differences(b, o, "/" + o["name"], True, overrides)
        result.append(overrides)
    return town, result


def main():
    failed = False
    methods = registered_methods()
    built = []
    for name, story, what in SCENES:
        scene, problems = build(story)
        for p in problems:
            print(f"CHECK {name}:", p)
        unresolved = unresolved_bindings(scene, methods)
        if unresolved:
            for p in unresolved:
                print(f"BINDING {name}: {p}", file=sys.stderr)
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


if __name__ == "__main__":
    sys.exit(main())
