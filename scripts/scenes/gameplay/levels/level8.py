"""Level index 8, "Hospital Visit": its task triggers, footsteps, props and cameras."""

from ..builders import figure, trigger
from ..layout import BOY_BED, PLACED, S
from ..levels.common import talk_views
from ..palette import BOY_DUVET, BOY_NIGHT
from ..paths import footsteps, walk_route


def build(ctx):
    return [
        trigger(ctx, "Level9TriggerPoint1", "ChildBad", S["boy bedside"], 8, active=True),
        trigger(ctx, "Level9TriggerPoint2", "CarActive", S["car driver"], 8),
        trigger(ctx, "Level9TriggerPoint3", "ShopingDrop", S["hospital stop"], 8, size=[8, 3, 4]),
        trigger(ctx, "Level9TriggerPoint4", "DoctorMetting", S["doctor"], 8),
        trigger(ctx, "Level9TriggerPoint5", "BackHome", S["hospital car"], 8),
        trigger(ctx, "Level9TriggerPoint6", "Home", S["home stop"], 8, size=[8, 3, 4],
                comment="The way home ends the level."),
        footsteps("Level9FootSetp1", walk_route(ctx, ctx.starts[8][0], S["boy bedside"]), 8, active=True),
        footsteps("Level9FootSetp2", walk_route(ctx, S["boy bedside"], S["car driver"]), 8),
        footsteps("Level9FootSetp3", walk_route(ctx, PLACED["hospital arrival"], S["doctor"]), 8),
        footsteps("Level9FootSetp4", walk_route(ctx, S["doctor"], S["hospital car"]), 8),
        *talk_views("CameraViewHospital", "hospital"),
        figure("ChildPickBad", "boy", BOY_BED, *BOY_NIGHT, lying=True, bedclothes=BOY_DUVET,
             id="ChildPickBad"),
        # on the hospital bed's mattress (0.29 m up), the head at its head end, under a blanket
        figure("HospitalDummyChild", "boy", (25, 0.29, 224.95), *BOY_NIGHT, lying=True,
               bedclothes=[0.7, 0.85, 0.95],
             id="HospitalDummyChild", active=False),
    ]
