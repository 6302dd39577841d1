"""Level index 2, "Cleaning Day": its task triggers, footsteps, props and cameras."""

from ..builders import camera, obj, prop, r3, trigger
from ..layout import G, GARBAGE, PLACED, S
from ..palette import WHITE
from ..paths import footsteps, walk_route


def build(ctx):
    kids = [
        trigger(ctx, "Level3TriggerPoint1", "MotherCloth", S["wardrobe"], 2, active=True),
        trigger(ctx, "Level3TriggerPoint2", "VacumePick", S["vacuum"], 2),
        trigger(ctx, "Level3TriggerPoint3", "WashDish", S["sink"], 2),
        trigger(ctx, "Level3TriggerPoint4", "TrashPick", S["trash box"], 2),
        trigger(ctx, "Level3TriggerPoint5", "TrashDrop", S["dustbin"], 2),
        footsteps("Level3FootSetp1", walk_route(ctx, ctx.starts[2][0], S["wardrobe"]), 2, active=True),
        footsteps("Level3FootSetp2", walk_route(ctx, S["wardrobe"], S["vacuum"]), 2),
        footsteps("Level3FootSetp3", walk_route(ctx, S["lounge"], S["sink"]), 2),
        footsteps("Level3FootSetp4", walk_route(ctx, PLACED["sink"], S["trash box"]), 2),
        footsteps("Level3FootSetp5", walk_route(ctx, S["trash box"], S["dustbin"]), 2),
        prop("DummyVacumeclener", (-6.0, G, -1.7), (0.35, 1.0, 0.5), [0.9, 0.25, 0.25], model="vacuum",
             color2=[0.3, 0.3, 0.32],
             id="DummyVacumeclener"),
        obj("Garbage", comment="The mess of the lounge, swept up by the vacuum cleaner.",
            children=[{"prefab": "Garbage", "name": f"Garbage{k}", "position": r3([x, G, z])}
                      for k, (x, z) in enumerate(GARBAGE)]),
        prop("SinkWashDish", (13.15, G + 0.92, -6.0), (0.5, 0.15, 0.5), WHITE, model="dish",
             color2=[0.95, 0.7, 0.4],
             id="SinkWashDish"),
        prop("DummyWashDish", (13.8, G + 0.9, -4.6), (0.5, 0.2, 0.4), WHITE, model="dish",
             color2=[0.6, 0.8, 0.95],
             id="DummyWashDish", active=False),
        prop("PickDummyTrash", (8.75, G + 0.7, -9.45), (0.35, 0.45, 0.35), [0.15, 0.15, 0.17],
             model="trash_bag", color2=[0.3, 0.3, 0.32],
             id="PickDummyTrash"),
        prop("DropDummyTrash", (6.7, 1.0, 11.6), (0.35, 0.45, 0.35), [0.15, 0.15, 0.17],
             model="trash_bag", color2=[0.3, 0.3, 0.32],
             id="DropDummyTrash", active=False),
        camera("KitchenCameraFocus", "KitchenCameraFocus", (11.2, G + 2.1, -4.3), (12.9, G + 1.0, -5.9)),
    ]
    return kids
