#!/usr/bin/env python3
"""Writes the level scene's templates (level root, camera, backgrounds, decoration) into content/Assets/3dScene.

Run from the repository root: python3 tools/levelscene/make_scene_templates.py
"""
import json
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Assets", "3dScene")


def box(name, size, color, pos=(0, 0, 0), order=-10, alpha=None, shadows=False):
    comp = {"type": "Shape", "kind": "Box", "color": color, "size": list(size), "castShadows": shadows,
            "sortingOrder": order}
    if alpha is not None:
        comp["alpha"] = alpha
    return {"name": name, "position": list(pos), "components": [comp]}


def grid_lines(name, vertical):
    # One polyline per direction; the steps between lines run along the border, itself a grid line.
    pts = []
    for i in range(31):
        c = -15.0 + i
        a, b = (-15.0, 15.0) if i % 2 == 0 else (15.0, -15.0)
        if vertical:
            pts += [[c, 0.02, a], [c, 0.02, b]]
        else:
            pts += [[a, 0.02, c], [b, 0.02, c]]
    return {"name": name, "components": [{"type": "LineRenderer", "positions": pts, "width": 0.04,
                                           "color": "#FFFFFF33", "useWorldSpace": False}]}


def level_root():
    return {
        "name": "GameLevel",
        "components": [{"type": "GameController", "objPlane": "objPlane", "tmpPlane": "tmpPlane",
                        "lightObj": "Light", "levelNode": "level"}],
        "children": [
            {"name": "level"},
            dict(box("objPlane", (20.4, 0.02, 20.4), "#2E4A1E", (0, 0.01, 0), order=-4, alpha=0.3), active=False),
            box("tmpPlane", (20.4, 0.02, 20.4), "#7CC25A", (0, -0.01, 0), order=-8, alpha=0.5),
            {"name": "BoardGrid", "components": [{"type": "BoardGrid", "board": "level"}],
             "children": [grid_lines("rows", False), grid_lines("cols", True)]},
            {"name": "Light", "components": [{"type": "Light", "intensity": 1.0, "shadows": "None",
                                              "shadowStrength": 0.35},
                                             {"type": "LevelLightMng"}]},
        ],
    }


def camera():
    return {
        "name": "Main Camera",
        "tag": "MainCamera",
        "position": [0, 115, 0],
        "rotation": [90, 0, 0],
        "components": [
            {"type": "Camera", "fieldOfView": 20.0, "nearClipPlane": 0.3, "farClipPlane": 1000.0,
             "backgroundColor": "#6FB24E"},
            {"type": "TouchCamera", "dragThreshold": 15.0, "zoomPerScroll": 2.0, "useBounds": True,
             "boundsMin": [-15, -40], "boundsMax": [15, 10]},
            {"type": "InputController", "maxRayDistance": 1000.0},
            {"type": "CameraController"},
        ],
    }


GREENS = {1: "#6FB24E", 2: "#79B85A", 3: "#64A845", 4: "#82BD63", 5: "#5EA040"}


def background(name, green, extras=()):
    children = [box("field", (90, 0.02, 120), green, (0, -0.06, 0), order=-20)]
    children += list(extras)
    return {"name": name, "children": children}


def fence(z):
    posts = [box("post%d" % i, (0.25, 1.0, 0.25), "#8B5A2B", (-12 + i * 3, 0.5, z), order=0, shadows=True)
             for i in range(9)]
    rail = box("rail", (24.5, 0.15, 0.12), "#A0703C", (0, 0.7, z), order=0, shadows=True)
    return {"name": "fence", "children": posts + [rail]}


def decoration(name, flowers):
    kids = []
    for i, (x, z, color) in enumerate(flowers):
        kids.append({"name": "bush%d" % i, "position": [x, 0, z], "components": [
            {"type": "Shape", "kind": "Sphere", "color": "#3E8E3A", "size": [1.6, 1.0, 1.6], "offset": [0, 0.4, 0]}]})
        kids.append({"name": "flower%d" % i, "position": [x + 0.5, 0, z - 0.4], "components": [
            {"type": "Shape", "kind": "Sphere", "color": color, "size": [0.4, 0.4, 0.4], "offset": [0, 0.9, 0],
             "castShadows": False}]})
    return {"name": name, "children": kids}


def write(name, obj):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("GameLevel", level_root())
    write("GameCamera", camera())
    for i, g in GREENS.items():
        write("levelBg_%d" % i, background("levelBg_%d" % i, g))
    write("nongchang", background("nongchang", "#8CC46A", [fence(13.5), fence(-13.5)]))
    write("greenBg", background("greenBg", "#4CAF50"))
    write("guanqia_1", decoration("guanqia_1", [(-13, 14, "#F5D547"), (13, 14, "#F28CB1"), (-13, -16, "#FFFFFF")]))
    write("guanqia_2", decoration("guanqia_2", [(-13, 14, "#F28CB1"), (13, 14, "#F5D547"), (13, -16, "#B58CF2"),
                                                (-13, -16, "#FFFFFF")]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
