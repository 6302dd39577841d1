"""The build of one scene: what it gathers as the town, the walks and the levels are made."""

from .layout import LEVEL_STARTS, STORIES


class Build:
    """What the build of one scene gathers as it goes: the solids and furniture the path checks
    test, the task triggers, the walking and road graphs and the start markers."""

    def __init__(self, story):
        self.story = story  # the story being built (None for the gameplay scene)
        self.solids = []  # axis-aligned solid boxes: (min, max, name) for the path checks
        self.furniture = []  # the same for furniture, trees and lamps (dressing may stand near them)
        self.triggers = {}  # field -> (tag, position, level, active)
        self.walk = {}  # id -> position
        self.walk_links = []
        self.roads = {}
        self.road_links = []
        self.starts = dict(LEVEL_STARTS)  # the start markers of the scene being built
        if story is not None:
            index, start = STORIES[story]
            self.starts[index] = start

    def story_plays(self, name):
        return self.story == name
