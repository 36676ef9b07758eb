"""Small builders for interface templates in the engine's template form (see engine/assets/TemplateNode.h).

Every builder answers a plain dict; a script composes them and writes the dialog files with write().
The look follows one language: cream panels, warm buttons, dark-brown text at three sizes.
"""
import json
import os

PANEL = "#FFF4DC"
DIM = "#3A281A66"
MAIN = "#F6A23C"
OTHER = "#9CCB6E"
TEXT = "#5A3A1E"
RED = "#E5484D"
GREY = "#C9BFAE"
TITLE, BODY, SMALL = 44, 32, 26

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Assets", "uiPrefab")


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch():
    return rect(anchor=(0, 0), anchor_max=(1, 1))


def node(name, size=(0, 0), pos=(0, 0), comps=None, children=None, active=True, r=None):
    n = {"name": name, "layer": 5, "rect": r or rect(size, pos), "components": comps or [],
         "children": children or []}
    if not active:
        n["active"] = False
    return n


def image(color, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    c.update(extra)
    return c


def text_comp(value, size=BODY, color=TEXT, align="MiddleCenter", **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    c.update(extra)
    return c


def label(name, value, size=(400, 50), pos=(0, 0), font=BODY, color=TEXT, align="MiddleCenter", active=True, **extra):
    return node(name, size, pos, [text_comp(value, font, color, align, **extra)], active=active)


def fill_label(value, font=BODY, color=TEXT):
    return node("lbl", r=stretch(), comps=[text_comp(value, font, color)])


def button(name, caption, size=(260, 90), pos=(0, 0), color=MAIN, font=BODY, children=None, active=True):
    """A rounded button with a centred label; every button carries the press animation."""
    kids = [fill_label(caption, font)] if caption is not None else []
    return node(name, size, pos, [image(color, True), {"type": "Button"}, {"type": "ButtonScaleAnimation"}],
                kids + (children or []), active=active)


def icon(name, size=(100, 100), pos=(0, 0), color="#F3D9A4", active=True, children=None, **extra):
    return node(name, size, pos, [image(color, False, preserveAspect=True, **extra)], children, active=active)


def dot(name="redDot", pos=(0, 0), active=False):
    return node(name, (28, 28), pos, [image(RED)], active=active)


def panel(name, size, pos=(0, 0), color=PANEL, children=None, raycast=True):
    return node(name, size, pos, [image(color, raycast)], children)


def toggle(name, caption, size, pos, group, on=False, path=""):
    """A tab toggle; its child "check" is the chosen look the toggle shows while on."""
    return node(name, size, pos,
                [image(OTHER, True), {"type": "Toggle", "isOn": on, "group": group, "graphic": path + name + "/check"}],
                [node("check", r=stretch(), comps=[image(MAIN)]), fill_label(caption)])


def scroll(name, size, pos, content_children=None, content_comps=None, kind="ScrollRect", extra=None, path="",
           content_size=None):
    """A vertical scroll view: viewport (masked) and content anchored at its top."""
    comp = {"type": kind, "content": path + name + "/viewport/content", "viewport": path + name + "/viewport",
            "horizontal": False, "vertical": True, "movementType": "Clamped"}
    comp.update(extra or {})
    content = node("content", r=rect(content_size or (size[0], size[1]), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                   comps=content_comps or [], children=content_children or [])
    viewport = node("viewport", r=stretch(), comps=[image("#FFFFFF01", True), {"type": "RectMask"}],
                    children=[content])
    return node(name, size, pos, [comp], [viewport])


def dialog(name, comp, body, dim=True):
    """A dialog root over its layer: a dim backdrop that takes the clicks and the popping panel "bg"."""
    comps = ([image(DIM, True)] if dim else []) + [comp]
    return {"name": name, "layer": 5, "rect": stretch(), "components": comps, "children": body}


def write(template):
    path = os.path.join(OUT, template["name"] + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(template, f, ensure_ascii=False, indent=1)
        f.write("\n")
    return path
