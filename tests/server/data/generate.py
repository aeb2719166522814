#!/usr/bin/env python3
"""The login data of the Pomelo test server: a mid-game player and the game's configuration.

Writes, into this folder (or --out DIR):
  config.json        the gate's "config": every table and tuning value the client reads
  initGame.json      the reply of "city.cityHandler.initGame": {"code": 200, "msg": init data}
  postInitGame.json  the reply of "city.cityHandler.postInitGame": bookmarks and black market
  entry.json         the connector's login replies (the player record and the error users)
  map.json           the map backend's zones: the content of the map cells around the player

Deterministic: one seeded random source and a fixed "now" (--now) from which every date is
counted, so the same arguments always write the same bytes (and the same configuration id, the
MD5 of config.json). --check compares the files on disk with what would be written and fails
on a difference. Python 3 standard library only.
"""

import argparse
import datetime as dt
import json
import os
import random
import sys

SEED = 20260115
DEFAULT_NOW = "2027-01-15T09:30:00.000Z"

# ---------------------------------------------------------------------------------------------
# Fixed catalogues the server shares with the client (ids as the client's catalogues give them).

RESOURCES = {1: "stone", 2: "wood", 3: "iron", 4: "food", 5: "silver"}

CASTLE, WALLS, GRAVEYARD, STOREHOUSE, HOUSE, FARM, LUMBER_CAMP, IRON_MINE, QUARRY, BARRACKS, \
    UNIVERSITY, HOSPITAL, WATCHTOWER, MARKETPLACE, GOLD_MINE, EMBASSY, HALL_OF_WAR = range(1, 18)

# Kind: (max level, can demolish, more than one, produced resource, bonus key of "bonuses").
BUILDING_KINDS = {
    CASTLE: (25, False, False, None, None),
    WALLS: (25, False, False, None, "troopDefense"),
    GRAVEYARD: (10, True, True, None, None),
    STOREHOUSE: (25, True, False, None, None),
    HOUSE: (25, True, True, 5, "trainingSpeed"),
    FARM: (25, True, True, 4, None),
    LUMBER_CAMP: (25, True, True, 2, None),
    IRON_MINE: (25, True, True, 3, None),
    QUARRY: (25, True, True, 1, None),
    BARRACKS: (25, True, True, None, "troopAttack"),
    UNIVERSITY: (25, True, False, None, "researchSpeed"),
    HOSPITAL: (25, True, True, None, "troopHealth"),
    WATCHTOWER: (20, True, False, None, "troopAttackDebuff"),
    MARKETPLACE: (20, True, False, None, "tradeMarchSpeed"),
    GOLD_MINE: (15, True, False, None, None),
    EMBASSY: (20, True, False, None, None),
    HALL_OF_WAR: (20, True, False, None, "troopAttack"),
}

# Research id: (max level, category). Researches that unlock a troop tier have one level; the
# unlock researches read by the client (march slot, presets, rally capacity, supply slots) have
# the few levels their benefit needs.
RESEARCH_LEVELS = {
    1: 20, 2: 15, 3: 15, 4: 15, 5: 10, 6: 15, 7: 10, 8: 10, 9: 10,
    10: 10, 11: 15, 12: 10, 13: 10, 14: 10, 15: 10, 16: 10, 17: 10,
    18: 1, 19: 1, 20: 1, 21: 1, 22: 10, 23: 10, 24: 1, 25: 1, 26: 1, 27: 1, 28: 10, 29: 10,
    30: 1, 31: 1, 32: 1, 33: 1,
    34: 10, 35: 10, 36: 10, 37: 10, 38: 2, 39: 1, 40: 5, 41: 5, 42: 10, 43: 10, 44: 10,
    45: 5, 46: 5,
    47: 1, 48: 5, 49: 10, 50: 10, 51: 10, 52: 1, 53: 10, 54: 10, 55: 10, 56: 10, 57: 10,
    58: 10, 59: 1, 60: 5,
    61: 10, 62: 10, 63: 1, 64: 10, 65: 10, 66: 1, 67: 10, 68: 10, 69: 1, 70: 1,
}
# The researches that lead to each research in the tree (level 1 needs them at level 3 or 1).
RESEARCH_TREE = {
    2: [1], 3: [1], 4: [2], 5: [3], 6: [2], 7: [5], 8: [6], 9: [8],
    11: [10], 12: [11], 13: [11], 14: [11], 15: [12], 16: [13], 17: [14], 18: [12], 19: [13],
    20: [14], 21: [11], 22: [21], 23: [22], 24: [18, 15], 25: [19, 16], 26: [20, 17],
    27: [21, 23], 28: [15], 29: [16], 30: [24], 31: [25], 32: [26], 33: [27],
    35: [34], 36: [35], 37: [34], 38: [37], 39: [38], 40: [39], 41: [38], 42: [37], 43: [42],
    44: [43], 45: [41], 46: [45],
    48: [47], 49: [48], 50: [49], 51: [50], 52: [51], 53: [48], 54: [53], 55: [54], 56: [55],
    57: [56], 58: [57], 59: [52], 60: [59],
    61: [28], 62: [61], 63: [32], 64: [29], 65: [64], 66: [30], 67: [61], 68: [67], 69: [31],
    70: [33],
}
# Unlock researches: the benefit of each level.
RESEARCH_BENEFITS = {34: 25000, 38: 1, 39: 1, 40: 1, 41: 1, 45: 50000, 46: 25000, 47: 1, 52: 1,
                     59: 1}

# Hero skills (id 1..57): (rank, group, bonus type). Groups and bonus types of the client's
# hero skill catalogue.
HERO_SKILLS = {
    1: (1, 1, 4), 2: (1, 2, 13), 3: (1, 3, 3), 4: (1, 4, 2), 5: (1, 5, 1), 6: (1, 6, 7),
    7: (1, 7, 5), 8: (1, 8, 6), 9: (1, 9, 12), 10: (1, 10, 16), 11: (1, 11, 17),
    12: (1, 12, 18), 13: (1, 13, 19), 14: (1, 14, 10), 15: (1, 15, 20), 16: (1, 16, 14),
    17: (1, 17, 15), 18: (1, 18, 21), 19: (2, 1, 4), 20: (2, 6, 7), 21: (2, 8, 6),
    22: (2, 9, 12), 23: (2, 7, 5), 24: (2, 3, 3), 25: (2, 4, 2), 26: (2, 15, 20),
    27: (2, 18, 21), 28: (2, 14, 10), 29: (2, 13, 19), 30: (2, 12, 18), 31: (2, 10, 16),
    32: (2, 11, 17), 33: (2, 5, 1), 34: (2, 17, 15), 35: (2, 16, 14), 36: (3, 8, 6),
    37: (3, 1, 4), 38: (3, 6, 7), 39: (3, 7, 5), 40: (3, 9, 12), 41: (1, 19, 25),
    42: (1, 20, 24), 43: (1, 21, 22), 44: (1, 22, 35), 45: (1, 23, 8), 46: (2, 2, 13),
    47: (1, 24, 9), 48: (1, 25, 31), 49: (1, 26, 36), 50: (1, 27, 33), 51: (1, 28, 32),
    52: (1, 29, 34), 53: (1, 30, 37), 54: (1, 31, 38), 55: (1, 32, 39), 56: (1, 33, 40),
    57: (1, 34, 41),
}
# Extra prerequisites of the one-rank skills: skill id -> (skill it needs, level).
HERO_SKILL_PREREQUISITES = {
    41: (34, 5), 42: (34, 5), 43: (34, 5), 44: (19, 5), 45: (28, 5), 47: (46, 5), 48: (47, 3),
    49: (44, 3), 50: (35, 5), 51: (50, 3), 52: (51, 3), 53: (41, 3), 54: (42, 3), 55: (43, 3),
    56: (52, 3), 57: (56, 3),
}

BOOSTERS = [  # the client's boost table: (key of "boosts", booster name = item category)
    ("kingdomPass", "kingdomPassBooster"), ("peaceShield", "peaceShield"),
    ("troopAttack", "troopAttackBooster"), ("troopAttackDebuff", "troopAttackDebuffBooster"),
    ("troopDefense", "troopDefenseBooster"), ("troopDefenseDebuff", "troopDefenseDebuffBooster"),
    ("troopHealth", "troopHealthBooster"), ("troopHealthDebuff", "troopHealthDebuffBooster"),
    ("antiScout", "antiscoutBooster"), ("marchSize", "marchSizeBooster"),
    ("marchSpeed", "marchSpeedBooster"), ("moreLordXp", "lordXpBooster"),
    ("upkeepReduction", "upkeepReductionBooster"), ("trainingSpeed", "trainingSpeedBooster"),
    ("constructionSpeed", "constructionSpeedBooster"), ("researchSpeed", "researchSpeedBooster"),
    ("gatheringSpeed", "gatheringSpeedBooster"), ("troopLoad", "troopLoadBooster"),
    ("monsterMarchSpeed", "monsterMarchSpeedBooster"), ("stoneProduction", "stoneProductionBooster"),
    ("woodProduction", "woodProductionBooster"), ("ironProduction", "ironProductionBooster"),
    ("foodProduction", "foodProductionBooster"), ("silverProduction", "silverProductionBooster"),
    ("suppliesSlot1", "suppliesSlot1"), ("suppliesSlot2", "suppliesSlot2"),
]

APPSFLYER_ACTIONS = [
    "collectQuest", "startResearch", "startTrain", "readConversation", "readReport",
    "readSystemMessage", "useHeroSkillPoints", "requestHelp", "helpAll", "freeTeleport",
    "changeName", "connectFacebook", "sendChatMessage", "activateVip", "purchaseStoreItem",
    "connectEmail", "replyConversation", "startConversation",
]

EQUIPMENT_TYPES = ["Helmet", "BodyArmor", "Boots", "Gauntlet", "Weapon", "Accessory"]

# ---------------------------------------------------------------------------------------------
# The player (the connector's default login reply carries the same record).

PLAYER_ID = 1048213
PLAYER_NAME = "Tester"
KINGDOM = 1            # real kingdom id of the castle ("k")
HOME_KINGDOM = 7       # the kingdom the player came from on a kingdom pass
CASTLE_XY = (700, 380)  # grid position, inside kingdom 1 (x 512..1023)
ALLIANCE_ID = 3107
ALLIANCE_ACRONYM = "WLF"
ALLIANCE_NAME = "Wolves of the North"
CASTLE_LEVEL = 17
CREATED_AGO = -(143 * 24 + 5) * 3600  # the account's age
HERO_LEVEL = 32

ALLY_NAMES = ["Ragnhild", "Osric", "Maelis", "Torvald", "Ysolde", "Bertram", "Sigrun",
              "Aldous", "Freya", "Godric", "Isolde", "Leofric"]
STRANGER_NAMES = ["IronFist", "NightRaven", "DukeOfEarl", "Crimson7", "Valkyrie",
                  "KnightRider", "Lothar", "Seraphine"]


class Clock:
    """Dates in the server's form, counted from the data's fixed now."""

    def __init__(self, now_text):
        self.now = dt.datetime.strptime(now_text, "%Y-%m-%dT%H:%M:%S.%fZ").replace(
            tzinfo=dt.timezone.utc)

    def at(self, seconds):
        moment = self.now + dt.timedelta(seconds=seconds)
        return moment.strftime("%Y-%m-%dT%H:%M:%S.") + f"{moment.microsecond // 1000:03d}Z"

    def unix(self, seconds):
        return int((self.now + dt.timedelta(seconds=seconds)).timestamp())


HOUR = 3600
DAY = 24 * HOUR


def grow(base, rate, level, step=1):
    """A value that grows by `rate` per level, rounded to `step`."""
    value = base * rate ** (level - 1)
    return int(round(value / step)) * step


# ---------------------------------------------------------------------------------------------
# Configuration.

class Items:
    """The item catalogue, with the ids other tables refer to."""

    def __init__(self):
        self.catalogue = {}
        self.by_name = {}
        self.next_id = {}

    def add(self, name, block, record):
        item_id = self.next_id.get(block, block)
        self.next_id[block] = item_id + 1
        self.catalogue[str(item_id)] = record
        self.by_name[name] = str(item_id)
        return str(item_id)

    def id(self, name):
        return self.by_name[name]

    def ids(self, prefix):
        return [v for k, v in self.by_name.items() if k.startswith(prefix)]


