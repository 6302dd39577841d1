"""The walking paths: the graph the bot walks, routes along it and the footprints that
show a task's way."""

import heapq
import math

from .builders import obj, r3
from .layout import G, S, U


def wnode(ctx, id, x, y, z):
    ctx.walk[id] = (x, y, z)


def wlink(ctx, a, b):
    ctx.walk_links.append((a, b))


def dist(a, b):
    return math.sqrt(sum((a[i] - b[i]) ** 2 for i in range(3)))


def walk_graph(ctx):
    g = {k: [] for k in ctx.walk}
    for a, b in ctx.walk_links:
        g[a].append(b)
        g[b].append(a)
    return g


def nearest_node(ctx, p):
    return min(ctx.walk, key=lambda k: dist(ctx.walk[k], p))


def shortest(ctx, a, b):
    import heapq
    g = walk_graph(ctx)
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
            nd = d + dist(ctx.walk[n], ctx.walk[m])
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


def walk_route(ctx, start, goal):
    """Points from start to goal as the bot walks them: nearest node, path, nearest node, goal."""
    a, b = nearest_node(ctx, start), nearest_node(ctx, goal)
    path = shortest(ctx, a, b)
    if path is None:
        raise SystemExit(f"no walking path from {start} to {goal}")
    return [start] + [ctx.walk[n] for n in path] + [goal]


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


