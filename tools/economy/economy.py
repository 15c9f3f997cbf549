#!/usr/bin/env python3
"""Food and fuel over whole voyages: a Monte Carlo model of the engine's clocks fed with the
yields of our mission scripts. See README.md."""
import argparse
import glob
import json
import os
import random
import re
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no cache files in the source tree
import missions  # noqa: E402
import voyage  # noqa: E402
import yields  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
JOINERS = ("darud_zorud", "devav_zeduzo")
CHECK = re.compile(r'check\(\w+, "(\w+)", (\d+), \{([^}]*)\}, \{([^}]*)\}\)')


def traits(text):
    return tuple(re.findall(r'"(\w+)"', text))


class World:
    """Everything the voyages read from the game's content."""

    def __init__(self, root=ROOT):
        self.scripts = yields.load(os.path.join(root, "assets", "missions", "lua"))
        self.pool, joiners = [], {}
        for path in sorted(glob.glob(os.path.join(root, "assets", "char", "*.json"))):
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
            member = {"name": os.path.basename(path)[:-5], "attrs": data["attributes"],
                      "traits": data["traits"]}
            if member["name"] in JOINERS:
                joiners[member["name"]] = member
            else:
                self.pool.append(member)
        self.joiners = [joiners[n] for n in JOINERS]
        json_dir = os.path.join(root, "assets", "missions", "json")
        names = sorted(os.path.basename(p)[:-5] for p in glob.glob(os.path.join(json_dir, "*.json")))
        self.sides = [n for n in names if n.startswith("side_")]
        self.events = [n for n in names if n.startswith(("food_", "fuel_"))]
        self.story_orders = {}
        for n in names:
            if n.startswith("story_"):
                self.story_orders.setdefault(int(n.split("_")[1]), []).append(n)
        self.randoms = sorted(n for n in self.scripts if n.startswith("random_"))
        self.repeat_always = {n for n in self.randoms if "finish(false)" in self.text(n)}
        # Encounters that end undone until their line of questions is answered.
        self.repeat_until = {"random_wanderer_crossing": 5, "random_flare_front": 2}
        self.story_models = missions.STORY
        self.side_models, self.event_models, self.random_models = missions.SIDE, missions.EVENT, missions.RANDOM
        self.hunger_table = self.read_hunger()
        self.tanks = self.read_tanks()

    def text(self, name):
        with open(self.scripts[name].path, encoding="utf-8") as f:
            return f.read()

    def read_hunger(self):
        """The starvation event's hunger rule: for the sleepers and for the waking, the days from
        which the weakest must pass a check (a difficulty) or dies (True)."""
        text = self.text("event_starvation")
        body = text[text.index("local function hunger"):]
        body = body[:body.index("\nend")]
        asleep, awake = body.split("return nil", 1)
        rule = re.compile(r"if d >= (\d+) then return (true|\d+) end")
        def table(part):
            return [(int(d), True if f == "true" else int(f)) for d, f in rule.findall(part)]
        return table(asleep), table(awake)

    def hunger(self, d, asleep):
        for days, fate in self.hunger_table[0 if asleep else 1]:
            if d >= days:
                return fate
        return None

    def read_tanks(self):
        """The checks of Empty Tanks in file order: stripping, the EVA, the way back."""
        checks = [(int(dc), traits(good), traits(bad)) for _, dc, good, bad in
                  CHECK.findall(self.text("event_outofgas"))]
        text = self.text("event_outofgas")
        strip = text[text.index("if a == 1"):text.index("elseif a == 2")]
        ok, fail = strip.split("else", 1)
        def costs(part):
            e = {}
            for what, x in re.findall(r"\b(hull|shields|sensors)\((-?[\d.]+)", part):
                e[what] = float(x) if what == "sensors" else int(x)
            return e
        return {"strip": checks[0], "eva": checks[1], "eva_back": checks[2],
                "strip_ok": costs(ok), "strip_fail": costs(fail)}


def check(world):
    """The model against the scripts: every script with food or fuel calls is modelled, with the
    number of calls it was modelled with. Answers the list of problems."""
    problems = []
    for name, script in sorted(world.scripts.items()):
        counts = (script.count("food"), script.count("fuel"))
        if counts == (0, 0):
            continue
        if name not in missions.MODELLED:
            problems.append(f"{name}: {counts[0]} food and {counts[1]} fuel calls, not in the model")
        elif missions.MODELLED[name] != counts:
            problems.append(f"{name}: the model knows {missions.MODELLED[name]} food/fuel calls, "
                            f"the script has {counts}")
        for kind in ("food", "fuel"):
            for i in range(1, script.count(kind) + 1):
                for diff in voyage.SEATS:
                    try:
                        script.amount(kind, i, diff, deficit=0)
                    except Exception as e:  # an amount the reader cannot evaluate
                        problems.append(f"{script.where(kind, i)}: {e}")
                        break
    for name in missions.MODELLED:
        if name not in world.scripts:
            problems.append(f"{name}: modelled, but no such script")
    if len(world.tanks) != 5 or not world.hunger_table[1]:
        problems.append("the rules of the two shipboard events could not be read")
    return problems