def make_items():
    items = Items()
    for kind in ("beginner", "advanced", "random"):
        items.add(f"teleport.{kind}", 1000, {"category": "teleport", "type": kind})
    for amount in (100, 500, 1000, 5000):
        items.add(f"gold.{amount}", 1100, {"category": "gold", "amount": amount})
    for category in ("resetHeroSkills", "equipHeroPreset", "resetMarchPreset", "resetHeroPreset",
                     "changeName", "changeSide", "marchRecall"):
        items.add(category, 1200, {"category": category})
    for amount in (1, 5):
        items.add(f"bookmarkSlots.{amount}", 1300, {"category": "bookmarkSlots", "amount": amount})
    for amount in (1, 10, 50):
        items.add(f"bookOfWar.{amount}", 1400, {"category": "bookOfWar", "amount": amount})
    for amount in (10, 100):
        items.add(f"bookOfWarPack.{amount}", 1450, {"category": "bookOfWarPack", "amount": amount})
    for amount in (500, 2000, 5000):
        items.add(f"heroStamina.{amount}", 1500, {"category": "heroStamina", "amount": amount})
    for amount in (1, 10):
        items.add(f"goldenScroll.{amount}", 1600, {"category": "goldenScroll", "amount": amount})
        items.add(f"upgradeScroll.{amount}", 1650, {"category": "upgradeScroll", "amount": amount})
    for resource_type, resource in RESOURCES.items():
        for quantity in (1000, 5000, 10000, 50000, 100000, 250000, 500000, 1000000, 1500000,
                         2500000):
            items.add(f"resources.{resource}.{quantity}", 2000 + 100 * resource_type,
                      {"category": "resources", "resourceType": resource_type,
                       "quantity": quantity})
    for speed_type in ("", "upgrade", "research", "train", "healTroops"):
        for seconds in (60, 300, 600, 900, 1800, 3600, 7200, 10800, 28800, 43200, 86400,
                        172800, 259200, 604800):
            record = {"category": "speedUp", "seconds": seconds}
            if speed_type:
                record["type"] = speed_type
            items.add(f"speedUp.{speed_type or 'any'}.{seconds}", 3000 + 100 * (
                ["", "upgrade", "research", "train", "healTroops"].index(speed_type)), record)
    for multiplier in (0.25, 0.5):
        items.add(f"marchSpeedUp.{multiplier}", 3500,
                  {"category": "marchSpeedUp", "multiplier": multiplier})
    for amount in (10, 50, 100, 500, 1000, 5000):
        items.add(f"vipPoints.{amount}", 4000, {"category": "vipPoints", "amount": amount})
    for seconds in (86400, 604800, 2592000):
        items.add(f"vipTime.{seconds}", 4100, {"category": "vipTime", "seconds": seconds})
    for amount in (100, 500, 1000, 2500, 5000, 10000, 25000):
        items.add(f"lordXp.{amount}", 4200, {"category": "lordXp", "amount": amount})
    for quest in ("daily", "alliance", "vip"):
        items.add(f"refreshMissions.{quest}", 4300,
                  {"category": "refreshMissions", "type": quest, "amount": 1})
    for key, booster in BOOSTERS:
        if booster == "kingdomPassBooster":
            lengths = [(86400, 0), (604800, 0)]
        elif booster == "peaceShield":
            lengths = [(28800, 0), (86400, 0), (259200, 0)]
        elif booster.startswith("suppliesSlot"):
            continue
        elif booster in ("marchSizeBooster", "antiscoutBooster"):
            lengths = [(3600, 10), (28800, 20)]
        else:
            lengths = [(3600, 20), (28800, 25), (86400, 50), (259200, 50)]
        for seconds, bonus in lengths:
            record = {"category": booster, "seconds": seconds}
            if bonus:
                record["bonusValue"] = bonus
            items.add(f"boost.{key}.{seconds}", 5000 + 100 * [b for _, b in BOOSTERS].index(
                booster), record)
    # Chests last: their contents refer to the items above.
    chests = [
        ("resourcesPack", [("resources.food.10000", 2), ("resources.wood.10000", 2),
                           ("resources.stone.5000", 1)]),
        ("resourcesPack1", [("resources.food.50000", 1), ("resources.wood.50000", 1),
                            ("resources.iron.10000", 1)]),
        ("resourcesPack2", [("resources.food.100000", 2), ("resources.wood.100000", 2),
                            ("resources.iron.50000", 1), ("resources.silver.50000", 1)]),
        ("resourcesPack3", [("resources.food.500000", 1), ("resources.wood.500000", 1),
                            ("resources.stone.250000", 1), ("resources.iron.250000", 1),
                            ("resources.silver.250000", 1)]),
        ("speedUpPack1", [("speedUp.any.300", 5), ("speedUp.any.900", 3)]),
        ("speedUpPack2", [("speedUp.any.3600", 3), ("speedUp.upgrade.10800", 1)]),
        ("speedUpPack3", [("speedUp.any.28800", 2), ("speedUp.research.86400", 1)]),
        ("holidayPack", [("gold.100", 1), ("speedUp.any.3600", 2), ("lordXp.500", 1)]),
        ("easterChest", [("gold.500", 1), ("heroStamina.500", 2), ("resources.food.50000", 2)]),
    ]
    for chest_type, contents in chests:
        items.add(f"chest.{chest_type}", 6000, {
            "category": "chest", "type": chest_type,
            "gameItems": [{"id": items.id(name), "amount": n} for name, n in contents]})
    for chest_type, amount in (("equipmentChest", 1), ("equipmentChestRare", 3),
                               ("equipmentChestEpic", 5)):
        items.add(f"equipmentChest.{chest_type}", 6100,
                  {"category": "equipmentChest", "type": chest_type, "amount": amount})
    for chest_type, amount in (("suppliesChest", 1), ("suppliesChestRare", 3),
                               ("suppliesChestEpic", 5)):
        items.add(f"suppliesChest.{chest_type}", 6200,
                  {"category": "suppliesChest", "type": chest_type, "amount": amount})
    return items


