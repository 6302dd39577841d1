"""What the levels share: the music of each hour and the conversation cameras."""

import math

from ..builders import camera, obj
from ..lighting import LEVEL_HOURS

# The music of each part of the day: the level's hour (LEVEL_HOURS) picks it.
HOUR_MUSIC = {"morning": "music_morning", "noon": "music_afternoon", "evening": "music_evening",
              "night": "music_evening"}


def level_music(ctx, index):
    """The loop of the level's hour, quieter than the menu's tune, from the level's start."""
    hour = "noon" if index == 6 and ctx.story_plays("pet-shop") else LEVEL_HOURS[index]
    return {"type": "AudioSource", "clip": HOUR_MUSIC[hour], "loop": True,
            "playOnAwake": True, "bus": "music", "volume": 0.3}


def viewpoint(name, pos, look_at):
    """A conversation viewpoint at pos looking at look_at."""
    v = camera(name, name, pos, look_at)
    return obj(name, id=name, pos=v["position"], rot=v["rotation"])


def over_shoulder(name, listener, speaker, side=-0.75, back=1.5, aim=1.4):
    """A conversation viewpoint behind the listener's shoulder (feet positions), facing the
    speaker: both heads in frame, the speaker's left of the talk button, the eye clear of both
    bodies."""
    dx, dz = speaker[0] - listener[0], speaker[2] - listener[2]
    n = math.hypot(dx, dz)
    dx, dz = dx / n, dz / n
    pos = (listener[0] - dx * back + dz * side, listener[1] + 1.85, listener[2] - dz * back - dx * side)
    at = (listener[0] + dx * n * 0.6, listener[1] + aim, listener[2] + dz * n * 0.6)
    return viewpoint(name, pos, at)


# Who stands where in each conversation (feet): the father, then the one he talks to.
TALKS = {"manager": ((95, 0, 77.5), (91.2, 0, 77.5)),
         "shop": ((-241.77, 0, 120.02), (-245.2, 0, 120)),
         "hospital": ((31.6, 0, 219), (31.6, 0.03, 222.3))}


def talk_views(prefix, talk):
    """Viewpoint 0 films the other side's lines over the father's shoulder, 1 the father's. The
    parent is put away while the doctor talks, so the doctor's view comes in closer."""
    father, other = TALKS[talk]
    if talk == "hospital":
        # the father is away, so his line is the doctor's face from the other shoulder
        return [over_shoulder(prefix + "0", father, other, back=-0.3, side=-0.5, aim=1.7),
                over_shoulder(prefix + "1", father, other, back=-0.3, side=0.5, aim=1.7)]
    return [over_shoulder(prefix + "0", father, other),
            over_shoulder(prefix + "1", other, father)]
