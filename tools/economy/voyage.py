"""One whole voyage, from the first sector to a landfall, with the engine's clocks.

Engine facts the model keeps (they are the game's, not ours to tune):
- start stores 5 food and 5 fuel per seat (Hard: 10 food, 20 fuel), sensors seats / 2;
- a meal every 399 map steps of 50 ms (the first after 400), one unit per living member while
  any food is left; a meal with no food adds a day without food and takes the food one below 0;
  meals are counted on the map only, stopped or moving, never during a mission or a jump;
- the Empty Stores event at 0, 5, 10, 20 and 40 days without food and every meal from 80; any
  food found first resets the food to 0 and the days;
- one fuel unit per 99 moving steps; an encounter roll on every fuel tick (due when the counter
  exceeds rand() % 8 + 3); Empty Tanks whenever the fuel is 0 or less;
- engine speed 0.05 (25 units a second), planets detected within 12 + 17 x sensors units;
- 1 planet a sector (2 with a chance that grows with the sectors since the last pair), each a
  story (3 in 10), side (5 in 10) or event planet (2 in 10), events taken in turn in file order.
"""
import math
import random

STEP = 0.05
SPEED = 0.05 * 50 / 2 / STEP            # units a second at engine speed 0.05
ASTEROIDS = 0.92                        # share of full speed kept across asteroid fields
MEAL = 399 * STEP
FIRST_MEAL = 400 * STEP
FUEL_TICK = 99 * STEP
FIRST_FUEL = 100 * STEP
IDLE_SECTOR = 3.0                       # seconds stopped on the map per sector (recap, clicks)
IDLE_MISSION = 1.5                      # seconds stopped after each planet
STARVING_DAYS = (0, 5, 10, 20, 40)

SEATS = {"easy": 8, "medium": 6, "hard": 4}
START = {"easy": (40, 40), "medium": (30, 30), "hard": (10, 20)}   # food, fuel

CELLS = [(x, y) for x in range(14) for y in range(7)]


def valid(cell, planets):
    x, y = cell
    if x == 0 or (y == 0 and x in (5, 6, 7, 8, 9, 13)) or (x, y) == (12, 6):
        return False
    return all(abs(px - x) > 1 or abs(py - y) > 1 for px, py in planets)


def centre(cell):
    return (45 * cell[0] + 22.5, 45 * cell[1] + 47.5)


