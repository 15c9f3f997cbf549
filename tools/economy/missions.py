"""What each mission can do to the ship's stores, option by option.

A mission is a function of a Context. It answers its options, each a list of (chance, effect)
pairs; an effect is a dict of food, fuel, hull, shields, sensors, deaths, joins and items. Every
food and fuel amount is read from the script through `c.y(kind, index)`: the index-th food or
fuel call of that script in file order (yields.py). MODELLED holds how many calls of each kind
the model was written against; `economy.py --check` fails when a script has more or fewer, so a
new or removed call cannot go unnoticed. Options that move no stores are left out.
"""


def o(*outcomes):
    """An option: (chance, effect) pairs; a lone dict is a sure outcome."""
    if len(outcomes) == 1 and isinstance(outcomes[0], dict):
        return [(1.0, outcomes[0])]
    return list(outcomes)


def branch(p, yes, no):
    return o((p, yes), (1 - p, no))


def storm(c, x):
    return {"hull": -(x // 2 if c.shields >= 120 else x), "shields": -5}


# ----- story, by order -------------------------------------------------------------------------

def story_01(c):
    return [o({"fuel": c.y("fuel", 1)})]


def story_02(c):
    food = c.y("food", 1) + (c.M if c.has_trait("Farmer") else 0)
    foot = c.chance("best", "physical", 6, ("Lucky", "Strong"), ("Weak",))
    shuttle = {"fuel": c.y("fuel", 1), "food": food}
    options = [o((foot, {"food": food}), (1 - foot, {"food": food, "risk": 0.3}))]
    if c.fuel >= -c.y("fuel", 1):
        options.append(o(shuttle))
    return options


def story_03(c):
    codes = c.chance("eng", "mental", 9, ("Mechanic", "Scientist"), ("Distracted",))
    fight = c.chance("best", "physical", 10, ("Soldier", "Strong", "Tough"), ("Weak",))
    attack = [(fight, {"fuel": c.y("fuel", 1)}), (1 - fight, {"hull": -5, "risk": 1.0})]
    cut = c.chance("med", "physical", 9, ("Stealthy", "Athlete", "Strong"), ("Reckless",))
    talk = c.chance("lead", "social", 7, ("Politician", "Polite", "Genial"), ("Violent",))
    options = [
        o((codes, {"fuel": c.y("fuel", 2)}), *[(p * (1 - codes), e) for p, e in attack]),
        o((cut, {"fuel": c.y("fuel", 3)}), (1 - cut, {"risk": 1.0})),
    ]
    if c.food >= -c.y("food", 1):
        options.append(o((talk, {"food": c.y("food", 1), "fuel": c.y("fuel", 4)}),
                         (1 - talk, {"food": c.y("food", 2), "fuel": c.y("fuel", 5)})))
    return options


def story_04(c):
    clean = 1.0 if c.has_trait("Farmer") else c.chance("med", "mental", 8, ("Cautious", "Observant"),
                                                        ("Gluttonous",))
    revive = c.chance("med", "physical", 8, ("Surgeon", "Cautious"), ("Addicted", "Reckless"))
    wake = [(revive, {"joins": 1}), (1 - revive, {"joins": 1, "food": c.y("food", 3)})]
    harvest = [(clean * p, dict(e, food=e.get("food", 0) + c.y("food", 1))) for p, e in wake] + \
              [((1 - clean) * p, dict(e, food=e.get("food", 0) + c.y("food", 2))) for p, e in wake]
    return [o(*harvest), o(*wake)]


def story_06(c):
    assay = c.chance("eng", "mental", 8, ("Scientist", "Observant"), ("Distracted",))
    options = [branch(assay, {"food": c.y("food", 2)}, {"food": c.y("food", 1)}), o({})]
    if c.has_trait("Farmer"):
        options.append(o({"food": c.y("food", 3)}))
    return options


def story_07(c):
    wait = c.chance("lead", "social", 7, ("Empathic", "Counselor", "Polite"), ("Xenophobic", "Violent"))
    return [branch(wait, {"joins": 1}, {"joins": 1, "food": c.y("food", 1)}), o({})]


def story_08(c):
    fast = c.chance("med", "physical", 8, ("Tough", "Athlete"), ("Weak", "Reckless"))
    options = [o((fast, {}), (1 - fast, {"risk": 1.0}))]
    if c.fuel >= -c.y("fuel", 1):
        options.append(o({"fuel": c.y("fuel", 1)}))
    return options


def story_10(c):
    ride = c.chance("eng", "mental", 9, (), ())
    options = [o(dict(storm(c, 15), risk=0.0)),
               branch(ride, storm(c, 5), storm(c, 30))]
    if c.food >= -c.y("food", 1):
        options.append(o(dict(storm(c, 10), food=c.y("food", 1))))
    return options


def story_11(c):
    ask = c.chance("lead", "social", 9, (), ())
    return [o((ask, {}), ((1 - ask) * ask, {"hull": -15}), ((1 - ask) ** 2, {"hull": -35}))]


def story_12(c):
    options = [o({"hull": 20, "shields": 20})]
    if not c.item("vault_opened") and c.fuel >= -c.y("fuel", 1):
        options.append(o({"hull": 20, "fuel": c.y("fuel", 1)}))
    return options


STORY = {1: ("story_01_threshold_relay", story_01), 2: ("story_02_ostrels_grave", story_02),
         3: ("story_03_tollgate_shoal", story_03), 4: ("story_04_brightwater", story_04),
         6: ("story_06_mirefall", story_06), 7: ("story_07_deepwell", story_07),
         8: ("story_08_the_halcyne", story_08), 10: ("story_10_flarewind_passage", story_10),
         11: ("story_11_warden_array", story_11), 12: ("story_12_last_harbour", story_12)}


# ----- side missions -----------------------------------------------------------------------------

def auction(c):
    haggle = c.chance("lead", "social", 8, ("Politician", "Genial", "Comedian"), ("Violent",))
    trades = []
    if c.food >= -c.y("food", 1):
        trades.append(o((haggle, {"food": c.y("food", 1), "fuel": c.y("fuel", 1)}),
                        (1 - haggle, {"food": c.y("food", 1), "fuel": c.y("fuel", 2)})))
    if c.fuel >= -c.y("fuel", 3):
        trades.append(o((haggle, {"fuel": c.y("fuel", 3), "food": c.y("food", 2)}),
                        (1 - haggle, {"fuel": c.y("fuel", 3), "food": c.y("food", 3)})))
    return trades + [o({})]


def hermit(c):
    options = [o({})]
    if c.food >= -c.y("food", 2):
        options.append(o({"food": c.y("food", 2), "fuel": c.y("fuel", 1)}))
    return options


def lantern(c):
    cocoons = c.chance("anyone", "physical", 7, ("Stealthy", "Cautious"), ("Gluttonous", "Reckless"))
    swarm = c.chance("anyone", "mental", 7, ("Observant",), ("Distracted",))
    return [branch(cocoons, {"food": c.y("food", 1)}, {"food": c.y("food", 2)}),
            branch(swarm, {"fuel": c.y("fuel", 1)}, {"food": c.y("food", 3)})]


def rust_garden(c):
    ask = c.chance("eng", "mental", 7, ("Mechanic", "Polite"), ())
    return [branch(ask, {"food": c.y("food", 1)}, {"food": c.y("food", 2)}), o({"fuel": c.y("fuel", 1)})]


def tidewell(c):
    fish = c.chance("med", "physical", 8, ("Cephalopod", "Strong"), ("Weak",))
    return [branch(fish, {"food": c.y("food", 1)}, {"food": c.y("food", 2)}), o({})]


def siren(c):
    answer = c.chance("eng", "mental", 9, ("Observant",), ("Distracted", "Reckless"))
    hold = c.chance("anyone", "physical", 8, ("Strong", "Tough"), ())
    return [o({}), o((answer, {"food": c.y("food", 1)}), ((1 - answer) * (1 - hold), {"risk": 1.0}),
                     ((1 - answer) * hold, {}))]


def orchard_vault(c):
    glutton = c.y("food", 2) if c.has_trait("Gluttonous") else 0
    return [o({}), o({"food": c.y("food", 1) + glutton})]


def long_tether(c):
    climb = c.chance("med", "physical", 9, ("Athlete", "Strong"), ("Weak", "Reckless"))
    cut = c.chance("eng", "mental", 8, ("Mechanic",), ())
    return [branch(climb, {"fuel": c.y("fuel", 1)}, {}),
            branch(cut, {"fuel": c.y("fuel", 2)}, {"fuel": c.y("fuel", 3)})]


def storm_eye(c):
    ride = c.chance("eng", "mental", 9, ("Mechanic", "Lucky"), ("Reckless",))
    fail = storm(c, 15)
    fail["fuel"] = c.y("fuel", 2)
    return [branch(ride, {"fuel": c.y("fuel", 1)}, fail), o({"fuel": c.y("fuel", 3)})]


def wanderers_wake(c):
    core = c.chance("eng", "mental", 9, ("Mechanic", "Scientist"), ())
    return [o({}), branch(core, {"fuel": c.y("fuel", 3)}, {"fuel": c.y("fuel", 4)})]


def drydock(c):
    talk = c.chance("eng", "mental", 9, ("Mechanic",), ("Distracted",))
    options = [branch(talk, {"hull": 30}, {"hull": -5}), o({})]
    if c.food >= -c.y("food", 1):
        options.append(o({"food": c.y("food", 1), "hull": 30, "shields": 20}))
    return options


def sunken(c):
    dive = c.chance("med", "physical", 10, ("Athlete", "Tough", "Cephalopod"), ("Weak",))
    return [o({}), branch(dive, {"fuel": c.y("fuel", 1)}, {"risk": 0.5})]


def glass(c):
    cut = c.chance("med", "physical", 8, ("Strong", "Tough"), ("Weak",))
    return [o({}), branch(cut, {"sensors": 0.5}, {"food": c.y("food", 1)})]


def pulsar(c):
    count = c.chance("eng", "mental", 8, ("Scientist", "Observant"), ("Distracted",))
    return [o({"shields": 8}), branch(count, {}, {"food": c.y("food", 1)})]


SIDE = {
    "side_auction_echoes": auction,
    "side_beacon_keeper": lambda c: [o({"fuel": c.y("fuel", 1)}), o({"fuel": c.y("fuel", 2)}), o({})],
    "side_bonefield": lambda c: [o({}), o({"food": c.y("food", 1)})],
    "side_cinder_forge": lambda c: [o({"hull": 15})],
    "side_drydock_nine": drydock,
    "side_event_horizon": lambda c: [o({"fuel": c.y("fuel", 2)}), o({})],
    "side_frozen_chorus": lambda c: [o({}), o({"fuel": c.y("fuel", 1)})],
    "side_glass_desert": glass,
    "side_hermit_cinder": hermit,
    "side_lantern_moths": lantern,
    "side_long_tether": long_tether,
    "side_orchard_vault": orchard_vault,
    "side_pulsar_lighthouse": pulsar,
    "side_rust_garden": rust_garden,
    "side_salt_cathedral": lambda c: [o({}), o({"food": c.y("food", 1)})],
    "side_siren_moon": siren,
    "side_storm_eye": storm_eye,
    "side_sunken_lander": sunken,
    "side_tidewell": tidewell,
    "side_wanderers_wake": wanderers_wake,
}


# ----- food and fuel planets -----------------------------------------------------------------------

def fungus(c):
    test = c.chance("best", "mental", 7, ("Scientist", "Farmer"), ())
    return [o({"food": c.y("food", 1), "wake": 1}),
            branch(test, {"food": c.y("food", 2), "wake": 1}, {"food": c.y("food", 3), "wake": 1})]


def krill(c):
    dive = c.chance("best", "physical", 8, ("Cephalopod", "Athlete"), ())
    return [o({"food": c.y("food", 1), "wake": 1}),
            branch(dive, {"food": c.y("food", 2), "wake": 1}, {"food": c.y("food", 3), "wake": 1})]


def orchard_moon(c):
    pick = c.y("food", 1) if c.has_trait("Farmer") else c.y("food", 2)
    glutton = c.y("food", 4) if c.has_trait("Gluttonous") else 0
    return [o({"food": pick, "wake": 1}), o({"food": c.y("food", 3) + glutton, "wake": 1})]


def gas_skim(c):
    dive = c.chance("best", "mental", 8, ("Mechanic",), ())
    fail = storm(c, 10)
    fail["fuel"] = c.y("fuel", 3)
    return [o({"fuel": c.y("fuel", 1)}), branch(dive, {"fuel": c.y("fuel", 2)}, fail)]


def helium(c):
    options = [o({"fuel": c.y("fuel", 1)})]
    if c.food >= -c.y("food", 1):
        options.append(o({"fuel": c.y("fuel", 2), "food": c.y("food", 1)}))
    return options


def ice_hauler(c):
    cut = c.chance("best", "physical", 8, (), ())
    return [o({"fuel": c.y("fuel", 1)}), branch(cut, {"fuel": c.y("fuel", 2)},
                                                 {"fuel": c.y("fuel", 3), "hull": -5})]


EVENT = {"food_fungus_caverns": fungus, "food_krill_shallows": krill, "food_orchard_moon": orchard_moon,
         "fuel_gas_skim": gas_skim, "fuel_helium_dunes": helium, "fuel_ice_hauler": ice_hauler}


# ----- random encounters --------------------------------------------------------------------------

def comet(c):
    eva = c.chance("best", "physical", 7, ("Strong", "Athlete"), ())
    return [o({}), branch(eva, {"fuel": c.y("fuel", 1)}, {"fuel": c.y("fuel", 2)})]


def hull_breach(c):
    seal = c.chance("best", "physical", 8, ("Strong", "Tough"), ("Weak",))
    return [branch(seal, {"hull": -2}, {"hull": -10}), o({"hull": -6, "food": c.y("food", 1)})]


def micrometeoroids(c):
    patch = c.chance("best", "physical", 8, ("Strong", "Tough"), ())
    options = [o({"shields": -10}), branch(patch, {}, storm(c, 10))]
    if c.fuel >= -c.y("fuel", 1):
        options.append(o({"fuel": c.y("fuel", 1)}))
    return options


def plasma(c):
    ride = c.chance("best", "mental", 9, ("Mechanic", "Lucky"), ("Reckless",))
    return [o({}), branch(ride, {"fuel": c.y("fuel", 1)}, storm(c, 10))]


def flare(c):
    measure = c.chance("best", "mental", 8, ("Scientist", "Observant"), ())
    return [o({"shields": -10}), branch(measure, storm(c, 5), storm(c, 15))]


def with_fuel(c, index, effect, alternative):
    """An option that spends fuel, offered only when the tanks hold it."""
    options = [o(alternative)]
    if c.fuel >= -c.y("fuel", index):
        options.append(o(dict(effect, fuel=c.y("fuel", index))))
    return options


RANDOM = {
    "random_comet_tail": comet,
    "random_hull_breach": hull_breach,
    "random_lifeboat": lambda c: [o({"food": c.y("food", 1)}), o({"fuel": c.y("fuel", 1)})],
    "random_micrometeoroids": micrometeoroids,
    "random_plasma_wake": plasma,
    "random_flare_front": flare,
    "random_wanderer_tail": lambda c: [o({"fuel": c.y("fuel", 1)}), o({})],
    "random_wanderer_crossing": lambda c: with_fuel(c, 1, {"research": 1}, {}),
    "random_sensor_ghost": lambda c: with_fuel(c, 1, {"sensors": 0.25}, {}),
    "random_drive_harmonic": lambda c: with_fuel(c, 1, {}, {}),
    "random_birthday": lambda c: [o({})] + ([o({"food": c.y("food", 1)})] if c.food >= -c.y("food", 1) else []),
    "random_stowaway": lambda c: [o({})],
}

# How many food and fuel calls each modelled script had when its model was written.
MODELLED = {
    "event_outofgas": (1, 6), "event_starvation": (2, 1),
    "food_fungus_caverns": (3, 0), "food_krill_shallows": (3, 0), "food_orchard_moon": (4, 0),
    "fuel_gas_skim": (0, 3), "fuel_helium_dunes": (1, 2), "fuel_ice_hauler": (0, 3),
    "random_birthday": (1, 0), "random_comet_tail": (0, 2), "random_drive_harmonic": (0, 1),
    "random_hull_breach": (1, 0), "random_lifeboat": (1, 1), "random_micrometeoroids": (0, 1),
    "random_plasma_wake": (0, 1), "random_sensor_ghost": (0, 1), "random_stowaway": (1, 0),
    "random_wanderer_crossing": (0, 1), "random_wanderer_tail": (0, 1),
    "side_auction_echoes": (4, 3), "side_beacon_keeper": (0, 2), "side_bonefield": (1, 0),
    "side_drydock_nine": (1, 0), "side_event_horizon": (0, 2), "side_frozen_chorus": (0, 1),
    "side_glass_desert": (1, 0), "side_hermit_cinder": (2, 1), "side_lantern_moths": (3, 1),
    "side_long_tether": (0, 3), "side_orchard_vault": (2, 0), "side_pulsar_lighthouse": (1, 1),
    "side_rust_garden": (2, 1), "side_salt_cathedral": (1, 0), "side_siren_moon": (1, 0),
    "side_storm_eye": (0, 3), "side_sunken_lander": (0, 1), "side_tidewell": (2, 0),
    "side_wanderers_wake": (0, 4),
    # Only a research fallback (a few units once a line of questions is answered), or too rare to
    # move the figures: counted, not modelled.
    "side_falling_light": (0, 1), "side_magnetar_edge": (0, 2), "side_occultation": (0, 1),
    "side_the_wanderer": (0, 3),
    "story_01_threshold_relay": (0, 1), "story_02_ostrels_grave": (1, 1), "story_03_tollgate_shoal": (2, 5),
    "story_04_brightwater": (3, 0), "story_06_mirefall": (3, 0), "story_07_deepwell": (2, 0),
    "story_08_the_halcyne": (0, 1), "story_10_flarewind_passage": (1, 0), "story_12_last_harbour": (0, 1),
}
