"""Level index 5, "Gym Day": its task triggers, footsteps, props and cameras."""

from ..builders import obj, prop, trigger
from ..layout import LEVEL_STARTS, NEW_CAR_START, PLACED, S, STORIES
from ..levels.common import talk_views
from ..paths import footsteps, walk_route


def build(ctx):
    # The car purchase shares this root: its first step is the object the gym exercises at,
    # tagged for the manager and standing in the showroom; the gym's drive waits unarmed.
    purchase = ctx.story_plays("car-purchase")
    if purchase:
        point3 = trigger(ctx, "Level4TriggerPoint3", "ManagerTalk", S["manager"], 5, active=True,
                         comment="The showroom manager: the car purchase begins here.")
        steps2 = footsteps("Level4FootSetp2", walk_route(ctx, STORIES["car-purchase"][1][0], S["manager"]),
                           5, active=True)
    else:
        point3 = trigger(ctx, "Level4TriggerPoint3", "ExcersicePoint", S["gym floor"], 5,
                         comment="The gym's exercise place; the car purchase story's scene "
                                 "tags it for the manager and puts it in the showroom.")
        steps2 = footsteps("Level4FootSetp2", walk_route(ctx, PLACED["gym arrival"], S["gym floor"]), 5)
    (cx, cy, cz), yaw = NEW_CAR_START
    return [
        trigger(ctx, "Level4TriggerPoint1", "CarActive", S["car driver"], 5, active=not purchase),
        trigger(ctx, "Level4TriggerPoint2", "ShopingDrop", S["gym stop"], 5, size=[8, 3, 4]),
        point3,
        trigger(ctx, "Level4TriggerPoint4", "AtmCash", S["atm"], 5),
        trigger(ctx, "Level4TriggerPoint5", "CarBuy", S["car for sale"], 5),
        trigger(ctx, "Level4TriggerPoint6", "Home", S["home stop"], 5, size=[8, 3, 4],
                comment="Where the bought car is driven: home."),
        footsteps("Level4FootSetp1", walk_route(ctx, LEVEL_STARTS[5][0], S["car driver"]), 5,
                  active=not purchase),
        steps2,
        footsteps("Level4FootSetp3", walk_route(ctx, S["manager"], S["atm"]), 5),
        footsteps("Level4FootSetp4", walk_route(ctx, S["atm"], S["car for sale"]), 5),
        obj("NewCarStartPosition", id="NewCarStartPosition", pos=[cx, cy, cz], rot=[0, yaw, 0]),
        prop("DummyOffCar", (106, 0.15, 80), (1.9, 1.5, 4.3), [0.98, 0.8, 0.15], id="DummyOffCar",
             model="car", color2=[0.15, 0.15, 0.17]),
        *talk_views("CameraViewPosition", "manager"),
    ]