def price_of(record):
    """The store's gold price of one item, from what it gives."""
    category = record["category"]
    if category == "resources":
        return max(10, int(record["quantity"] / 1000 * {4: 1.0, 2: 1.0, 1: 1.3, 3: 1.6,
                                                         5: 2.2}[record["resourceType"]]))
    if category == "speedUp":
        return max(5, int(record["seconds"] / 60 * (0.6 if record.get("type") else 0.75)))
    if category == "gold":
        return 0
    if category in ("vipPoints", "lordXp", "heroStamina"):
        return max(20, record["amount"] // 5)
    if category == "vipTime":
        return record["seconds"] // 600
    if category.endswith("Booster") or category == "peaceShield":
        return max(50, record["seconds"] // 120)
    if category in ("chest", "equipmentChest", "suppliesChest"):
        return 300 if "3" in record["type"] or "Epic" in record["type"] else 150
    return {"teleport": 1000, "resetHeroSkills": 500, "equipHeroPreset": 200,
            "resetMarchPreset": 100, "resetHeroPreset": 100, "changeName": 500,
            "changeSide": 1500, "marchRecall": 300, "bookmarkSlots": 250, "bookOfWar": 50,
            "bookOfWarPack": 400, "goldenScroll": 120, "upgradeScroll": 80,
            "marchSpeedUp": 150, "refreshMissions": 100}.get(category, 100)


def make_buildings(items):
    buildings = {}
    for kind, (max_level, demolish, several, produces, bonus_key) in BUILDING_KINDS.items():
        levels = {}
        total_power = 0
        total_bonus = 0
        for level in range(1, max_level + 1):
            weight = {CASTLE: 2.0, WALLS: 1.4, STOREHOUSE: 1.0, UNIVERSITY: 1.3,
                      HALL_OF_WAR: 1.3, EMBASSY: 1.1, MARKETPLACE: 1.1, WATCHTOWER: 1.1}.get(
                kind, 0.8)
            resources = {"4": grow(120 * weight, 1.52, level, 10),
                         "2": grow(120 * weight, 1.52, level, 10)}
            if level >= 3:
                resources["1"] = grow(60 * weight, 1.55, level, 10)
            if level >= 6:
                resources["3"] = grow(40 * weight, 1.58, level, 10)
            if level >= 10:
                resources["5"] = grow(10 * weight, 1.6, level, 10)
            needed = {}
            if kind == CASTLE:
                if level >= 2:
                    needed[str(WALLS)] = level - 1
                if level >= 4:
                    needed[str(STOREHOUSE)] = level - 1
                if level >= 8:
                    needed[str(UNIVERSITY)] = level - 2
                if level >= 12:
                    needed[str(HALL_OF_WAR)] = level - 3
            elif level >= 2:
                needed[str(CASTLE)] = level
            time = grow(20 * weight, 1.55, level)
            power = grow(30 * weight, 1.35, level)
            total_power += power
            entry = {"resources": resources, "buildings": needed, "time": time}
            if kind == CASTLE and level >= 16:
                entry["requirements"] = {"items": [
                    {"id": items.id("goldenScroll.1"), "amount": level - 14}]}
            elif level >= 21:
                entry["requirements"] = {"items": [
                    {"id": items.id("upgradeScroll.1"), "amount": level - 19}]}
            rewards = {"power": power, "xp": grow(15 * weight, 1.3, level)}
            if kind == STOREHOUSE:
                rewards["resources"] = {str(r): grow(2500, 1.3, level, 100) for r in RESOURCES}
            elif kind == EMBASSY:
                rewards["reinforceCapacity"] = 2500 + 500 * level
            elif kind == MARKETPLACE:
                rewards["resourceHelpCapacity"] = 20000 * level
                rewards["taxReduction"] = 1 if level % 2 == 0 else 0
                if level % 5 == 0:
                    rewards["kingTaxReduction"] = 1
            elif kind == GOLD_MINE:
                rewards["collectionLimit"] = 5
            elif kind == HALL_OF_WAR:
                rewards["rallyCapacity"] = 5000 + 2500 * level
            elif kind == CASTLE:
                if level % 5 == 0:
                    rewards["extraMarchCapacity"] = 1
                rewards["allianceHelp"] = 1
            entry["rewards"] = rewards
            if bonus_key:
                step = 2 if level % 5 == 0 else (1 if level % 2 == 1 else 0)
                total_bonus += step
                entry["bonuses"] = {bonus_key: step}
                entry["totalBonuses"] = {bonus_key: total_bonus}
            if produces:
                entry["production"] = grow(120 if produces != 5 else 40, 1.28, level, 5)
            if kind == BARRACKS:
                entry["capacity"] = 100 + 60 * level
            elif kind == HOSPITAL:
                entry["capacity"] = 500 + 350 * level
            elif kind == STOREHOUSE:
                entry["capacity"] = {str(r): grow(5000, 1.35, level, 500) for r in RESOURCES}
            elif produces:
                entry["capacity"] = grow(2000, 1.3, level, 100)
            entry["totalPower"] = total_power
            if kind == CASTLE:
                entry["marchCapacity"] = 1000 + 450 * level
                entry["maxAllianceHelp"] = 5 + level // 2
                entry["activeMarchesCapacity"] = 1 + level // 5
            elif kind == MARKETPLACE:
                entry["totalResourceHelpCapacity"] = 50000 + 20000 * level
                entry["totalTax"] = max(5, 30 - level)
                entry["kingTax"] = round(max(1.0, 5.0 - 0.2 * level), 1)
            elif kind == GOLD_MINE:
                entry["totalCollectionLimit"] = 5 * level
            elif kind == WATCHTOWER:
                entry["totalScout"] = max(100, 1000 - 45 * level)
            elif kind == EMBASSY:
                entry["totalReinforceCapacity"] = 5000 + 2500 * level * (level + 1) // 2
            elif kind == HALL_OF_WAR:
                entry["totalRallyCapacity"] = 20000 + 7500 * level * (level + 1) // 2
            levels[str(level)] = entry
        buildings[str(kind)] = {"canDemolish": demolish, "canBuildMoreThanOne": several,
                                "levels": levels}
    return buildings


def make_researches():
    researches = {}
    for research, max_level in RESEARCH_LEVELS.items():
        levels = {}
        total_bonus = 0.0
        total_benefits = 0.0
        tier = 1.0 + (research - 1) / 35.0
        for level in range(1, max_level + 1):
            requirements = {
                "resources": {"4": grow(400 * tier, 1.45, level, 50),
                              "2": grow(400 * tier, 1.45, level, 50),
                              "3": grow(150 * tier, 1.5, level, 50)},
                "buildings": {str(UNIVERSITY): min(25, int(1 + 2 * tier + level))},
            }
            if level >= 5:
                requirements["resources"]["5"] = grow(50 * tier, 1.55, level, 10)
            if level == 1 and research in RESEARCH_TREE:
                requirements["researches"] = {
                    str(p): (3 if RESEARCH_LEVELS[p] >= 3 else 1) for p in RESEARCH_TREE[research]}
            else:
                requirements["researches"] = {}
            entry = {"requirements": requirements,
                     "timeToComplete": grow(90 * tier, 1.5, level),
                     "rewards": {"power": grow(40 * tier, 1.3, level),
                                 "xp": grow(20 * tier, 1.25, level)}}
            if research in RESEARCH_BENEFITS:
                benefit = RESEARCH_BENEFITS[research]
                total_benefits += benefit
                entry["benefits"] = benefit
                entry["totalBenefits"] = total_benefits
            elif max_level > 1:
                bonus = round(1.0 + 0.5 * (level // 4), 1)
                total_bonus = round(total_bonus + bonus, 1)
                entry["bonus"] = bonus
                entry["totalBonus"] = total_bonus
            levels[str(level)] = entry
        researches[str(research)] = levels
    return researches


def troop_composition(rnd, total, tiers):
    troops = {}
    for tier in tiers:
        kinds = {}
        for troop_type in (1, 2, 3, 4):
            if rnd.random() < 0.8:
                kinds[str(troop_type)] = int(total * rnd.uniform(0.1, 0.4)) // 10 * 10 + 10
        troops[str(tier)] = kinds or {"1": total // 10}
    return troops


def make_monsters(items, rnd):
    rewards_by_band = [
        [items.id("resources.food.10000"), items.id("speedUp.any.300"), items.id("lordXp.100")],
        [items.id("resources.wood.50000"), items.id("speedUp.any.900"), items.id("lordXp.500"),
         items.id("heroStamina.500")],
        [items.id("resources.iron.100000"), items.id("speedUp.any.3600"),
         items.id("equipmentChest.equipmentChest"), items.id("lordXp.1000")],
        [items.id("resources.silver.250000"), items.id("speedUp.any.28800"),
         items.id("equipmentChest.equipmentChestRare"), items.id("suppliesChest.suppliesChest")],
    ]
    default_levels = {}
    for level in range(1, 31):
        monster_type = 1 if level <= 10 else (2 if level <= 20 else 3)
        band = rewards_by_band[min(3, (level - 1) // 8)]
        tiers = [t for t in range(1, 6) if t <= 1 + level // 7]
        default_levels[str(level)] = {
            "type": monster_type,
            "troops": troop_composition(rnd, 500 * level * level, tiers[-2:]),
            "rewards": [int(x) for x in band[: 2 + level % 3]],
        }
    super_levels = {}
    for level in range(1, 11):
        super_levels[str(level)] = {
            "type": 3 if level > 4 else 2,
            "troops": troop_composition(rnd, 40000 * level, [4, 5]),
            "rewards": [int(x) for x in rewards_by_band[3]],
        }
    new_monsters = {"1": {"staminaCost": 1500, "levels": default_levels},
                    "2": {"staminaCost": 3000, "levels": super_levels}}
    # The older form, which the client reads only without "newMonsters"; servers still send it.
    legacy = {str(level): {"type": 1 if level <= 10 else 2} for level in range(1, 21)}
    return new_monsters, legacy


def make_forts(items):
    forts = {}
    for fort_type, (levels, cost) in {"1": (10, 5000), "2": (5, 8000), "3": (5, 4000)}.items():
        details = {}
        for level in range(1, levels + 1):
            details[str(level)] = {
                "recommendedTroops": {"tier": min(5, 1 + level // 2), "amount": 20000 * level},
                "allianceGift": min(5, 1 + level // 2),
                "rewards": [int(items.id("resources.food.100000")),
                            int(items.id("speedUp.any.3600")),
                            int(items.id("equipmentChest.equipmentChestRare"))][: 1 + level % 3],
                "staminaCost": cost + 500 * (level - 1),
            }
        forts[fort_type] = {"staminaCost": cost, "levels": details}
    return forts


def kingdom_name(rnd):
    first = ["Aven", "Bryn", "Cael", "Dun", "Eld", "Fen", "Gal", "Hal", "Ivr", "Kor", "Lor",
             "Mor", "Nor", "Oss", "Pen", "Rav", "Sel", "Thal", "Ulm", "Vor", "Wyn"]
    last = ["dale", "gard", "holm", "mere", "mark", "reach", "wick", "fell", "moor", "shire"]
    return rnd.choice(first) + rnd.choice(last)


def make_kingdoms(rnd):
    kingdoms = {}
    for real in range(64):
        # Kingdoms 0 to 59 are numbered in the order they opened; the last four merged ones
        # show the number of the kingdom they joined.
        displayed = real + 1 if real < 60 else 60 - (real - 59) * 7
        kingdoms[str(real)] = {"displayedId": displayed, "name": kingdom_name(rnd)}
    return kingdoms


def make_hero_tables():
    levels = {}
    total_sp = 0
    total_power = 0
    for level in range(1, 61):
        sp = 2 if level % 10 == 0 else 1
        power = 50 * level
        total_sp += sp
        total_power += power
        levels[str(level)] = {"requiredXp": grow(200, 1.17, level, 10),
                              "rewards": {"sp": sp, "power": power},
                              "totalSkillPoints": total_sp, "totalPower": total_power}
    skills = {}
    for skill, (rank, group, bonus_type) in HERO_SKILLS.items():
        max_level = {1: 10, 2: 10, 3: 5}[rank] if group <= 18 else 5
        step = 0.5 if bonus_type in (1, 2, 3, 9, 31) else 1.0
        if bonus_type in (32, 33, 34, 40, 41):
            step = 0.25
        rewards = [round(step * (l + 1) * (1 + rank * 0.5), 2) for l in range(max_level)]
        unlocked_by = {}
        if rank > 1:
            lower = [s for s, (r, g, _) in HERO_SKILLS.items() if g == group and r == rank - 1][0]
            unlocked_by[str(lower)] = 5
        if skill in HERO_SKILL_PREREQUISITES:
            needed, needed_level = HERO_SKILL_PREREQUISITES[skill]
            unlocked_by[str(needed)] = needed_level
        skills[str(skill)] = {"bonusType": bonus_type, "maxLevel": max_level, "levels": rewards,
                              "unlockedBy": unlocked_by}
    return {"levels": levels, "skills": skills}


EQUIPMENT_BONUSES = {"Helmet": [15, 14], "BodyArmor": [15, 25], "Boots": [9, 30],
                     "Gauntlet": [13, 19], "Weapon": [13, 18, 16], "Accessory": [10, 8, 27]}


def make_equipment():
    groups = {}
    for set_number in range(1, 7):
        pieces = {}
        for index, slot_type in enumerate(EQUIPMENT_TYPES):
            equipment_id = set_number * 10 + index + 1
            levels = {}
            for level in range(1, 11):
                levels[str(level)] = {
                    "time": grow(600 * set_number, 1.5, level),
                    "silver": grow(2000 * set_number, 1.6, level, 100),
                    "requirements": 1 + level // 2,
                    "bonuses": {str(b): round((0.5 + 0.25 * set_number) * level, 2)
                                for b in EQUIPMENT_BONUSES[slot_type][: 1 + set_number // 3]},
                }
            pieces[str(equipment_id)] = {"id": equipment_id,
                                         "name": f"set{set_number} {slot_type.lower()}",
                                         "type": slot_type, "group": f"set{set_number}",
                                         "maxLevel": 10, "levels": levels}
        groups[f"set{set_number}"] = pieces
    return groups


SUPPLY_KINDS = [  # (name, bonus types)
    ("Battle Rations", [13]), ("Iron Rations", [15]), ("Healing Salve", [14]),
    ("War Drums", [9]), ("Scout Maps", [29]), ("Builder's Brew", [3]),
    ("Scholar's Ink", [2]), ("Drill Manual", [1]), ("Harvest Charm", [4, 7]),
    ("Miner's Lamp", [5, 6]), ("Silver Tongue", [12]), ("Pack Mules", [8, 10]),
]


def make_supplies():
    supplies = {}
    for supply_id, (name, bonus_types) in enumerate(SUPPLY_KINDS, start=1):
        levels = {}
        for level in range(1, 6):
            levels[str(level)] = {
                "time": grow(1800, 1.6, level), "silver": grow(5000, 1.8, level, 100),
                "requirements": 3, "duration": 3600 * (2 + 2 * level),
                "bonuses": {str(b): 5 * level for b in bonus_types},
            }
        supplies[str(supply_id)] = {"id": supply_id, "name": name, "maxLevel": 5,
                                    "duration": 3600 * 4, "levels": levels}
    return supplies


def make_vip_levels():
    vip = {}
    points = 0
    for level in range(1, 16):
        points = 0 if level == 1 else points + 250 * level * level
        bonuses = {"3": str(2 * level), "2": str(2 * level), "1": str(level)}
        if level >= 4:
            bonuses["13"] = str(level - 3)
        if level >= 8:
            bonuses["15"] = str(level - 7)
        benefits = {"bonuses": bonuses, "freeSpeedUp": 5 + 5 * (level // 2),
                    "dailyQuestsBonus": level // 4, "allianceQuestsBonus": level // 5,
                    "vipQuestsBonus": level // 3}
        if level >= 5:
            benefits["autoCompleteDailyQuests"] = True
        if level >= 8:
            benefits["autoCompleteAllianceQuests"] = True
            benefits["collectAll"] = True
        if level >= 10:
            benefits["autoCompleteVipQuests"] = True
            benefits["collectAllAllianceGifts"] = True
        vip[str(level)] = {"pointsNeeded": points, "benefits": benefits}
    return vip


def make_kingdom_titles():
    honours = {2: {"15": 10, "14": 10}, 3: {"3": 10, "2": 10}, 4: {"13": 15},
               5: {"19": 20, "18": 10}, 6: {"16": 20}, 7: {"9": 10}, 8: {"2": 20},
               9: {"3": 20, "-1": 10}}
    penalties = {10: {"13": -10}, 11: {"9": -15}, 12: {"10": -20}, 13: {"-1": -20},
                 14: {"15": -15, "14": -15}, 15: {"3": -20}, 16: {"2": -20},
                 17: {"13": -20, "15": -20}}
    titles = {"1": {"13": 20, "15": 20, "-1": 20}}
    for title, bonuses in list(honours.items()) + list(penalties.items()):
        titles[str(title)] = bonuses
    return titles


def make_troops():
    troops = []
    names = {1: "infantry", 2: "ranged", 3: "cavalry", 4: "siege"}
    for tier in range(1, 6):
        for troop_type in (1, 2, 3, 4):
            scale = 1.8 ** (tier - 1)
            resources = {"food": int(50 * scale), "wood": int(40 * scale)}
            if tier >= 2:
                resources["iron"] = int(20 * scale)
            if tier >= 3:
                resources["stone"] = int(15 * scale)
            if tier >= 4:
                resources["silver"] = int(5 * scale)
            heal = {k: max(1, v // 3) for k, v in resources.items()}
            troops.append({
                "type": troop_type, "tier": tier, "name": f"{names[troop_type]} tier {tier}",
                "attack": int([10, 12, 11, 14][troop_type - 1] * scale),
                "defense": int([12, 8, 10, 6][troop_type - 1] * scale),
                "health": int([20, 14, 18, 12][troop_type - 1] * scale),
                "speed": [120, 110, 200, 80][troop_type - 1],
                "realSpeed": [1.2, 1.1, 2.0, 0.8][troop_type - 1],
                "upkeep": tier, "power": 2 * tier * tier,
                "load": [10, 8, 6, 4][troop_type - 1] * tier,
                "trainRequirements": {"resources": resources, "time": int(12 * scale)},
                "healRequirements": {"resources": heal, "time": round(4 * scale, 1)},
            })
    return troops


def make_store(items, rnd):
    """Store packs ("storePacks", by internal id) and their platform product ids."""
    packs = {}
    external = []
    one_time = [(101, 499, 1200, "gold.100"), (102, 999, 2600, "gold.500"),
                (103, 1999, 5500, "gold.1000"), (104, 4999, 14500, "gold.5000"),
                (105, 9999, 31000, "gold.5000")]
    position = 1
    for internal, cents, gold, _ in one_time:
        product = f"com.zolt.gold.{cents}"
        packs[str(internal)] = {"internalId": str(internal),
                                "externalId": {"android": product, "onestore": f"os_{internal}",
                                               "naver": f"nv_{internal}"},
                                "gold": gold, "position": position, "tab": "Shop",
                                "limit": 0, "timesPurchased": rnd.randint(0, 3)}
        external.append({"android": product, "internalId": internal, "isSubscription": False})
        position += 1
    specials = [
        ("StarterPack", 201, 2200, [("speedUp.any.3600", 5), ("resources.food.100000", 5),
                                    ("teleport.advanced", 1)], 6),
        ("BuilderPack", 202, 3500, [("speedUp.upgrade.28800", 4), ("goldenScroll.1", 3),
                                    ("boost.constructionSpeed.86400", 1)], 2),
        ("ScholarPack", 203, 3500, [("speedUp.research.28800", 4),
                                    ("boost.researchSpeed.86400", 1)], 7),
        ("WarlordPack", 204, 8000, [("boost.troopAttack.86400", 2),
                                    ("boost.troopHealth.86400", 2), ("speedUp.train.86400", 2),
                                    ("boost.marchSpeed.28800", 2)], 8),
        ("HeroPack", 205, 5000, [("lordXp.5000", 2), ("equipmentChest.equipmentChestEpic", 1),
                                 ("heroStamina.5000", 2)], 9),
        ("SuppliesPack", 206, 4000, [("suppliesChest.suppliesChestRare", 2),
                                     ("resources.silver.500000", 1)], 3),
    ]
    for title, internal, gold, contents, gift in specials:
        product = f"com.zolt.pack.{title.lower()}"
        pack = {"internalId": str(internal),
                "externalId": {"android": product, "onestore": f"os_{internal}",
                               "naver": f"nv_{internal}"},
                "gold": gold, "goldBonus": gold // 5, "specialTitle": title,
                "items": [{"id": items.id(name), "amount": n} for name, n in contents],
                "giftType": gift, "position": position, "tab": "Daily" if internal % 2 else "Shop",
                "limit": 3, "timesPurchased": rnd.randint(0, 2), "showLeft": 2,
                "icon": 1 + internal % 4, "tierType": 1 + internal % 3,
                "showBonus": True, "bonusAmount": f"{150 + 50 * (internal % 5)}",
                "notify": "1" if internal == 204 else "0"}
        if internal in (201, 204, 205):
            pack["timeLeft"] = 2 * DAY + 3600 * (internal % 7)
            pack["duration"] = DAY
            pack["endAt"] = None  # filled by the caller from the clock
            pack["bundleName"] = f"promo_{title.lower()}"
            pack["downloadPath"] = f"bundles/android/promo_{title.lower()}"
            pack["fakeTimer"] = {"default": 60, "B": 30}
            pack["nextPack"] = internal + 1
        packs[str(internal)] = pack
        external.append({"android": product, "internalId": internal, "isSubscription": False})
        position += 1
    subscriptions = [
        ("RoyalSubscription", 301, {"gold": 100, "days": 30, "increase": 20, "cap": 300,
                                    "items": [{"id": items.id("speedUp.any.3600"), "amount": 2},
                                              {"id": items.id("heroStamina.500"), "amount": 1}]},
         {"3": {"value": 5, "increase": 1, "cap": 10}, "2": {"value": 5, "increase": 1,
                                                             "cap": 10}},
         ["secondBuilder"]),
        ("MonthlyCard", 302, {"gold": 150, "days": 30,
                              "items": [{"id": items.id("resources.food.50000"), "amount": 1}]},
         None, None),
    ]
    for title, internal, rewards, bonuses, perks in subscriptions:
        product = f"com.zolt.sub.{title.lower()}"
        pack = {"internalId": str(internal),
                "externalId": {"android": product, "onestore": f"os_{internal}",
                               "naver": f"nv_{internal}"},
                "dailyRewards": rewards, "specialTitle": title, "position": position,
                "tab": "Subscription", "streak": 3 if internal == 301 else 0,
                "streakExtension": 3 * DAY, "lastSubscriptionDate": None}
        if bonuses:
            pack["bonuses"] = bonuses
        if perks:
            pack["perks"] = perks
        packs[str(internal)] = pack
        external.append({"android": product, "internalId": internal,
                         "isSubscription": internal == 301})
        position += 1
    return packs, external


def make_config(clock, rnd):
    items = make_items()
    store_packs, store_external = make_store(items, rnd)
    for pack in store_packs.values():
        if "endAt" in pack:
            pack["endAt"] = clock.at(pack["timeLeft"])
        if "lastSubscriptionDate" in pack:
            pack["lastSubscriptionDate"] = clock.at(-40 * DAY)
    new_monsters, legacy_monsters = make_monsters(items, rnd)

    catalogue = items.catalogue
    store_items = {}
    for item_id, record in catalogue.items():
        if record["category"] == "gold" or item_id == items.id(
                "teleport.beginner"):
            continue
        if record["category"] == "resources" and record["quantity"] >= 2500000:
            continue
        store_items[item_id] = price_of(record)
    alliance_store = {}
    for name in ("teleport.advanced", "speedUp.any.3600", "speedUp.any.28800", "heroStamina.500",
                 "heroStamina.2000", "boost.troopAttack.28800", "boost.troopDefense.28800",
                 "boost.peaceShield.28800", "boost.antiScout.3600", "boost.marchSize.3600",
                 "marchRecall", "bookmarkSlots.1", "resetMarchPreset", "lordXp.1000",
                 "boost.gatheringSpeed.28800", "resources.food.100000",
                 "resources.wood.100000", "resources.iron.50000", "resources.silver.50000",
                 "resources.stone.50000"):
        alliance_store[items.id(name)] = price_of(catalogue[items.id(name)]) * 10
    black_market = {}
    for name in ("speedUp.any.28800", "speedUp.upgrade.86400", "speedUp.research.86400",
                 "boost.constructionSpeed.86400", "boost.researchSpeed.86400",
                 "boost.gatheringSpeed.86400", "resources.food.2500000",
                 "resources.wood.2500000", "resources.iron.1500000", "resources.silver.1500000",
                 "lordXp.10000", "heroStamina.5000", "equipmentChest.equipmentChestEpic",
                 "suppliesChest.suppliesChestEpic", "teleport.advanced", "goldenScroll.10",
                 "upgradeScroll.10", "vipPoints.1000", "vipTime.604800", "chest.resourcesPack3"):
        item_id = items.id(name)
        normal = store_items.get(item_id, 0)
        black_market[item_id] = int(normal * 0.7) if normal else 450

    config = {
        "storePacksExternalIds": store_external,
        "storePacks": store_packs,
        "rateMyAppVersion": 2,
        "rateMyAppGold": 500,
        "disableCoupons": {"android": False},
        "specialEvent": 0,
        "connectivityPriority": 2,
        "forceGooglePlaySignIn": False,
        "newMonsters": new_monsters,
        "monsters": legacy_monsters,
        "newForts": make_forts(items),
        "maxBookmarkSlots": 10,
        "limitJumpersResources": 1000000,
        "kingdoms": make_kingdoms(rnd),
        "tradeMarchBaseSpeed": 1.5,
        "gameItems": catalogue,
        "storeItems": store_items,
        "allianceStoreItems": alliance_store,
        "blackMarketStore": {"step": 10, "maxCost": 100},
        "blackMarketStoreItems": black_market,
        "buildings": make_buildings(items),
        "researches": make_researches(),
        "heroEquipment": make_equipment(),
        "supplies": make_supplies(),
        "researchesMaxLevel": {str(r): m for r, m in RESEARCH_LEVELS.items()},
        "allianceGifts": {
            "1": {"name": "Iron Gift", "points": 10, "level": 1},
            "2": {"name": "Bronze Gift", "points": 25, "level": 2},
            "3": {"name": "Silver Gift", "points": 50, "level": 3},
            "4": {"name": "Gold Gift", "points": 100, "level": 4},
            "5": {"name": "Platinum Gift", "points": 200, "level": 5},
            "6": {"name": "Starter Pack Gift", "points": 40, "level": 1},
            "7": {"name": "Special Pack Gift", "points": 60, "level": 2},
            "8": {"name": "Special Pack Gift", "points": 80, "level": 3},
            "9": {"name": "Special Pack Gift", "points": 120, "level": 4},
            "10": {"name": "Easter Gift", "points": 30, "level": 1},
            "100": {"name": "Alliance Event Gold", "points": 0, "level": 1},
        },
        "vipLevels": make_vip_levels(),
        "kingdomTitles": make_kingdom_titles(),
        "instantBuild": [{"time": t, "amount": a} for t, a in (
            (60, 1), (300, 4), (900, 10), (1800, 18), (3600, 30), (10800, 75), (28800, 160),
            (86400, 400), (259200, 1000), (604800, 2100))],
        "landmarkRadius": 25,
        "landmarkTypes": {"1": {"bonusId": 10, "bonusValue": 10},
                          "2": {"bonusId": 13, "bonusValue": 5},
                          "3": {"bonusId": 15, "bonusValue": 5},
                          "4": {"bonusId": 35, "bonusValue": 10}},
        "referralRewards": {
            "1": {"gold": 200},
            "5": {"gold": 500, "items": [{"id": items.id("speedUp.any.3600"), "amount": 2}]},
            "10": {"gold": 1000, "items": [{"id": items.id("resources.food.100000"),
                                            "amount": 2}]},
            "15": {"gold": 2000, "items": [{"id": items.id("teleport.advanced"), "amount": 1}]},
            "20": {"gold": 5000, "items": [{"id": items.id("equipmentChest.equipmentChestEpic"),
                                            "amount": 1}]},
        },
        "knights": {
            "1": {"name": "Sir Aldric", "bonusType": 13, "bonusValue": 10.0, "duration": 480,
                  "cost": 500},
            "2": {"name": "Dame Elowen", "bonusType": 15, "bonusValue": 12.5, "duration": 480,
                  "cost": 650},
            "3": {"name": "Sir Brannoc", "bonusType": 9, "bonusValue": 15.0, "duration": 720,
                  "cost": 800},
        },
        "hero": make_hero_tables(),
        "appsflyerEvents": {
            "actions": {name: {"count": [5, 1, 3, 2, 3, 1, 1, 5, 3, 1, 1, 1, 10, 1, 1, 1, 2,
                                         2][i],
                               "points": [10, 5, 5, 2, 2, 1, 5, 3, 5, 5, 5, 20, 1, 20, 50, 20,
                                          2, 2][i]}
                        for i, name in enumerate(APPSFLYER_ACTIONS)},
            "threshold": 100,
        },
        "troops": make_troops(),
        "videoAds": {"interval": 1800, "speedUpPercent": 10.0, "min": 300, "max": 3600},
        "attackableResourceTiles": {
            str(kind): {str(level): level <= limit for level in range(1, 9)}
            for kind, limit in ((1, 6), (2, 6), (3, 6), (4, 6), (5, 5), (6, 3), (8, 8))
        },
        "rallyFortStaminaCost": 5000,
    }
    return config, items


# ---------------------------------------------------------------------------------------------
# Init data.

# (kind, level) of each city tile; tiles 0 to 21 are the urban ones, 22 to 52 the rural ones.
CITY = [
    (CASTLE, CASTLE_LEVEL), (WALLS, 17), (STOREHOUSE, 16), (HOUSE, 15), (HOUSE, 14),
    (HOUSE, 14), (HOUSE, 12), (HOUSE, 10), (BARRACKS, 16), (BARRACKS, 15), (BARRACKS, 12),
    (UNIVERSITY, 16), (HOSPITAL, 14), (HOSPITAL, 12), None, (WATCHTOWER, 12),
    (MARKETPLACE, 11), (EMBASSY, 13), (HALL_OF_WAR, 15), None, None, None,
    (FARM, 16), (FARM, 15), (FARM, 15), (FARM, 14), (FARM, 12), (FARM, 10),
    (LUMBER_CAMP, 16), (LUMBER_CAMP, 15), (LUMBER_CAMP, 14), (LUMBER_CAMP, 13),
    (LUMBER_CAMP, 11), (LUMBER_CAMP, 9), (IRON_MINE, 15), (IRON_MINE, 14), (IRON_MINE, 12),
    (IRON_MINE, 10), (IRON_MINE, 8), (QUARRY, 15), (QUARRY, 13), (QUARRY, 12), (QUARRY, 10),
    (QUARRY, 7), (GOLD_MINE, 9), (GRAVEYARD, 5), None, None, None, None, None, None, None,
]
NEW_HOSPITAL_TILE = 14  # empty in "buildings": the second builder is raising a hospital there

PUSH_SETTINGS = {"1": "on", "2": "on", "4": "off", "5": "on", "6": "textOnly", "7": "on",
                 "8": "on", "9": "on", "10": "off", "14": "on", "15": "on", "17": "textOnly",
                 "18": "on", "19": "on", "20": "on"}


def troops_of(total, tiers=(2, 3, 4)):
    troops = {}
    left = total
    for index, tier in enumerate(tiers):
        kinds = {}
        for troop_type in (1, 2, 3):
            share = left // (3 * (len(tiers) - index)) if index < len(tiers) - 1 else left // 3
            count = max(10, share // 10 * 10)
            kinds[str(troop_type)] = count
            left -= count
        troops[str(tier)] = kinds
    return troops


def help_entry(user_id, name, kind, what, level, requested, received):
    entry = {"userId": user_id, "playerName": name, "type": kind}
    if what is not None:
        entry["what"] = what
        entry["level"] = level
    entry["helps_requested"] = requested
    entry["helps_received"] = received
    return entry


def quest(rnd, quest_id, status, alliance=False):
    type_id = rnd.choice([1, 1, 2, 2, 3, 3, 4, 5, 6])
    resources = {}
    for resource in rnd.sample(["food", "stone", "iron", "wood", "silver"], 2):
        resources[resource] = 5000 * type_id * rnd.randint(2, 6)
    rewards = {"power": 100 * type_id, "xp": 150 * type_id, "resources": resources}
    if alliance:
        rewards["alliancePoints"] = 40 * type_id
    return {"id": quest_id, "timeNeeded": [900, 1800, 3600, 7200, 14400, 28800][type_id - 1],
            "typeId": type_id, "status": status, "rewards": rewards}


def prizes(items, names, counts):
    return [{"id": items.id(n), "amount": c} for n, c in zip(names, counts)]


def game_event(clock, items, kind):
    base = {
        "startAt": clock.at(-2 * DAY), "finishAt": clock.at(DAY + 5 * HOUR),
        "specialEvent": 0,
    }
    if kind == "user":
        base.update({"type": "gatherResources", "difficulty": "normal",
                     "howToEarnPoints": {"gatherFood": 1, "gatherWood": 1, "gatherStone": 2,
                                         "gatherIron": 3, "gatherSilver": 4},
                     "points": 15230,
                     "prizesTop100": {
                         "1": prizes(items, ["gold.1000", "teleport.advanced"], [2, 1]),
                         "2-3": prizes(items, ["gold.500", "speedUp.any.28800"], [2, 2]),
                         "4-10": prizes(items, ["gold.500", "speedUp.any.3600"], [1, 3]),
                         "11-100": prizes(items, ["gold.100", "speedUp.any.900"], [2, 3])},
                     "prizes": {
                         "1": {"pointsNeeded": 5000,
                               "items": prizes(items, ["resources.food.50000"], [2])},
                         "2": {"pointsNeeded": 20000,
                               "items": prizes(items, ["speedUp.any.3600", "lordXp.500"],
                                               [2, 1])},
                         "3": {"pointsNeeded": 60000,
                               "items": prizes(items, ["gold.500", "equipmentChest.equipmentChest"],
                                               [1, 1])}}})
    elif kind == "alliance":
        base.update({"type": "killTroops", "difficulty": "hard",
                     "howToEarnPoints": {"killTier1": 1, "killTier2": 2, "killTier3": 4,
                                         "killTier4": 8, "killTier5": 16},
                     "points": 482100,
                     "prizesTop10": {"1": [{"giftType": 5, "amount": 3}],
                                     "2": [{"giftType": 5, "amount": 2}],
                                     "3": [{"giftType": 4, "amount": 2}],
                                     "4-10": [{"giftType": 3, "amount": 2},
                                              {"giftType": 100, "amount": 500}]},
                     "prizes": {"1": {"pointsNeeded": 100000,
                                      "gifts": [{"type": 2, "amount": 1}]},
                                "2": {"pointsNeeded": 500000,
                                      "gifts": [{"type": 3, "amount": 1}]},
                                "3": {"pointsNeeded": 1500000,
                                      "gifts": [{"type": 4, "amount": 1}]}}})
    else:
        base.update({"type": "killTroops", "difficulty": "impossible",
                     "startAt": clock.at(-DAY), "finishAt": clock.at(2 * DAY),
                     "howToEarnPoints": {"killTier3": 2, "killTier4": 5, "killTier5": 10,
                                         "defeatMonsters": 1},
                     "kingdoms": [HOME_KINGDOM, 12],
                     "solo": {"points": 9120,
                              "prizesTop100": {
                                  "1": prizes(items, ["gold.5000"], [1]),
                                  "2-10": prizes(items, ["gold.1000"], [1]),
                                  "11-100": prizes(items, ["speedUp.any.28800"], [1])},
                              "prizes": {
                                  "1": {"pointsNeeded": 10000,
                                        "items": prizes(items, ["heroStamina.500"], [2])},
                                  "2": {"pointsNeeded": 50000,
                                        "items": prizes(items, ["speedUp.train.86400"], [1])},
                                  "3": {"pointsNeeded": 150000,
                                        "items": prizes(items, ["boost.troopAttack.86400"],
                                                        [1])}}},
                     "alliance": {"points": 310400,
                                  "prizesTop10": {"1": [{"giftType": 5, "amount": 5}],
                                                  "2-10": [{"giftType": 4, "amount": 2}]},
                                  "prizes": {
                                      "1": {"pointsNeeded": 200000,
                                            "gifts": [{"type": 3, "amount": 1}]},
                                      "2": {"pointsNeeded": 800000,
                                            "gifts": [{"type": 4, "amount": 1}]},
                                      "3": {"pointsNeeded": 2000000,
                                            "gifts": [{"type": 5, "amount": 1}]}}}})
    return base


def make_event_members():
    """The points of the alliance's members in the running events, best first: the alliance
    event's five (one name holding mark-up characters) and the kingdom event's two."""
    allies = [(2000000 + 137 * i, name) for i, name in enumerate(ALLY_NAMES)]

    def members(rows):
        return [{"id": i, "name": n, "points": p} for i, n, p in rows]

    return {
        "eventMembers": members([
            (allies[0][0], allies[0][1], 148200), (PLAYER_ID, PLAYER_NAME, 97400),
            (allies[1][0], "[ff0000]" + allies[1][1], 60250), (allies[2][0], allies[2][1], 31000),
            (allies[3][0], allies[3][1], 0)]),
        "kvkEventMembers": members([
            (PLAYER_ID, PLAYER_NAME, 54000), (allies[4][0], allies[4][1], 12500)]),
    }


def rally(clock, rnd, owner_id, owner_name, alliance, target, members, minutes, waiting,
          starts_in, with_hero):
    owner_x, owner_y = 512 + rnd.randint(20, 490), rnd.randint(20, 1000)
    record = {
        "troopsRallied": 0,
        "troopsCapacity": 250000,
        "minutes": minutes,
        "waitingFor": waiting,
        "startAt": clock.at(starts_in),
        "owner": {"id": owner_id, "name": owner_name, "allianceName": alliance[2],
                  "allianceAcronym": alliance[1], "allianceId": alliance[0],
                  "x": owner_x, "y": owner_y,
                  "coordinates": {"x": owner_x % 512, "y": owner_y % 1024},
                  "allianceRank": 4, "avatarId": 103, "k": KINGDOM},
        "target": target,
        "members": [],
    }
    for member_id, name, count, marching in members:
        if member_id == owner_id:
            x, y = owner_x, owner_y
        elif member_id == PLAYER_ID:
            x, y = CASTLE_XY
        else:
            x, y = 512 + rnd.randint(20, 490), rnd.randint(20, 1000)
        member = {"player": {"id": member_id, "name": name, "x": x, "y": y},
                  "troops": troops_of(count, (3, 4))}
        if marching:
            member["march"] = {"id": 900000 + member_id % 1000, "realTime": 420,
                               "finishAt": clock.at(marching)}
        record["members"].append(member)
    record["troopsRallied"] = sum(n for m in record["members"] for kinds in m["troops"].values()
                                  for n in kinds.values())
    if with_hero:
        record["hero"] = 1
    return record


def make_init(clock, rnd, config, items):
    buildings_table = config["buildings"]
    allies = [(2000000 + 137 * i, name) for i, name in enumerate(ALLY_NAMES)]
    strangers = [(3000000 + 211 * i, name) for i, name in enumerate(STRANGER_NAMES)]
    enemy = (4410, "RED", "Red Banner")

    city = []
    for tile, entry in enumerate(CITY):
        if entry is None:
            city.append(None)
        else:
            city.append({"type": entry[0], "level": entry[1]})
    train_capacity = sum(buildings_table[str(BARRACKS)]["levels"][str(b["level"])]["capacity"]
                         for b in city if b and b["type"] == BARRACKS)
    embassy_level = next(b["level"] for b in city if b and b["type"] == EMBASSY)

    owned = {}
    for name, count in (
            ("teleport.beginner", 0), ("teleport.advanced", 2), ("teleport.random", 3),
            ("gold.100", 4), ("resetHeroSkills", 1), ("equipHeroPreset", 3), ("marchRecall", 2),
            ("changeName", 1), ("bookmarkSlots.1", 2), ("bookOfWar.1", 14), ("bookOfWar.10", 3),
            ("bookOfWarPack.10", 1), ("heroStamina.500", 9), ("heroStamina.2000", 2),
            ("goldenScroll.1", 4), ("upgradeScroll.1", 7), ("marchSpeedUp.0.5", 3),
            ("vipPoints.100", 6), ("vipPoints.1000", 1), ("vipTime.86400", 2), ("lordXp.500", 8),
            ("lordXp.1000", 3), ("lordXp.2500", 0), ("refreshMissions.daily", 2), ("refreshMissions.vip", 1),
            ("chest.resourcesPack1", 2), ("chest.speedUpPack1", 1),
            ("equipmentChest.equipmentChest", 3), ("suppliesChest.suppliesChest", 2),
            ("boost.peaceShield.28800", 1), ("boost.troopAttack.3600", 2),
            ("boost.gatheringSpeed.28800", 3), ("boost.foodProduction.86400", 1),
            ("boost.constructionSpeed.3600", 2), ("boost.researchSpeed.3600", 2)):
        owned[items.id(name)] = count
    for resource in RESOURCES.values():
        for quantity, count in ((1000, 25), (5000, 18), (10000, 12), (50000, 6), (100000, 3),
                                (500000, 1)):
            owned[items.id(f"resources.{resource}.{quantity}")] = count + rnd.randint(0, 5)
    for speed in ("any", "upgrade", "research", "train", "healTroops"):
        for seconds, count in ((60, 40), (300, 22), (900, 15), (3600, 9), (28800, 3),
                               (86400, 1)):
            owned[items.id(f"speedUp.{speed}.{seconds}")] = count + rnd.randint(0, 4)

    equipment = []
    for set_number, slot_type in ((3, "Helmet"), (3, "BodyArmor"), (2, "Boots"),
                                  (3, "Gauntlet"), (4, "Weapon"), (2, "Accessory"),
                                  (3, "Accessory"), (1, "Helmet"), (1, "BodyArmor"),
                                  (1, "Boots"), (1, "Weapon"), (2, "Helmet"), (2, "Weapon"),
                                  (4, "Helmet"), (5, "Accessory"), (1, "Gauntlet")):
        equipment_id = set_number * 10 + EQUIPMENT_TYPES.index(slot_type) + 1
        if any(e["id"] == equipment_id for e in equipment):
            continue
        equipped = len(equipment) < 7
        piece = {"id": equipment_id, "level": max(1, 8 - set_number + rnd.randint(-1, 1)),
                 "items": rnd.randint(0, 6), "equipped": equipped}
        if slot_type == "Accessory" and equipped and set_number == 3:
            piece["slot"] = 2
        else:
            piece["slot"] = 1
        equipment.append(piece)

    supplies = [
        {"id": 1, "level": 3, "amount": 1, "slot": 1, "finishAt": clock.unix(5 * HOUR)},
        {"id": 3, "level": 2, "amount": 1, "slot": 2, "finishAt": clock.unix(2 * HOUR + 600)},
        {"id": 1, "level": 3, "amount": 4, "slot": 0, "finishAt": -1},
        {"id": 1, "level": 2, "amount": 7, "slot": 0, "finishAt": -1},
        {"id": 2, "level": 2, "amount": 5, "slot": 0, "finishAt": -1},
        {"id": 3, "level": 1, "amount": 9, "slot": 0, "finishAt": -1},
        {"id": 4, "level": 1, "amount": 2, "slot": 0},
        {"id": 6, "level": 2, "amount": 3, "slot": 0, "finishAt": -1},
        {"id": 7, "level": 1, "amount": 6, "slot": 0, "finishAt": -1},
        {"id": 9, "level": 1, "amount": 12},
        {"id": 2, "level": 3, "amount": 1, "slot": 0, "finishAt": clock.unix(40 * 60)},
    ]

    # The hero's skills: every prerequisite met, the rest of the points unspent.
    hero_tables = config["hero"]
    total_points = hero_tables["levels"][str(HERO_LEVEL)]["totalSkillPoints"]
    plan = [(5, 5), (3, 5), (4, 5), (1, 5), (2, 3), (33, 2), (24, 3), (25, 2), (17, 2)]
    skills = {str(skill): level for skill, level in plan}
    spent = sum(level for _, level in plan)
    assert spent < total_points, "the skill plan needs more points than the hero has"
    hero = {"level": HERO_LEVEL, "xp": hero_tables["levels"][str(HERO_LEVEL + 1)][
        "requiredXp"] * 43 // 100, "sp": total_points - spent, "skills": skills,
        "status": "resting"}

    player = {
        "countryCode": "US",
        "tutorialTypes": ["train", "research"],
        "promoPackDisplay": 1,
        "showChooseSide": False,
        "shouldShowRateMyApp": False,
        "referralCode": "ZK7Q2M",
        "storeGroup": "B",
        "referrer": {"id": allies[3][0], "name": allies[3][1], "allianceAcronym": ALLIANCE_ACRONYM,
                     "castle": {"level": 19}},
        "kingdomPass": {"fromKingdomId": HOME_KINGDOM, "expireAt": clock.at(3 * DAY + 4 * HOUR)},
        "titles": {str(KINGDOM): 9},
        "allianceGiftLevel": {"level": 6, "points": 1840, "pointsRequired": 2500},
        "allianceGifts": [],
        "killedMonsterLevel": 14,
        "embassy": {
            "level": embassy_level,
            "troopCapacity": buildings_table[str(EMBASSY)]["levels"][str(embassy_level)][
                "totalReinforceCapacity"],
            "reinforcements": {"received": {"3": {"1": 5200, "2": 3000}, "4": {"3": 1800}},
                               "sent": {"3": {"1": 2400}}},
            "totalReinforcements": {"received": 10000, "sent": 2400},
        },
        "facebookInviteTokens": [f"AVkq{n:04d}Zx9Tq" for n in (1187, 2290, 3417, 5521, 8032)],
        "onboardingType": 2,
        "counters": {"troopsKilled": 48211, "monstersKilled": 317},
        "boosts": {
            "constructionSpeed": {"finishAt": clock.at(3 * HOUR + 1200), "bonus": 25},
            "researchSpeed": {"finishAt": clock.at(5 * HOUR), "bonus": 20},
            "gatheringSpeed": {"finishAt": clock.at(9 * HOUR), "bonus": 50},
            "troopAttack": {"finishAt": clock.at(40 * 60), "bonus": 20},
            "foodProduction": {"finishAt": clock.at(20 * HOUR), "bonus": 25},
            "antiScout": {"finishAt": clock.at(HOUR), "bonus": 10},
            "kingdomPass": {"finishAt": clock.at(3 * DAY + 4 * HOUR)},
        },
        "subscriptions": [
            {"packId": 301,
             "rewards": {"items": config["storePacks"]["301"]["dailyRewards"]["items"],
                         "gold": 100, "bonuses": config["storePacks"]["301"]["bonuses"],
                         "perks": ["secondBuilder"], "increase": 20, "cap": 300},
             "collected": False, "specialTitle": "RoyalSubscription",
             "finishAt": clock.at(18 * DAY + 7 * HOUR), "streak": 3},
            {"packId": 302,
             "rewards": {"items": config["storePacks"]["302"]["dailyRewards"]["items"],
                         "gold": 150},
             "collected": True, "specialTitle": "MonthlyCard",
             "finishAt": clock.at(6 * DAY + 2 * HOUR), "streak": 0},
        ],
        "createdAt": clock.at(CREATED_AGO),
        "vip": {"level": 7, "points": config["vipLevels"]["8"]["pointsNeeded"] - 6250,
                "daysInARow": 12, "nineDaysBonus": True,
                "expireAt": clock.at(5 * DAY + 11 * HOUR)},
        "helpsRequested": [
            help_entry(allies[0][0], allies[0][1], "upgrade", CASTLE, 19, 12, 5),
            help_entry(allies[1][0], allies[1][1], "research", 22, 6, 10, 7),
            help_entry(allies[2][0], allies[2][1], "upgrade2", FARM, 17, 10, 2),
            help_entry(allies[4][0], allies[4][1], "healTroops", None, None, 9, 1),
            help_entry(allies[5][0], allies[5][1], "upgradeEquipment", 43, 7, 8, 3),
            help_entry(allies[6][0], allies[6][1], "upgradeSupply", 5, 3, 8, 0),
            help_entry(allies[7][0], allies[7][1], "upgrade", UNIVERSITY, 18, 12, 11),
            # The player's own request, which the client takes out of this list.
            help_entry(PLAYER_ID, PLAYER_NAME, "upgrade", CASTLE, CASTLE_LEVEL + 1, 10, 4),
        ],
        "repetitiveQuestsTimer": {"refreshAt": clock.unix(9 * HOUR + 1800)},
        "event": game_event(clock, items, "user"),
        "allianceEvent": game_event(clock, items, "alliance"),
        "kingdomEvent": game_event(clock, items, "kingdom"),
        "ads": {"lastView": clock.at(-2 * HOUR - 900)},
        "supplies": supplies,
        "upgradeSupplyTimer": {"time_left": 2700, "real_time": 5400,
                               "details": {"id": 2, "level": 4},
                               "helps_requested": 6, "helps_received": 2},
        "presets": {
            "equipment": {
                "1": {"name": "Attack", "preset": {str(e["id"]): e["slot"]
                                                   for e in equipment[:7]}},
                "2": {"name": "Gathering", "preset": {"11": 1, "12": 1, "13": 1, "14": 1,
                                                      "25": 1, "26": 1, "56": 2}},
            },
            "skills": {
                "1": {"name": "Builder", "preset": {"3": 10, "24": 10, "4": 6}},
                "2": {"name": "Fighter", "preset": {"2": 10, "46": 5, "17": 5, "34": 5}},
            },
            "march": {
                "1": {"type": "march", "name": "Farm run", "slot": 1,
                      "preset": {"troops": {"2": {"4": 4000}, "3": {"1": 2000}}}},
                "2": {"type": "march", "name": "Monster", "slot": 2,
                      "preset": {"troops": {"3": {"1": 3000, "2": 3000, "3": 2000}},
                                 "hero": 1}},
                "3": {"type": "march", "name": "Rally", "slot": 3,
                      "preset": {"troops": {"4": {"1": 2500, "2": 2500, "3": 2500}},
                                 "hero": 1}},
            },
        },
        "equipment": equipment,
        "upgradeEquipmentTimer": {"time_left": 9300, "real_time": 14400,
                                  "details": {"id": equipment[4]["id"],
                                              "level": equipment[4]["level"] + 1},
                                  "helps_requested": 8, "helps_received": 8},
        "hero": hero,
        "fbUserId": "10157342277180511",
        "gpUserId": "g04718820231774512",
        "accountEmail": "tester@example.com",
        "buildings": city,
        "items": owned,
        "dailyBonus": {
            "daysInARow": 12, "available": True, "rewardId": 12,
            "rewards": [{"day": day, "itemId": items.id(name)} for day, name in enumerate(
                ["resources.food.10000", "speedUp.any.300", "resources.wood.10000",
                 "heroStamina.500", "speedUp.any.900", "resources.stone.10000", "gold.100",
                 "resources.iron.10000", "speedUp.upgrade.3600", "lordXp.500",
                 "resources.food.50000", "speedUp.research.3600", "resources.silver.10000",
                 "boost.gatheringSpeed.3600", "gold.500", "resources.wood.50000",
                 "speedUp.any.3600", "heroStamina.2000", "resources.stone.50000",
                 "chest.resourcesPack", "resources.iron.50000", "speedUp.train.10800",
                 "lordXp.1000", "boost.troopAttack.3600", "resources.food.100000",
                 "speedUp.any.10800", "vipPoints.100", "resources.silver.50000",
                 "equipmentChest.equipmentChest", "gold.1000"], start=1)],
        },
        "upgradeTimer": {"time_left": 5 * HOUR + 1240, "real_time": 11 * HOUR,
                         "tile_id": 0, "type_id": CASTLE, "level": CASTLE_LEVEL + 1,
                         "helps_requested": 10, "helps_received": 4},
        "upgrade2Timer": {"time_left": 840, "real_time": 1600, "tile_id": NEW_HOSPITAL_TILE,
                          "type_id": HOSPITAL, "level": 1, "helps_requested": 0,
                          "helps_received": 0},
        "gold": {"amount": 12850},
        "trainCapacity": train_capacity,
        "dailyQuests": [quest(rnd, 5001 + i, s) for i, s in enumerate(
            ["started", "available", "available", "completed", "available", "available"])],
        "dailyTasks": [],
        "points": 45,
        "thresholds": {str(t): {"status": "collected" if t <= 40 else "available",
                                "rewards": [{"id": int(items.id(n)), "amount": a}
                                            for n, a in r]}
                       for t, r in ((20, [("resources.food.10000", 2)]),
                                    (40, [("speedUp.any.900", 2), ("heroStamina.500", 1)]),
                                    (60, [("resources.iron.10000", 3), ("lordXp.100", 2)]),
                                    (80, [("speedUp.any.3600", 2), ("gold.100", 1)]),
                                    (100, [("chest.resourcesPack1", 1), ("gold.500", 1)]))},
        "dailyQuestsTimer": {"time_left": 1520, "real_time": 3600},
        "allianceQuests": [quest(rnd, 6001 + i, s, alliance=True) for i, s in enumerate(
            ["available", "started", "available", "available", "available"])],
        "allianceQuestsTimer": {"time_left": 2100, "real_time": 3600},
        "vipQuests": [quest(rnd, 7001 + i, s, alliance=True) for i, s in enumerate(
            ["completed", "available", "available", "available"])],
        "vipQuestsTimer": {"time_left": 0, "real_time": 900},
        "healTroopsTimer": {"time_left": 620, "real_time": 900, "amount": 350,
                            "helps_requested": 8, "helps_received": 3},
        "activeMarches": [],
        "facebookInvites": [f"10158{n:06d}" for n in (113420, 298114, 441907)],
        "incomingMarches": [],
        "gatherings": [],
        "secretGift": {"itemId": items.id("speedUp.any.900"), "timeLeft": 1320},
        "fbGoldReceived": [
            {"senderId": "10156000112233", "timeLeft": 61200, "sentOn": clock.at(-7 * HOUR),
             "collected": "no"},
            {"senderId": "10156000445566", "timeLeft": 75600, "sentOn": clock.at(-3 * HOUR),
             "collected": "no"},
            {"senderId": "10156000778899", "timeLeft": 0, "sentOn": clock.at(-30 * HOUR),
             "collected": "yes"},
        ],
        "fbGoldCollected": 4,
        "alliancePoints": {"total": 8450, "pointsFromHelping": 1200},
        "blockedUsers": [{"id": strangers[1][0], "userName": strangers[1][1],
                          "allianceAcronym": enemy[1]},
                         {"id": strangers[5][0], "userName": strangers[5][1],
                          "allianceAcronym": ""}],
        "stamina": {"amount": 13480, "production": 7200, "capacity": 20000,
                    "updatedAt": clock.at(-20 * 60)},
        "rallies": [],
        "defensiveRallies": [],
        "reinforcements": {"activeMarches": [
            {"allianceAcronym": ALLIANCE_ACRONYM, "player": allies[2][1], "k": KINGDOM,
             "x": 143, "y": 688, "playerId": allies[2][0], "troopCount": 6500},
            {"allianceAcronym": ALLIANCE_ACRONYM, "player": allies[0][1], "k": KINGDOM,
             "x": 256, "y": 512, "playerId": allies[0][0], "troopCount": 12000},
        ]},
        "knights": [{"id": 2, "finishAt": clock.at(5 * HOUR + 2400)}],
        "bookmarkCapacity": 8,
    }

    collected = 0
    for index, (gift_type, status) in enumerate(
            [(3, "available"), (3, "available"), (1, "available"), (5, "available"),
             (2, "collected"), (4, "collected"), (1, "expired"), (6, "available"),
             (100, "collected"), (2, "available"), (7, "available"), (3, "collected"),
             (9, "lapsed")]):
        # A lapsed gift is still "available" by its status, but its date passed long ago.
        expires = {"expired": -HOUR, "lapsed": -30 * DAY}.get(status, (3 + index) * HOUR)
        if status == "lapsed":
            status = "available"
        gift = {"id": 77000 + index, "giftType": gift_type, "status": status,
                "expireAt": clock.at(expires),
                "playerName": allies[index % len(allies)][1],
                "packId": 200 + (index % 6) + 1}
        if gift_type == 100:
            gift["reward"] = {"gold": 500}
        elif status == "collected":
            rewards = [{"itemId": items.id("speedUp.any.3600")}, {"gold": 50},
                       {"loyaltyPoints": 20}, {"itemId": items.id("resources.iron.50000")}]
            gift["reward"] = rewards[collected % len(rewards)]
            collected += 1
        player["allianceGifts"].append(gift)

    task_kinds = [("destroy", "monster", 5), ("gather", "food", 200000), ("heal", "heal", 100),
                  ("help", "help", 10), ("upgrade", "upgrade", 1), ("research", "research", 1),
                  ("train", "troops", 500), ("useItem", "lordXp", 1),
                  ("dailyQuest", "dailyQuest", 2), ("secretGift", "secretGift", 1),
                  ("gather", "iron", 100000), ("destroy", "monster", 1)]
    for index, (kind, what, how_many) in enumerate(task_kinds):
        done = index in (1, 4, 8)
        progress = how_many if done else how_many * index // 14
        task = {"id": 8101 + index, "status": "completed" if done else "inProgress",
                "points": 5 + 5 * (index % 3), "progress": progress,
                "requirement": {"type": kind, "what": what, "howMany": how_many}}
        if index % 4 != 3:
            resources = {"food": 5000 * (1 + index % 3), "wood": 5000 * (1 + index % 2)}
            if index % 4:
                resources["silver"] = 1000 * (index % 4)
            task["rewards"] = {"resources": resources}
        player["dailyTasks"].append(task)

    player["activeMarches"] = [
        {"id": 5110021, "type": 3, "xStart": CASTLE_XY[0], "yStart": CASTLE_XY[1],
         "xFinish": 731, "yFinish": 402, "time_left": 95, "real_time": 180,
         "troops": {"2": {"4": 4000}}, "updatedAt": clock.at(-85)},
        {"id": 5110034, "type": 9, "xStart": CASTLE_XY[0], "yStart": CASTLE_XY[1],
         "xFinish": 668, "yFinish": 341, "time_left": 40, "real_time": 150,
         "troops": {"3": {"1": 3000, "2": 3000, "3": 2000}}, "hero": 1,
         "updatedAt": clock.at(-110)},
        {"id": 5110007, "type": 2, "xStart": 754, "yStart": 455, "xFinish": CASTLE_XY[0],
         "yFinish": CASTLE_XY[1], "time_left": 210, "real_time": 260,
         "troops": {"2": {"1": 1500}, "3": {"1": 1000}}, "updatedAt": clock.at(-50)},
    ]
    player["gatherings"] = [
        {"id": 7220913, "userAllianceId": ALLIANCE_ID, "speed": 11.25,
         "troops": {"2": {"4": 4000}, "3": {"4": 1200}}, "current_amount": 61400,
         "total_amount": 180000, "k": KINGDOM, "resource_type": 4, "resourceLevel": 5,
         "x": 742, "y": 396, "time_left": 10520, "real_time": 16000},
        {"id": 7220950, "userAllianceId": ALLIANCE_ID, "speed": 4.5,
         "troops": {"3": {"1": 2500}}, "current_amount": 2200, "total_amount": 60000,
         "k": KINGDOM, "resource_type": 5, "resourceLevel": 3, "x": 655, "y": 420,
         "hero": 1, "time_left": 12870, "real_time": 13333},
    ]
    player["incomingMarches"] = [
        {"id": 990017, "target": "castle", "type": 1, "playerName": strangers[0][1],
         "allianceName": enemy[2], "allianceAcronym": enemy[1],
         "playerCoordinates": {"x": 812, "y": 290}, "targetCoordinates": {"x": CASTLE_XY[0],
                                                                         "y": CASTLE_XY[1]},
         "estimatedTroopsNumber": 42000, "heroLevel": 28,
         "troops": {"3": {"1": 12000, "3": 9000}, "4": {"2": 6000}},
         "researches": {"12": 8, "15": 7, "28": 5}, "time_left": 312, "real_time": 540,
         "playerMarchId": 5990017},
        {"id": 990021, "target": "castle", "type": 4, "playerName": strangers[2][1],
         "allianceName": enemy[2], "allianceAcronym": enemy[1],
         "playerCoordinates": {"x": 640, "y": 501}, "targetCoordinates": {"x": CASTLE_XY[0],
                                                                         "y": CASTLE_XY[1]},
         "estimatedTroopsNumber": 0, "heroLevel": 0, "troops": {},
         "researches": {"10": 6}, "time_left": 44, "real_time": 90, "playerMarchId": 5990021},
    ]
    fort_target = {"item": {"type": "Fort", "id": 31, "name": "Fort", "level": 6, "ownType": 1},
                   "coordinates2D": {"x": 901, "y": 233},
                   "coordinates3D": {"x": 901 % 512, "y": 233, "k": KINGDOM}}
    player_target = {"item": {"type": "Player", "id": strangers[3][0], "name": strangers[3][1],
                              "allianceName": enemy[2], "allianceAcronym": enemy[1],
                              "allianceId": enemy[0], "allianceRank": 3, "avatarId": 205,
                              "level": 18, "ownType": 1},
                     "coordinates2D": {"x": 1210, "y": 715},
                     "coordinates3D": {"x": 1210 % 512, "y": 715, "k": 2}}
    wonder_target = {"item": {"type": "Wonder", "id": KINGDOM, "name": "Wonder",
                              "allianceName": ALLIANCE_NAME, "allianceAcronym": ALLIANCE_ACRONYM,
                              "allianceId": ALLIANCE_ID, "level": 1, "ownType": 1},
                     "coordinates2D": {"x": 512 + 256, "y": 512},
                     "coordinates3D": {"x": 256, "y": 512, "k": KINGDOM}}
    alliance = (ALLIANCE_ID, ALLIANCE_ACRONYM, ALLIANCE_NAME)
    player["rallies"] = [
        rally(clock, rnd, allies[1][0], allies[1][1], alliance, player_target,
              [(allies[1][0], allies[1][1], 30000, 0), (PLAYER_ID, PLAYER_NAME, 7500, 180),
               (allies[4][0], allies[4][1], 22000, 0), (allies[8][0], allies[8][1], 15500, 95)],
              15, 2, 8 * 60, True),
        rally(clock, rnd, allies[6][0], allies[6][1], alliance, fort_target,
              [(allies[6][0], allies[6][1], 25000, 0), (allies[9][0], allies[9][1], 18000, 0)],
              30, 0, 21 * 60, False),
    ]
    player["defensiveRallies"] = [
        rally(clock, rnd, strangers[4][0], strangers[4][1], enemy, wonder_target,
              [(strangers[4][0], strangers[4][1], 60000, 0),
               (strangers[6][0], strangers[6][1], 45000, 240)],
              60, 1, 34 * 60, True),
    ]

    # The player's own march to the first rally's owner, the member whose march is on its way.
    owner = player["rallies"][0]["owner"]
    player["activeMarches"].append(
        {"id": 5110041, "type": 13, "xStart": CASTLE_XY[0], "yStart": CASTLE_XY[1],
         "xFinish": owner["x"], "yFinish": owner["y"], "time_left": 180, "real_time": 420,
         "troops": player["rallies"][0]["members"][1]["troops"], "updatedAt": clock.at(-240)})

    landmarks = {}
    for kingdom in (KINGDOM, HOME_KINGDOM, 12):
        marks = {}
        for landmark in (1, 2, 3, 4):
            marks[str(landmark)] = {"x": [128, 384, 128, 384][landmark - 1] + rnd.randint(-20, 20),
                                    "y": [256, 256, 768, 768][landmark - 1] + rnd.randint(-40, 40)}
        landmarks[str(kingdom)] = marks

    return {
        "landmarks": landmarks,
        "device": {"uid": "device-1", "platformName": "android", "language": "English",
                   "pushNotificationSettings": PUSH_SETTINGS},
        "player": player,
    }


def make_post_init(config):
    black_market = list(config["blackMarketStoreItems"])
    return {
        "bookmarks": [
            {"slot": 1, "avatar": 1, "name": "Home", "coordinate": CASTLE_XY[0] + 16384 * CASTLE_XY[1]},
            {"slot": 2, "avatar": 1, "name": "Silver lvl 5", "coordinate": 655 + 16384 * 420},
            {"slot": 3, "avatar": 2, "name": "Ragnhild", "coordinate": 560 + 16384 * 612},
            {"slot": 4, "avatar": 3, "name": "RED base", "coordinate": 1210 + 16384 * 715},
            {"slot": 5, "avatar": 3, "name": "IronFist", "coordinate": 812 + 16384 * 290},
            {"slot": 7, "name": "Wonder", "coordinate": 768 + 16384 * 512},
        ],
        "blackMarket": {
            "refreshes": 2,
            "secondItem": black_market[3],
            "firstItem": black_market[0],
            "thirdItem": black_market[12],
            "fourthItem": black_market[16],
        },
    }


def make_entry(clock):
    return {
        "comment": "Replies of connector.entryHandler.entry: byNewUid first, then default. "
                   "A reply with code 200 binds the session to msg.user._id.",
        "default": {
            "code": 200,
            "msg": {
                "user": {
                    "_id": "test-user-1",
                    "id": PLAYER_ID,
                    "name": PLAYER_NAME,
                    "kingdom": KINGDOM,
                    "level": 1,
                    "k": KINGDOM,
                    "x": CASTLE_XY[0],
                    "y": CASTLE_XY[1],
                    "power": 1864250,
                    "allianceId": ALLIANCE_ID,
                    "allianceAcronym": ALLIANCE_ACRONYM,
                    "allianceRank": 4,
                    "side": 2,
                    "avatarId": 204,
                    "countryCode": "US",
                    "source": "android",
                    "createdAt": clock.at(CREATED_AGO),
                },
            },
        },
        "byNewUid": {
            "test-user-not-found": {"code": 1003, "msg": {}},
            "test-user-signed-out": {"code": 1004, "msg": {}},
            "test-user-banned": {
                "code": 1005,
                "msg": {
                    "user": {"_id": "test-user-banned", "name": "Banned"},
                    "bannedUntil": "2099-01-01T00:00:00.000Z",
                    "message": "Banned for testing",
                },
            },
        },
    }


# ---------------------------------------------------------------------------------------------
# The world map: the content of the map cells around the player's castle (and in a few other
# kingdoms) that the map backend pushes when a client subscribes them. A cell is 8 tiles across
# and 16 down; its id is cx + 2048 cy. Records stand only where tiles are (x + y even), one per
# position. Drawn from a random source of its own, so the login data does not move with it.

CELL_SIZE = (8, 16)
CELLS_PER_ROW = 2048
ZONE_KINDS = ["castles", "marches", "resources", "gatherings", "monsters", "forts", "wonders"]
KINGDOM_SIZE = (512, 1024)
NEIGHBOUR_KINGDOM = 0  # west of the castle's kingdom


def cell_id(x, y):
    return x // CELL_SIZE[0] + CELLS_PER_ROW * (y // CELL_SIZE[1])


def grid_of(kingdom, x, y):
    """Kingdom-local coordinates as grid coordinates (kingdoms 32 to a row)."""
    return (x + KINGDOM_SIZE[0] * (kingdom % 32), y + KINGDOM_SIZE[1] * (kingdom // 32))


def make_map(clock, init):
    rnd = random.Random(SEED + 2)
    player = init["player"]
    allies = [(2000000 + 137 * i, name) for i, name in enumerate(ALLY_NAMES)]
    strangers = [(3000000 + 211 * i, name) for i, name in enumerate(STRANGER_NAMES)]
    zones = {}
    taken = set()

    def place(kind, record):
        x, y = record["x"], record["y"]
        taken.add((x, y))
        zones.setdefault(cell_id(x, y), {}).setdefault(kind, []).append(record)

    def free_tile(cx, cy):
        for _ in range(40):
            x = cx * CELL_SIZE[0] + rnd.randrange(CELL_SIZE[0])
            y = cy * CELL_SIZE[1] + rnd.randrange(CELL_SIZE[1])
            if (x + y) % 2 == 0 and (x, y) not in taken:
                return x, y
        return None

    def castle(x, y, owner, level, alliance=None, **extra):
        record = {"x": x, "y": y, "id": owner[0], "name": owner[1], "level": level,
                  "power": 20000 * level * level + rnd.randrange(5000), "side": 1 + owner[0] % 2,
                  "kills": rnd.randrange(50000), "watchtowerLevel": min(level, 15),
                  "countryCode": ["DE", "FR", "BR", "US", "PL"][owner[0] % 5]}
        if alliance:
            record.update({"allianceId": alliance[0], "allianceAcronym": alliance[1],
                           "allianceName": alliance[2], "allianceCountryCode": "GB"})
        record.update(extra)
        place("castles", record)

    wolves = (ALLIANCE_ID, ALLIANCE_ACRONYM, ALLIANCE_NAME)
    red = (4410, "RED", "Red Banner")
    castle(CASTLE_XY[0], CASTLE_XY[1], (PLAYER_ID, PLAYER_NAME), CASTLE_LEVEL, wolves,
           power=1864250, side=2, countryCode="US", fromKingdomId=HOME_KINGDOM,
           castleState="shield")
    # The castles the bookmarks point at.
    castle(560, 612, allies[0], 21, wolves)
    castle(812, 290, strangers[0], 19, red, castleState="fire")

    # The wonders of the castle's kingdom, of the kingdom west of it and of the home kingdom.
    for kingdom, king, status in ((KINGDOM, allies[1], "protected"),
                                  (NEIGHBOUR_KINGDOM, strangers[2], "contested"),
                                  (HOME_KINGDOM, strangers[3], "protected")):
        x, y = grid_of(kingdom, 256, 512)
        place("wonders", {"x": x, "y": y, "status": status, "expireAt": clock.at(9 * HOUR),
                          "kingId": king[0], "name": king[1], "avatarId": 200 + king[0] % 7,
                          "kingX": 300, "kingY": 500, "kingK": kingdom,
                          "allianceId": wolves[0] if king in allies else red[0],
                          "allianceAcronym": wolves[1] if king in allies else red[1]})

    # The player's own gatherings and marches, where the login data has them.
    for gathering in player["gatherings"]:
        place("gatherings", {"x": gathering["x"], "y": gathering["y"],
                             "resourceType": gathering["resource_type"],
                             "resourceLevel": gathering["resourceLevel"], "userId": PLAYER_ID,
                             "userName": PLAYER_NAME, "userAllianceId": ALLIANCE_ID,
                             "userAllianceAcronym": ALLIANCE_ACRONYM,
                             "gatheringSpeed": gathering["speed"],
                             "amountLeft": gathering["total_amount"] - gathering["current_amount"],
                             "troops": gathering["troops"], "watchtowerLevel": 12})

    def march(record):
        zones.setdefault(cell_id(record["xStart"], record["yStart"]), {}).setdefault(
            "marches", []).append(record)

    for own in player["activeMarches"]:
        march({"id": own["id"], "type": own["type"], "xStart": own["xStart"],
               "yStart": own["yStart"], "xFinish": own["xFinish"], "yFinish": own["yFinish"],
               "time_left": own["time_left"], "real_time": own["real_time"],
               "userId": PLAYER_ID, "userName": PLAYER_NAME, "userAllianceId": ALLIANCE_ID,
               "userAllianceAcronym": ALLIANCE_ACRONYM, "speed": 12.5,
               "updatedAt": own["updatedAt"]})

    # Around the castle, in the kingdom west of it and in the home kingdom: a few of everything.
    areas = [(range(80, 95), range(19, 28)), (range(60, 68), range(22, 26)),
             (range(HOME_KINGDOM * 64 + 28, HOME_KINGDOM * 64 + 34), range(21, 26))]
    next_march = 6100000
    for columns, rows in areas:
        for cx in columns:
            for cy in rows:
                kingdom = cx // 64
                for _ in range(rnd.randrange(3)):
                    spot = free_tile(cx, cy)
                    if not spot:
                        continue
                    owner = rnd.choice(strangers + allies)
                    alliance = wolves if owner in allies else rnd.choice([red, None])
                    titles = {str(kingdom): 1 + rnd.randrange(17)} if rnd.random() < 0.05 else None
                    extra = {"titles": titles} if titles else {}
                    if kingdom != KINGDOM and rnd.random() < 0.3:
                        extra["fromKingdomId"] = KINGDOM
                    castle(spot[0], spot[1], owner, 5 + rnd.randrange(20), alliance, **extra)
                for _ in range(rnd.randrange(3)):
                    spot = free_tile(cx, cy)
                    if spot:
                        level = 1 + rnd.randrange(6)
                        place("resources", {"x": spot[0], "y": spot[1], "type": 1 + rnd.randrange(5),
                                            "level": level, "quantity": 30000 * level})
                if rnd.random() < 0.3:
                    spot = free_tile(cx, cy)
                    if spot:
                        owner = rnd.choice(strangers)
                        level = 1 + rnd.randrange(6)
                        place("gatherings", {
                            "x": spot[0], "y": spot[1], "resourceType": 1 + rnd.randrange(5),
                            "resourceLevel": level, "userId": owner[0], "userName": owner[1],
                            "userAllianceId": red[0], "userAllianceAcronym": red[1],
                            "gatheringSpeed": 2 + rnd.randrange(10),
                            "amountLeft": 20000 * level, "troops": {"2": {"4": 1000 * level}},
                            "watchtowerLevel": rnd.randrange(16)})
                for _ in range(rnd.randrange(3)):
                    spot = free_tile(cx, cy)
                    if spot:
                        place("monsters", {"x": spot[0], "y": spot[1], "level": 1 + rnd.randrange(30),
                                           "type": 1})
                if rnd.random() < 0.08:
                    spot = free_tile(cx, cy)
                    if spot:
                        fort_type = 1 + rnd.randrange(3)
                        fort = {"x": spot[0], "y": spot[1], "level": 1 + rnd.randrange(5),
                                "type": fort_type}
                        if fort_type == 3:
                            fort["expireAt"] = clock.at(2 * HOUR + rnd.randrange(HOUR))
                        place("forts", fort)
                if rnd.random() < 0.15:
                    owner = rnd.choice(strangers)
                    x, y = cx * CELL_SIZE[0] + 1, cy * CELL_SIZE[1] + 1
                    kind = rnd.choice([1, 3, 4, 9])
                    march({"id": next_march, "type": kind, "xStart": x, "yStart": y,
                           "xFinish": x + rnd.randrange(-60, 61), "yFinish": y + rnd.randrange(-60, 61),
                           "time_left": 30 + rnd.randrange(300), "real_time": 400,
                           "userId": owner[0], "userName": owner[1], "userAllianceId": red[0],
                           "userAllianceAcronym": red[1], "speed": 10,
                           "updatedAt": clock.at(-rnd.randrange(60))})
                    next_march += 1
    return {"zones": {str(zone): {kind: content[kind] for kind in ZONE_KINDS if kind in content}
                      for zone, content in sorted(zones.items())}}


# ---------------------------------------------------------------------------------------------
# Consistency: what one file names, another holds.

DATE_FORM = "%Y-%m-%dT%H:%M:%S.%fZ"


def validate(config, init, post):
    catalogue = config["gameItems"]
    problems = []

    def item(item_id, where):
        if str(item_id) not in catalogue:
            problems.append(f"{where}: item {item_id} is not in gameItems")

    def date(text, where):
        try:
            dt.datetime.strptime(text, DATE_FORM)
            if len(text) != 24:
                raise ValueError(text)
        except (TypeError, ValueError):
            problems.append(f"{where}: {text!r} is not a server date")

    for table in ("storeItems", "allianceStoreItems", "blackMarketStoreItems"):
        for item_id in config[table]:
            item(item_id, table)
    for item_id, record in catalogue.items():
        for content in record.get("gameItems", []):
            item(content["id"], f"chest {item_id}")
    for pack_id, pack in config["storePacks"].items():
        for entry in pack.get("items", []) + pack.get("dailyRewards", {}).get("items", []):
            item(entry["id"], f"store pack {pack_id}")
    for table in config["newMonsters"].values():
        for level, monster in table["levels"].items():
            for reward in monster["rewards"]:
                item(reward, f"monster level {level}")
    for fort in config["newForts"].values():
        for level in fort["levels"].values():
            for reward in level["rewards"]:
                item(reward, "fort")
    for kind in config["buildings"].values():
        for level in kind["levels"].values():
            for entry in level.get("requirements", {}).get("items", []):
                item(entry["id"], "building requirement")

    player = init["player"]
    for item_id in player["items"]:
        item(item_id, "player items")
    for reward in player["dailyBonus"]["rewards"]:
        item(reward["itemId"], "daily bonus")
    for threshold in player["thresholds"].values():
        for reward in threshold["rewards"]:
            item(reward["id"], "threshold")
    item(player["secretGift"]["itemId"], "secret gift")
    for key in ("event", "allianceEvent", "kingdomEvent"):
        event = player[key]
        date(event["startAt"], key)
        date(event["finishAt"], key)
        for part in (event, event.get("solo", {}), event.get("alliance", {})):
            for ranked in part.get("prizesTop100", {}).values():
                for prize in ranked:
                    item(prize["id"], key)
            for tier in part.get("prizes", {}).values():
                for prize in tier.get("items", []):
                    item(prize["id"], key)
    for key, position in post["blackMarket"].items():
        if key != "refreshes" and position not in config["blackMarketStoreItems"]:
            problems.append(f"black market {key}: {position} is not offered")

    buildings = config["buildings"]
    castle_level = player["buildings"][0]["level"]
    for tile, building in enumerate(player["buildings"]):
        if building is None:
            continue
        levels = buildings[str(building["type"])]["levels"]
        if str(building["level"]) not in levels:
            problems.append(f"tile {tile}: level {building['level']} beyond its kind")
        if building["type"] != CASTLE and building["level"] > castle_level:
            problems.append(f"tile {tile}: above the castle")
    for key in ("upgradeTimer", "upgrade2Timer"):
        timer = player[key]
        standing = player["buildings"][timer["tile_id"]]
        expected = 1 if standing is None else standing["level"] + 1
        if timer["level"] != expected or (standing and standing["type"] != timer["type_id"]):
            problems.append(f"{key}: does not build the next level of tile {timer['tile_id']}")

    skills = config["hero"]["skills"]
    hero = player["hero"]
    for skill, level in hero["skills"].items():
        row = skills[skill]
        if level > row["maxLevel"]:
            problems.append(f"hero skill {skill}: level {level} above its maximum")
        for needed, needed_level in row["unlockedBy"].items():
            if hero["skills"].get(needed, 0) < needed_level:
                problems.append(f"hero skill {skill}: skill {needed} below {needed_level}")
    points = config["hero"]["levels"][str(hero["level"])]["totalSkillPoints"]
    if sum(hero["skills"].values()) + hero["sp"] != points:
        problems.append("hero: placed and free skill points differ from the level's total")

    equipment_ids = {p["id"] for g in config["heroEquipment"].values() for p in g.values()}
    worn = set()
    for piece in player["equipment"]:
        if piece["id"] not in equipment_ids:
            problems.append(f"equipment {piece['id']} is not in the catalogue")
        if piece["equipped"]:
            kind = next(p["type"] for g in config["heroEquipment"].values() for p in g.values()
                        if p["id"] == piece["id"])
            if (kind, piece["slot"]) in worn:
                problems.append(f"equipment {piece['id']}: a second piece in one slot")
            worn.add((kind, piece["slot"]))
    for stack in player["supplies"]:
        kind = config["supplies"].get(str(stack["id"]))
        if kind is None or stack["level"] > kind["maxLevel"]:
            problems.append(f"supplies {stack['id']}: not in the catalogue at level "
                            f"{stack['level']}")
    for knight in player["knights"]:
        if str(knight["id"]) not in config["knights"]:
            problems.append(f"knight {knight['id']} is not configured")
    if len(post["bookmarks"]) > player["bookmarkCapacity"] or \
            player["bookmarkCapacity"] > config["maxBookmarkSlots"]:
        problems.append("bookmarks: more than the capacity")
    for rally_list in ("rallies", "defensiveRallies"):
        for rally_record in player[rally_list]:
            date(rally_record["startAt"], rally_list)
    for path, text in (("createdAt", player["createdAt"]), ("vip", player["vip"]["expireAt"]),
                       ("ads", player["ads"]["lastView"]),
                       ("stamina", player["stamina"]["updatedAt"]),
                       ("kingdomPass", player["kingdomPass"]["expireAt"])):
        date(text, path)
    for name, boost in player["boosts"].items():
        if name not in dict(BOOSTERS):
            problems.append(f"boost {name} is not a boost kind")
        date(boost["finishAt"], f"boost {name}")
    if problems:
        raise SystemExit("generate.py: inconsistent data:\n  " + "\n  ".join(problems))


def validate_map(world):
    """Every record lies in the cell of its zone (a march where it starts), one per position."""
    problems = []
    seen = set()
    for zone, content in world["zones"].items():
        for kind, records in content.items():
            for record in records:
                start = kind == "marches"
                x, y = (record["xStart"], record["yStart"]) if start else (record["x"], record["y"])
                if cell_id(x, y) != int(zone):
                    problems.append(f"map.json: a record of {kind} at {x},{y} is in zone {zone}")
                if start:
                    continue
                if (x, y) in seen:
                    problems.append(f"map.json: two records at {x},{y}")
                seen.add((x, y))
    if problems:
        raise SystemExit("generate.py: inconsistent map:\n  " + "\n  ".join(problems))


# ---------------------------------------------------------------------------------------------
# Output: objects and arrays spread over lines down to the entries that fit on one line, so a
# change to one building level or one item is a one-line diff.

LINE = 100


def is_index(key):
    return key.isdigit() and (key == "0" or key[0] != "0") and int(key) < 2 ** 32 - 1


def plain(value):
    """The data as the server writes it (JavaScript's JSON): a whole float without its ".0",
    and an object's integer keys first, in rising order, then its other keys in their order."""
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, dict):
        indices = sorted((k for k in value if is_index(k)), key=int)
        others = [k for k in value if not is_index(k)]
        return {k: plain(value[k]) for k in indices + others}
    if isinstance(value, list):
        return [plain(v) for v in value]
    return value


def dumps(value, indent=0):
    flat = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    if len(flat) + indent <= LINE or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        parts = [pad + json.dumps(k, ensure_ascii=False) + ":" + dumps(v, indent + 1)
                 for k, v in value.items()]
        return "{\n" + ",\n".join(parts) + "\n" + " " * indent + "}"
    parts = [pad + dumps(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(parts) + "\n" + " " * indent + "]"


def render(now):
    rnd = random.Random(SEED)
    clock = Clock(now)
    config, items = make_config(clock, rnd)
    init = make_init(clock, random.Random(SEED + 1), config, items)
    post = make_post_init(config)
    world = make_map(clock, init)
    validate(config, init, post)
    validate_map(world)
    return {
        "config.json": dumps(plain(config)) + "\n",
        "initGame.json": dumps(plain({"code": 200, "msg": init})) + "\n",
        "postInitGame.json": dumps(plain({"code": 200, "msg": post})) + "\n",
        "entry.json": dumps(plain(make_entry(clock))) + "\n",
        "map.json": dumps(plain(world)) + "\n",
        "events.json": dumps(plain(make_event_members())) + "\n",
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.dirname(os.path.abspath(__file__)),
                        help="folder to write to (default: this script's folder)")
    parser.add_argument("--now", default=DEFAULT_NOW,
                        help="the moment every date is counted from (default %(default)s)")
    parser.add_argument("--check", action="store_true",
                        help="compare the files on disk with the output instead of writing")
    args = parser.parse_args()
    files = render(args.now)
    stale = []
    for name, text in files.items():
        path = os.path.join(args.out, name)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if stale:
        print("stale (run generate.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    if not args.check:
        sizes = ", ".join(f"{n} {len(t.encode('utf-8')) // 1024} KB" for n, t in files.items())
        print(f"wrote {sizes}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
