"""Level index 6, "Family Evening": its task triggers, footsteps, props and cameras."""

from ..builders import boy, camera, figure, girl, obj, trigger
from ..layout import G, ON_SOFA, PLACED, S, STORIES
from ..levels.common import talk_views
from ..paths import footsteps, walk_route


def build(ctx):
    pet = ctx.story_plays("pet-shop")
    return [
        trigger(ctx, "Level7TriggerPoint1", "BackHome", S["park car"], 6, active=not pet,
                comment="The level starts at the park, beside the car parked there."),
        trigger(ctx, "Level7TriggerPoint2", "ParkReachHome", S["home stop"], 6, size=[8, 3, 4]),
        trigger(ctx, "Level7TriggerPoint3", "HomeWork", S["study"], 6),
        trigger(ctx, "Level7TriggerPoint4", "WatchTv", S["sofa"], 6),
        footsteps("Level7FootSetp1", walk_route(ctx, PLACED["home from the park"], S["study"]), 6),
        footsteps("Level7FootSetp2", walk_route(ctx, S["study"], S["sofa"]), 6),
        obj("KidsWatchTv", id="KidsWatchTv", active=False, children=[
            boy("Boy", (5.7, G + ON_SOFA, -1.2), pose="Sitting"),
            girl("Girl", (6.8, G + ON_SOFA, -1.2), pose="Sitting")]),
        # at their desks, on the study chairs
        obj("DummyKidsHomeWork", id="DummyKidsHomeWork", active=False, children=[
            boy("Boy", (2.5, G, -5.0), yaw=-90, pose="Sitting"),
            girl("Girl", (4.5, G, -5.0), yaw=90, pose="Sitting")]),
        obj("CutSceneHomeWork", id="CutSceneHomeWork", active=False, children=[
            camera("Camera", None, (3.5, G + 2.5, -2.8), (3.5, G + 0.8, -5.5), active=True)]),
        obj("CutSceneWatchTv", id="CutSceneWatchTv", active=False, children=[
            # in front of the sofa and to one side: the children watching, the screen beside
            camera("Camera", None, (8.8, G + 1.9, 1.2), (6.2, G + 0.7, -1.1), active=True)]),
        # The pet shop story shares the evening's root; its own scene arms it instead of the
        # evening: the dog at the pet shop, the bought car outside, the park.
        trigger(ctx, "Level6TriggerPoint3", "DogPick", S["dog pen"], 6, active=pet),
        trigger(ctx, "Level6TriggerPoint4", "PetShopOut", S["pet shop out"], 6,
                comment="Beside the bought car, parked on the road."),
        trigger(ctx, "Level6TriggerPoint5", "ParkStay", S["park stop"], 6, size=[4, 3, 8],
                comment="On the park road, short of where the family car stands in the evening."),
        trigger(ctx, "Level6TriggerPoint6", "ParkCutScene", S["park play"], 6),
        footsteps("Level6FootSetp2", walk_route(ctx, STORIES["pet-shop"][1][0], S["dog pen"]), 6,
                  active=pet),
        footsteps("Level6FootSetp3", walk_route(ctx, PLACED["pet shop counter"], S["pet shop out"]), 6),
        footsteps("Level6FootSetp4", walk_route(ctx, PLACED["park from the car"], S["park play"]), 6),
        obj("CutSceneDogPlaying", id="CutSceneDogPlaying", active=False, children=[
            camera("Camera", None, (69.8, 1.9, 171.8), (72.0, 0.5, 175.8), active=True),
            boy("PlayingChild", (71, 0, 176)),
            figure("PlayingDog", "dog", (73, 0, 175.5), [0.8, 0.6, 0.38], [0.95, 0.9, 0.8], size=[0.25, 0.3, 0.5])]),
        *talk_views("CameraViewPositionShop", "shop"),
    ]
