"""The light of the town and of each level's hour, and the lamps' glow."""

from .builders import mesh, obj


def lighting():
    """A warm sun high in the south-west, cool sky above, warm bounce, a light fog."""
    return {"type": "Lighting", "sunRotation": [52, -35, 0], "sunColor": [1.0, 0.95, 0.85],
            "sunIntensity": 1.0, "skyAmbient": [0.7, 0.74, 0.82], "groundAmbient": [0.64, 0.57, 0.46],
            "skyTop": [0.33, 0.58, 0.92], "skyHorizon": [0.8, 0.89, 0.97],
            "fogColor": [0.8, 0.89, 0.97], "fogDensity": 0.004, "shadowStrength": 0.35}


# Each level's hour, from its mission: the school run, the office and the hospital are mornings,
# cleaning, lunch, the gym and the return from hospital are middays, the homework and television
# after the park an evening, bedtime the middle of the night.
LEVEL_HOURS = ["morning", "morning", "noon", "morning", "noon", "noon", "evening", "night",
               "morning", "noon"]
HOUR_LIGHT = {
    # a low warm sun from the east, a pale sky
    "morning": {"sunRotation": [28, -70, 0], "sunColor": [1.0, 0.86, 0.68], "sunIntensity": 0.95,
                "skyAmbient": [0.68, 0.72, 0.82], "groundAmbient": [0.62, 0.54, 0.44],
                "skyTop": [0.42, 0.62, 0.9], "skyHorizon": [0.96, 0.88, 0.78],
                "fogColor": [0.94, 0.88, 0.8], "fogDensity": 0.005, "shadowStrength": 0.3},
    # the sun high, white light, a deep blue sky
    "noon": {"sunRotation": [68, -20, 0], "sunColor": [1.0, 0.98, 0.94], "sunIntensity": 1.05,
             "skyAmbient": [0.7, 0.75, 0.84], "groundAmbient": [0.64, 0.58, 0.47],
             "skyTop": [0.28, 0.54, 0.92], "skyHorizon": [0.76, 0.87, 0.98],
             "fogColor": [0.78, 0.88, 0.98], "fogDensity": 0.0035, "shadowStrength": 0.4},
    # sunset in the west: an orange sun on the horizon, a rosy sky, the lamps coming on
    "evening": {"sunRotation": [12, 110, 0], "sunColor": [1.0, 0.62, 0.36], "sunIntensity": 0.85,
                "skyAmbient": [0.55, 0.5, 0.66], "groundAmbient": [0.5, 0.38, 0.32],
                "skyTop": [0.3, 0.32, 0.6], "skyHorizon": [0.98, 0.62, 0.42],
                "fogColor": [0.85, 0.6, 0.5], "fogDensity": 0.005, "shadowStrength": 0.3,
                "lampsLit": True},
    # moonlight: a cool pale light from high up, a dark blue sky, every lamp and window lit
    "night": {"sunRotation": [58, 140, 0], "sunColor": [0.55, 0.65, 0.95], "sunIntensity": 0.55,
              "skyAmbient": [0.36, 0.4, 0.6], "groundAmbient": [0.24, 0.24, 0.32],
              "skyTop": [0.03, 0.05, 0.16], "skyHorizon": [0.14, 0.18, 0.36],
              "fogColor": [0.12, 0.15, 0.3], "fogDensity": 0.006, "shadowStrength": 0.25,
              "lampsLit": True},
}


def level_lighting(ctx, index):
    """The light of a level's hour, on its root: it overrides the town's while the level runs.
    The pet shop story shares the evening's root but plays by day."""
    hour = "noon" if index == 6 and ctx.story_plays("pet-shop") else LEVEL_HOURS[index]
    return dict({"type": "Lighting", "lampsLit": False}, **HOUR_LIGHT[hour], priority=1)


WARM_LIGHT = [1.0, 0.84, 0.5]


def lit_pane(w, h, z=-0.015):
    """The glass of a window lit from within, shown while the lamps are lit."""
    return obj("Lit", pos=[0, 0, z],
               comps=[dict(mesh("box", WARM_LIGHT + [0.92], [w * 0.86, h * 0.86, 0.01]),
                           material="lamp", cutaway=True)])


def lamp_glow(y, z=0.0, radius=0.45, pool=0.0, ground=0.0):
    """A lamp's light: a bright bulb, a soft halo round it and a pool of light on the ground,
    shown while the lamps are lit."""
    out = [obj("Bulb", pos=[0, y, z], comps=[dict(mesh("sphere", WARM_LIGHT + [1.0],
                                                        [0.16, 0.12, 0.16]), material="lamp")]),
           obj("Halo", pos=[0, y, z], comps=[dict(mesh("sphere", WARM_LIGHT + [0.28],
                                                        [radius * 2] * 3), material="lamp")])]
    if pool:
        out.append(obj("Pool", pos=[0, ground + 0.03, z],
                       comps=[dict(mesh("cylinder", WARM_LIGHT + [0.24], [pool * 2, 0.01, pool * 2]),
                                   material="lamp")]))
    return out
