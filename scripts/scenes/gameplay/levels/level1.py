"""Level index 1, "School Run": its task triggers, footsteps, props and cameras."""

from ..builders import boy, girl, obj, prop, trigger
from ..layout import G, ON_CHAIR, PLACED, S
from ..paths import footsteps, walk_route


def build(ctx):
    kids = [
        trigger(ctx, "Level2TriggerPoint1", "Kitchen", S["kitchen"], 1, active=True),
        trigger(ctx, "Level2TriggerPoint2", "BoyCloth", S["closet"], 1),
        trigger(ctx, "Level2TriggerPoint3", "BoyCar", S["car passenger"], 1),
        trigger(ctx, "Level2TriggerPoint4", "GirlCloth", S["closet"], 1),
        trigger(ctx, "Level2TriggerPoint5", "GirlCar", S["sofa"], 1),
        trigger(ctx, "Level2TriggerPoint6", "CarActive", S["car driver"], 1),
        trigger(ctx, "Level2TriggerChildDrop", "ChildDrop", S["school stop"], 1, size=[4, 3, 8],
                comment="Stops on the roads: a car driving along them passes through."),
        trigger(ctx, "ShopingMallTrigger", "ShopingDrop", S["mall stop"], 1, size=[4, 3, 8]),
        trigger(ctx, "TrollerTrigger", "Trolly", S["trolleys"], 1),
        trigger(ctx, "PurchaseItemTrigger", "ItemPick", S["shelves"], 1),
        trigger(ctx, "ShopingOutTrigger", "ShopingOut", S["checkout"], 1),
        trigger(ctx, "HomeTrigger", "Home", S["home stop"], 1, size=[8, 3, 4]),
        footsteps("Level2FootSetp1", walk_route(ctx, ctx.starts[1][0], S["kitchen"]), 1, active=True),
        footsteps("Level2FootSetp2", walk_route(ctx, PLACED["children take over"], S["closet"]), 1),
        footsteps("Level2FootSetp3", walk_route(ctx, S["closet"], S["sofa"])[:-1] +
                  walk_route(ctx, S["sofa"], S["car passenger"])[1:], 1),
        footsteps("Level2FootSetp5", walk_route(ctx, PLACED["mother after the girl"], S["car driver"]), 1),
        footsteps("Level2FootSetp6", walk_route(ctx, PLACED["mall arrival"], S["trolleys"]), 1),
        footsteps("Level2FootSetp7", walk_route(ctx, S["trolleys"], S["shelves"]), 1),
        footsteps("Level2FootSetp8", walk_route(ctx, S["shelves"], S["checkout"]), 1),
        obj("ChildSetting", id="ChildSetting", children=[
            boy("SeatedBoy", (8.92, G + ON_CHAIR, 0.25), yaw=90, pose="Sitting"),
            girl("SeatedGirl", (12.08, G + ON_CHAIR, 0.25), yaw=-90, pose="Sitting")]),
        obj("SchoolDummyChild", id="SchoolDummyChild", active=False, children=[
            boy("Boy", (-38, 0, 66), yaw=180),
            girl("Girl", (-36, 0, 66), yaw=180)]),
        prop("DummyTrolly", (-82.0, 0, 31.5), (0.7, 1.0, 1.0), [0.75, 0.77, 0.8], id="DummyTrolly",
             model="trolley", color2=[0.3, 0.3, 0.35]),
    ]
    return kids