def route(planets, reach):
    """A greedy search of the sector: the nearest found planet, else the nearest unscanned cell,
    until every planet (the recap tells how many) is visited; then the nearest edge. Answers
    the length of each leg, ending at a planet, and the last leg to the edge."""
    pos = (315.0, 160.0)
    scanned, found, legs, order = set(), [], [], []
    length = 0.0

    reach2 = reach * reach

    def scan(p):
        x0, x1 = max(0, int((p[0] - reach) // 45)), min(13, int((p[0] + reach) // 45))
        y0, y1 = max(0, int((p[1] - 25 - reach) // 45)), min(6, int((p[1] - 25 + reach) // 45))
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                cx, cy = 45 * x + 22.5 - p[0], 45 * y + 47.5 - p[1]
                if cx * cx + cy * cy < reach2:
                    scanned.add((x, y))
        for pl in planets:
            if pl not in found and math.dist(p, centre(pl)) < reach:
                found.append(pl)
    scan(pos)
    for _ in range(400):
        if len(order) == len(planets):
            break
        todo = [pl for pl in found if pl not in order]
        if todo:
            goal = min(todo, key=lambda c: math.dist(pos, centre(c)))
        else:
            rest = [c for c in CELLS if c not in scanned and c[0] > 0]
            if not rest:
                break
            goal = min(rest, key=lambda c: math.dist(pos, centre(c)))
        target = centre(goal)
        d = math.dist(pos, target)
        n = max(1, int(d / 5))
        for i in range(1, n + 1):
            scan((pos[0] + (target[0] - pos[0]) * i / n, pos[1] + (target[1] - pos[1]) * i / n))
        length += d
        pos = target
        if todo:
            order.append(goal)
            legs.append(length)
            length = 0.0
    x, y = pos
    length += max(0.0, min(x - 44.0, 595.0 - x, y - 44.0, 315.0 - y))
    return order, legs, length


def chance(value, dc):
    """value + a roll of 0..5 reaches dc."""
    return min(1.0, max(0.0, (value + 6 - dc) / 6.0))


class Context:
    """What a mission model sees: the stores, the crew's chances and the script's yields."""

    def __init__(self, run, script):
        self.run, self.script = run, script
        self.M = SEATS[run.diff]
        self.food, self.fuel, self.shields = run.food, run.fuel, run.shields

    def y(self, kind, index, **values):
        values.setdefault("alive", len(self.run.crew))
        return self.script.amount(kind, index, self.run.diff, **values)

    def item(self, name):
        return name in self.run.items

    def has_trait(self, trait):
        return any(trait in m["traits"] for m in self.run.crew)

    def chance(self, who, attr, dc, good=(), bad=()):
        return self.run.chance(who, attr, dc, good, bad)


class Voyage:
    def __init__(self, diff, policy, world, rng):
        self.diff, self.policy, self.world, self.rng = diff, policy, world, rng
        self.crew = rng.sample(world.pool, SEATS[diff])
        self.food, self.fuel = START[diff]
        self.hull, self.shields, self.sensors = 100, 100, SEATS[diff] / 2
        self.items = set()
        self.days = -1
        self.meal_in, self.fuel_in = FIRST_MEAL, FIRST_FUEL
        self.encounter_counter = 1
        self.story = 1
        self.sides = []
        self.event_index = 0
        self.randoms_done = set()
        self.repeats = {}
        self.jumps_since_pair = 0
        self.stats = dict(meals=0, missed=0, starved=0, died=0, burnt=0, tanks_fuel=0, tanks=0,
                          sectors=0, map_time=0.0, lost=None, first_missed=None, encounters=0)

    # ----- crew and checks -------------------------------------------------------------------------
    def chance(self, who, attr, dc, good, bad):
        if not self.crew:
            return 0.0
        def value(m):
            return (m["attrs"][attr] + 2 * sum(t in m["traits"] for t in good)
                    - 2 * sum(t in m["traits"] for t in bad))
        if who == "anyone":
            return sum(chance(value(m), dc) for m in self.crew) / len(self.crew)
        if who == "worst":
            m = min(self.crew, key=lambda m: m["attrs"][attr])
        else:   # best, and the roles a careful player fills with the strongest in the skill
            m = max(self.crew, key=lambda m: m["attrs"][attr])
        return chance(value(m), dc)

    def kill(self, member=None, starved=False):
        if not self.crew:
            return
        if member is None:
            member = self.rng.choice(self.crew)
        self.crew.remove(member)
        self.stats["starved" if starved else "died"] += 1
        if not self.crew:
            self.stats["lost"] = "starved" if starved else "crew"

    # ----- choosing and applying effects ---------------------------------------------------------
    def worth(self, effect):
        mouths = max(1, len(self.crew))
        food_w = 1.6 if self.food < 3 * mouths else 0.8
        fuel_w = 1.6 if self.fuel < 15 else 0.5
        hull_w = 0.6 if self.hull < 50 else 0.25
        return (food_w * effect.get("food", 0) + fuel_w * effect.get("fuel", 0)
                + hull_w * effect.get("hull", 0) + 0.15 * effect.get("shields", 0)
                + 12 * effect.get("sensors", 0) + 30 * effect.get("joins", 0)
                + 3 * effect.get("research", 0) - 40 * effect.get("risk", 0))

    def choose(self, options):
        if not options:
            return {}
        best = max(options, key=lambda opt: sum(p * self.worth(e) for p, e in opt))
        r = self.rng.random()
        for p, e in best:
            r -= p
            if r <= 0:
                return e
        return best[-1][1]

    def apply(self, e, source="event"):
        for kind in ("food", "fuel", "hull"):
            if e.get(kind, 0):
                by = self.stats.setdefault(kind + "_by", {})
                by[source] = by.get(source, 0) + e[kind]
        if e.get("food", 0) > 0 and self.food < 0:
            self.food, self.days = 0, -1
        self.food += e.get("food", 0)
        self.fuel += e.get("fuel", 0)
        self.hull += e.get("hull", 0)
        self.shields += e.get("shields", 0)
        self.sensors = min(7.0, max(2.0, self.sensors + e.get("sensors", 0)))
        for _ in range(e.get("joins", 0)):
            joiner = self.world.joiners[min(len(self.world.joiners) - 1, self.stats.get("joined", 0))]
            self.stats["joined"] = self.stats.get("joined", 0) + 1
            self.crew.append(joiner)
        if e.get("wake"):
            self.items.discard("starvation_cryo_active")
        if self.rng.random() < e.get("risk", 0):
            self.kill()
        if self.hull <= 0 and not self.stats["lost"]:
            self.stats["lost"] = "hull"

    def mission(self, name, model):
        self.apply(self.choose(model(Context(self, self.world.scripts[name]))), name.split("_")[0])

    # ----- the two shipboard events ------------------------------------------------------------------
    def empty_stores(self):
        w, d = self.world, max(0, self.days)
        script = w.scripts["event_starvation"]
        c = Context(self, script)
        asleep = "starvation_cryo_active" in self.items
        fate = w.hunger(d, asleep)
        if self.policy == "careful":
            cost = -c.y("fuel", 1) if script.count("fuel") else 0
            if not asleep and d == 0 and self.fuel >= cost + 5:
                self.apply({"fuel": -cost}, "cryo")
                self.items.add("starvation_cryo_active")
                asleep = True
                fate = w.hunger(d, asleep)
            if fate is not None and "vault_opened" not in self.items:
                self.items.add("vault_opened")
                self.apply({"food": c.y("food", 2)}, "vault")
                return
        if fate is None:
            return
        weakest = min(self.crew, key=lambda m: m["attrs"]["physical"])
        if fate is not True and self.rng.random() < self.chance("worst", "physical", fate,
                                                                ("Abstemious", "Tough"), ("Gluttonous",)):
            return
        self.kill(weakest, starved=True)

    def empty_tanks(self):
        """The careful answer to Empty Tanks: burn food when the stores are rich, strip the ship
        while the hull can take it, else go out on an EVA."""
        w = self.world
        c = Context(self, w.scripts["event_outofgas"])
        deficit = max(0, -self.fuel)
        before = self.fuel
        self.stats["tanks"] += 1
        if self.food >= -c.y("food", 1) + 3 * len(self.crew):
            e = {"food": c.y("food", 1), "fuel": c.y("fuel", 5, deficit=deficit)}
        elif self.hull > 50:
            ok = self.chance("best", "mental", *w.tanks["strip"])
            e = self.choose([[(ok, dict(w.tanks["strip_ok"], fuel=c.y("fuel", 1, deficit=deficit))),
                              (1 - ok, dict(w.tanks["strip_fail"], fuel=c.y("fuel", 2, deficit=deficit)))]])
        else:
            ok = self.chance("best", "physical", *w.tanks["eva"])
            back = self.chance("best", "physical", *w.tanks["eva_back"])
            e = self.choose([[(ok * back, {"fuel": c.y("fuel", 3, deficit=deficit)}),
                              (ok * (1 - back), {"fuel": c.y("fuel", 3, deficit=deficit), "risk": 1.0}),
                              ((1 - ok) * back, {"fuel": c.y("fuel", 4, deficit=deficit)}),
                              ((1 - ok) * (1 - back), {"fuel": c.y("fuel", 4, deficit=deficit), "risk": 1.0})]])
        self.apply(e, "tanks")
        self.stats["tanks_fuel"] += max(0, self.fuel - max(0, before))

    # ----- the clocks ---------------------------------------------------------------------------------
    def meal(self):
        self.stats["meals"] += 1
        if self.food > 0:
            self.food = max(0, self.food - len(self.crew))
            self.days = -1
            return
        self.days += 1
        self.food -= 1
        self.stats["missed"] += 1
        if self.stats["first_missed"] is None:
            self.stats["first_missed"] = self.stats["map_time"]
        if self.days in STARVING_DAYS or self.days >= 80:
            self.empty_stores()

    def fuel_tick(self):
        self.fuel -= 1
        self.stats["burnt"] += 1
        if self.encounter_counter > self.rng.randrange(8) + 3:
            self.encounter_counter = 1
            self.encounter()
        self.encounter_counter += 1
        if self.fuel <= 0 and not self.stats["lost"]:
            self.empty_tanks()

    def wait(self, seconds, moving):
        """Map time passes: meals always, fuel and encounters only while flying."""
        left = seconds
        while left > 0 and not self.stats["lost"]:
            step = min(left, self.meal_in, self.fuel_in if moving else left)
            left -= step
            self.stats["map_time"] += step
            self.meal_in -= step
            if moving:
                self.fuel_in -= step
            if self.meal_in <= 1e-9:
                self.meal_in += MEAL
                self.meal()
            if moving and self.fuel_in <= 1e-9:
                self.fuel_in += FUEL_TICK
                self.fuel_tick()

    def encounter(self):
        w = self.world
        left = [r for r in w.randoms if r not in self.randoms_done]
        if not left:
            return
        name = self.rng.choice(left)
        self.stats["encounters"] += 1
        before = self.fuel
        self.mission(name, w.random_models.get(name, lambda c: []))
        if name in w.repeat_always:
            return
        if name in w.repeat_until:
            if self.fuel < before or name == "random_flare_front":
                self.repeats[name] = self.repeats.get(name, 0) + 1
            if self.repeats.get(name, 0) < w.repeat_until[name]:
                return
        self.randoms_done.add(name)

    # ----- sectors ------------------------------------------------------------------------------------
    def place(self):
        rng, w = self.rng, self.world
        r = rng.getrandbits(32)
        r = r - (1 << 32) if r >= (1 << 31) else r
        k = int(math.fmod(r, 3 + max(0, self.jumps_since_pair - 1)))
        n = min(2, max(1, k))
        self.jumps_since_pair = self.jumps_since_pair + 1 if n < 2 else 0
        story = list(w.story_orders.get(self.story, []))
        if not self.sides:
            self.sides = [s for s in w.sides if s not in self.items]
        sides = list(self.sides)
        planets, missions, story_placed = [], [], False
        for _ in range(n):
            while True:
                cell = rng.choice(CELLS)
                if cell not in planets and valid(cell, planets):
                    break
            planets.append(cell)
            while True:
                t = rng.randrange(10)
                if t <= 2 and story:
                    story.pop(rng.randrange(len(story)))
                    story_placed = True
                    missions.append(("story", self.story))
                    break
                if 3 <= t <= 7 and sides and not story_placed:
                    missions.append(("side", sides.pop(rng.randrange(len(sides)))))
                    break
                if t >= 8:
                    self.event_index = (self.event_index + 1) % len(w.events)
                    missions.append(("event", w.events[self.event_index]))
                    break
        return planets, missions

    def sector(self):
        w = self.world
        self.stats["sectors"] += 1
        planets, missions = self.place()
        order, legs, last = route(planets, 12 + 17 * self.sensors + 15)
        self.wait(IDLE_SECTOR, False)
        for cell, leg in zip(order, legs):
            self.wait(leg / (SPEED * ASTEROIDS), True)
            if self.stats["lost"]:
                return
            kind, what = missions[planets.index(cell)]
            self.wait(IDLE_MISSION, False)
            if kind == "story" and what == self.story:
                name, model = w.story_models.get(what, (None, None))
                if model:
                    self.mission(name, model)
                self.story += 1
            elif kind == "side" and what in self.sides:
                self.sides.remove(what)
                self.items.add(what)
                self.mission(what, w.side_models.get(what, lambda c: []))
            elif kind == "event":
                self.mission(what, w.event_models[what])
            if self.food > 0:
                self.items.discard("starvation_cryo_active")
            if self.stats["lost"]:
                return
        self.wait(last / (SPEED * ASTEROIDS), True)

    def play(self, max_sectors=300):
        while self.story <= 13 and not self.stats["lost"] and self.stats["sectors"] < max_sectors:
            self.sector()
        if not self.stats["lost"] and self.story <= 13:
            self.stats["lost"] = "time"
        return self.stats
