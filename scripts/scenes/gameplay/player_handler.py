"""The task machine's PlayerHandler and its references.

Beyond the rig's own wiring, the task machine reaches each level's triggers, footsteps, props and
cameras by a field named like the object's id: those references are taken from the fields the
game registers (`familyday validate --list-fields`), not from a list kept here."""

from .builders import obj
from .checks import walk_tree
from .levels.common import talk_views


def player_handler(ctx):
    """The rig with the task machine's own wiring: the controls, cameras, bodies and HUD parts
    it reaches (field:id where the object's id differs from the field), written first, and the
    avatars' names. `wire_by_id` adds every other reference once the scene stands."""
    f = {"type": "PlayerHandler"}
    refs = ["PlayerControl:tcz", "PlayerCamera:firstCamera", "Mother:mother", "PlayerCar:PlayerCar",
            "DrivoCanvas:DrivoCanvas", "DrivoCamera:DrivoCamera", "ProgressBar", "TriggerSound",
            "FadeImage", "MotherBodyTransform", "BoyBodyTransform", "GirlBodyTransform",
            "TaskInstructionPenal:taskList", "MotherCameraView", "TotalTrashCount"]
    for r in refs:
        field, _, id = r.partition(":")
        f[field] = "#" + (id or field)
    f["PlayerGirl"] = "GirlAvatar"
    f["PlayerBoy"] = "BoyAvatar"
    f["PlayerMother"] = "MotherAvatar"
    # Turned on before its first line moves it, the conversation camera already shows the talk.
    talk = {"car-purchase": "manager", "pet-shop": "shop"}.get(ctx.story, "hospital")
    first_talk_view = talk_views("View", talk)[0]
    return obj("PlayerRig", id="playerRig",
               comment="The task machine: active all level, so its routines run while driving. "
                       "The bodies' TriggerRelays bring it what they enter.",
               comps=[f], children=[
                   obj("TriggerSound", id="TriggerSound", comps=[{"type": "AudioSource", "clip": "trigger"}]),
                   # shown for conversations: music and ambience dip under them
                   obj("MotherCameraView", id="MotherCameraView", active=False,
                       pos=first_talk_view["position"], rot=first_talk_view["rotation"],
                       comps=[{"type": "Camera", "depth": 3}, {"type": "DuckWhileShown"}]),
               ])


def wire_by_id(handler, scene, fields):
    """Points each PlayerHandler reference the game registers and the rig's own wiring left
    unset at the object of the same id, in the registry's order; then each list of references at
    the objects Name0, Name1, ... `fields` is PlayerHandler's {field: value type}."""
    ids = {o["id"] for _, o in walk_tree(scene["objects"]) if "id" in o}
    for name, kind in fields.items():
        if kind == "object reference" and name not in handler and name in ids:
            handler[name] = "#" + name
    for name, kind in fields.items():
        if kind == "list of object reference" and name not in handler and name + "0" in ids:
            refs = []
            while f"{name}{len(refs)}" in ids:
                refs.append(f"#{name}{len(refs)}")
            handler[name] = refs
