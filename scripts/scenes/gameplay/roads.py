"""The roads: their graph, their surfaces and marks, and the rule that keeps scenery off
them."""

import math

from .builders import furniture, mesh, obj, r3, steps_on
from .layout import KEEP_CLEAR, PLACED, S
from .lighting import lamp_glow
from .palette import ASPHALT, LANE_WHITE, PAVEMENT


def road_segments(ctx):
    """Each road link as the town lays things along it: its ends, the way from one to the other
    on the ground (x, z), its length, that way as a unit and its yaw in degrees."""
    for a, b in ctx.road_links:
        pa, pb = ctx.roads[a], ctx.roads[b]
        d = [pb[0] - pa[0], pb[2] - pa[2]]
        length = math.hypot(d[0], d[1])
        yield pa, pb, d, length, d[0] / length, d[1] / length, math.degrees(math.atan2(d[0], d[1]))


def rnode(ctx, id, x, z):
    ctx.roads[id] = (x, 0, z)


def rlink(ctx, a, b):
    ctx.road_links.append((a, b))


def define_roads(ctx):
    # Two streets north of the house joined at their west end make a ring, so that each drive
    # of the school run (house, school, mall, home) goes on ahead and never turns back.
    rnode(ctx, "roadHome", 18, 8)
    rnode(ctx, "roadHomeSouth", 18, 42)
    rnode(ctx, "roadHomeJunction", 18, 60)
    rnode(ctx, "roadOfficeJunction", -222, 60)
    rnode(ctx, "roadRingWest", -100, 60)
    rnode(ctx, "roadRingSouthWest", -100, 42)
    rnode(ctx, "roadSchool", -37, 60)
    rnode(ctx, "roadMall", -75, 42)
    rnode(ctx, "roadHospitalJunction", 40, 60)
    rnode(ctx, "roadShowroom", 100, 60)
    rnode(ctx, "roadGymJunction", 162, 60)
    rnode(ctx, "roadOffice", -222, 142)
    rnode(ctx, "roadParkJunction", 40, 159)
    rnode(ctx, "roadPark", 80, 159)
    rnode(ctx, "roadHospital", 40, 202)
    rnode(ctx, "roadGym", 162, -114)
    for a, b in [("roadHome", "roadHomeSouth"), ("roadHomeSouth", "roadHomeJunction"),
                 ("roadHomeJunction", "roadSchool"), ("roadSchool", "roadRingWest"),
                 ("roadRingWest", "roadOfficeJunction"), ("roadRingWest", "roadRingSouthWest"),
                 ("roadRingSouthWest", "roadMall"), ("roadMall", "roadHomeSouth"),
                 ("roadHomeJunction", "roadHospitalJunction"),
                 ("roadHospitalJunction", "roadShowroom"), ("roadShowroom", "roadGymJunction"),
                 ("roadOfficeJunction", "roadOffice"),
                 ("roadHospitalJunction", "roadParkJunction"), ("roadParkJunction", "roadPark"),
                 ("roadParkJunction", "roadHospital"), ("roadGymJunction", "roadGym")]:
        rlink(ctx, a, b)


def roads_objects(ctx):
    nodes = []
    links = {k: [] for k in ctx.roads}
    for a, b in ctx.road_links:
        links[a].append("#" + b)
    for k, p in ctx.roads.items():
        c = {"type": "RoadNode"}
        if links[k]:
            c["links"] = links[k]
        nodes.append(obj(k[0].upper() + k[1:], id=k, pos=p, comps=[c]))
    strips = []
    for a, b in ctx.road_links:
        pa, pb = ctx.roads[a], ctx.roads[b]
        d = [pb[0] - pa[0], pb[2] - pa[2]]
        length = math.hypot(d[0], d[1]) + 8
        yaw = math.degrees(math.atan2(d[0], d[1]))
        strips.append(obj("Road", pos=[(pa[0] + pb[0]) / 2, 0.01, (pa[2] + pb[2]) / 2], rot=[0, yaw, 0],
                          comps=[mesh("box", [0.25, 0.25, 0.27], [8, 0.02, length]),
                                 steps_on("footsteps_road", [8, 2, length])]))
    for s in strips:
        s["components"][0]["color"] = r3(ASPHALT)
    pavements, marks, lamps = [], [], []
    for pa, pb, d, length, ux, uz, yaw in road_segments(ctx):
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
            if clear_of_places(ctx, x, z, 0.6):
                lamps.append(furniture(ctx, "StreetLamp", "street_lamp", (x, 0, z), [0.4, 5.5, 1.2],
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


def clear_of_places(ctx, x, z, r):
    """Whether dressing of radius r at (x, z) stays off the buildings, the walks and the roads'
    asphalt."""
    for lo, hi, name in ctx.solids:
        if lo[0] - r - 1 < x < hi[0] + r + 1 and lo[2] - r - 1 < z < hi[2] + r + 1:
            return False
    for x0, z0, x1, z1 in KEEP_CLEAR:
        if x0 - r < x < x1 + r and z0 - r < z < z1 + r:
            return False
    # off the walks and out of the walking camera's view: it rides 4.2 m behind (south of)
    # whoever walks them
    for a, b in ctx.walk_links + [(k, k) for k in ctx.walk]:
        pa, pb = ctx.walk[a], ctx.walk[b]
        for dz in (0, -2.2, -4.5):
            if seg_dist((x, z), (pa[0], 0, pa[2] + dz), (pb[0], 0, pb[2] + dz)) < r + 2.0:
                return False
    for p in list(S.values()) + list(PLACED.values()) + [v[0] for v in ctx.starts.values()]:
        if math.hypot(p[0] - x, p[2] - 2 - z) < r + 4.5:
            return False
    for a, b in ctx.road_links:
        if seg_dist((x, z), ctx.roads[a], ctx.roads[b]) < r + 4.3:
            return False
    return True
