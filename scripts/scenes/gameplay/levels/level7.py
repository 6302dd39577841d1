"""Level index 7, "Bedtime": its task triggers, footsteps, props and cameras."""

from ..builders import boy, camera, figure, girl, obj, trigger
from ..layout import BOY_BED, G, GIRL_BED, PARENTS_BED, S, U
from ..palette import BOY_DUVET, BOY_NIGHT, GIRL_DUVET, GIRL_NIGHT, LOOKS, PARENTS_DUVET
from ..paths import footsteps, walk_route


def build(ctx):
    return [
        trigger(ctx, "Level8TriggerPoint1", "MotherCloth1", S["parents wardrobe"], 7, active=True),
        trigger(ctx, "Level8TriggerPoint2", "MomSleep", S["parents bed"], 7),
        trigger(ctx, "Level8TriggerPoint3", "GirlCloth", S["closet"], 7),
        trigger(ctx, "Level8TriggerPoint4", "GirlSleep", S["girl bed"], 7),
        trigger(ctx, "Level8TriggerPoint5", "BoyCloth", S["closet"], 7),
        trigger(ctx, "Level8TriggerPoint6", "BoySleep", S["boy bed"], 7),
        footsteps("Level8FootSetp1", walk_route(ctx, ctx.starts[7][0], S["parents wardrobe"]), 7, active=True),
        footsteps("Level8FootSetp2", walk_route(ctx, S["parents wardrobe"], S["parents bed"]), 7),
        footsteps("Level8FootSetp3", walk_route(ctx, S["closet"], S["girl bed"]), 7),
        footsteps("Level8FootSetp4", walk_route(ctx, S["closet"], S["boy bed"]), 7),
        girl("DummyGirl", (5.0, G, -4.5),
             id="DummyGirl"),
        boy("DummyBoy", (2.0, G, -4.5),
             id="DummyBoy"),
        # Each sleeper: child 0 the camera on the bed (close, from the bedside on the head on the
        # pillow), put away when the next one takes over,
        # child 1 the figure asleep, which stays.
        obj("SleepKidsBoy", id="SleepKidsBoy", active=False, children=[
            camera("Camera", None, (0.7, G + 1.3, -8.2), (-0.5, G + 0.5, -9.3), active=True),
            figure("Asleep", "boy", BOY_BED, *BOY_NIGHT, lying=True, bedclothes=BOY_DUVET)]),
        obj("SleepKidsGirl", id="SleepKidsGirl", active=False, children=[
            camera("Camera", None, (5.3, G + 1.3, -8.2), (6.5, G + 0.5, -9.3), active=True),
            figure("Asleep", "girl", GIRL_BED, *GIRL_NIGHT, lying=True, bedclothes=GIRL_DUVET)]),
        obj("MomCutSceneSleeping", id="MomCutSceneSleeping", active=False, children=[
            camera("Camera", None, (-7.7, U + 1.8, -7.1), (-9.8, U + 0.45, -6.0), active=True),
            # the parent of the night, the father, in his night clothes
            figure("Asleep", "father", PARENTS_BED, *LOOKS["father night"][1:], lying=True,
                   bedclothes=PARENTS_DUVET)]),
    ]
