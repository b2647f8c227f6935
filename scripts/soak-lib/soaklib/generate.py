"""Random headless scripts aimed at what a player touches on each screen.

The generator keeps a rough idea of the screen on show (it follows its own navigation:
menu buttons, home buttons, the back key, the dungeon's dialogs, the start button) and
picks actions for that screen from the layout read out of the game. The idea may drift
from the truth (a press during a slide is dropped, a prisoner dies); every so often it
resynchronises through the back key and the exit dialog, which leads to the menu from
anywhere.
"""

from .layout import Layout

# Virtual ms from the start of a run until the menu is in and its buttons work.
MENU_READY_MS = 3000
# Virtual ms for a screen switch (a 750 ms slide) to end, with frames to spare.
SLIDE_MS = 800
# Hold on a dungeon selector that opens its menu (its hold timer is 200 ms).
SELECTOR_HOLD_MS = 200
# What the menu buttons lead to, top to bottom, and how often the generator picks each:
# the dungeon and the selection (which leads to it) hold the most to try.
MENU_TARGETS = ["character", "game", "settings", "help", "credits"]
MENU_WEIGHTS = [3, 4, 1, 1, 1]
INNER_SCREENS = {"character", "game", "settings", "help", "credits"}
OTHER_KEYS = ["left", "right", "space", "a", "return", "menu"]
# A swipe line is a drag across the middle of the stage over this long.
SWIPE_MS = 80


class Script:
    """The lines of one script and the virtual time at which each starts."""

    def __init__(self):
        self.lines = []
        self.starts = []
        self.time = 0.0

    def add(self, line, duration=0.0):
        self.lines.append(line)
        self.starts.append(self.time)
        self.time += duration

    def __len__(self):
        return len(self.lines)