def table(world, runs, seed, difficulties=("easy", "medium", "hard")):
    rows = []
    for diff in difficulties:
        row = {"diff": diff}
        for policy in ("careful", "ration"):
            rng = random.Random(f"{seed}-{diff}-{policy}")
            res = [voyage.Voyage(diff, policy, world, rng).play() for _ in range(runs)]
            row[policy] = res
        rows.append(row)
    return rows


def mean(values):
    values = list(values)
    return statistics.mean(values) if values else float("nan")


def report(rows, out=sys.stdout, sources=False):
    head = ("difficulty", "meals missed", "starved/run", "runs lost", "runs lost", "fuel from",
            "Empty Tanks", "sectors", "map min")
    sub = ("", "(careful)", "(ration)", "(careful)", "(ration)", "Empty Tanks", "per run", "(careful)", "(careful)")
    fmt = "{:<10} {:>12} {:>11} {:>9} {:>9} {:>11} {:>11} {:>9} {:>9}"
    print(fmt.format(*head), file=out)
    print(fmt.format(*sub), file=out)
    for row in rows:
        c, r = row["careful"], row["ration"]
        missed = 100 * sum(s["missed"] for s in c) / max(1, sum(s["meals"] for s in c))
        starved = mean(s["starved"] for s in r)
        lost_c = 100 * mean(1 if s["lost"] else 0 for s in c)
        lost_r = 100 * mean(1 if s["lost"] else 0 for s in r)
        tanks = 100 * sum(s["tanks_fuel"] for s in c) / max(1, sum(s["burnt"] for s in c))
        print(fmt.format(row["diff"], f"{missed:.0f} %", f"{starved:.2f}", f"{lost_c:.0f} %", f"{lost_r:.0f} %",
                         f"{tanks:.0f} %", f"{mean(s['tanks'] for s in c):.1f}",
                         f"{mean(s['sectors'] for s in c):.0f}",
                         f"{mean(s['map_time'] for s in c) / 60:.1f}"), file=out)
    if sources:
        print("income per careful run, food in meals of the starting crew, fuel and hull in units, by source:", file=out)
        for row in rows:
            c, m = row["careful"], voyage.SEATS[row["diff"]]
            for kind, unit in (("food", m), ("fuel", 1), ("hull", 1)):
                keys = sorted({k for s in c for k in s.get(kind + "_by", {})})
                parts = [f"{k} {mean(s.get(kind + '_by', {}).get(k, 0) for s in c) / unit:+.1f}" for k in keys]
                print(f"  {row['diff']:<7}{kind}: " + ", ".join(parts), file=out)
            eaten = mean(s["meals"] - s["missed"] for s in c)
            print(f"  {row['diff']:<7}meals: {mean(s['meals'] for s in c):.0f} served or missed, {eaten:.0f} eaten; "
                  f"fuel burnt {mean(s['burnt'] for s in c):.0f}", file=out)
    reasons = {}
    for row in rows:
        for policy in ("careful", "ration"):
            for s in row[policy]:
                if s["lost"]:
                    key = (row["diff"], policy, s["lost"])
                    reasons[key] = reasons.get(key, 0) + 1
    if reasons:
        print("runs lost by cause: " + ", ".join(f"{d} {p} {why} {n}" for (d, p, why), n in sorted(reasons.items())),
              file=out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=300, help="voyages per difficulty and player (300)")
    parser.add_argument("--seed", default="farwatch", help="seed of the voyages")
    parser.add_argument("--check", action="store_true", help="only check the model against the scripts")
    parser.add_argument("--yields", action="store_true", help="list every food and fuel amount the model reads")
    parser.add_argument("--difficulty", choices=sorted(voyage.SEATS), action="append",
                        help="only this difficulty (may be given more than once)")
    parser.add_argument("--sources", action="store_true", help="also break the income down by source")
    parser.add_argument("--root", default=ROOT, help="the source tree (default: this one)")
    args = parser.parse_args(argv)
    world = World(args.root)
    problems = check(world)
    for p in problems:
        print("model out of step: " + p, file=sys.stderr)
    if problems:
        return 1
    if args.check:
        print(f"model in step with {len(missions.MODELLED)} scripts")
        return 0
    if args.yields:
        for name in sorted(missions.MODELLED):
            s = world.scripts[name]
            for kind in ("food", "fuel"):
                for i in range(1, s.count(kind) + 1):
                    amounts = [s.amount(kind, i, d, deficit=0) for d in voyage.SEATS]
                    print(f"{s.where(kind, i):<70} easy/medium/hard {amounts}")
        return 0
    difficulties = [d for d in ("easy", "medium", "hard") if d in (args.difficulty or voyage.SEATS)]
    report(table(world, args.runs, args.seed, difficulties), sources=args.sources)
    return 0


if __name__ == "__main__":
    sys.exit(main())
