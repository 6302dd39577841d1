"""Level index 0, "Morning Rush": its task triggers, footsteps, props and cameras."""

from ..builders import calls, camera, covers, look, mesh, obj, ph_call, prop, trigger
from ..layout import BOY_BED, G, GIRL_BED, PLACED, S, U
from ..palette import BOY_DUVET, BOY_NIGHT, CHILD, GIRL_DUVET, GIRL_NIGHT
from ..paths import footsteps, walk_route


def build(ctx):
    kids = [
        trigger(ctx, "TriggerPoint1", "WashRoom", S["basin"], 0, active=True),
        trigger(ctx, "TriggerPoint2", "Child", S["child room"], 0),
        trigger(ctx, "TriggerPoint3", "Baking", S["stove"], 0),
        trigger(ctx, "TriggerPoint4", "FoodServe", S["table"], 0),
        footsteps("Level1FootSetp1", walk_route(ctx, ctx.starts[0][0], S["basin"]), 0, active=True),
        footsteps("Level1FootSetp2", walk_route(ctx, PLACED["wash basin"], S["child room"]), 0),
        footsteps("Level1FootSetp3", walk_route(ctx, S["child room door"], S["stove"]), 0),
        footsteps("Level1FootSetp4", walk_route(ctx, PLACED["stove"], S["table"]), 0),
        obj("Child", id="Child", pos=BOY_BED, rot=[0, 0, 0],
            children=[obj("Mesh", pos=[0, CHILD[1] / 2, 0],
                          comps=[look("boy", BOY_NIGHT[0], CHILD, BOY_NIGHT[1])]),
                      covers("boy", BOY_DUVET, sits_up=True)],
            comps=[{"type": "Animator", "defaultState": "Sleeping",
                    "states": [{"name": "Sleeping", "duration": 1, "loop": True},
                               {"name": "Getting Up", "duration": 2}]}]),
        obj("Girl", id="Girl", pos=GIRL_BED,
            children=[obj("Mesh", pos=[0, CHILD[1] / 2, 0],
                          comps=[look("girl", GIRL_NIGHT[0], CHILD, GIRL_NIGHT[1])]),
                      covers("girl", GIRL_DUVET, sits_up=True)],
            comps=[{"type": "Animator", "defaultState": "Sleeping",
                    "states": [{"name": "Sleeping", "duration": 1, "loop": True},
                               {"name": "Getting Up", "duration": 2}]}]),
        prop("DummyTableTray", (10.5, G + 0.8, 0.25), (0.5, 0.08, 0.35), [0.85, 0.8, 0.7], model="tray", color2=[0.95, 0.6, 0.3],
             id="DummyTableTray", active=False),
        obj("BackingAssest", id="BackingAssest", active=False, pos=[13.15, G + 0.95, -7.1],
            comment="The cooking props: their clip ends the cooking step.",
            comps=[{"type": "Animator", "defaultState": "Cooking",
                    "states": [{"name": "Cooking", "duration": 4,
                                "onEnd": calls(ph_call("BackingCompleteEvent"))}]}],
            children=[obj("Pan", pos=[0, 0.05, 0], comps=[mesh("cylinder", [0.15, 0.15, 0.15], [0.5, 0.1, 0.5])]),
                      obj("Eggs", pos=[0, 0.12, 0], comps=[mesh("box", [1, 0.9, 0.4], [0.3, 0.03, 0.3])])]),
        # beside the basin, not behind the mother: her face, the brush and the mirror in view
        camera("WashRoomCamera", "WashRoomCamera", (5.7, U + 1.95, 1.5), (3.3, U + 1.45, 2.45)),
        camera("ChildRoomCamera", "ChildRoomCamera", (3.5, G + 2.8, -3.0), (3.5, G + 0.5, -8.4)),
        camera("KitchenCamera", "KitchenCamera", (9.5, G + 2.4, -7.0), (13.0, G + 1.0, -7.0)),
    ]
    return kids
