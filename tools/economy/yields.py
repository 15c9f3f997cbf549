"""Reads the food and fuel amounts out of the mission scripts.

Every `food(...)` and `fuel(...)` call of a script is found in file order and its amount kept as
an expression, so the model never holds a copy of a number that lives in a script. An amount is
evaluated for one difficulty with the helpers the scripts use: M() (one meal for the starting
crew), msnMgr:getDiffScale(easy, medium, hard), math.floor, alive() and the locals the script
assigns before the call.
"""
import math
import os
import re

CALL = re.compile(r"(?<![\w.:])(food|fuel)\(")
LOCAL = re.compile(r"^\s*local\s+(\w+)\s*=\s*([^\n]+)$", re.M)
SCALE = {"easy": 0, "medium": 1, "hard": 2}


def _argument(text, start):
    """The text between the parenthesis at text[start - 1] and its partner."""
    depth = 1
    i = start
    while depth:
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
        i += 1
    return text[start:i - 1]


def _python(expr):
    expr = expr.replace("msnMgr:getDiffScale", "scale").replace("math.floor", "floor")
    expr = re.sub(r"ship:(\w+)\(\)", r"ship_\1", expr)
    return expr


class Script:
    """The food and fuel calls of one script, in file order."""

    def __init__(self, path):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8") as f:
            text = f.read()
        self.locals = {}
        for m in LOCAL.finditer(text):
            if m.group(1) not in self.locals and '"' not in m.group(2):
                self.locals[m.group(1)] = m.group(2).strip()
        self.calls = {"food": [], "fuel": []}
        for m in CALL.finditer(text):
            if text[max(0, m.start() - 9):m.start()].endswith("function "):
                continue
            line = text.count("\n", 0, m.start()) + 1
            self.calls[m.group(1)].append((_argument(text, m.end()), line))

    def count(self, kind):
        return len(self.calls[kind])

    def where(self, kind, index):
        expr, line = self.calls[kind][index - 1]
        return f"{os.path.basename(self.path)}:{line} {kind}({expr})"

    def amount(self, kind, index, diff, **values):
        """The amount of the index-th (from 1) call of that kind, for one difficulty. Values
        the model knows at the moment of the call (deficit, alive) are passed by name."""
        if index > len(self.calls[kind]):
            raise KeyError(f"{self.name} has no {kind} call #{index}")
        expr = self.calls[kind][index - 1][0]
        return self._eval(expr, diff, values, 0)

    def _eval(self, expr, diff, values, depth):
        if depth > 5:
            raise ValueError(f"{self.name}: cannot resolve {expr}")
        seats = {"easy": 8, "medium": 6, "hard": 4}[diff]
        env = {"scale": lambda *v: v[SCALE[diff]], "floor": math.floor,
               "M": lambda: seats, "alive": lambda: values.get("alive", seats)}
        env.update({k: v for k, v in values.items() if k != "alive"})
        for name in set(re.findall(r"\b[A-Za-z_]\w*\b", expr)):
            if name not in env and name in self.locals:
                env[name] = self._eval(self.locals[name], diff, values, depth + 1)
        return int(eval(_python(expr), {"__builtins__": {}}, env))


def load(lua_dir):
    scripts = {}
    for entry in sorted(os.listdir(lua_dir)):
        if entry.endswith(".lua"):
            s = Script(os.path.join(lua_dir, entry))
            scripts[s.name] = s
    return scripts
