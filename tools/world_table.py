#!/usr/bin/env python3
"""Prints docs/worlds.md: per world its insects by size, the kills it needs,
the coins it pays, and the upgrades a player is assumed to have bought (the
plan the world tests play at), with what those cost against what the worlds
before have paid.

Usage: tools/world_table.py > docs/worlds.md
"""
import json
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
NAMES = {0: "small", 1: "medium", 2: "big"}


def load(path):
    with open(os.path.join(ROOT, path)) as f:
        return json.load(f)


def plan():
    """The upgrade rows of the world tests, in world order."""
    with open(os.path.join(ROOT, "tests/game/levels/WorldsPlayTest.cpp")) as f:
        text = f.read()
    body = text[text.index("kPlan[] = {"):]
    body = body[:body.index("};")]
    return [tuple(int(n) for n in m) for m in re.findall(r"\{(\d+), (\d+), (\d+)\}", body)]


def price_to(track, level):
    """Coins to raise a track from level 0 to `level`."""
    c = track["cost"]
    return sum(int(c["initial"] * c["coefficient"] ** k) for k in range(level))


def main():
    settings = load("assets/settings/settings.json")
    tracks = {row["id"]: row for row in settings["IdleLevelConfig"]}
    reward = settings["reward"]
    world_list = load("assets/worlds/worlds.json")
    files = world_list["levels"] + world_list["levelsLoop"]
    rows = plan()
    print("# Worlds and their economy\n")
    print("Made by `tools/world_table.py` from the world list, the schedules, the")
    print("settings and the upgrade plan that `tests/game/levels/WorldsPlayTest.cpp`")
    print("plays every world at. Coins per kill on world n are")
    print("floor(%g × %g^(n − 1)); a win pays kills × coins per kill on COLLECT." % (reward["initial"], reward["coefficient"]))
    print("\"Paid before\" is what winning every earlier world once pays; \"plan costs\"")
    print("is what the planned upgrade levels cost from nothing (Hammer / Life /")
    print("Force levels; prices from `IdleLevelConfig`). Worlds after the list's")
    print("`levels` are the loop, played in turn for ever.\n")
    print("| world | file | small | medium | big | kills | coins per kill | coins | paid before | plan (H/L/F) | plan costs |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    paid = 0
    for n, path in enumerate(files, start=1):
        data = load(os.path.join("assets", path))
        seq = load(os.path.join("assets", data["spawnerSequence"]))
        counts = {0: 0, 1: 0, 2: 0}
        for e in seq["entries"]:
            if e["typeId"] in counts:
                counts[e["typeId"]] += 1
        kills = sum(counts.values())
        per_kill = int(math.floor(reward["initial"] * reward["coefficient"] ** (n - 1)))
        coins = kills * per_kill
        h, l, f = rows[n - 1] if n - 1 < len(rows) else (0, 0, 0)
        cost = price_to(tracks[1], h) + price_to(tracks[2], l) + price_to(tracks[3], f)
        loop = " (loop)" if path in world_list["levelsLoop"] else ""
        print("| %d%s | %s | %d | %d | %d | %d | %d | %d | %d | %d/%d/%d | %d |"
              % (n, loop, os.path.basename(path), counts[0], counts[1], counts[2], kills, per_kill, coins, paid, h, l, f, cost))
        paid += coins


if __name__ == "__main__":
    main()
