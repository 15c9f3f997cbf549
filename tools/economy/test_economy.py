"""Checks of the economy tool's script reader and of its guard against drift (unittest)."""
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no cache files in the source tree
import economy  # noqa: E402
import yields  # noqa: E402

SCRIPT = '''-- a test script
local CRYO = 3
return run(function()
    local siphoned = msnMgr:getDiffScale(20, 16, 12)
    food(2 * M())
    fuel(siphoned)
    fuel(math.floor(msnMgr:getDiffScale(20, 16, 12) / 2))
    fuel(deficit + 5)
    fuel(-CRYO)
    food(3 * alive())
end)
function food(x) end
'''


class ReaderTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        with open(os.path.join(self.dir, "case.lua"), "w") as f:
            f.write(SCRIPT)
        self.script = yields.load(self.dir)["case"]

    def tearDown(self):
        shutil.rmtree(self.dir)

    def test_amounts_per_difficulty(self):
        cases = [  # kind, index, values, easy, medium, hard
            ("food", 1, {}, 16, 12, 8),
            ("fuel", 1, {}, 20, 16, 12),
            ("fuel", 2, {}, 10, 8, 6),
            ("fuel", 3, {"deficit": 4}, 9, 9, 9),
            ("fuel", 4, {}, -3, -3, -3),
            ("food", 2, {"alive": 5}, 15, 15, 15),
        ]
        for kind, index, values, *want in cases:
            with self.subTest(kind=kind, index=index):
                got = [self.script.amount(kind, index, d, **values) for d in ("easy", "medium", "hard")]
                self.assertEqual(got, want)

    def test_a_function_definition_is_not_a_call(self):
        self.assertEqual(self.script.count("food"), 2)
        self.assertEqual(self.script.count("fuel"), 4)

    def test_a_missing_call_is_an_error(self):
        with self.assertRaises(KeyError):
            self.script.amount("fuel", 5, "easy")


class DriftTest(unittest.TestCase):
    """The guard against a model that no longer matches the scripts, on a copy of the content."""

    def setUp(self):
        self.root = tempfile.mkdtemp()
        for part in (("assets", "missions"), ("assets", "char")):
            shutil.copytree(os.path.join(economy.ROOT, *part), os.path.join(self.root, *part))

    def tearDown(self):
        shutil.rmtree(self.root)

    def lua(self, name):
        return os.path.join(self.root, "assets", "missions", "lua", name + ".lua")

    def test_the_shipped_content_is_in_step(self):
        self.assertEqual(economy.check(economy.World(self.root)), [])

    def test_an_added_call_is_caught(self):
        with open(self.lua("food_krill_shallows"), "a") as f:
            f.write("\nfood(M())\n")
        problems = economy.check(economy.World(self.root))
        self.assertEqual(len(problems), 1)
        self.assertIn("food_krill_shallows", problems[0])

    def test_an_unmodelled_script_is_caught(self):
        with open(self.lua("side_new_world"), "w") as f:
            f.write("return run(function() fuel(5) end)\n")
        problems = economy.check(economy.World(self.root))
        self.assertTrue(any("side_new_world" in p and "not in the model" in p for p in problems))

    def test_an_amount_it_cannot_read_is_caught(self):
        with open(self.lua("fuel_gas_skim"), "a") as f:
            f.write("\nfuel(unknownName)\n")
        problems = economy.check(economy.World(self.root))
        self.assertTrue(any("unknownName" in p for p in problems))

    def test_the_event_rules_are_read(self):
        world = economy.World(self.root)
        self.assertIsNone(world.hunger(0, False))
        self.assertIs(world.hunger(200, True), True)
        self.assertEqual(set(world.tanks), {"strip", "eva", "eva_back", "strip_ok", "strip_fail"})


if __name__ == "__main__":
    unittest.main()
