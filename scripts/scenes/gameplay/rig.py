"""The player rig: the mother's body, the family car and the driving controls."""

from .builders import boxcol, label, look, mesh, obj, r3, rect
from .layout import G, TROLLEY_HANDLE
from .palette import (ADULT, BOY_CLOTHES, BOY_NIGHT, CHILD, GIRL_CLOTHES, GIRL_NIGHT, LOOKS,
                      OUTFIT_SLOTS, SLOT_LOOKS, WHITE)


def objective_arrow(name, id, height, scale=1.0):
    """The arrow that turns to face the shown objective marker, `height` over its holder."""
    k = scale
    # Guidance of play: drawn from the walking and driving cameras only, never into a cut scene
    # or a task's fixed shot, where it would loom over the people.
    shown = {"type": "ShownWith", "cameras": ["#firstCamera", "#DrivoCamera"]}
    return obj(name, id=id, pos=[0, height, 0], comps=[{"type": "ArrowController"}, shown], children=[
        # A flat arrow on a darker rim, lit and tipped towards the camera behind the player, so
        # its face and outline read as an arrow from there.
        obj("Shaft", pos=[0, 0, 0.25 * k], rot=[25, 0, 0],
            comps=[look("arrow", [1, 0.82, 0.2], [0.8 * k, 0.13 * k, 0.9 * k], [0.62, 0.3, 0.05])]),
        obj("Head", pos=[0, 0, 0.45 * k])])


def hand_hold(hand, offset, rotation=None, follow=False, holder="#mother"):
    """Drawn in the hands of the first figure shown under `holder`."""
    h = {"type": "HandHold", "holder": holder, "hand": hand, "offset": r3(offset)}
    if rotation:
        h["rotation"] = r3(rotation)
    if follow:
        h["followHand"] = True
    return h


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