class Generator:
    """Writes one script: the splash, then actions of the screen it believes on show mixed
    with actions that work anywhere, then one of the endings."""

    def __init__(self, rng, layout: Layout):
        self.r = rng
        self.L = layout
        self.W, self.H = layout.width, layout.height
        self.s = Script()
        self.screen = "splash"
        self.selected = False  # a prisoner is chosen on the selection screen
        self.has_dialog = bool(layout.states.get("ExitDialog")) and bool(
            layout.find("ExitDialog", "SettingsOffBtn"))
        self.menu_buttons = sorted(layout.find("menu", "MenuViewMenuBtn"), key=lambda n: n.y)
        # A third of the scripts dwell on one screen, the way one player might.
        self.menu_weights = list(MENU_WEIGHTS)
        if rng.random() < 0.33:
            self.menu_weights[rng.randrange(len(MENU_WEIGHTS))] *= 8
        parts = layout.prisoner_parts()
        self.prisoner = parts
        # The panel's top edge is its background picture's (its selectors and menus rise
        # above it).
        bars = layout.find("ViewGame", "LowerBar")
        backs = [c for c in bars[0].children if c.short == "Bitmap"] if bars else []
        self.panel_top = backs[0].y if backs else self.H * 0.85
        tops = layout.find("ViewGame", "TopBar")
        self.bar_bottom = tops[0].y + tops[0].h if tops else self.H * 0.1
        # The exit dialog's confirm button ends the run; a release on its place (which
        # overlaps other screens' buttons) is moved aside unless the ending means it, so a
        # generator that lost track of the screen does not end the run early.
        confirm = layout.find("ExitDialog", "SettingsOnBtn")
        self.confirm = confirm[0] if confirm else None
        self.confirming = False

    def on_confirm(self, x, y):
        c = self.confirm
        return c is not None and not self.confirming and \
            c.x - 1 <= x <= c.x + c.w + 1 and c.y - 1 <= y <= c.y + c.h + 1

    def aside(self, x, y):
        """(x, y), or a point beside the confirm button if it falls on it."""
        if not self.on_confirm(x, y):
            return x, y
        left = self.confirm.x - 2 - self.r.uniform(0, 20)
        return (left if left > 0 else self.confirm.x + self.confirm.w * 2 + 20), y

    # ---- lines -------------------------------------------------------------------------

    def num(self, v):
        if self.r.random() < 0.1:
            return f"{v:.1f}"
        return str(int(round(v)))

    def wait(self, ms):
        ms = max(0, int(ms))
        self.s.add(f"wait {ms}", ms)

    def some_wait(self):
        p = self.r.random()
        if p < 0.35:
            self.wait(self.r.uniform(0, 50))
        elif p < 0.75:
            self.wait(self.r.uniform(50, 400))
        elif p < 0.95:
            self.wait(self.r.uniform(400, 1200))
        else:
            self.wait(self.r.uniform(1200, 4000))

    def pointer(self, verb, x, y):
        if verb in ("up", "tap"):
            x, y = self.aside(x, y)
        self.s.add(f"{verb} {self.num(x)} {self.num(y)}")

    def drag(self, x1, y1, x2, y2, ms):
        x2, y2 = self.aside(x2, y2)
        self.s.add(f"drag {self.num(x1)} {self.num(y1)} {self.num(x2)} {self.num(y2)} {ms}", ms)

    def point_in(self, node, margin=0.15):
        x = node.x + node.w * self.r.uniform(margin, 1 - margin)
        y = node.y + node.h * self.r.uniform(margin, 1 - margin)
        return x, y

    def anywhere(self):
        if self.r.random() < 0.05:  # now and then off the stage
            return self.r.uniform(-50, self.W + 50), self.r.uniform(-50, self.H + 50)
        return self.r.uniform(0, self.W), self.r.uniform(0, self.H)

    def press(self, node):
        """A press on a node: a tap, a held press, or a press begun elsewhere that ends on it."""
        x, y = self.point_in(node)
        p = self.r.random()
        if p < 0.6:
            self.pointer("tap", x, y)
        elif p < 0.9:
            self.pointer("down", x, y)
            self.wait(self.r.uniform(0, 150))
            self.pointer("up", x, y)
        else:
            self.pointer("down", *self.anywhere())
            self.wait(self.r.uniform(0, 100))
            self.pointer("move", x, y)
            self.pointer("up", x, y)

    def after_switch(self):
        if self.r.random() < 0.85:
            self.wait(self.r.uniform(SLIDE_MS, SLIDE_MS + 300))
        else:  # hammer the screens while they slide
            self.wait(self.r.uniform(0, SLIDE_MS))

    def pick(self, table):
        """Runs one action of a list of (weight, action)."""
        total = sum(w for w, _ in table)
        p = self.r.uniform(0, total)
        for w, action in table:
            p -= w
            if p <= 0:
                return action()
        return table[-1][1]()

    # ---- actions anywhere --------------------------------------------------------------

    def random_tap(self):
        self.pointer("tap", *self.anywhere())

    def random_drag(self):
        x1, y1 = self.anywhere()
        x2, y2 = self.anywhere()
        self.drag(x1, y1, x2, y2, self.r.choice([0, 33, 100, 300, 800, 1500]))

    def swipe(self):
        direction = self.r.choice([-1, 1])
        x1, x2 = self.W / 2 - direction * self.W / 4, self.W / 2 + direction * self.W / 4
        if self.on_confirm(x2, self.H / 2):  # the same swipe a little higher
            self.drag(x1, self.H * 0.4, x2, self.H * 0.4, SWIPE_MS)
        else:
            self.s.add(f"swipe {'left' if direction < 0 else 'right'}", SWIPE_MS)

    def back(self):
        self.s.add("key back")
        if self.screen in INNER_SCREENS:
            self.screen = "menu"
            self.after_switch()
        elif self.screen in ("menu", "exit") and self.has_dialog:
            self.screen = "exit"
            self.wait(self.r.uniform(0, 600))

    def other_key(self):
        self.s.add(f"key {self.r.choice(OTHER_KEYS)}")

    def tilt(self):
        roll = self.r.random()
        if roll < 0.02:  # beyond any real sensor, up to the edge of the float range
            x, y, z = (self.r.choice([-1, 1]) * 10 ** self.r.uniform(3, 300) for _ in range(3))
            self.s.add(f"tilt {x:.6g} {y:.6g} {z:.6g}")
            return
        if roll < 0.07:
            x, y, z = (self.r.uniform(-60, 60) for _ in range(3))
        else:
            x, y, z = self.r.uniform(-1, 1), self.r.uniform(-1.2, 1.2), self.r.uniform(-1, 1)
        self.s.add(f"tilt {x:.3f} {y:.3f} {z:.3f}")

    def life_cycle(self):
        self.s.add("deactivate")
        for _ in range(self.r.choice([0, 0, 1, 3])):
            self.some_wait()
            self.random_tap()
        self.wait(self.r.uniform(0, 3000))
        if self.r.random() < 0.93:
            self.s.add("activate")

    def resync(self):
        """Back to the menu from wherever the game is: two back keys open the exit dialog
        from any screen, and its cancel button closes it."""
        self.s.add("key back")
        self.wait(SLIDE_MS + 100)
        if self.has_dialog:
            self.s.add("key back")
            self.wait(700)
            self.press(self.L.find("ExitDialog", "SettingsOffBtn")[0])
            self.wait(700)
        self.screen = "menu"

    def stray(self):
        """A lone pointer event: a press never released, a release never pressed, a move."""
        self.pointer(self.r.choice(["down", "up", "move"]), *self.anywhere())

    def impossible_drag(self):
        """A drag out to a point no screen has, as a broken driver might report."""
        x1, y1 = self.anywhere()
        far = [self.r.choice([-1, 1]) * 10 ** self.r.uniform(6, 300) for _ in range(2)]
        ms = self.r.choice([0, 100])
        self.s.add(f"drag {self.num(x1)} {self.num(y1)} {far[0]:.6g} {far[1]:.6g} {ms}", ms)

    def back_storm(self):
        for _ in range(self.r.randint(2, 6)):
            self.s.add("key back")
            self.wait(self.r.choice([0, 0, 33, 100, 400]))
        self.resync()

    def odd_life_cycle(self):
        self.s.add(self.r.choice(["activate", "deactivate"]))

    def common(self):
        return [(3, self.random_tap), (1.5, self.back), (0.4, self.other_key), (1.5, self.tilt),
                (0.6, self.life_cycle), (2, self.some_wait), (1, self.random_drag),
                (0.6, self.swipe), (0.8, self.resync), (0.8, self.stray), (0.3, self.back_storm),
                (0.2, self.odd_life_cycle), (0.1, self.impossible_drag)]

    def leave_while_held(self):
        """Sometimes the back key comes while the finger is still down (the game must let go
        of what it holds as the screen leaves)."""
        if self.r.random() < 0.08:
            self.s.add("key back")
            self.screen = "menu"
            return True
        return False

    def home(self, state):
        def go():
            homes = self.L.find(state, "TopBarHomeBtn")
            if homes:
                self.press(homes[0])
                self.screen = "menu"
                self.after_switch()
            else:
                self.back()
        return go

    def tap_any_button(self, state):
        def go():
            buttons = self.L.buttons(state)
            if buttons:
                self.press(self.r.choice(buttons))
        return go

    # ---- screens -----------------------------------------------------------------------

    def menu(self):
        def tap_menu():
            if not self.menu_buttons:
                return self.random_tap()
            count = len(self.menu_buttons)
            weights = self.menu_weights[:count] + [1] * (count - len(self.menu_weights))
            i = self.r.choices(range(count), weights)[0]
            self.press(self.menu_buttons[i])
            if i < len(MENU_TARGETS):
                self.screen = MENU_TARGETS[i]
            self.after_switch()
        return [(12, tap_menu)]

    def exit_dialog(self):
        def cancel():
            self.press(self.L.find("ExitDialog", "SettingsOffBtn")[0])
            self.screen = "menu"
            self.wait(self.r.uniform(0, 700))
        def backdrop():
            confirm = self.L.find("ExitDialog", "SettingsOnBtn")
            x, y = self.anywhere()
            if confirm and confirm[0].x <= x <= confirm[0].x + confirm[0].w and \
                    confirm[0].y <= y <= confirm[0].y + confirm[0].h:
                return
            self.pointer("tap", x, y)
        return [(10, cancel), (2, backdrop)]

    def character(self):
        L = self.L
        def navi(cls):
            def go():
                nodes = L.find("ViewCharacter", cls)
                if not nodes:
                    return self.swipe()
                for _ in range(self.r.choice([1, 1, 1, 2, 4])):
                    self.press(nodes[0])
                    self.wait(self.r.choice([0, 100, 300, 650, 700]))
            return go
        def select():
            nodes = L.find("ViewCharacter", "CharacterContentSelectBtn")
            if nodes:
                self.press(nodes[0])
                self.selected = True
                self.wait(self.r.uniform(0, 700))
        selects = L.find("ViewCharacter", "CharacterContentSelectBtn")

        def in_place(nodes):
            """The selected state's buttons, listed while faded out above their place: at
            the select button's height."""
            if nodes and selects:
                n = nodes[0]
                return [type(n)(n.state, n.id, n.parent, n.cls, n.visible, n.x, selects[0].y,
                                n.w, n.h)]
            return nodes

        def unselect():
            nodes = in_place(L.find("ViewCharacter", "CharacterContentUnselectBtn"))
            if nodes:
                self.press(nodes[0])
                self.selected = False
                self.wait(self.r.uniform(0, 700))
        def start():
            nodes = in_place(L.find("ViewCharacter", "CharacterContentStartGameBtn"))
            if nodes:
                self.press(nodes[0])
                if self.selected:
                    self.screen = "game"
                    self.after_switch()
        tables = [n for n in L.states.get("ViewCharacter", [])
                  if n.short.startswith("PreviewTable") and n.w > 0]

        def doll():
            if tables:
                x, y = self.point_in(tables[0], 0.25)
            else:
                x, y = self.W / 2 + self.r.uniform(-0.2, 0.2) * self.W, \
                    self.H * self.r.uniform(0.3, 0.6)
            self.pointer("down", x, y)
            for _ in range(self.r.randint(1, 8)):
                self.wait(self.r.uniform(0, 200))
                x += self.r.uniform(-80, 80)
                y += self.r.uniform(-80, 80)
                self.pointer("move", x, y)
            self.wait(self.r.uniform(0, 300))
            if self.leave_while_held():
                self.wait(self.r.uniform(0, SLIDE_MS + 300))
            self.pointer("up", x, y)
        return [(4, navi("CharacterContentNaviLeftBtn")), (4, navi("CharacterContentNaviRightBtn")),
                (3, self.swipe), (3, select), (2, unselect), (2.5, start), (3, doll),
                (1.5, self.home("ViewCharacter")), (1, self.tap_any_button("ViewCharacter"))]

    def game(self):
        L = self.L
        selectors = sorted(L.find("ViewGame", "LowerBarSelectorBtn"), key=lambda n: n.x)
        items = L.find("ViewGame", "LowerBarMenuBtn")
        levers = L.find("ViewGame", "LowerBarLeverage")
        oks = L.find("ViewGameEmpty", "DialogOkBtn") + L.find("ViewGame", "DialogOkBtn")

        def prisoner_point():
            if self.prisoner:
                return self.point_in(self.r.choice(self.prisoner), 0.3)
            return self.r.uniform(0.2, 0.8) * self.W, \
                self.r.uniform(self.bar_bottom, self.panel_top)

        def drag_prisoner():
            x, y = prisoner_point()
            self.pointer("down", x, y)
            for _ in range(self.r.randint(1, 8)):
                self.wait(self.r.uniform(30, 300))
                x += self.r.uniform(-0.3, 0.3) * self.W
                y += self.r.uniform(-0.2, 0.2) * self.H
                self.pointer("move", x, y)
            self.wait(self.r.uniform(0, 300))
            self.pointer("up", x, y)

        def hold_tool():
            x, y = prisoner_point()
            self.pointer("down", x, y)
            ms = self.r.uniform(5200, 6500) if self.r.random() < 0.35 else self.r.uniform(50, 5000)
            steps = self.r.choice([0, 0, 2, 5])
            for _ in range(steps):
                self.wait(ms / (steps + 1))
                self.pointer("move", x + self.r.uniform(-30, 30), y + self.r.uniform(-30, 30))
            self.wait(ms / (steps + 1))
            if self.leave_while_held():
                self.wait(self.r.uniform(0, SLIDE_MS + 300))
            if self.r.random() < 0.1:  # released outside the torture area
                self.pointer("up", x, self.r.uniform(0, self.bar_bottom))
            else:
                self.pointer("up", x, y)

        def selector_tap():
            if selectors:
                self.pointer("tap", *self.point_in(self.r.choice(selectors)))
                self.wait(self.r.uniform(0, 300))

        def selector_hold():
            if not selectors:
                return
            side = self.r.randrange(len(selectors))
            sx, sy = self.point_in(selectors[side])
            self.pointer("down", sx, sy)
            self.wait(self.r.uniform(SELECTOR_HOLD_MS - 20, SELECTOR_HOLD_MS + 400))
            mine = [n for n in items if abs(n.x - selectors[side].x) < selectors[side].w]
            p = self.r.random()
            if mine and p < 0.5:  # slide onto an item of the opened menu and lift there
                self.wait(self.r.uniform(300, 700))
                x, y = self.point_in(self.r.choice(mine))
                self.pointer("move", x, y)
                self.pointer("up", x, y)
            else:
                self.pointer("up", sx, sy)
                if mine and p < 0.85:
                    self.wait(self.r.uniform(0, 800))
                    self.press(self.r.choice(mine))
            self.wait(self.r.uniform(0, 700))

        def item_tap():
            if items:
                self.press(self.r.choice(items))

        def lever():
            if not levers:
                return
            lv = levers[0]
            top, bottom = lv.y, max(lv.y + 2, min(self.panel_top, lv.y + lv.h))
            x = lv.x + lv.w * self.r.uniform(0.3, 0.7)
            y = self.r.uniform(top, bottom)
            self.pointer("down", x, y)
            for _ in range(self.r.randint(1, 3)):
                self.wait(self.r.uniform(0, 100))
                x += self.r.choice([-1, 1]) * self.r.choice([1, 2, 10, 60])
                self.pointer("move", x, y)
            self.wait(self.r.uniform(0, 900))
            self.pointer("up", x, y)

        def dialog_ok():
            if oks:
                self.press(self.r.choice(oks))
                self.wait(self.r.uniform(0, 300))
                if self.r.random() < 0.5:
                    self.screen = "character"
                    self.after_switch()

        def long_wait():
            self.wait(self.r.uniform(7600, 9600))

        return [(6, drag_prisoner), (5, hold_tool), (4, selector_tap), (4, selector_hold),
                (2, item_tap), (3, lever), (2, dialog_ok), (2, self.tilt), (1, long_wait),
                (0.8, self.home("ViewGame"))]

    def settings(self):
        return [(12, self.tap_any_button("ViewSettings")), (1.5, self.home("ViewSettings"))]

    def scroller(self, state, content_cls):
        L = self.L
        def drag_content():
            nodes = L.find(state, content_cls)
            if nodes and nodes[0].w > 0 and nodes[0].h > 0:
                x, y = self.point_in(nodes[0], 0.05)
            else:
                x, y = self.r.uniform(0.1, 0.9) * self.W, self.r.uniform(self.bar_bottom, self.H)
            self.pointer("down", x, y)
            fast = self.r.random() < 0.5
            for _ in range(self.r.randint(1, 10)):
                self.wait(self.r.choice([0, 33, 34]) if fast else self.r.uniform(30, 200))
                x += self.r.uniform(-20, 20)
                y += self.r.uniform(-0.6, 0.6) * self.H if fast else self.r.uniform(-60, 60)
                self.pointer("move", x, y)
            self.pointer("up", x, y)
        def link():
            content = L.find(state, content_cls)
            if not content:
                return self.random_tap()
            bands = [n for n in L.below(content[0])
                     if n.short == "Sprite" and 0 < n.h < 0.2 * self.H and n.w > 0.5 * self.W]
            if bands:
                self.press(self.r.choice(bands))
            else:
                self.pointer("tap", self.r.uniform(0, self.W),
                             content[0].y + self.H * self.r.uniform(0.45, 0.53))
        table = [(8, drag_content), (1.5, self.home(state))]
        if state == "ViewCredits":
            table.append((2, link))
        return table

    # ---- the whole script --------------------------------------------------------------

    def splash(self):
        """Input during the splash (which takes none), then on to the menu."""
        while self.s.time < MENU_READY_MS - 400 and self.r.random() < 0.6:
            self.pick([(3, self.random_tap), (1, self.back), (1, self.tilt),
                       (0.5, self.life_cycle), (1, self.random_drag)])
            self.wait(self.r.uniform(0, 600))
        if self.s.time < MENU_READY_MS:
            self.wait(MENU_READY_MS - self.s.time)
        self.screen = "menu"

    def step(self):
        table = {"menu": self.menu, "exit": self.exit_dialog, "character": self.character,
                 "game": self.game, "settings": self.settings,
                 "help": lambda: self.scroller("ViewHelp", "HelpContent"),
                 "credits": lambda: self.scroller("ViewCredits", "CreditsContent")}
        self.pick(table.get(self.screen, self.menu)() + self.common())
        if self.r.random() < 0.7:
            self.some_wait()

    def ending(self):
        """How the run ends: killed (the script simply ends), through the exit dialog's
        confirm button, or through the system's exit request (also in the background)."""
        p = self.r.random()
        if p < 0.35:
            return
        if p < 0.65 and self.has_dialog:
            self.resync()
            self.s.add("key back")
            self.wait(self.r.uniform(0, 700))
            self.confirming = True
            self.press(self.confirm)
        else:
            if p > 0.9:
                self.s.add("deactivate")
            self.s.add("exit-request")
        # Input in the 100 ms before the exit: a second request, keys, presses.
        for _ in range(self.r.choice([0, 0, 1, 3])):
            self.wait(self.r.uniform(0, 30))
            self.pick([(1, lambda: self.s.add("exit-request")), (1, self.random_tap),
                       (1, lambda: self.s.add("key back")), (0.5, self.odd_life_cycle)])
        self.wait(300)


def generate(rng, layout, events):
    """About `events` lines of one script (the ending may add a few)."""
    g = Generator(rng, layout)
    if rng.random() < 0.03:  # a run that exits on the splash
        g.wait(rng.uniform(0, MENU_READY_MS))
        if rng.random() < 0.5:
            g.s.add("key back")
        g.s.add("exit-request")
        g.wait(300)
        return g.s
    g.splash()
    while len(g.s) < events - 12:
        g.step()
    g.ending()
    return g.s
