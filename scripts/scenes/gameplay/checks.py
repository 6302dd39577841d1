"""The checks of a built scene: a body walks every path leg clear of walls and furniture,
every binding reaches a registered method and every field written is one the game registers."""

import math

from .builders import r3
from .layout import CAR_PLACED, FLOORS, G, GARBAGE, NEW_CAR_AT_PET_SHOP, PLACED, ROAD_STOPS
from .paths import dist, nearest_node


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


def inside(p, lo, hi, r=0.0):
    return all(lo[i] - r <= p[i] <= hi[i] + r for i in range(3))


def body_hits(ctx, p, radius=0.36, height=1.7, skin=0.05):
    """Solids a standing body at p (feet) would overlap."""
    hits = []
    for lo, hi, name in ctx.solids + ctx.furniture:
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


def check_leg(ctx, a, b, what, problems):
    n = max(2, int(dist(a, b) / 0.1))
    for i in range(n + 1):
        t = i / n
        p = [a[k] + (b[k] - a[k]) * t for k in range(3)]
        # on the stairs leg the feet follow the ramp; the rails and walls are what matter
        hits = body_hits(ctx, p)
        if hits:
            problems.append(f"{what}: body at {r3(p)} hits {hits}")
            return


def checks(ctx):
    problems = []
    for a, b in ctx.walk_links:
        check_leg(ctx, ctx.walk[a], ctx.walk[b], f"walk leg {a} - {b}", problems)
    for name, p in PLACED.items():
        hits = body_hits(ctx, p)
        if hits:
            problems.append(f"placed {name} {p} hits {hits}")
    for lvl, (p, _) in ctx.starts.items():
        hits = body_hits(ctx, p)
        if hits:
            problems.append(f"start{lvl} hits {hits}")
    for field, (tag, p, level, _) in ctx.triggers.items():
        if tag in ROAD_STOPS:
            continue
        n = nearest_node(ctx, p)
        check_leg(ctx, ctx.walk[n], p, f"goal leg {n} -> {field}", problems)
        hits = body_hits(ctx, p)
        if hits:
            problems.append(f"trigger {field} centre hits {hits}")
    # every start and placed position reaches its nearest node in a straight line
    for name, p in list(PLACED.items()) + [(f"start{k}", v[0]) for k, v in ctx.starts.items()]:
        n = nearest_node(ctx, p)
        check_leg(ctx, p, ctx.walk[n], f"start leg {name} -> {n}", problems)
    # the cars the start of a level parks away from home stand clear of the walks round them
    parked = dict(CAR_PLACED)
    if ctx.story == "pet-shop":
        parked["of the pet shop"] = NEW_CAR_AT_PET_SHOP
    for level, (centre, yaw) in parked.items():
        # a car facing along X covers its length on X
        along_x = abs(math.sin(math.radians(yaw))) > 0.5
        half = [2.2, 1.0] if along_x else [1.0, 2.2]
        lo = [centre[0] - half[0], 0, centre[2] - half[1]]
        hi = [centre[0] + half[0], 1.6, centre[2] + half[1]]
        for a, b in ctx.walk_links:
            for i in range(41):
                q = [ctx.walk[a][k] + (ctx.walk[b][k] - ctx.walk[a][k]) * i / 40 for k in range(3)]
                cx = min(max(q[0], lo[0]), hi[0])
                cz = min(max(q[2], lo[2]), hi[2])
                if math.hypot(q[0] - cx, q[2] - cz) < 0.36:
                    problems.append(f"walk leg {a} - {b} runs into the car of level {level}")
                    break
    for k, (x, z) in enumerate(GARBAGE):
        p = (x, G, z)
        if body_hits(ctx, p):
            problems.append(f"garbage {k} under {body_hits(ctx, p)}")
        n = nearest_node(ctx, p)
        check_leg(ctx, ctx.walk[n], p, f"garbage leg {n} -> {k}", problems)
    return problems


# What any component may carry besides its registered fields.
COMPONENT_KEYS = {"type", "enabled", "__comment"}


def components_of(o):
    """An object's components, and those its prefab overrides give."""
    yield from o.get("components", [])
    for override in o.get("overrides", {}).values():
        yield from override.get("components", [])


def unregistered_fields(scene, fields):
    """Fields the scene writes that the game does not register: a message for each."""
    problems = []
    for path, o in walk_tree(scene["objects"]):
        for c in components_of(o):
            registered = fields.get(c["type"])
            if registered is None:
                problems.append(f"{path}: no component type \"{c['type']}\" is registered")
                continue
            for key in c:
                if key in COMPONENT_KEYS:
                    continue
                if key not in registered:
                    problems.append(f"{path}: {c['type']}.{key}: the game registers no such field "
                                    "(familyday validate --list-fields lists them)")
                elif registered[key] is None:
                    problems.append(f"{path}: {c['type']}.{key}: a process-wide field, never set "
                                    "from scene data")
    return problems
