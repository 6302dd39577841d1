#!/usr/bin/env python3
"""Writes the town the gameplay scenes share and the three scenes that stand in it.

Each scene is built whole first: the level frame (kept from the base file) plus the town, the
house, the player rig, the levels' triggers, props and walking paths; "Gameplay" plays the ten
levels, "CarPurchase" and "PetShop" arm a story's chain in the level root whose references it
shares (index 5 for the car purchase, 6 for the pet shop) with that level's start marker where
the story begins. What the three have in common is written once, as the group prefab
assets/prefabs/Town.prefab.json; each scene file instantiates it and overrides only what its
story changes.

Run from anywhere:  python3 scripts/scenes/gen_gameplay.py [--check-only | --compare]
                                                            [--familyday PATH]
The methods bindings may call and the fields components may set come from the game itself
(`familyday validate --list-methods` and `--list-fields`, by default build/default/src/familyday);
a binding no registered method answers, or a field the registry lacks, stops the run.
The level frame (HUD, timer, cut scenes, markers) is kept in Gameplay.base.scene.json next to
this file; the generator itself is the package gameplay/ beside it (gameplay/__init__.py says
which file holds what). Edit the town there, not in the generated files.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gameplay.main import main  # noqa: E402  (the package sits next to this file)

if __name__ == "__main__":
    sys.exit(main())
