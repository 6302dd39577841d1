"""Small makers of scene data: objects, renderers, colliders, props, figures, UI parts,
bindings and task triggers. Solids, furniture and triggers are noted in the build's
context for the checks."""

import math

from .palette import ADULT, BOY_CLOTHES, CHILD, DOG, GIRL_CLOTHES


def ph_call(method, argument=None):
    """A binding to a PlayerHandler method."""
    b = {"target": "#playerRig", "method": "PlayerHandler." + method}
    if argument is not None:
        b["argument"] = argument
    return b


def calls(*bindings):
    return list(bindings)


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


def furniture(ctx, name, model, pos, size, color, color2=None, yaw=0, box=None, origin=(0, 0, 0),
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
    ctx.furniture.append(([cx - hx, y0, cz - hz], [cx + hx, y0 + bsize[1], cz + hz], name))
    return o


CHAIR_BOX = ([0.44, 0.9, 0.44], [0, 0.45, 0])


def trunk(size):
    """A tree's collider: its trunk, as high as the crown starts."""
    return ([0.6, size[1] * 0.45, 0.6], [0, size[1] * 0.225, 0])


def covers(kind, color, sits_up=False):
    """The bedclothes over a sleeper from the chest to past the feet (lying, head to -z, on a
    mattress at the figure's feet place); `sits_up` leaves the trunk free to sit up."""
    # a duvet as wide as the bed, humped over the body, from the shoulders to the bed's foot
    child = kind in ("boy", "girl")
    width, top = (1.5, 0.3) if child else (1.7, 0.42)
    head_end, foot_end = (-0.3, 1.5) if child else (-0.42, 1.15)
    if sits_up:
        head_end = -0.08 if child else -0.12
    return obj("Covers", pos=[0, top / 2 - 0.06, (head_end + foot_end) / 2],
               comps=[look("duvet", color, [width, top, foot_end - head_end])])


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


def boy(name, pos, **kw):
    return figure(name, "boy", pos, *BOY_CLOTHES, **kw)


def girl(name, pos, **kw):
    return figure(name, "girl", pos, *GIRL_CLOTHES, **kw)


def solid(ctx, name, lo, hi, color, collide=True, id=None, model=None, color2=None, yaw=0,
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
        ctx.solids.append(([min(lo[i], hi[i]) for i in range(3)], [max(lo[i], hi[i]) for i in range(3)],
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


def trigger(ctx, field, tag, pos, level, active=False, size=None, comment=None):
    ctx.triggers[field] = (tag, pos, level, active)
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
