"""Level index 9, "Free Day": its task triggers, footsteps, props and cameras."""

from ..builders import figure, trigger
from ..layout import BOY_BED, S
from ..palette import BOY_DUVET, BOY_NIGHT
from ..paths import footsteps, walk_route


def build(ctx):
    return [
        trigger(ctx, "Level10TriggerPoint1", "DropChildEnd", S["boy bedside"], 9, active=True),
        footsteps("Level10FootSetp1", walk_route(ctx, ctx.starts[9][0], S["boy bedside"]), 9, active=True),
        figure("DropChildBed", "boy", BOY_BED, *BOY_NIGHT, lying=True, bedclothes=BOY_DUVET,
             id="DropChildBed", active=False),
    ]
