"""The split of the built scenes into the town prefab they share and each scene's overrides."""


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
