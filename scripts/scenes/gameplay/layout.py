"""Where the town's things stand: the house's floor heights, the named spots tasks happen
at, where levels and stories start, where routines put the body and the cars."""

G = 0.57  # ground floor top of the house
U = 4.28  # upper floor top
SLAB = 0.2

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


FLOORS = {"GroundFloor", "UpperFloor", "UpperLanding", "UpperFloorNorth"}


# Where sleepers lie: on the mattress (0.3 m up a 0.5 m bed), the head on the pillow.
BOY_BED = [-0.5, G + 0.3, -8.87]
GIRL_BED = [6.5, G + 0.3, -8.87]
PARENTS_BED = [-9.8, U + 0.26, -6.13]  # a little into the soft mattress
# A child sitting (hips 0.32 m up) on a dining chair's seat (0.48 m) or the sofa's (0.34 m).
ON_CHAIR = 0.22
ON_SOFA = 0.075


# Ground kept free of dressing: the garden, the park, the school yard, the car park of the mall.
KEEP_CLEAR = [(-13, -12, 26, 18), (48, 164, 96, 196), (-24, 68, -4, 90), (-96, 36, -54, 46)]


# The solid ground's corners (x, z): every building and road well inside.
WORLD_EDGE = ((-300, -165), (225, 260))


PARK = (72, 0.015, 180)  # the park's centre


# Where the trolley's handle is from its middle (the trolley model at 0.7 x 1.0 x 1.0): the
# pushing hands hold it there.
TROLLEY_HANDLE = (0, 0.478, -0.477)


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
