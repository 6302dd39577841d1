"""The town round the house: the buildings, the scenery, the park and the town's props."""

import math

from .builders import (boxcol, camera, dressing, figure, furniture, look, mesh, obj, prop, r3,
                       solid, steps_on, trunk)
from .house import house, windows_along
from .layout import G, PARK, WORLD_EDGE
from .lighting import lighting, lit_pane
from .palette import (ADULT, BUTTER, CHILD, CREAM, GIRL_CLOTHES, GLASS, HEDGE, HONEY, LAWN, LILAC,
                      LOOKS, MINT, PEACH, SKY_BLUE, SLATE, TERRACOTTA, TRIM, WHITE, WOOD)
from .paths import walk_objects
from .rig import hand_hold
from .roads import clear_of_places, road_segments, roads_objects


def building(ctx, name, id, lo, hi, door_side, door_lo, door_hi, color, height=7.0):
    """Four walls with one doorway (side "N","S","E","W", door span along the wall)."""
    t = 1.0  # thick enough that a car at speed never passes through
    x0, z0 = lo
    x1, z1 = hi
    parts = []
    def wall(n, a, b):
        parts.append(solid(ctx, n, a, b, color, cutaway=True))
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


def scenery(ctx):
    """Dressing round the places: other houses along the streets, roadside trees, a meadow
    wider than the playing field and hills on the horizon."""
    houses, trees = [], []
    placed = []
    walls = [CREAM, PEACH, MINT, SKY_BLUE, BUTTER, LILAC]
    roofs = [TERRACOTTA, SLATE, [0.7, 0.3, 0.25], [0.45, 0.4, 0.5]]
    k = 0
    for pa, pb, d, length, ux, uz, yaw in road_segments(ctx):
        for j in range(int(length / 26)):
            t = (13 + 26 * j) / length
            for side in (1, -1):
                x = pa[0] + d[0] * t + uz * 15 * side
                z = pa[2] + d[1] * t - ux * 15 * side
                if not clear_of_places(ctx, x, z, 6) or any(math.hypot(x - q[0], z - q[1]) < 14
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
            if clear_of_places(ctx, x, z, 1.6) and all(math.hypot(x - q[0], z - q[1]) > 6 for q in placed):
                n = len(trees)
                kind = "pine_tree" if n % 4 == 3 else "tree"
                size = [3.2, 5.5 + n % 3, 3.2]
                trees.append(furniture(ctx, "Tree", kind, (x, 0, z), size,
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


def ambience(clip, centre, size, fade, volume):
    """A place's sound, heard while the camera is inside the box (fading out over `fade` m)."""
    return obj("Ambience", pos=centre, comps=[
        {"type": "AudioSource", "clip": clip, "loop": True, "bus": "ambience"},
        {"type": "PlaceAmbience", "source": "#" + clip, "size": r3(size), "fade": fade,
         "volume": volume}], id=clip)


def town(ctx):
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
    kids.append(house(ctx))
    kids.append(obj("Garden", children=[
        obj("Path", pos=[12, 0.01, 9.9], comps=[mesh("box", [0.85, 0.8, 0.72], [3, 0.02, 1]),
                                                steps_on("footsteps_road", [3, 2, 1])]),
        obj("Driveway", pos=[18, 0.01, 9], comps=[mesh("box", [0.62, 0.6, 0.58], [6, 0.02, 8]),
                                                  steps_on("footsteps_road", [6, 2, 8])]),
    ]))
    # school north of the main road: red brick, slate roof, a yard with its flag, the clock
    school = building(ctx, "School", "school", (-50, 70), (-24, 88), "S", -39.5, -34.5,
                      [0.86, 0.5, 0.38], height=8)
    school += shell("school", (-50, 70), (-24, 88), 8, "roof_gable", SLATE, "S", -39.5, -34.5,
        [0.85, 0.78, 0.65], awning=[0.25, 0.45, 0.85],
                    sills=(1.2, 4.8))
    school += [
        obj("Yard", pos=[-14, 0.012, 79], comps=[mesh("box", [0.72, 0.7, 0.68], [18, 0.02, 18]),
                                                 steps_on("footsteps_road", [18, 2, 18])]),
        dressing("YardLine", "rug", (-14, 0.022, 79), [8, 0.004, 8], [0.95, 0.95, 0.9], [0.95, 0.95, 0.9]),
        furniture(ctx, "FlagPole", "flag_pole", (-46, 0, 66.2), [1.4, 8, 0.3], [0.2, 0.45, 0.9], WHITE),
        dressing("Clock", "clock", (-37, 5.0, 69.4), [1.8, 1.8, 0.2], WHITE, [0.2, 0.2, 0.25], yaw=180),
        sign("SchoolSign", (-37, 3.2, 69.35), [5.0, 1.0, 0.15], [0.25, 0.45, 0.85], WHITE, yaw=180),
        furniture(ctx, "YardSlide", "slide", (-12, 0, 84), [1.2, 2.2, 3.6], [0.95, 0.75, 0.25], [0.35, 0.55, 0.85]),
        furniture(ctx, "YardBench", "bench", (-19, 0, 72), [1.8, 0.9, 0.6], HONEY, [0.3, 0.3, 0.32], yaw=180),
    ]
    for k, (x0, x1) in enumerate([(-23, -15), (-13, -5)]):
        school.append(furniture(ctx, f"YardFence{k}", "fence", ((x0 + x1) / 2, 0, 70), [x1 - x0, 1.2, 0.1],
                               WHITE, [0.3, 0.45, 0.8]))
    school.append(furniture(ctx, "YardFenceEast", "fence", (-5, 0, 79), [18, 1.2, 0.1], WHITE,
                           [0.3, 0.45, 0.8], yaw=90))
    kids.append(obj("School", id="school", children=school))
    # mall south of its car park; door in the north wall behind a wide glass front
    mall = building(ctx, "Mall", "mall", (-95, 16), (-55, 36), "N", -77.5, -71.5, SKY_BLUE)
    goods = [[0.95, 0.45, 0.35], [0.4, 0.7, 0.95], [0.98, 0.85, 0.35], [0.5, 0.8, 0.45]]
    mall += [
        solid(ctx, "TrolleyBay", [-84.5, 0, 31], [-83.5, 0.4, 35], [0.6, 0.62, 0.66]),
        solid(ctx, "Shelf", [-90, 0, 22], [-82, 2.0, 23.2], goods[0], model="shelf", color2=WHITE),
        solid(ctx, "ShelfSecond", [-90, 0, 18.5], [-82, 2.0, 19.7], goods[1], model="shelf", color2=WHITE),
        solid(ctx, "CheckOut", [-66, 0, 26], [-62, 1.0, 27.2], [0.95, 0.5, 0.35], model="checkout",
              color2=[0.35, 0.35, 0.4]),
    ]
    mall += shell("mall", (-95, 16), (-55, 36), 7, "roof_flat", [0.85, 0.86, 0.9], "N", -77.5, -71.5,
        [0.78, 0.76, 0.72], awning=[0.92, 0.3, 0.3],
                  glass_sides=("N",))
    mall += [
        furniture(ctx, "ShelfThird", "shelf", (-74, 0, 18.6), [7, 2.0, 1.2], goods[2], WHITE),
        furniture(ctx, "ShelfFourth", "shelf", (-74, 0, 22.6), [7, 2.0, 1.2], goods[3], WHITE),
        furniture(ctx, "ShelfWall", "shelf", (-92, 0, 29), [1.0, 2.2, 8], goods[2], WHITE, yaw=90),
        furniture(ctx, "CheckOutSecond", "checkout", (-59, 0, 26.6), [4, 1.0, 1.2], [0.95, 0.5, 0.35],
                 [0.35, 0.35, 0.4]),
        sign("MallSign", (-74.5, 4.6, 36.7), [7.0, 1.4, 0.2], [0.92, 0.3, 0.3], WHITE),
    ]
    mall += [furniture(ctx, f"BayTrolley{k}", "trolley", (-82.8, 0, 33.2 + 1.05 * k), [0.7, 1.0, 1.0],
                      [0.75, 0.77, 0.8], [0.3, 0.3, 0.35]) for k in range(2)]
    mall.append(ambience("mall_murmur", (-75, 3.5, 26), (40, 7, 20), 10, 0.6))
    kids.append(obj("Mall", id="mall", children=mall))
    # the office: a tower over its hall, rows of desks
    office = building(ctx, "Office", "office", (-262, 124), (-236, 152), "E", 135.5, 139.5,
                      [0.7, 0.76, 0.82], height=10)
    office += [solid(ctx, "OfficeDesk", [-251, 0, 129], [-247, 0.8, 131], [0.95, 0.95, 0.93],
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
        furniture(ctx, "AttendanceBoard", "sign", (-241, 0.03, 140.2), [1.4, 1.8, 0.15], [0.95, 0.85, 0.4],
                 [0.4, 0.42, 0.48], yaw=180),
    ]
    for k, (x, z) in enumerate([(-257, 130), (-257, 143), (-250, 143), (-257, 148), (-250, 148)]):
        office.append(furniture(ctx, f"Desk{k}", "office_desk", (x, 0, z), [4, 0.8, 2], [0.95, 0.95, 0.93],
                               [0.4, 0.42, 0.48]))
        office.append(furniture(ctx, f"Chair{k}", "office_chair", (x, 0, z + 1.5), [0.6, 1.1, 0.6],
                               [0.25, 0.28, 0.35], [0.5, 0.5, 0.55], yaw=180))
    kids.append(obj("Office", id="office", children=office))
    # the gym: big windows, its machines
    gym = building(ctx, "Gym", "gym", (124, -124), (150, -94), "E", -111, -107, BUTTER)
    gym += shell("gym", (124, -124), (150, -94), 7, "roof_flat", [0.95, 0.55, 0.3], "E", -111, -107,
        [0.55, 0.6, 0.68], awning=[0.95, 0.55, 0.3],
                 glass_sides=("N", "E"))
    gym += [furniture(ctx, f"Treadmill{k}", "treadmill", (129 + 3.2 * k, 0, -99), [1.0, 1.4, 2.0],
                     [0.3, 0.3, 0.34], [0.9, 0.35, 0.3]) for k in range(4)]
    gym += [furniture(ctx, f"Bike{k}", "exercise_bike", (129 + 2.6 * k, 0, -119.5), [0.6, 1.3, 1.3],
                     [0.3, 0.3, 0.34], [0.9, 0.35, 0.3]) for k in range(4)]
    gym += [furniture(ctx, "WeightBench", "weight_bench", (140, 0, -113), [0.8, 1.0, 1.8], [0.3, 0.3, 0.34],
                     [0.9, 0.35, 0.3]),
            dressing("GymMat", "rug", (145.5, 0.03, -111.5), [4.0, 0.02, 3.6], [0.3, 0.55, 0.85],
                     [0.3, 0.55, 0.85]),
            sign("GymSign", (150.7, 4.2, -109), [0.2, 1.3, 5.0], [0.9, 0.35, 0.3], WHITE,
                 yaw=90)]
    gym.append(ambience("gym_ambience", (137, 3.5, -109), (26, 7, 30), 8, 0.6))
    kids.append(obj("Gym", id="gym", children=gym))
    # the hospital: white walls, red crosses, beds, the doctor at the reception
    hospital = building(ctx, "Hospital", "hospital", (15, 214), (50, 230), "S", 29.5, 33.5,
                        [0.94, 0.95, 0.96], height=9)
    hospital += [solid(ctx, "HospitalBed", [24, 0, 224], [26, 0.6, 227], WHITE, model="hospital_bed",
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
        furniture(ctx, "Reception", "reception", (31.6, 0.03, 221.2), [2.6, 1.1, 0.8], [0.45, 0.7, 0.85], WHITE,
                 yaw=180),
        figure("Doctor", "doctor", (31.6, 0.03, 222.3), WHITE, [0.45, 0.7, 0.8], yaw=180,
               pose="Talking"),
        furniture(ctx, "BedSecond", "hospital_bed", (19, 0, 223.5), [2, 0.6, 3], WHITE, [0.55, 0.75, 0.9]),
        furniture(ctx, "BedThird", "hospital_bed", (42, 0, 225.5), [2, 0.6, 3], WHITE, [0.55, 0.75, 0.9]),
        furniture(ctx, "BedFourth", "hospital_bed", (46, 0, 225.5), [2, 0.6, 3], WHITE, [0.55, 0.75, 0.9]),
    ]
    kids.append(obj("Hospital", id="hospital", children=hospital))
    # the car showroom: cars on plinths behind glass, the manager's desk, the cash machine outside
    showroom = building(ctx, "Showroom", "showroom", (85, 68), (115, 86), "S", 97, 103, [0.92, 0.93, 0.96])
    showroom += [solid(ctx, "ManagerDesk", [92, 0, 76], [93, 0.8, 79], [0.95, 0.95, 0.93], model="desk",
                       color2=[0.4, 0.42, 0.48], yaw=90),
                 figure("Manager", "salesman", (91.2, 0, 77.5), [0.25, 0.3, 0.45], [0.2, 0.2, 0.25],
                        yaw=90, pose="Talking"),
                 solid(ctx, "CashMachine", [108, 0, 66.6], [109.2, 1.8, 67.4], [0.3, 0.55, 0.45],
                       model="cash_machine", color2=[0.25, 0.25, 0.28], yaw=180)]
    showroom += shell("showroom", (85, 68), (115, 86), 7, "roof_flat", [0.4, 0.45, 0.55], "S", 97, 103,
        [0.7, 0.72, 0.77], awning=[0.2, 0.3, 0.5],
                      glass_sides=("S", "E"))
    showroom += [
        dressing("PlinthForSale", "plinth", (106, 0, 80), [3.4, 0.15, 5.4], WHITE, [0.55, 0.6, 0.7]),
        dressing("PlinthWest", "plinth", (89.5, 0, 71.5), [3.4, 0.15, 5.4], WHITE, [0.55, 0.6, 0.7]),
        furniture(ctx, "ShowCarWest", "car", (89.5, 0.15, 71.5), [1.9, 1.5, 4.3], [0.3, 0.6, 0.95],
                 [0.15, 0.15, 0.17]),
        dressing("PlinthNorth", "plinth", (96, 0, 83), [5.4, 0.15, 3.4], WHITE, [0.55, 0.6, 0.7]),
        furniture(ctx, "ShowCarNorth", "car", (96, 0.15, 83), [1.9, 1.5, 4.3], [0.4, 0.85, 0.55],
                 [0.15, 0.15, 0.17], yaw=90),
        sign("ShowroomSign", (100, 4.6, 67.35), [8.0, 1.3, 0.2], [0.2, 0.3, 0.5], [0.98, 0.8, 0.2],
             yaw=180),
    ]
    kids.append(obj("Showroom", id="showroom", children=showroom))
    # the pet shop by the office road: kennels, the dogs' pen, the counter, the paw sign
    petshop = building(ctx, "PetShop", "petshop", (-252, 106), (-232, 122), "E", 110, 114, MINT, height=5)
    petshop += [solid(ctx, "PetCounter", [-244.2, 0, 118.5], [-243.2, 1.0, 121.5], HONEY, model="counter",
                      color2=WOOD, yaw=90),
                figure("ShopKipper", "shopkeeper", (-245.2, 0, 120), [0.3, 0.65, 0.45],
                       [0.35, 0.3, 0.28], yaw=90, pose="Talking"),
                solid(ctx, "DogPen", [-241, 0, 107], [-236, 0.5, 107.3], HONEY, model="fence", color2=WOOD),
                figure("PenDog", "dog", (-238.5, 0, 108.4), [0.8, 0.6, 0.38], [0.95, 0.9, 0.8],
                       size=[0.25, 0.3, 0.5])]
    petshop += shell("petshop", (-252, 106), (-232, 122), 5, "roof_gable", TERRACOTTA, "E", 110, 114, [0.85, 0.68, 0.45],
                     awning=[0.35, 0.7, 0.45])
    paw = [0.45, 0.28, 0.18]
    petshop += [
        furniture(ctx, "Kennel", "kennel", (-244.5, 0, 107.6), [1.3, 1.2, 1.3], [0.85, 0.45, 0.3], HONEY),
        furniture(ctx, "KennelSecond", "kennel", (-248, 0, 107.6), [1.3, 1.2, 1.3], [0.4, 0.6, 0.85], HONEY),
        furniture(ctx, "KennelThird", "kennel", (-250.6, 0, 112), [1.3, 1.2, 1.3], [0.9, 0.75, 0.35], HONEY,
                 yaw=90),
        figure("KennelDog", "dog", (-248, 0, 109.2), [0.95, 0.92, 0.85], [0.4, 0.3, 0.25],
               size=[0.25, 0.3, 0.5]),
        furniture(ctx, "PetShelf", "shelf", (-250.8, 0, 118), [0.8, 1.8, 4], [0.95, 0.6, 0.3], WHITE, yaw=90),
        sign("PawSign", (-231.35, 3.0, 112), [0.2, 1.6, 2.6], [0.98, 0.92, 0.75], HONEY, yaw=-90,
             children=[obj("Pad", pos=[0, -0.15, -0.12], comps=[mesh("sphere", paw, [0.7, 0.6, 0.05])])]
             + [obj(f"Toe{k}", pos=[dx, 0.35, -0.12], comps=[mesh("sphere", paw, [0.28, 0.28, 0.05])])
                for k, dx in enumerate([-0.45, -0.16, 0.16, 0.45])]),
    ]
    kids.append(obj("PetShop", id="petshop", children=petshop))
    kids.append(obj("Park", id="park", pos=[72, 0.015, 180],
                    comps=[mesh("box", [0.4, 0.7, 0.32], [44, 0.02, 28])],
                    children=park_dressing(ctx) + [ambience("park_birds", (0, 3, 0), (44, 10, 28), 15,
                                                         0.7)]))
    kids += town_props(ctx)
    kids.append(roads_objects(ctx))
    kids.append(walk_objects(ctx))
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
    kids.append(scenery(ctx))
    return obj("Town", comps=[lighting()], children=kids)


def park_dressing(ctx):
    """Trees round the lawn, benches, the slide and the swings (positions from the park's
    centre, 72, 180)."""
    out = []
    for k, (x, z) in enumerate([(-20, -10), (-20, 8), (-12, 13), (0, 13.5), (12, 13), (20, 7),
                                (20, -4), (16, -11), (-6, -12)]):
        kind = "pine_tree" if k % 3 == 2 else "tree"
        size = [3.4, 6 + (k % 3), 3.4]
        out.append(furniture(ctx, f"Tree{k}", kind, (x, 0, z), size, [0.35 + 0.04 * (k % 3), 0.66, 0.3],
                             WOOD, box=trunk(size), origin=PARK))
    out += [
        furniture(ctx, "Slide", "slide", (9, 0, -3), [1.2, 2.4, 4.0], [0.95, 0.4, 0.35], [0.3, 0.55, 0.9], origin=PARK),
        furniture(ctx, "Swings", "swing", (-9, 0, -1), [3.6, 2.6, 1.8], [0.3, 0.55, 0.9], [0.95, 0.8, 0.3], origin=PARK),
        furniture(ctx, "Bench", "bench", (-6, 0, 9), [1.8, 0.9, 0.6], HONEY, [0.3, 0.3, 0.32], yaw=180, origin=PARK),
        furniture(ctx, "BenchSecond", "bench", (6, 0, 9), [1.8, 0.9, 0.6], HONEY, [0.3, 0.3, 0.32], yaw=180, origin=PARK),
        furniture(ctx, "BenchThird", "bench", (17, 0, 1), [1.8, 0.9, 0.6], HONEY, [0.3, 0.3, 0.32], yaw=-90, origin=PARK),
        dressing("Sandbox", "rug", (-8, 0, 6), [3, 0.08, 3], [0.95, 0.85, 0.55], HONEY),
        furniture(ctx, "FlowerBed", "bush", (2, 0, -12), [4, 0.5, 1.2], [0.95, 0.5, 0.6], origin=PARK),
        furniture(ctx, "Hedge", "bush", (12, 0, -13.4), [10, 1.0, 0.9], HEDGE, origin=PARK),
    ]
    return out


def town_props(ctx):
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
    ctx.furniture.append(([fountain[0] - 1.05, 0, fountain[2] - 1.05],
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
