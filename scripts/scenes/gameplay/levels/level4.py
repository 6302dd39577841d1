"""Level index 4, "Lunch Time": its task triggers, footsteps, props and cameras."""

from ..builders import boy, camera, prop, trigger
from ..layout import G, ON_CHAIR, PLACED, S
from ..paths import footsteps, walk_route


def build(ctx):
    return [
        trigger(ctx, "Level5TriggerPoint1", "Lunch", S["stove"], 4),
        trigger(ctx, "Level5TriggerPoint2", "CarActive", S["office car"], 4, active=True,
                comment="The level starts at the office, beside the car parked there."),
        trigger(ctx, "Level5TriggerPoint3", "ChildPick", S["school stop"], 4, size=[4, 3, 8]),
        trigger(ctx, "Level5TriggerPoint4", "ChildHomeDrop", S["home stop"], 4, size=[8, 3, 4]),
        trigger(ctx, "Level5TriggerPoint5", "LunchPick", S["stove"], 4),
        trigger(ctx, "Level5TriggerPoint6", "LunchServe", S["table"], 4),
        footsteps("Level5FootSetp1", walk_route(ctx, (12.5, G, 1.8), S["stove"]), 4),
        footsteps("Level5FootSetp2", [ctx.starts[4][0], S["office car"]], 4, active=True),
        footsteps("Level5FootSetp3", walk_route(ctx, PLACED["home from school"], S["stove"]), 4),
        footsteps("Level5FootSetp4", walk_route(ctx, S["stove"], S["table"]), 4),
        prop("DropLunchTeray", (10.5, G + 0.8, 0.25), (0.5, 0.08, 0.35), [0.9, 0.7, 0.4], model="tray",
             color2=[0.95, 0.45, 0.3],
             id="DropLunchTeray", active=False),
        boy("ChildDummyPick", (-37, 0, 66), yaw=180,
             id="ChildDummyPick"),
        boy("ChildDummyDrop", (-3.6, 0, 9.2),
             id="ChildDummyDrop", active=False),
        boy("ChildTableDummy", (8.92, G + ON_CHAIR, 0.25), yaw=90, pose="Sitting",
             id="ChildTableDummy", active=False),
        camera("KitchenLunchCamera", "KitchenLunchCamera", (9.5, G + 2.4, -7.0), (13.0, G + 1.0, -7.0)),
        prop("FirePot", (13.15, G + 0.95, -7.1), (0.45, 0.3, 0.45), [0.8, 0.3, 0.1], shape="cylinder",
             id="FirePot", active=False),
    ]
