"""The scene generator behind scripts/scenes/gen_gameplay.py, one concern a file.

Data:      layout (floor heights, named spots, starts, placements), palette (colours, clothes).
Makers:    builders (objects, renderers, colliders, props, figures, UI parts, triggers),
           paths (the walking graph and footprints), roads, lighting.
The town:  house, town (buildings, scenery, park, props), rig (the mother, the cars, the pedals).
Levels:    levels/levelN.py, one file a level index, each `build(ctx)` giving the children of its
           root; levels/common.py what they share; levels/__init__.py lists them in order.
The frame: frame (what each scene changes in Gameplay.base.scene.json), player_handler.
Checks:    checks (path legs, bindings, fields), registry (the game's own methods and fields).
Output:    split (the town prefab and each scene's overrides), output (the JSON writer), main.

Nothing is kept in module globals: a scene's build state (solids, triggers, walks, roads,
starts, the story) lives in the `Build` context (context.py) passed to whatever needs it.
"""
