"""Where the player's targets sit at one stage size, read from the game's own display tree.

The helper `soak-layout` runs the game in-process, switches it to every screen and lists
each display object with its class and its bounds in stage pixels; this module turns that
listing into named targets per screen.
"""

import os
import subprocess
from dataclasses import dataclass, field


@dataclass
class Node:
    state: str
    id: int
    parent: int
    cls: str
    visible: bool
    x: float
    y: float
    w: float
    h: float
    children: list = field(default_factory=list)

    @property
    def short(self):
        return self.cls.rsplit("::", 1)[-1]

    def centre(self):
        return (self.x + self.w / 2, self.y + self.h / 2)


class Layout:
    """The listing of one size: nodes per state, and lookups by class name."""

    def __init__(self, width, height, text):
        self.width, self.height = width, height
        self.states = {}
        for line in text.splitlines():
            parts = line.split("\t")
            if len(parts) != 9:
                continue
            node = Node(parts[0], int(parts[1]), int(parts[2]), parts[3], parts[4] == "1",
                        *map(float, parts[5:9]))
            nodes = self.states.setdefault(node.state, [])
            nodes.append(node)
            if node.parent >= 0:
                nodes[node.parent].children.append(node)

    def find(self, state, short_name):
        """Every node of `state` whose class name (without namespace) is `short_name`."""
        return [n for n in self.states.get(state, []) if n.short == short_name]

    def buttons(self, state):
        """Every button of `state`: classes named ...Btn, with an area to press."""
        return [n for n in self.states.get(state, [])
                if n.short.endswith("Btn") and n.w >= 2 and n.h >= 2]

    def below(self, node):
        """`node` and everything under it."""
        out, todo = [], [node]
        while todo:
            n = todo.pop()
            out.append(n)
            todo.extend(n.children)
        return out

    def prisoner_parts(self):
        """The dungeon prisoner's sprites: the sprites on the dungeon screen with a prisoner
        that the screen without one does not have."""
        full = self.find("ViewGame", "GameView")
        empty = self.find("ViewGameEmpty", "GameView")
        if not full:
            return []
        def key(n):
            return (n.cls, round(n.x), round(n.y), round(n.w), round(n.h))
        before = {key(n) for n in empty[0].children} if empty else set()
        return [n for n in full[0].children
                if n.short == "Sprite" and n.w >= 2 and n.h >= 2 and key(n) not in before]


def load(helper, assets, width, height, cache_dir):
    """The layout at that size, from the cache or from the helper (None if it fails)."""
    path = os.path.join(cache_dir, f"layout-{width}x{height}.tsv")
    if not os.path.exists(path):
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", UBSAN_OPTIONS="print_stacktrace=1")
        try:
            done = subprocess.run([helper, "--assets", assets, "--width", str(width),
                                   "--height", str(height)], capture_output=True, text=True,
                                  timeout=300, env=env)
        except (OSError, subprocess.TimeoutExpired):
            return None
        if done.returncode != 0:
            return None
        tmp = path + f".{os.getpid()}"
        with open(tmp, "w") as f:
            f.write(done.stdout)
        os.replace(tmp, path)
    with open(path) as f:
        return Layout(width, height, f.read())
