#!/usr/bin/env python3
"""Writes the world templates, their world data, their schedules' authoring
rows and the world list from the short designs in tools/worlds/*.json (one
file a world, played in the order of their ids; `"loop": true` puts a world
in the list played in turn once the others are done).

Usage: tools/make_worlds.py [assets-dir]

A design names its grounds, kill obstacles, plain obstacles, holes, buyable
rocks, nest and spawn lines; this script spells them out as the engine's
object files. Schedules get their rows (`seed`, `configs`) here; their
`entries` are expanded by scripts/expand-schedules, so run that afterwards.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROCK = "#5A5F66"
FENCE = "#8A7A5C"
HOLE = "#0B0F0C"
TAG = "#F2A531"
TAG_TEXT = "#2B1D0E"
NEST = "#7A3B2E"
HIGHLIGHT = "#FFE066"
ZONE_TYPES = {"Regular": 0, "Double": 2, "Triple": 3}
# Tutorial announcements (TutorialEventName) and the registered goal highlight (TutorialId).
SHOW_ELEMENT_TO_UNLOCK, ELEMENT_TO_UNLOCK_UNLOCKED, SHOW_YELLOW_AREA = 1, 2, 3
IRIS_FOOD = 3
BATTLE_PANEL = 20


def box_obstacle(name, layer, pos, size, rotation, kind, color, sorting=2):
    o = {"name": name, "layer": layer, "position": [pos[0], pos[1], 0]}
    if rotation:
        o["rotation"] = [0, 0, rotation]
    comps = [
        {"type": "BoxCollider", "size": [size[0], size[1], 2]},
        {"type": "BoxCollider2D", "size": [size[0], size[1]], "isTrigger": False},
        {"type": kind},
        {"type": "SpriteRenderer", "size": [size[0], size[1]], "color": color, "sortingOrder": sorting},
    ]
    o["components"] = comps
    return o


def frame(w, h, t, color, sorting):
    """Four bars around a w × h box, for a highlight on the ground."""
    return [{"name": name, "position": [x, y, 0], "components": [
                {"type": "SpriteRenderer", "size": [bw, bh], "color": color, "sortingOrder": sorting}]}
            for name, x, y, bw, bh in (("Top", 0, (h + t) / 2, w + 2 * t, t), ("Bottom", 0, -(h + t) / 2, w + 2 * t, t),
                                       ("Left", -(w + t) / 2, 0, t, h), ("Right", (w + t) / 2, 0, t, h))]


def world(design):
    root_name = "World%02d" % design["id"]
    children = []

    grounds = []
    counts = {}
    announced = False
    for zone, cx, cy, w, h in design["zones"]:
        counts[zone] = counts.get(zone, 0) + 1
        name = zone if counts[zone] == 1 else "%s%d" % (zone, counts[zone])
        ground = {
            "name": name,
            "layer": "RaycastGround",
            "position": [cx, cy, 0],
            "components": [
                {"type": "BoxCollider", "size": [w, h, 1], "center": [0, 0, 0.5]},
                {"type": "SpriteRenderer", "size": [w, h], "color": "#FFFFFF"},
                {"type": "DrawingZone", "zoneType": ZONE_TYPES[zone], "profile": "settings/drawingZones.json",
                 "sprites": [{"alpha": 0.35, "spriteRenderer": "%s/Ground/%s" % (root_name, name)}]},
            ],
        }
        if zone == "Double" and not announced:
            # Announces a second after each Battle panel shows, once the level runs: the status
            # controller sets the game-time scale as the level starts, after showing the panel.
            announcer = "%s/Ground/%s/TutorialAnnouncer" % (root_name, name)
            ground["children"] = [{"name": "TutorialAnnouncer", "components": [
                {"type": "UIPanelNameContainer", "panelNames": [BATTLE_PANEL]},
                {"type": "UIPanelVisibility"},
                {"type": "UIDelayVisibility", "target": announcer + "/Announce", "delaySec": 1}],
                "children": [{"name": "Announce", "active": False, "components": [
                    {"type": "TutorialEventDispatcher", "eventName": SHOW_YELLOW_AREA}]}]}]
            announced = True
        grounds.append(ground)
    children.append({"name": "Ground", "children": grounds})

    for k in design.get("kills", []):
        children.append(box_obstacle(k["name"], "Obstacle", k["pos"], k["size"], k.get("rotation", 0), "ObstacleKill", ROCK))
    for f in design.get("fences", []):
        children.append(box_obstacle(f["name"], "Obstacle", f["pos"], f["size"], f.get("rotation", 0), "HiddeObstacle", FENCE))

    for b in design.get("buyables", []):
        path = "%s/%s" % (root_name, b["name"])
        w, h = b["size"]
        children.append({
            "name": b["name"],
            "position": [b["pos"][0], b["pos"][1], 0],
            "components": [{"type": "UnlockableObject", "visibleAfterAntKillCount": b["after"], "price": b["price"],
                            "spriteInfo": path + "/PriceTag", "content": path + "/Rock"}],
            "children": [
                {"name": "Rock", "layer": "Obstacle", "components": [
                    {"type": "BoxCollider", "size": [w, h, 2]},
                    {"type": "BoxCollider2D", "size": [w, h], "isTrigger": False},
                    {"type": "ObstacleKill"},
                    {"type": "SpriteRenderer", "size": [w, h], "color": ROCK, "sortingOrder": 2},
                    {"type": "TutorialEventDispatcher", "eventName": ELEMENT_TO_UNLOCK_UNLOCKED}]},
                {"name": "PriceTag", "layer": "Touchable", "position": [0, 0, -0.5], "components": [
                    {"type": "BoxCollider", "size": [w, h, 1]},
                    {"type": "SpriteRenderer", "size": [w, h], "color": TAG, "sortingOrder": 3},
                    {"type": "TextRenderer", "fontSize": round(min(h * 0.5, w * 0.25), 2), "color": TAG_TEXT,
                     "spriteAtlas": "ui/currencyIcons.json", "sortingOrder": 4},
                    {"type": "UnlockableSpriteInfo", "text": path + "/PriceTag", "spriteIndex": 0},
                    {"type": "TouchableHandler", "onTouch": [
                        {"object": path, "component": "UnlockableObject", "method": "TryToBuy"}]},
                    {"type": "TutorialEventDispatcher", "eventName": SHOW_ELEMENT_TO_UNLOCK}]},
            ],
        })

    for hole in design.get("holes", []):
        w, h = hole["size"]
        children.append({
            "name": hole["name"], "layer": "DeadZone", "position": [hole["pos"][0], hole["pos"][1], 0],
            "components": [
                {"type": "BoxCollider2D", "size": [w, h], "isTrigger": True},
                {"type": "DeadZoneDispatcher"},
                {"type": "SpriteRenderer", "size": [w, h], "color": HOLE, "sortingOrder": 2}],
        })

    nx, ny = design["nest"]
    children.append({
        "name": "Nest", "layer": "Zone", "position": [nx, ny, 0],
        "components": [
            {"type": "TargetPoint", "radius": 0.6},
            {"type": "BoxCollider2D", "size": [10, 1.5], "isTrigger": True},
            {"type": "TargetReachDispatcher"},
            {"type": "SpriteRenderer", "size": [10, 1.5], "color": NEST, "sortingOrder": 2}],
        "children": [{"name": "GoalHighlight", "active": False, "components": [
            {"type": "TutorialRegister", "id": IRIS_FOOD}], "children": frame(10.6, 2.1, 0.3, HIGHLIGHT, 4)}],
    })
    children.append({
        "name": "LifeBorder", "position": [0, design["border"], 0],
        "components": [
            {"type": "BoxCollider", "size": [20, 2, 2], "isTrigger": True},
            {"type": "LifeBorderTrigger", "timeToStarLoseLife": 0.25},
            {"type": "SpriteRenderer", "size": [20, 2], "color": "#FFFFFF22", "sortingOrder": 1}],
        "layer": "Zone",
    })
    for index, points in enumerate(design["lines"]):
        children.append({
            "name": "SpawnLine%d" % index,
            "components": [
                {"type": "SplineComputer", "splineType": 1, "sampleRate": 10, "points": [
                    {"position": [x, y, 0], "normal": [0, 0, -1], "size": 1} for x, y in points]},
                {"type": "SpawnerLine", "index": index}],
        })
    return {"type": "Template", "root": {"name": root_name, "children": children}}


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(value, indent=1) + "\n")


def schedule(path, rows):
    """The authoring rows; a file whose rows are unchanged is left as it is,
    expanded entries and all. New rows start with no entries."""
    if os.path.exists(path):
        with open(path) as f:
            old = json.load(f)
        if old.get("seed") == rows["seed"] and old.get("configs") == rows["configs"]:
            return
    lines = ",\n".join("  " + json.dumps(c) for c in rows["configs"])
    with open(path, "w") as f:
        f.write('{\n "type": "SpawnerSequence",\n "seed": %d,\n "configs": [\n%s\n ],\n "entries": []\n}\n'
                % (rows["seed"], lines))


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets")
    designs = []
    folder = os.path.join(HERE, "worlds")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name)) as f:
                designs.append(json.load(f))
    designs.sort(key=lambda d: d["id"])
    names = {"levels": [], "levelsLoop": []}
    for d in designs:
        stem = "world%02d" % d["id"]
        write(os.path.join(assets, "worlds", stem + ".json"), world(d))
        seq = "spawning/sequence%02d.json" % d["id"]
        schedule(os.path.join(assets, seq), d["schedule"])
        write(os.path.join(assets, "worlds", stem + "Data.json"), {
            "type": "WorldData", "id": d["id"], "template": "worlds/%s.json" % stem,
            "spawnerSequence": seq, "spawnerInsectProfile": d.get("profile", "insects/profile.json")})
        (names["levelsLoop"] if d.get("loop") else names["levels"]).append("worlds/%sData.json" % stem)
    write(os.path.join(assets, "worlds", "worlds.json"),
          {"type": "WorldListLoop", "levels": names["levels"], "levelsLoop": names["levelsLoop"]})


if __name__ == "__main__":
    main()
