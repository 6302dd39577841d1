#!/usr/bin/env python3
"""Writes assets/scenes/Gameplay.scene.json: the level frame (kept from the base file) plus the
town, the house, the player rig, the levels' triggers, props and walking paths; and the two
story scenes, CarPurchase.scene.json and PetShop.scene.json: the same town and frame, with the
story's chain armed in the level root whose references it shares (index 5 for the car
purchase, 6 for the pet shop) and that level's start marker where the story begins.

Run from anywhere:  python3 scripts/scenes/gen_gameplay.py [--check-only | --compare]
The level frame (HUD, timer, cut scenes, markers) is kept in Gameplay.base.scene.json next to
this file; edit the town here, not in the generated scenes.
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


def solid(name, lo, hi, color, collide=True, id=None):
    """An axis-aligned box from corner lo to corner hi."""
    c = [(lo[i] + hi[i]) / 2 for i in range(3)]
    s = [abs(hi[i] - lo[i]) for i in range(3)]
    comps = [mesh("box", color, s)]
    if collide:
        comps.append(boxcol(s))
        SOLIDS.append(([min(lo[i], hi[i]) for i in range(3)], [max(lo[i], hi[i]) for i in range(3)],
                       name))
    return obj(name, id=id, pos=c, comps=comps)


def prop(name, pos, size, color, shape="box", id=None, active=None, rot=None, children=None):
    """A visual prop without a collider, standing on pos (its base)."""
    return obj(name, id=id, pos=pos, rot=rot, active=active, children=[
        obj("Mesh", pos=[0, size[1] / 2, 0], comps=[mesh(shape, color, size)])] + (children or []))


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


def label(text, size=30):
    return obj("Label", comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                               {"type": "Text", "text": text, "fontSize": size,
                                "alignment": "MiddleCenter"}])


def button(name, id, anchor, pos, size, text, color, active=False, click=None, down=None, up=None):
    b = {"type": "Button"}
    if click:
        b["onClick"] = click
    if down:
        b["onPointerDown"] = down
    if up:
        b["onPointerUp"] = up
    return obj(name, id=id, active=active,
               comps=[rect(anchor, pos, size), {"type": "Image", "color": color}, b],
               children=[label(text)])


# ---------------------------------------------------------------- triggers and markers
TRIGGERS = {}  # field -> (tag, position, level, active)


def trigger(field, tag, pos, level, active=False, size=None, comment=None):
    TRIGGERS[field] = (tag, pos, level, active)
    height = (size[1] if size is not None else 2) + 0.6
    # The objective arrow points at whichever marker is shown: the trigger's, while it waits.
    marker = obj("Marker", tag="Dir", pos=[0, height, 0],
                 comps=[mesh("sphere", [1, 0.85, 0.2], [0.35, 0.35, 0.35])])
    o = obj(field, id=field, tag=tag, pos=pos, active=active, prefab="TaskTrigger",
            comment=comment, children=[marker])
    if size is not None:
        o["components"] = [boxcol(size, center=[0, size[1] / 2, 0], trigger=True)]
        o["overrides"] = {"Glow": {"components": [
            {"type": "MeshRenderer", "size": r3([size[0], 0.04, size[2]])}]}}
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
    wall = [0.93, 0.87, 0.78]
    inner = [0.97, 0.95, 0.9]
    floor = [0.75, 0.62, 0.45]
    t = 0.3
    parts = []
    # floors
    parts.append(solid("GroundFloor", [-11, 0, -10], [15, G, 6], floor))
    parts.append(solid("UpperFloor", [-11, U - SLAB, -10], [15, U, 4], [0.8, 0.7, 0.55]))
    parts.append(solid("UpperLanding", [-11, U - SLAB, 4], [-9.5, U, 6], [0.8, 0.7, 0.55]))
    parts.append(solid("UpperFloorNorth", [-0.5, U - SLAB, 4], [15, U, 6], [0.8, 0.7, 0.55]))
    # outer walls (one storey and a half high, no roof so the cameras see in)
    H = 7.0
    parts.append(solid("WallSouth", [-11 - t / 2, 0, -10 - t / 2], [15 + t / 2, H, -10 + t / 2], wall))
    parts.append(solid("WallWest", [-11 - t / 2, 0, -10], [-11 + t / 2, H, 6], wall))
    parts.append(solid("WallEast", [15 - t / 2, 0, -10], [15 + t / 2, H, 6], wall))
    parts.append(solid("WallNorthWest", [-11 - t / 2, 0, 6 - t / 2], [10.5, H, 6 + t / 2], wall))
    parts.append(solid("WallNorthEast", [13.5, 0, 6 - t / 2], [15 + t / 2, H, 6 + t / 2], wall))
    parts.append(solid("FrontDoorLintel", [10.5, 3.0, 6 - t / 2], [13.5, H, 6 + t / 2], wall))
    # porch ramp from the front door down to the garden
    parts.append(ramp("PorchRamp", [12, G, 5.9], [12, 0, 9.6], 3.0, 0.3, [0.6, 0.55, 0.5]))
    # stairs: one ramp along the north wall, foot in the lounge, top on the landing
    parts.append(ramp("Stairs", [-0.5, G, 5.0], [-9.5, U, 5.0], 1.9, 0.3, [0.55, 0.4, 0.3]))
    parts.append(solid("StairRail", [-9.5, U, 3.9], [-0.5, U + 1.0, 4.0], [0.4, 0.3, 0.2]))
    parts.append(solid("StairRailEnd", [-0.55, U, 4.0], [-0.45, U + 1.0, 5.85], [0.4, 0.3, 0.2]))
    # ground floor partitions
    h0, h1 = G, U - SLAB
    w = 0.2
    parts.append(solid("ChildRoomWallNorthW", [-2, h0, -2 - w / 2], [2, h1, -2 + w / 2], inner))
    parts.append(solid("ChildRoomWallNorthE", [4, h0, -2 - w / 2], [8, h1, -2 + w / 2], inner))
    parts.append(solid("ChildRoomWallWest", [-2 - w / 2, h0, -10], [-2 + w / 2, h1, -2], inner))
    parts.append(solid("ChildRoomWallEast", [8 - w / 2, h0, -10], [8 + w / 2, h1, -2], inner))
    # upper floor partitions
    u0, u1 = U, 7.0
    parts.append(solid("BedroomWallNorthW", [-11, u0, -w / 2], [-6, u1, w / 2], inner))
    parts.append(solid("BedroomWallNorthE", [-4, u0, -w / 2], [-3, u1, w / 2], inner))
    parts.append(solid("BedroomWallEast", [-3 - w / 2, u0, -10], [-3 + w / 2, u1, 0], inner))
    parts.append(solid("WashRoomWallSouth", [0.5, u0, 1 - w / 2], [6.5, u1, 1 + w / 2], inner))
    parts.append(solid("WashRoomWallEast", [6.5 - w / 2, u0, 1], [6.5 + w / 2, u1, 6], inner))
    parts.append(solid("WashRoomWallWestS", [0.5 - w / 2, u0, 1], [0.5 + w / 2, u1, 2.2], inner))
    parts.append(solid("WashRoomWallWestN", [0.5 - w / 2, u0, 4.4], [0.5 + w / 2, u1, 6], inner))
    # furniture (solid)
    wood = [0.55, 0.35, 0.2]
    parts.append(solid("WashBasin", [3.1, U, 1.1], [4.1, U + 0.9, 1.6], [0.95, 0.95, 1.0]))
    parts.append(solid("Mirror", [3.1, U + 1.3, 1.1], [4.1, U + 2.1, 1.15], [0.7, 0.85, 0.95],
                       collide=False))
    parts.append(solid("KitchenCounter", [12.6, G, -9.85], [14.85, G + 0.9, -4.0], [0.85, 0.85, 0.8]))
    parts.append(solid("Stove", [12.7, G + 0.9, -7.6], [13.6, G + 0.95, -6.6], [0.2, 0.2, 0.2],
                       collide=False))
    parts.append(solid("Sink", [12.7, G + 0.85, -6.4], [13.6, G + 0.92, -5.6], [0.7, 0.75, 0.8],
                       collide=False))
    parts.append(solid("DiningTable", [9.5, G, -0.5], [11.5, G + 0.8, 1.0], wood))
    parts.append(solid("BoyBed", [-1.5, G, -9.8], [0.5, G + 0.5, -7.0], [0.3, 0.45, 0.8]))
    parts.append(solid("GirlBed", [5.5, G, -9.8], [7.5, G + 0.5, -7.0], [0.9, 0.5, 0.7]))
    parts.append(solid("Sofa", [5.0, G, -1.6], [7.5, G + 0.6, -0.8], [0.4, 0.5, 0.35]))
    parts.append(solid("Television", [5.0, G + 1.2, 5.7], [7.5, G + 2.5, 5.85], [0.05, 0.05, 0.05],
                       collide=False))
    parts.append(solid("Wardrobe", [-10.8, G, -9.0], [-9.8, G + 2.2, -6.0], wood))
    parts.append(solid("ParentsBed", [-10.8, U, -7.2], [-8.8, U + 0.5, -4.8], [0.8, 0.75, 0.9]))
    parts.append(solid("ParentsWardrobe", [-10.8, U, -2.5], [-9.8, U + 2.2, -0.6], wood))
    parts.append(solid("TrashBox", [8.4, G, -9.8], [9.1, G + 0.7, -9.1], [0.3, 0.5, 0.3]))
    parts.append(solid("Dustbin", [6.2, 0, 11.2], [7.2, 1.0, 12.0], [0.25, 0.35, 0.25]))
    return obj("House", id="house", children=parts,
               comment="Two floors: the ground floor stands on a 0.57 m plinth, the upper floor "
                       "is 4.28 m up; a ramp climbs from the lounge to the landing.")


def building(name, id, lo, hi, door_side, door_lo, door_hi, color, height=7.0):
    """Four walls with one doorway (side "N","S","E","W", door span along the wall)."""
    t = 1.0  # thick enough that a car at speed never passes through
    x0, z0 = lo
    x1, z1 = hi
    parts = []
    def wall(n, a, b):
        parts.append(solid(n, a, b, color))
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
                          comps=[mesh("box", [0.25, 0.25, 0.27], [8, 0.02, length])]))
    return obj("Roads", id="roads", children=[obj("RoadNodes", children=nodes),
                                              obj("Asphalt", children=strips)],
               comment="The roads between the house, the school, the mall and the other places; "
                       "each RoadNode lists the roads from it once.")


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


def town():
    grass = [0.35, 0.6, 0.3]
    kids = []
    kids.append(obj("Ground", id="ground", pos=[-32, -0.5, 47],
                    comps=[mesh("box", grass, [440, 1, 360]), boxcol([440, 1, 360])]))
    kids.append(house())
    kids.append(obj("Garden", children=[
        obj("Path", pos=[12, 0.01, 9.9], comps=[mesh("box", [0.7, 0.65, 0.6], [3, 0.02, 1])]),
        obj("Driveway", pos=[18, 0.01, 9], comps=[mesh("box", [0.45, 0.45, 0.47], [6, 0.02, 8])]),
    ]))
    # school north of the main road
    school = building("School", "school", (-50, 70), (-24, 88), "S", -39.5, -34.5,
                      [0.8, 0.4, 0.3], height=8)
    kids.append(obj("School", id="school", children=school))
    # mall south of its car park; door in the north wall
    mall = building("Mall", "mall", (-95, 16), (-55, 36), "N", -77.5, -71.5, [0.6, 0.65, 0.8])
    mall += [
        solid("TrolleyBay", [-84.5, 0, 31], [-83.5, 0.4, 35], [0.5, 0.5, 0.55]),
        solid("Shelf", [-90, 0, 22], [-82, 2.0, 23.2], [0.8, 0.6, 0.3]),
        solid("ShelfSecond", [-90, 0, 18.5], [-82, 2.0, 19.7], [0.8, 0.6, 0.3]),
        solid("CheckOut", [-66, 0, 26], [-62, 1.0, 27.2], [0.3, 0.3, 0.35]),
            ]
    kids.append(obj("Mall", id="mall", children=mall))
    # the office, the gym, the hospital, the showroom and the pet shop
    office = building("Office", "office", (-262, 124), (-236, 152), "E", 135.5, 139.5,
                      [0.55, 0.6, 0.65], height=10)
    office += [solid("OfficeDesk", [-251, 0, 129], [-247, 0.8, 131], [0.5, 0.35, 0.2])]
    kids.append(obj("Office", id="office", children=office))
    gym = building("Gym", "gym", (124, -124), (150, -94), "E", -111, -107, [0.7, 0.7, 0.4])
    kids.append(obj("Gym", id="gym", children=gym))
    hospital = building("Hospital", "hospital", (15, 214), (50, 230), "S", 29.5, 33.5,
                        [0.9, 0.9, 0.95], height=9)
    hospital += [solid("HospitalBed", [24, 0, 224], [26, 0.6, 227], [0.9, 0.9, 0.9])]
    kids.append(obj("Hospital", id="hospital", children=hospital))
    # the car showroom: the manager's desk inside, the cash machine outside by the door
    showroom = building("Showroom", "showroom", (85, 68), (115, 86), "S", 97, 103, [0.85, 0.85, 0.9])
    showroom += [solid("ManagerDesk", [92, 0, 76], [93, 0.8, 79], [0.5, 0.35, 0.2]),
                 prop("Manager", (91.2, 0, 77.5), (0.45, 1.7, 0.45), [0.3, 0.3, 0.35], shape="capsule"),
                 solid("CashMachine", [108, 0, 66.6], [109.2, 1.8, 67.4], [0.3, 0.45, 0.35])]
    kids.append(obj("Showroom", id="showroom", children=showroom))
    # the pet shop by the office road: the dogs' pen, the counter with the shopkeeper behind it
    petshop = building("PetShop", "petshop", (-252, 106), (-232, 122), "E", 110, 114,
                       [0.9, 0.7, 0.5], height=5)
    petshop += [solid("PetCounter", [-244.2, 0, 118.5], [-243.2, 1.0, 121.5], [0.6, 0.4, 0.25]),
                prop("ShopKipper", (-245.2, 0, 120), (0.45, 1.7, 0.45), [0.4, 0.3, 0.2],
                     shape="capsule"),
                solid("DogPen", [-241, 0, 107], [-236, 0.5, 107.3], [0.7, 0.6, 0.4]),
                prop("PenDog", (-238.5, 0, 108.4), (0.25, 0.3, 0.5), [0.6, 0.45, 0.3])]
    kids.append(obj("PetShop", id="petshop", children=petshop))
    kids.append(obj("Park", id="park", pos=[72, 0.015, 180],
                    comps=[mesh("box", [0.25, 0.7, 0.25], [44, 0.02, 28])]))
    kids += town_props()
    kids.append(roads_objects())
    kids.append(walk_objects())
    # the exercising father and the dancer stand in the town, shown by their steps
    kids.append(obj("FatherExcersice", id="FatherExcersice", pos=[146.95, 0.06, -112.13],
                    active=False, children=[obj("Mesh", pos=[0, 0.9, 0],
                                                comps=[mesh("capsule", [0.3, 0.4, 0.7])])],
                    comps=[{"type": "Animator",
                            "states": [{"name": "Idle", "duration": 1, "loop": True}],
                            "parameters": [{"name": "First", "value": False},
                                           {"name": "Second", "value": False},
                                           {"name": "Third", "value": False}]}]))
    kids.append(obj("Dumple", id="Dumple", pos=[147.5, 0.06, -111.5], active=False,
                    comps=[mesh("box", [0.2, 0.2, 0.2], [0.6, 0.15, 0.15])]))
    kids.append(obj("DanceFigure", id="danceFigure", pos=[4, G, 3.5], active=False,
                    children=[obj("Mesh", pos=[0, 0.9, 0], comps=[mesh("capsule", [0.9, 0.3, 0.5])])],
                    comps=[{"type": "Animator", "defaultState": "HumanoidIdle",
                            "states": [{"name": n, "duration": 1, "loop": True} for n in
                                       ["HumanoidIdle", "jazz", "Flok", "Hiphop", "irish"]]}]))
    return obj("Town", children=kids)


def town_props():
    """The gate on the drive, the park's kite and ball, the showroom's tyre stand and camera."""
    post = [0.4, 0.4, 0.45]
    leaf = [0.55, 0.45, 0.3]
    # Open/close states only; the leaves carry no collider, so a closed gate never stops the car.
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
                      {"type": "Gate", "anm": "#driveGateLeaves"}],
               children=[
                   prop("PostWest", (-3.6, 0, 0), (0.3, 1.4, 0.3), post),
                   prop("PostEast", (3.6, 0, 0), (0.3, 1.4, 0.3), post),
                   obj("Leaves", id="driveGateLeaves", comps=[gate_anim], children=[
                       prop("LeafWest", (-1.75, 0.2, 0), (3.3, 0.9, 0.08), leaf),
                       prop("LeafEast", (1.75, 0.2, 0), (3.3, 0.9, 0.08), leaf)])])
    fountain = (72, 0, 186)
    park = obj("ParkProps", children=[
        prop("Fountain", fountain, (2.4, 0.8, 2.4), [0.6, 0.7, 0.85], shape="cylinder",
             id="parkFountain"),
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
    return obj(name, id=id, pos=[0, height, 0], comps=[{"type": "ArrowController"}], children=[
        obj("Shaft", pos=[0, 0, 0.15 * k], comps=[mesh("box", [1, 0.85, 0.2], [0.12 * k, 0.06 * k, 0.5 * k])]),
        obj("Head", pos=[0, 0, 0.45 * k], comps=[mesh("sphere", [1, 0.6, 0.1], [0.22 * k, 0.1 * k, 0.22 * k])])])


def body_capsule(color):
    return obj("Mesh", pos=[0, 0.86, 0], comps=[mesh("capsule", color)])


def mother():
    outfits = []
    colors = [[0.2, 0.3, 0.6], [0.6, 0.2, 0.2], [0.85, 0.6, 0.3], [0.3, 0.6, 0.3],
              [0.5, 0.3, 0.6], [0.3, 0.5, 0.6], [0.2, 0.2, 0.2], [0.7, 0.7, 0.2],
              [0.6, 0.4, 0.3], [0.9, 0.45, 0.55], [0.95, 0.95, 0.95]]
    for k in range(11):
        outfits.append(obj(f"Outfit{k}", active=(k == 9), pos=[0, 0.75, 0],
                           comps=[mesh("box", colors[k], [0.62, 0.8, 0.42])]))
    def kid(name, fid, colors3):
        clothes = [obj(f"Cloth{k}", active=(k == 1), pos=[0, 0.55, 0],
                       comps=[mesh("box", colors3[k], [0.5, 0.55, 0.34])]) for k in range(3)]
        # clothes first: the routines switch them by child number
        return obj(name, id=fid, active=False, children=clothes + [
            obj("Head", pos=[0, 1.2, 0], comps=[mesh("sphere", [0.95, 0.8, 0.65], [0.4, 0.4, 0.4])])])
    hand = [0.2, 0.65, 0]  # in front of the chest
    def held(fid, size, color, shape="box", comps=None, children=None, active=False, p=hand):
        return obj(fid, id=fid, active=active, pos=p,
                   comps=[mesh(shape, color, size)] + (comps or []), children=children)
    vacume = obj("PlayerHandVacume", id="PlayerHandVacume", active=False, layer=8,
                 pos=[0.3, 0, 0.3],
                 comps=[mesh("box", [0.8, 0.2, 0.2], [0.35, 0.3, 0.5]),
                        # A wide, low volume round the feet: it swallows what the body walks over.
                        boxcol([1.6, 0.6, 1.6], center=[-0.3, 0.3, -0.1], trigger=True),
                        {"type": "VacumeCleaner", "VacumeCollectSound": "#VacumeCollectSound"}],
                 children=[obj("VacumeCollectSound", id="VacumeCollectSound",
                               comps=[{"type": "AudioSource", "clip": "collect"}])])
    trolley = obj("TrolleyPose", id="trolleyPose", children=[
        obj("PlayerHandTrolly", id="PlayerHandTrolly", active=False, pos=[0, 0, 0.9],
            comps=[mesh("box", [0.7, 0.7, 0.75], [0.7, 0.9, 1.0])],
            children=[obj("TrollyItem", id="TrollyItem", active=False, pos=[0, 0.55, 0],
                          comps=[mesh("box", [0.9, 0.5, 0.2], [0.55, 0.3, 0.8])])])])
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
        kid("BoyBodyTransform", "BoyBodyTransform", [[0.3, 0.4, 0.8], [0.5, 0.6, 0.9], [0.2, 0.3, 0.5]]),
        obj("MotherBodyTransform", id="MotherBodyTransform", children=outfits + [
            obj("Head", pos=[0, 1.5, 0], comps=[mesh("sphere", [0.95, 0.8, 0.65], [0.42, 0.42, 0.42])])]),
        kid("GirlBodyTransform", "GirlBodyTransform", [[0.9, 0.5, 0.7], [0.95, 0.7, 0.8], [0.6, 0.2, 0.4]]),
        obj("Shadow", pos=[0, 0.01, 0], comps=[mesh("box", [0.2, 0.2, 0.2], [0.7, 0.01, 0.7])]),
        trolley,
        held("PlayerHandTray", [0.5, 0.05, 0.35], [0.8, 0.8, 0.7]),
        held("PlayerBursh", [0.03, 0.03, 0.2], [0.3, 0.7, 0.9], p=[0, 1.45, 0.25]),
        vacume,
        held("PlayerHandDish", [0.3, 0.05, 0.3], [0.95, 0.95, 0.95]),
        held("PlayerHandTrash", [0.35, 0.45, 0.35], [0.1, 0.1, 0.1], p=[0.35, 0.4, 0]),
        held("ChildPlayerHand", [0.35, 0.35, 0.9], [0.5, 0.6, 0.9]),
        held("PlayerHandLunchTry", [0.5, 0.05, 0.35], [0.9, 0.7, 0.4]),
        held("PetDogPlayerHand", [0.25, 0.25, 0.45], [0.6, 0.45, 0.3]),
        held("CashHand", [0.15, 0.02, 0.08], [0.3, 0.7, 0.3]),
        objective_arrow("ObjectiveArrow", "objectiveArrow", 2.3),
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
        {"type": "CarController", "enabled": driven, "controls": "#DrivoCanvas", "maxSpeed": 16},
        {"type": "TriggerRelay", "target": "#playerRig", "behaviour": "PlayerHandler"},
    ]
    children = [obj("Body", pos=[0, 0.75, 0], comps=[mesh("box", color, [1.9, 0.9, 4.3])]),
                obj("Cabin", pos=[0, 1.45, -0.3], comps=[mesh("box", [0.6, 0.75, 0.85], [1.7, 0.6, 2.2])]),
                # points the way while the body rides inside
                objective_arrow("ObjectiveArrow", None, 2.6, scale=2.0)]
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
               children=children, comment=comment)


def driving_canvas():
    def pedal(name, anchor, pos, down, up, text):
        return obj(name, comps=[rect(anchor, pos, [150, 150]), {"type": "Image", "color": [1, 1, 1, 0.35]},
                                {"type": "Button",
                                 "onPointerDown": [{"target": "#DrivoCanvas", "method": down}],
                                 "onPointerUp": [{"target": "#DrivoCanvas", "method": up}]}],
                   children=[label(text)])
    return obj("DrivoCanvas", id="DrivoCanvas", active=False,
               comps=[{"type": "Canvas", "sortOrder": 1}, {"type": "DrivingControls"}],
               children=[
                   pedal("Throttle", [1, 0], [-120, 120], "ThrottleDown", "ThrottleUp", "Go"),
                   pedal("Brake", [1, 0], [-290, 120], "BrakeDown", "BrakeUp", "Brake"),
                   pedal("Reverse", [1, 0], [-460, 120], "ReverseDown", "ReverseUp", "Back"),
                   pedal("Left", [0, 0], [120, 120], "LeftDown", "LeftUp", "<"),
                   pedal("Right", [0, 0], [290, 120], "RightDown", "RightUp", ">"),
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
        obj("Child", id="Child", pos=[-0.5, G + 0.5, -8.4], rot=[0, 0, 0],
            children=[obj("Mesh", pos=[0, 0.2, 0], rot=[90, 0, 0],
                          comps=[mesh("capsule", [0.3, 0.4, 0.8], [0.4, 1.2, 0.4])])],
            comps=[{"type": "Animator", "defaultState": "Sleeping",
                    "states": [{"name": "Sleeping", "duration": 1, "loop": True},
                               {"name": "Getting Up", "duration": 2}]}]),
        obj("Girl", id="Girl", pos=[6.5, G + 0.5, -8.4],
            children=[obj("Mesh", pos=[0, 0.2, 0], rot=[90, 0, 0],
                          comps=[mesh("capsule", [0.9, 0.5, 0.7], [0.4, 1.2, 0.4])])],
            comps=[{"type": "Animator", "defaultState": "Sleeping",
                    "states": [{"name": "Sleeping", "duration": 1, "loop": True},
                               {"name": "Getting Up", "duration": 2}]}]),
        prop("DummyTableTray", (10.5, G + 0.8, 0.25), (0.5, 0.05, 0.35), [0.8, 0.8, 0.7],
             id="DummyTableTray", active=False),
        obj("BackingAssest", id="BackingAssest", active=False, pos=[13.15, G + 0.95, -7.1],
            comment="The cooking props: their clip ends the cooking step.",
            comps=[{"type": "Animator", "defaultState": "Cooking",
                    "states": [{"name": "Cooking", "duration": 4,
                                "onEnd": calls(ph_call("BackingCompleteEvent"))}]}],
            children=[obj("Pan", pos=[0, 0.05, 0], comps=[mesh("cylinder", [0.15, 0.15, 0.15], [0.5, 0.1, 0.5])]),
                      obj("Eggs", pos=[0, 0.12, 0], comps=[mesh("box", [1, 0.9, 0.4], [0.3, 0.03, 0.3])])]),
        camera("WashRoomCamera", "WashRoomCamera", (3.6, U + 2.2, 4.8), (3.6, U + 1.2, 1.6)),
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
            prop("SeatedBoy", (9.0, G, 0.25), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule"),
            prop("SeatedGirl", (12.0, G, 0.25), (0.4, 1.1, 0.4), [0.9, 0.5, 0.7], shape="capsule")]),
        obj("SchoolDummyChild", id="SchoolDummyChild", active=False, children=[
            prop("Boy", (-38, 0, 66), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule"),
            prop("Girl", (-36, 0, 66), (0.4, 1.1, 0.4), [0.9, 0.5, 0.7], shape="capsule")]),
        prop("DummyTrolly", (-82.0, 0, 31.5), (0.7, 0.9, 1.0), [0.7, 0.7, 0.75], id="DummyTrolly"),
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
        prop("DummyVacumeclener", (-6.0, G, -1.7), (0.35, 0.9, 0.5), [0.8, 0.2, 0.2],
             id="DummyVacumeclener"),
        obj("Garbage", comment="The mess of the lounge, swept up by the vacuum cleaner.",
            children=[{"prefab": "Garbage", "name": f"Garbage{k}", "position": r3([x, G, z])}
                      for k, (x, z) in enumerate(GARBAGE)]),
        prop("SinkWashDish", (13.15, G + 0.92, -6.0), (0.5, 0.15, 0.5), [0.6, 0.5, 0.3],
             id="SinkWashDish"),
        prop("DummyWashDish", (13.8, G + 0.9, -4.6), (0.5, 0.2, 0.4), [0.97, 0.97, 0.97],
             id="DummyWashDish", active=False),
        prop("PickDummyTrash", (8.75, G + 0.7, -9.45), (0.35, 0.4, 0.35), [0.1, 0.1, 0.1],
             id="PickDummyTrash"),
        prop("DropDummyTrash", (6.7, 1.0, 11.6), (0.35, 0.4, 0.35), [0.1, 0.1, 0.1],
             id="DropDummyTrash", active=False),
        camera("KitchenCameraFocus", "KitchenCameraFocus", (10.0, G + 2.3, -6.0), (13.0, G + 1.0, -6.0)),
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
            children=[camera("OfficeCutCamera", None, (-243, 3, 126), (-249, 1, 131), active=True),
                      prop("FatherAtDesk", (-249, 0, 132.0), (0.5, 1.3, 0.5), [0.55, 0.6, 0.7],
                           shape="capsule")]),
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
        prop("DropLunchTeray", (10.5, G + 0.8, 0.25), (0.5, 0.05, 0.35), [0.9, 0.7, 0.4],
             id="DropLunchTeray", active=False),
        prop("ChildDummyPick", (-37, 0, 66), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule",
             id="ChildDummyPick"),
        prop("ChildDummyDrop", (-3.6, 0, 9.2), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule",
             id="ChildDummyDrop", active=False),
        prop("ChildTableDummy", (9.0, G, 0.25), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule",
             id="ChildTableDummy", active=False),
        camera("KitchenLunchCamera", "KitchenLunchCamera", (9.5, G + 2.4, -7.0), (13.0, G + 1.0, -7.0)),
        prop("FirePot", (13.15, G + 0.95, -7.1), (0.45, 0.3, 0.45), [0.8, 0.3, 0.1], shape="cylinder",
             id="FirePot", active=False),
    ]


def viewpoint(name, pos, look_at):
    """A conversation viewpoint at pos looking at look_at."""
    v = camera(name, name, pos, look_at)
    return obj(name, id=name, pos=v["position"], rot=v["rotation"])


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
        prop("DummyOffCar", (106, 0, 80), (1.9, 1.4, 4.3), [0.9, 0.8, 0.1], id="DummyOffCar"),
        viewpoint("CameraViewPosition0", (99.5, 1.8, 76.0), (91.2, 1.5, 77.5)),
        viewpoint("CameraViewPosition1", (92.0, 1.8, 78.5), (95.0, 1.3, 77.5)),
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
            prop("Boy", (5.6, G, 0.0), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule"),
            prop("Girl", (6.8, G, 0.0), (0.4, 1.1, 0.4), [0.9, 0.5, 0.7], shape="capsule")]),
        obj("DummyKidsHomeWork", id="DummyKidsHomeWork", active=False, children=[
            prop("Boy", (2.5, G, -5.0), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule"),
            prop("Girl", (4.5, G, -5.0), (0.4, 1.1, 0.4), [0.9, 0.5, 0.7], shape="capsule")]),
        obj("CutSceneHomeWork", id="CutSceneHomeWork", active=False, children=[
            camera("Camera", None, (3.5, G + 2.5, -2.8), (3.5, G + 0.8, -5.5), active=True)]),
        obj("CutSceneWatchTv", id="CutSceneWatchTv", active=False, children=[
            camera("Camera", None, (6.2, G + 2.2, 4.8), (6.2, G + 0.8, 0.0), active=True)]),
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
            camera("Camera", None, (70, 3, 166), (72, 0.5, 176), active=True),
            prop("PlayingChild", (71, 0, 176), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule"),
            prop("PlayingDog", (73, 0, 175.5), (0.25, 0.3, 0.5), [0.6, 0.45, 0.3])]),
        viewpoint("CameraViewPositionShop0", (-239.2, 1.8, 119.0), (-245.2, 1.5, 120.0)),
        viewpoint("CameraViewPositionShop1", (-246.0, 1.8, 121.0), (-241.77, 1.3, 120.02)),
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
        prop("DummyGirl", (5.0, G, -4.5), (0.4, 1.1, 0.4), [0.9, 0.5, 0.7], shape="capsule",
             id="DummyGirl"),
        prop("DummyBoy", (2.0, G, -4.5), (0.4, 1.1, 0.4), [0.3, 0.4, 0.8], shape="capsule",
             id="DummyBoy"),
        # Each sleeper: child 0 the camera on the bed, put away when the next one takes over,
        # child 1 the figure asleep, which stays.
        obj("SleepKidsBoy", id="SleepKidsBoy", active=False, children=[
            camera("Camera", None, (-0.5, G + 2.4, -5.2), (-0.5, G + 0.5, -8.4), active=True),
            prop("Asleep", (-0.5, G + 0.5, -8.4), (0.4, 0.4, 1.2), [0.3, 0.4, 0.8])]),
        obj("SleepKidsGirl", id="SleepKidsGirl", active=False, children=[
            camera("Camera", None, (6.5, G + 2.4, -5.2), (6.5, G + 0.5, -8.4), active=True),
            prop("Asleep", (6.5, G + 0.5, -8.4), (0.4, 0.4, 1.2), [0.9, 0.5, 0.7])]),
        obj("MomCutSceneSleeping", id="MomCutSceneSleeping", active=False, children=[
            camera("Camera", None, (-6.0, U + 2.5, -3.0), (-9.8, U + 0.5, -6.0), active=True),
            prop("Asleep", (-9.8, U + 0.5, -6.0), (0.5, 0.4, 1.6), [0.9, 0.45, 0.55])]),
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
        obj("CameraViewHospital0", id="CameraViewHospital0", pos=[34, 1.7, 222], rot=[5, -120, 0]),
        obj("CameraViewHospital1", id="CameraViewHospital1", pos=[28, 1.7, 218], rot=[5, 60, 0]),
        prop("ChildPickBad", (-0.5, G + 0.5, -8.4), (0.4, 0.4, 1.2), [0.3, 0.4, 0.8],
             id="ChildPickBad"),
        prop("HospitalDummyChild", (25, 0.6, 225.5), (0.4, 0.4, 1.2), [0.3, 0.4, 0.8],
             id="HospitalDummyChild", active=False),
    ]


def level9():
    return [
        trigger("Level10TriggerPoint1", "DropChildEnd", S["boy bedside"], 9, active=True),
        footsteps("Level10FootSetp1", walk_route(STARTS[9][0], S["boy bedside"]), 9, active=True),
        prop("DropChildBed", (-0.5, G + 0.5, -8.4), (0.4, 0.4, 1.2), [0.3, 0.4, 0.8],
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
        button("BurshButton", "BurshButton", [1, 0], [-460, 400], [200, 200], "Brush",
               [0.3, 0.7, 0.95], down=calls(ph_call("PressDown")), up=calls(ph_call("PressUp"))),
        obj("ProgressBar", id="ProgressBar", active=False,
            comps=[rect([0.5, 0], [0, 330], [700, 40]), {"type": "Image", "color": [1, 1, 1, 0.3]},
                   {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0}]),
        button("BakingButton", "BakingButton", [1, 0], [-460, 400], [200, 200], "Cook",
               [0.95, 0.5, 0.2], click=calls(ph_call("Backing"))),
        button("ExcersiceButton", "ExcersiceButton", [1, 0], [-460, 400], [200, 200], "Lift",
               [0.4, 0.8, 0.4], down=calls(ph_call("PressDownFirstExcersice")),
               up=calls(ph_call("PressUpFirstExcersice"))),
        button("ExcersiceButton2", "ExcersiceButton2", [1, 0], [-460, 400], [200, 200], "Jump",
               [0.4, 0.8, 0.6], down=calls(ph_call("PressDownSecondExcersice")),
               up=calls(ph_call("PressUpSecondExcersice"))),
        img("FillBar1", "FillBar1", [0.5, 0], [0, 330], [700, 40], [0.3, 0.9, 0.3],
            extra=None),
        obj("TrashCounter", comps=[rect([1, 1], [-150, -150], [240, 70]),
                                   {"type": "Image", "color": [0, 0, 0, 0.45]}],
            children=[obj("TotalTrashCount", id="TotalTrashCount",
                          comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                 {"type": "Text", "text": "0", "fontSize": 36,
                                  "alignment": "MiddleCenter"}])]),
        button("TalkButton", "TalkButton", [1, 0], [-460, 400], [200, 200], "Talk", [0.6, 0.5, 0.9],
               click=calls(ph_call("DiscussWithManager"))),
        button("TalkPetShopButton", "TalkPetShopButton", [1, 0], [-460, 400], [200, 200], "Talk",
               [0.6, 0.5, 0.9], click=calls(ph_call("DiscussWithPetShoper"))),
        button("TalkButtonDoctor", "TalkButtonDoctor", [1, 0], [-460, 400], [200, 200], "Talk",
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
    return obj("PlayerRig", id="playerRig",
               comment="The task machine: active all level, so its routines run while driving. "
                       "The bodies' TriggerRelays bring it what they enter.",
               comps=[f], children=[
                   obj("TriggerSound", id="TriggerSound", comps=[{"type": "AudioSource", "clip": "trigger"}]),
                   obj("MotherCameraView", id="MotherCameraView", active=False,
                       comps=[{"type": "Camera", "depth": 3}]),
               ])


# ================================================================ checks
def inside(p, lo, hi, r=0.0):
    return all(lo[i] - r <= p[i] <= hi[i] + r for i in range(3))


def body_hits(p, radius=0.36, height=1.7, skin=0.05):
    """Solids a standing body at p (feet) would overlap."""
    hits = []
    for lo, hi, name in SOLIDS:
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
    for table in (SOLIDS, WALK_LINKS, ROAD_LINKS):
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
    # the walking camera stays under the upper floor while the body is downstairs
    for c in first_camera["components"]:
        if c["type"] == "CameraFollow":
            c["offset"] = [0, 2.6, -4.2]
    first_camera["position"] = [0, 3, -5]
    first_camera["__comment"] = "The walking camera: it follows the body, low enough to stay under the " \
                                "upper floor in the house."
    for o in managers["children"]:
        if o["name"] == "CutSceneTimer":
            o["__comment"] = "Hands over from the opening cut scene to play after 12 s."
    # the cut scenes look at where each level starts
    for k, cs in enumerate(cutscenes["children"]):
        (sx, sy, sz), _ = STARTS[k]
        cam = cs["children"][0]
        # from above the walls, behind the start
        cam["position"] = r3([sx, sy + 9, sz - 8])
        cam["rotation"] = [45, 0, 0]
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
    starts = obj("StartPositions", children=[
        obj(f"Start{k}", id=f"start{k}", pos=p, rot=[0, yaw, 0]) for k, (p, yaw) in STARTS.items()])
    builders = [level0, level1, level2, level3, level4, level5, level6, level7, level8, level9]
    levels = obj("Levels", children=[obj(f"Level {k}", id=f"level{k}", active=False, children=b())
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
    ]}
    return scene, checks()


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
