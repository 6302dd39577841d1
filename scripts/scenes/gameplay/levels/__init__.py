"""The ten levels, one file each: `build(ctx)` gives the children of the level's root."""

from . import level0, level1, level2, level3, level4, level5, level6, level7, level8, level9

LEVELS = [level0.build, level1.build, level2.build, level3.build, level4.build, level5.build,
          level6.build, level7.build, level8.build, level9.build]
