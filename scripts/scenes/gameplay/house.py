"""The family's two-storey house and its furniture."""

from .builders import CHAIR_BOX, dressing, furniture, mesh, obj, r3, ramp, solid, steps_on, trunk
from .layout import G, SLAB, U
from .lighting import lamp_glow, lit_pane
from .palette import GLASS, HEDGE, HONEY, INTERIOR, PEACH, TERRACOTTA, TRIM, WHITE, WOOD


def house(ctx):
    wall = PEACH
    inner = INTERIOR
    floor = HONEY
    upper_floor = [0.86, 0.68, 0.46]
    t = 0.3
    parts = []
    # floors
    parts.append(solid(ctx, "GroundFloor", [-11, 0, -10], [15, G, 6], floor))
    parts.append(solid(ctx, "UpperFloor", [-11, U - SLAB, -10], [15, U, 4], upper_floor, id="houseUpperFloor"))
    parts.append(solid(ctx, "UpperLanding", [-11, U - SLAB, 4], [-9.5, U, 6], upper_floor,
                       id="houseUpperLanding"))
    parts.append(solid(ctx, "UpperFloorNorth", [-0.5, U - SLAB, 4], [15, U, 6], upper_floor,
                       id="houseUpperFloorNorth"))
    # outer walls, one storey and a half high; the roof over them hides while anyone is inside
    H = 7.0
    parts.append(solid(ctx, "WallSouth", [-11 - t / 2, 0, -10 - t / 2], [15 + t / 2, H, -10 + t / 2], wall,
                       cutaway=True))
    parts.append(solid(ctx, "WallWest", [-11 - t / 2, 0, -10], [-11 + t / 2, H, 6], wall, cutaway=True))
    parts.append(solid(ctx, "WallEast", [15 - t / 2, 0, -10], [15 + t / 2, H, 6], wall, cutaway=True))
    parts.append(solid(ctx, "WallNorthWest", [-11 - t / 2, 0, 6 - t / 2], [10.5, H, 6 + t / 2], wall,
                       cutaway=True))
    parts.append(solid(ctx, "WallNorthEast", [13.5, 0, 6 - t / 2], [15 + t / 2, H, 6 + t / 2], wall,
                       cutaway=True))
    parts.append(solid(ctx, "FrontDoorLintel", [10.5, 3.0, 6 - t / 2], [13.5, H, 6 + t / 2], wall,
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
    parts.append(solid(ctx, "StairRail", [-9.5, U, 3.9], [-0.5, U + 1.0, 4.0], TRIM, id="houseStairRail"))
    parts.append(solid(ctx, "StairRailEnd", [-0.55, U, 4.0], [-0.45, U + 1.0, 5.85], TRIM,
                       id="houseStairRailEnd"))
    # ground floor partitions
    h0, h1 = G, U - SLAB
    w = 0.2
    parts.append(solid(ctx, "ChildRoomWallNorthW", [-2, h0, -2 - w / 2], [2, h1, -2 + w / 2], inner, cutaway=True))
    parts.append(solid(ctx, "ChildRoomWallNorthE", [4, h0, -2 - w / 2], [8, h1, -2 + w / 2], inner, cutaway=True))
    parts.append(solid(ctx, "ChildRoomWallWest", [-2 - w / 2, h0, -10], [-2 + w / 2, h1, -2], inner, cutaway=True))
    parts.append(solid(ctx, "ChildRoomWallEast", [8 - w / 2, h0, -10], [8 + w / 2, h1, -2], inner, cutaway=True))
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
        parts.append(solid(ctx, name, lo, hi, tiles if name.startswith("WashRoom") else inner,
                           id="house" + name, cutaway=True))
    # furniture (solid)
    parts.append(solid(ctx, "WashBasin", [3.1, U, 1.1], [4.1, U + 0.9, 1.6], WHITE, id="houseWashBasin",
                       model="basin", color2=[0.75, 0.75, 0.78]))
    parts.append(solid(ctx, "Mirror", [3.1, U + 1.3, 1.1], [4.1, U + 2.1, 1.15], [0.75, 0.88, 0.97],
                       collide=False, id="houseMirror", model="mirror", color2=TRIM))
    parts.append(solid(ctx, "KitchenCounter", [12.6, G, -9.85], [14.85, G + 0.9, -4.0], [0.93, 0.93, 0.9],
                       model="counter", color2=[0.55, 0.6, 0.65], yaw=-90))
    parts.append(solid(ctx, "Stove", [12.7, G + 0.9, -7.6], [13.6, G + 0.95, -6.6], [0.93, 0.93, 0.9],
                       collide=False, model="stove", color2=[0.78, 0.78, 0.8]))
    parts.append(solid(ctx, "Sink", [12.7, G + 0.85, -6.4], [13.6, G + 0.92, -5.6], [0.8, 0.83, 0.87],
                       collide=False, model="kitchen_sink", color2=[0.6, 0.62, 0.66]))
    parts.append(solid(ctx, "DiningTable", [9.5, G, -0.5], [11.5, G + 0.8, 1.0], HONEY, model="table",
                       color2=WOOD))
    parts.append(solid(ctx, "BoyBed", [-1.5, G, -9.8], [0.5, G + 0.5, -7.0], [0.4, 0.6, 0.95], model="bed",
                       color2=HONEY))
    parts.append(solid(ctx, "GirlBed", [5.5, G, -9.8], [7.5, G + 0.5, -7.0], [0.97, 0.6, 0.78], model="bed",
                       color2=HONEY))
    parts.append(solid(ctx, "Sofa", [5.0, G, -1.6], [7.5, G + 0.6, -0.8], [0.45, 0.65, 0.6], model="sofa",
                       color2=WOOD))
    parts.append(solid(ctx, "Television", [5.0, G + 1.2, 5.7], [7.5, G + 2.5, 5.85], [0.12, 0.12, 0.14],
                       collide=False, model="television", color2=[0.2, 0.25, 0.35], yaw=180))
    parts.append(solid(ctx, "Wardrobe", [-10.8, G, -9.0], [-9.8, G + 2.2, -6.0], WOOD, model="wardrobe",
                       color2=HONEY, yaw=90))
    parts.append(solid(ctx, "ParentsBed", [-10.8, U, -7.2], [-8.8, U + 0.5, -4.8], [0.82, 0.78, 0.95],
                       id="houseParentsBed", model="bed", color2=WOOD))
    parts.append(solid(ctx, "ParentsWardrobe", [-10.8, U, -2.5], [-9.8, U + 2.2, -0.6], WOOD,
                       id="houseParentsWardrobe", model="wardrobe", color2=HONEY, yaw=90))
    parts.append(solid(ctx, "TrashBox", [8.4, G, -9.8], [9.1, G + 0.7, -9.1], [0.35, 0.6, 0.4]))
    parts.append(solid(ctx, "Dustbin", [6.2, 0, 11.2], [7.2, 1.0, 12.0], [0.3, 0.45, 0.32]))
    parts += house_dressing(ctx, H)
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


def house_dressing(ctx, H):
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
        furniture(ctx, "Fridge", "fridge", (14.4, G, -3.45), [0.8, 1.9, 0.8], WHITE, [0.6, 0.62, 0.66],
                 yaw=-90),
        furniture(ctx, "KitchenShelf", "shelf", (14.6, G + 1.6, -8.5), [0.4, 0.6, 2.0], HONEY, WOOD, yaw=-90),
        # pushed in at the table, clear of the way from the kitchen to the hall; solid to the
        # seat's legs, the back leans over the table
        furniture(ctx, "ChairWest", "chair", (9.25, G, 0.25), [0.5, 0.9, 0.5], HONEY, WOOD, yaw=90,
                  box=CHAIR_BOX),
        furniture(ctx, "ChairEast", "chair", (11.75, G, 0.25), [0.5, 0.9, 0.5], HONEY, WOOD, yaw=-90,
                  box=CHAIR_BOX),
        furniture(ctx, "ChairNorth", "chair", (10.5, G, 1.15), [0.5, 0.9, 0.5], HONEY, WOOD, yaw=180,
                  box=CHAIR_BOX),
        dressing("LoungeRug", "rug", (6.2, G, 1.8), [3.6, 0.02, 3.4], [0.95, 0.75, 0.45], [0.85, 0.5, 0.35]),
        furniture(ctx, "Bookshelf", "bookshelf", (2.6, G, 5.6), [1.6, 2.0, 0.4], WOOD, HONEY, yaw=180),
        furniture(ctx, "LoungeLamp", "lamp", (4.3, G, -1.3), [0.4, 1.6, 0.4], [1, 0.93, 0.7], WOOD,
                  children=lamp_glow(0.6, radius=0.5)),
        dressing("ChildRug", "rug", (3.4, G, -7.6), [2.6, 0.02, 1.8], [0.6, 0.85, 0.95], [0.95, 0.9, 0.5]),
        # the children's desks at their height, a small chair at each
        furniture(ctx, "StudyDeskBoy", "desk", (1.55, G, -5.0), [1.2, 0.6, 0.7], HONEY, WOOD, yaw=90),
        furniture(ctx, "StudyDeskGirl", "desk", (5.45, G, -5.0), [1.2, 0.6, 0.7], HONEY, WOOD, yaw=-90),
        furniture(ctx, "StudyChairBoy", "chair", (2.42, G, -5.0), [0.38, 0.5, 0.38], [0.4, 0.6, 0.95], WOOD,
                  yaw=-90),
        furniture(ctx, "StudyChairGirl", "chair", (4.58, G, -5.0), [0.38, 0.5, 0.38], [0.97, 0.6, 0.78],
                  WOOD, yaw=90),
        furniture(ctx, "ToyShelf", "shelf", (-1.5, G, -3.0), [1.4, 1.2, 0.4], [0.95, 0.6, 0.5], HONEY, yaw=90),
        solid(ctx, "WashingMachine", [-10.75, G, -3.85], [-10.05, G + 0.9, -3.15], WHITE),
        furniture(ctx, "UtilityShelf", "shelf", (-10.7, G, 1.5), [0.5, 2.0, 1.6], HONEY, WOOD, yaw=90),
        dressing("HallRug", "rug", (11.8, G, 3.4), [2.2, 0.02, 3.0], [0.75, 0.35, 0.3], [0.95, 0.85, 0.6]),
    ]
    # the upper storey
    up += [
        furniture(ctx, "Bathtub", "bathtub", (1.9, U, 5.45), [1.8, 0.6, 0.8], WHITE, [0.75, 0.75, 0.78]),
        furniture(ctx, "Toilet", "toilet", (6.0, U, 1.6), [0.45, 0.8, 0.65], WHITE, [0.75, 0.75, 0.78], yaw=-90),
        furniture(ctx, "Closet", "wardrobe", (6.05, U, 4.0), [0.6, 2.0, 1.1], WHITE, HONEY, yaw=-90),
        dressing("BathMat", "rug", (3.2, U, 3.2), [1.6, 0.02, 1.0], [0.6, 0.85, 0.9], WHITE),
        dressing("BedroomRug", "rug", (-7.2, U, -5.8), [2.6, 0.02, 3.0], [0.85, 0.7, 0.9], [0.95, 0.9, 0.8]),
        furniture(ctx, "BedsideLamp", "lamp", (-10.5, U, -8.0), [0.35, 0.9, 0.35], [1, 0.93, 0.7], WOOD,
                  children=lamp_glow(0.25, radius=0.35)),
        furniture(ctx, "Dresser", "shelf", (-4.0, U, -9.6), [1.4, 1.0, 0.5], WOOD, HONEY),
    ]
    # the garden: lawn edge hedges, trees, the drive's fence either side of the gate
    garden = [
        furniture(ctx, "HedgeFront", "bush", (-3.0, 0, 6.9), [12, 0.9, 0.9], HEDGE),
        furniture(ctx, "HedgeFrontEast", "bush", (5.8, 0, 6.9), [3.6, 0.9, 0.9], HEDGE),
        furniture(ctx, "GardenTree", "tree", (-8.5, 0, 12.5), [3.2, 5.5, 3.2], [0.38, 0.68, 0.3], WOOD,
                  box=trunk([3.2, 5.5, 3.2])),
        furniture(ctx, "GardenTreeEast", "tree", (1.5, 0, 13.8), [2.8, 4.8, 2.8], [0.45, 0.72, 0.32], WOOD,
                  box=trunk([2.8, 4.8, 2.8])),
        furniture(ctx, "FlowerBed", "bush", (-6.0, 0, 14.5), [3.0, 0.5, 1.0], [0.95, 0.55, 0.65]),
        furniture(ctx, "FlowerBedEast", "bush", (9.0, 0, 14.8), [3.0, 0.5, 1.0], [0.98, 0.85, 0.4]),
    ]
    for k, (x0, x1) in enumerate([(-11.5, -4.5), (-4.5, 2.5), (2.5, 9.5), (9.5, 14.2)]):
        garden.append(furniture(ctx, f"FenceNorth{k}", "fence", ((x0 + x1) / 2, 0, 16.5), [x1 - x0, 1.1, 0.1],
                               [0.97, 0.96, 0.92], HONEY))
    garden.append(furniture(ctx, "FenceNorthEast", "fence", (23, 0, 16.5), [2.0, 1.1, 0.1], [0.97, 0.96, 0.92],
                           HONEY))
    for k, (z0, z1) in enumerate([(6.3, 11.4), (11.4, 16.5)]):
        garden.append(furniture(ctx, f"FenceWest{k}", "fence", (-11.5, 0, (z0 + z1) / 2), [z1 - z0, 1.1, 0.1],
                               [0.97, 0.96, 0.92], HONEY, yaw=90))
    return ([roof, obj("UpperStorey", id="houseUpperStorey", children=up),
             obj("Windows", children=wins), door, porch_light, obj("Rooms", children=down),
             obj("GardenDressing", children=garden)])
