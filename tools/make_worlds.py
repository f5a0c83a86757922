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
WHITE = "#FFFFFF"
TAG = "#FFFFFF"
TAG_TEXT = "#2B1D0E"
ART = "sprites/world/%s.json"
GROUND_ART = {"Regular": "ground_regular", "Double": "ground_double", "Triple": "ground_triple"}
# One ground tile per 8 world units; the zone colour tints it and the player reads the zone by it,
# so the grounds are drawn nearly opaque over the earth backdrop around them.
GROUND_TILE = 8
GROUND_ALPHA = 1
HIGHLIGHT = "#FFE066"
ZONE_TYPES = {"Regular": 0, "Double": 2, "Triple": 3}
# Tutorial announcements (TutorialEventName) and the registered goal highlight (TutorialId).
SHOW_ELEMENT_TO_UNLOCK, ELEMENT_TO_UNLOCK_UNLOCKED, SHOW_YELLOW_AREA = 1, 2, 3
IRIS_FOOD = 3
BATTLE_PANEL = 20


def sprite(size, art, sorting, color=WHITE):
    return {"type": "SpriteRenderer", "sprite": ART % art, "size": [size[0], size[1]], "color": color,
            "sortingOrder": sorting}


def shadow(size):
    """A soft shadow a little wider than the object's footprint."""
    return {"type": "ShadowCaster", "size": [round(size[0] * 1.1 + 0.2, 3), round(size[1] * 1.2 + 0.3, 3)]}


def segments(size, art, sorting, aspect):
    """The art whole, repeated along the longer side in pieces close to its own aspect, so posts
    and spikes keep their shape on long bars (the sprite renderer stretches one image per quad)."""
    w, h = size
    along_x = w >= h
    length, thick = (w, h) if along_x else (h, w)
    n = max(1, round(length / (thick * aspect)))
    if n == 1:
        return [sprite(size, art, sorting)], []
    piece = length / n
    children = []
    for i in range(n):
        c = -length / 2 + piece * (i + 0.5)
        children.append({"name": "Piece%d" % i, "position": [round(c, 4), 0, 0] if along_x else [0, round(c, 4), 0],
                         "components": [sprite([piece, thick] if along_x else [thick, piece], art, sorting)]})
    return [], children


def kill_art(name, size):
    w, h = size
    ratio = max(w, h) / min(w, h)
    if name.startswith(("KillRock", "KillStone")):
        return ("rock" if ratio < 1.6 else "rock_wide"), 0
    if name.startswith("KillStump") and ratio < 1.6:
        return "stump", 0
    if name.startswith(("KillLog", "KillStump")):
        return "log", 0
    return "spikes", 4


def fence_art(size):
    w, h = size
    if w <= 0.6:
        return "fence_post", 0
    if h > w:
        return ("fence_v", 4) if h / w > 2 else ("fence_post", 0)
    return ("fence_h", 4) if w / h > 2 else ("fence_post", 0)


def box_obstacle(name, layer, pos, size, rotation, kind, art, sorting=2):
    o = {"name": name, "layer": layer, "position": [pos[0], pos[1], 0]}
    if rotation:
        o["rotation"] = [0, 0, rotation]
    art, aspect = art
    if aspect:
        own, children = segments(size, art, sorting, aspect)
    else:
        own, children = [sprite(size, art, sorting)], []
    comps = [
        {"type": "BoxCollider", "size": [size[0], size[1], 2]},
        {"type": "BoxCollider2D", "size": [size[0], size[1]], "isTrigger": False},
        {"type": kind},
    ] + own + [shadow(size)]
    o["components"] = comps
    if children:
        o["children"] = children
    return o


def backdrop(zones):
    """Earth round the drawing zones: four tiled strips outside their bounds, so none of it is
    drawn under a ground."""
    left = min(cx - w / 2 for _, cx, _, w, _ in zones)
    right = max(cx + w / 2 for _, cx, _, w, _ in zones)
    bottom = min(cy - h / 2 for _, _, cy, _, h in zones)
    top = max(cy + h / 2 for _, _, cy, _, h in zones)
    # Only what the camera sees: a strip reaching behind the camera would be cut finely all over.
    side, far, near = 8, 8, 3
    low, high = bottom - near, top + far
    strips = (("Left", left - side / 2, (low + high) / 2, side, high - low),
              ("Right", right + side / 2, (low + high) / 2, side, high - low),
              ("Far", (left + right) / 2, top + far / 2, right - left, far),
              ("Near", (left + right) / 2, bottom - near / 2, right - left, near))
    return {"name": "Backdrop", "children": [
        {"name": name, "position": [x, y, 0], "components": [
            dict(sprite([w, h], "ground_backdrop", -1), tileSize=[GROUND_TILE, GROUND_TILE])]}
        for name, x, y, w, h in strips]}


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
                dict(sprite([w, h], GROUND_ART[zone], 0), tileSize=[GROUND_TILE, GROUND_TILE]),
                {"type": "DrawingZone", "zoneType": ZONE_TYPES[zone], "profile": "settings/drawingZones.json",
                 "sprites": [{"alpha": GROUND_ALPHA, "spriteRenderer": "%s/Ground/%s" % (root_name, name)}]},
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
        children.append(box_obstacle(k["name"], "Obstacle", k["pos"], k["size"], k.get("rotation", 0), "ObstacleKill",
                                     kill_art(k["name"], k["size"])))
    for f in design.get("fences", []):
        children.append(box_obstacle(f["name"], "Obstacle", f["pos"], f["size"], f.get("rotation", 0), "HiddeObstacle",
                                     fence_art(f["size"])))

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
                    sprite([w, h], "rock_wide", 2),
                    shadow([w, h]),
                    {"type": "TutorialEventDispatcher", "eventName": ELEMENT_TO_UNLOCK_UNLOCKED}]},
                {"name": "PriceTag", "layer": "Touchable", "position": [0, 0, -0.5], "components": [
                    {"type": "BoxCollider", "size": [w, h, 1]},
                    sprite([w, h], "price_tag", 3, TAG),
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
                sprite([w, h], "hole" if max(w, h) / min(w, h) < 2 else "trench", 2)],
        })

    nx, ny = design["nest"]
    children.append({
        "name": "Nest", "layer": "Zone", "position": [nx, ny, 0],
        "components": [
            {"type": "TargetPoint", "radius": 0.6},
            {"type": "BoxCollider2D", "size": [10, 1.5], "isTrigger": True},
            {"type": "TargetReachDispatcher"},
            sprite([10, 1.5], "nest", 2)],
        "children": [{"name": "GoalHighlight", "active": False, "components": [
            {"type": "TutorialRegister", "id": IRIS_FOOD}], "children": frame(10.6, 2.1, 0.3, HIGHLIGHT, 4)}],
    })
    _, border_pieces = segments([20, 2], "nest_border", 1, 2)
    children.append({
        "name": "LifeBorder", "position": [0, design["border"], 0],
        "components": [
            {"type": "BoxCollider", "size": [20, 2, 2], "isTrigger": True},
            {"type": "LifeBorderTrigger", "timeToStarLoseLife": 0.25}],
        "layer": "Zone",
        "children": border_pieces,
    })
    for index, points in enumerate(design["lines"]):
        children.append({
            "name": "SpawnLine%d" % index,
            "components": [
                {"type": "SplineComputer", "splineType": 1, "sampleRate": 10, "points": [
                    {"position": [x, y, 0], "normal": [0, 0, -1], "size": 1} for x, y in points]},
                {"type": "SpawnerLine", "index": index}],
        })
    # Last, so the other objects keep their places in the file.
    children.append(backdrop(design["zones"]))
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
