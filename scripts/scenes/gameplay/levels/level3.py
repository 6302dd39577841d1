"""Level index 3, "Office Day": its task triggers, footsteps, props and cameras."""

from ..builders import camera, figure, obj, trigger
from ..layout import PLACED, S
from ..palette import LOOKS
from ..paths import footsteps, walk_route


def build(ctx):
    return [
        trigger(ctx, "Level41TriggerPoint1", "FatherOfficeCloth", S["wardrobe"], 3, active=True),
        trigger(ctx, "Level41TriggerPoint2", "CarActive", S["car driver"], 3),
        trigger(ctx, "Level41TriggerPoint3", "ShopingDrop", S["office stop"], 3, size=[8, 3, 4]),
        trigger(ctx, "Level41TriggerPoint4", "OfficeMarkAttendance", S["attendance"], 3),
        trigger(ctx, "Level41TriggerPoint5", "OfficeSit", S["office desk"], 3),
        footsteps("Level41FootSetp1", walk_route(ctx, ctx.starts[3][0], S["wardrobe"]), 3, active=True),
        footsteps("Level41FootSetp2", walk_route(ctx, S["wardrobe"], S["car driver"]), 3),
        footsteps("Level41FootSetp3", walk_route(ctx, PLACED["office arrival"], S["attendance"]), 3),
        footsteps("Level41FootSetp4", walk_route(ctx, S["attendance"], S["office desk"]), 3),
        obj("OfficeCutSceneAssest", id="OfficeCutSceneAssest", active=False,
            comment="The working day at the desk; when it has played, the level is done.",
            comps=[{"type": "CutScenePlayer", "duration": 10,
                    "onEnd": [{"target": "#OfficeCutSceneAssest",
                               "method": "CutSceneOffice.Complete"}]},
                   {"type": "CutSceneOffice"}],
            children=[camera("OfficeCutCamera", None, (-245.2, 2.5, 135.2), (-249.2, 0.9, 130.8), active=True),
                      # on the desk chair's seat (0.52 m up), his hips 0.47 m up when seated
                      figure("FatherAtDesk", "father", (-249, 0.12, 132.1), *LOOKS["father office"][1:], yaw=180,
                             pose="Sitting")]),
    ]