def define_walks(ctx):
    # ground floor of the house
    wnode(ctx, "walkKitchen", 11.0, G, -6.5)
    wnode(ctx, "walkKitchenNorth", 10.5, G, -2.6)
    wnode(ctx, "walkTable", 10.5, G, -1.7)
    wnode(ctx, "walkHall", 8.0, G, 0.5)
    wnode(ctx, "walkEntrance", 12.0, G, 3.2)
    wnode(ctx, "walkFrontDoor", 12.0, G, 5.0)
    wnode(ctx, "walkPorch", 12.0, 0.0, 10.2)
    wnode(ctx, "walkLounge", 6.2, G, 2.2)
    wnode(ctx, "walkChildDoorOut", 3.0, G, -1.0)
    wnode(ctx, "walkChildDoorIn", 3.0, G, -3.2)
    wnode(ctx, "walkChildRoom", 3.5, G, -6.2)
    wnode(ctx, "walkChildBeds", 3.5, G, -8.0)
    wnode(ctx, "walkWestHall", -1.0, G, 0.5)
    wnode(ctx, "walkUtility", -6.0, G, -1.2)
    wnode(ctx, "walkWardrobe", -8.5, G, -7.5)
    wnode(ctx, "walkStairFoot", 0.6, G, 5.0)
    # upper floor
    wnode(ctx, "walkStairTop", -10.2, U, 5.0)
    wnode(ctx, "walkLandingSouth", -10.2, U, 2.0)
    wnode(ctx, "walkBedroomDoorOut", -5.0, U, 2.0)
    wnode(ctx, "walkBedroomDoorIn", -5.0, U, -1.0)
    wnode(ctx, "walkBedroom", -6.8, U, -4.5)
    wnode(ctx, "walkWashRoomDoorOut", -0.2, U, 3.3)
    wnode(ctx, "walkWashRoom", 2.3, U, 3.3)
    wnode(ctx, "walkBasin", 3.6, U, 2.8)
    wnode(ctx, "walkWashRoomCloset", 4.8, U, 4.0)
    # outside: porch to the car and the dustbin
    wnode(ctx, "walkCarDriver", 15.5, 0.0, 11.0)
    wnode(ctx, "walkCarFront", 18.0, 0.0, 14.6)
    wnode(ctx, "walkCarPassenger", *S["car passenger"])
    wnode(ctx, "walkDustbin", 7.5, 0.0, 10.0)
    # the mall
    wnode(ctx, "walkMallArrival", -74.58, 0.0, 38.75)
    wnode(ctx, "walkMallDoor", -74.5, 0.0, 33.0)
    wnode(ctx, "walkMallTrolleys", -79.5, 0.0, 31.0)
    wnode(ctx, "walkMallAisle", -86.0, 0.0, 26.5)
    wnode(ctx, "walkMallCheckout", -64.0, 0.0, 29.5)
    # the garden north of the house, where the drives home set the driver down
    wnode(ctx, "walkGardenWest", -4.75, 0.0, 8.41)
    wnode(ctx, "walkGardenNorth", 6.42, 0.0, 8.66)
    # the office: its yard by the road, the door in the east wall, the hall and the desk
    wnode(ctx, "walkOfficeYard", -226.5, 0.0, 134.5)
    wnode(ctx, "walkOfficeCar", *S["office car"])
    wnode(ctx, "walkOfficeArrival", -225.65, 0.0, 131.59)
    wnode(ctx, "walkOfficeDoor", -234.0, 0.0, 137.5)
    wnode(ctx, "walkOfficeHall", -241.0, 0.0, 137.5)
    wnode(ctx, "walkOfficeDesk", -249.0, 0.0, 133.5)
    # the gym: from the road to the door in the east wall, then the exercise place
    wnode(ctx, "walkGymArrival", 156.8, 0.0, -108.99)
    wnode(ctx, "walkGymDoor", 148.0, 0.0, -109.0)
    wnode(ctx, "walkGymFloor", *S["gym floor"])
    # the hospital: the stop on its road, the door in the south wall, the doctor
    wnode(ctx, "walkHospitalArrival", 31.61, 0.0, 206.67)
    wnode(ctx, "walkHospitalCar", *S["hospital car"])
    wnode(ctx, "walkHospitalDoor", 31.6, 0.0, 212.0)
    wnode(ctx, "walkHospitalDoctor", *S["doctor"])
    # the park by its road, where the evening begins beside the car and the dog is given
    wnode(ctx, "walkParkLawn", 58.0, 0.0, 166.0)
    wnode(ctx, "walkParkCar", *S["park car"])
    wnode(ctx, "walkParkStay", 66.55, 0.0, 161.69)
    wnode(ctx, "walkParkPlay", 70.0, 0.0, 171.0)
    # the showroom: the pavement by the door, the floor, the manager, the car for sale, the
    # cash machine outside
    wnode(ctx, "walkShowroomFront", 100.0, 0.0, 65.5)
    wnode(ctx, "walkShowroomDoor", 100.0, 0.0, 70.0)
    wnode(ctx, "walkShowroomFloor", 100.0, 0.0, 74.5)
    wnode(ctx, "walkShowroomManager", *S["manager"])
    wnode(ctx, "walkShowroomCar", *S["car for sale"])
    wnode(ctx, "walkShowroomAtm", *S["atm"])
    # the pet shop: the road side, the door in its east wall, the dogs' pen, the counter
    wnode(ctx, "walkPetShopFront", -228.5, 0.0, 112.0)
    wnode(ctx, "walkPetShopDoor", -234.0, 0.0, 112.0)
    wnode(ctx, "walkPetShopPen", *S["dog pen"])
    wnode(ctx, "walkPetShopFloor", -239.0, 0.0, 115.5)
    wnode(ctx, "walkPetShopCounter", -241.77, 0.0, 120.02)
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
        wlink(ctx, a, b)


def walk_objects(ctx):
    links = {k: [] for k in ctx.walk}
    for a, b in ctx.walk_links:
        links[a].append("#" + b)
    nodes = []
    for k, p in ctx.walk.items():
        c = {"type": "WalkNode"}
        if links[k]:
            c["links"] = links[k]
        nodes.append(obj(k[4:], id=k, pos=p, comps=[c]))
    return obj("WalkPaths", id="walkPaths", children=nodes,
               comment="Where people walk: doorways, the stairs' foot and top, each room, the "
                       "porch and the car, the mall. Every straight leg between linked nodes is "
                       "clear of walls.")
