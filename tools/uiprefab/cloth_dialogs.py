"""The dress-up screen."""
from ui import *


def figure(name, path, pos=(0, 0), scale=None):
    """The dressed goose figure; path is where it sits in its template."""
    q = path + name + "/"
    n = {"name": name, "layer": 5, "rect": rect((320, 440), pos, pivot=(0.5, 0)),
         "components": [{"type": "ClothFigureShow", "figureGraphic": q + "goose", "quan1": q + "quan1",
                         "quan2": q + "quan2"}],
         "children": [
             {"name": "quan1", "layer": 5, "rect": rect((0, 0), anchor=(0.5, 0), pivot=(0.5, 0))},
             {"name": "goose", "layer": 5, "rect": rect((320, 440), anchor=(0.5, 0), pivot=(0.5, 0)),
              "components": [{"type": "SkeletonAnimation", "skeletonData": "Assets/Res/figure/goose.json",
                              "animation": "yaobaiwu", "loop": True},
                             {"type": "SkeletonGraphic", "attachmentPicture": "Assets/Res/clothes/{0}.png",
                              "raycastTarget": False}]},
             {"name": "quan2", "layer": 5, "rect": rect((0, 0), anchor=(0.5, 0), pivot=(0.5, 0))}]}
    if scale:
        n["scale"] = [scale, scale, 1]
    return n


SLOTS = [("hat", 1, "帽子"), ("cloth", 2, "衣服"), ("shoe", 3, "鞋子"), ("bag", 4, "背包"), ("circle", 5, "泳圈"),
         ("dance", 6, "舞蹈"), ("suit", 10, "套装")]


def slot(name, pos_type, caption, x, path):
    q = path + name + "/"
    kind = "ClothSuitPos" if pos_type == 10 else "ClothPartPos"
    return node(name, (96, 120), (x, 0), [image("#F8E7C4", True), {"type": "Button"}, {"type": "ButtonScaleAnimation"},
                                          {"type": kind, "posType": pos_type, "flagImage": q + "flagImage",
                                           "icon": q + "icon", "selectImg": q + "selectImg", "redImg": q + "redImg"}], [
        node("selectImg", (104, 128), comps=[image(MAIN)], active=False),
        node("flagImage", (80, 80), (0, 12), [image("#EAD7B0")], [fill_label("+", TITLE, "#B89B6E")]),
        icon("icon", (80, 80), (0, 12), "#FFFFFF", active=False),
        label("name", caption, (96, 30), (0, -44), 22),
        dot("redImg", (40, 52)),
    ])


def prop_item():
    return node("ClothPropItem", (160, 190), comps=[
        image("#F8E7C4", True), {"type": "Button"}, {"type": "ButtonScaleAnimation"},
        {"type": "ClothPropItem", "yellowBg": "yellowBg", "iconImage": "iconImage", "newImg": "newImg",
         "gouImg": "gouImg", "nameLab": "nameLab"}], children=[
        node("yellowBg", r=stretch(), comps=[image("#FFD76A")], active=False),
        icon("iconImage", (110, 110), (0, 22), "#FFFFFF"),
        label("nameLab", "", (150, 36), (0, -66), 22),
        node("newImg", (56, 30), (-44, 76), [image(RED)], [fill_label("新", 20, "#FFFFFF")], active=False),
        node("gouImg", (40, 40), (56, 70), [image(OTHER)], [fill_label("✓", 26, "#FFFFFF")], active=False),
    ])


def cloth_dialog():
    p = "bg/"
    slots_path = p + "slotsPanel/partCon/"
    xs = [-312 + i * 104 for i in range(7)]
    grid = [{"type": "GridLayoutGroup", "cellSize": [160, 190], "spacing": [14, 14], "constraint": "FixedColumnCount",
             "constraintCount": 4, "childAlignment": "UpperCenter", "padding": {"top": 10, "bottom": 10}},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]
    list_panel = node("listPanel", r=rect((750, 667), (0, -667), (0.5, 1), (0.5, 1), (0.5, 1)),
                      comps=[image("#FBEFD6", True)], children=[
        label("listTitle", "选择装扮", (300, 50), (-200, -40), BODY) | {"rect": rect((300, 50), (-200, -40), (0.5, 1))},
        button("btnCloseList", "收起", (120, 60), (290, -40), OTHER, SMALL) | {"rect": rect((120, 60), (290, -40), (0.5, 1))},
        node("scroll", r=rect((700, 560), (0, -80), (0.5, 1), (0.5, 1), (0.5, 1)),
             comps=[{"type": "ScrollRect", "content": p + "listPanel/scroll/viewport/content",
                     "viewport": p + "listPanel/scroll/viewport", "horizontal": False, "vertical": True,
                     "movementType": "Clamped"}],
             children=[node("viewport", r=stretch(), comps=[image("#FFFFFF01", True), {"type": "RectMask"}],
                            children=[node("content", r=rect((700, 560), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                                           comps=grid)])]),
    ])
    body = node("bg", r=stretch(), comps=[image(PANEL, True)], children=[
        label("title", "装扮", (300, 70), (0, 600), TITLE),
        button("btnClose", "返回", (130, 64), (-290, 600), OTHER, SMALL),
        label("collectLab", "", (500, 40), (0, 540), SMALL),
        button("pictureBtn", None, (120, 120), (290, 470), MAIN,
               children=[dot("redDot", (48, 48)), fill_label("图鉴", BODY)]),
        figure("figure", p, (0, 140)),
        node("stateCon", (700, 100), (0, -230), [], [
            button("btnUnload", "全部卸下", (240, 90), (-150, 0), OTHER),
            node("saved", (240, 90), (150, 0), [image(GREY)], [fill_label("已保存")]),
            button("btnKeep", "保存装扮", (240, 90), (150, 0), MAIN, active=False),
        ]),
        node("slotsPanel", (750, 1334), (0, -80), [], [
            node("partCon", (740, 130), (0, 70), [], [slot(n, t, c, x, slots_path) for (n, t, c), x in zip(SLOTS, xs)]),
        ]),
        list_panel,
    ])
    comp = {"type": "ClothDialog", "aniObj": "bg", "isShowAni": False, "partCon": p + "slotsPanel/partCon",
            "propContent": p + "listPanel/scroll/viewport/content", "scroll": p + "listPanel/scroll",
            "collectLab": p + "collectLab", "stateCon": p + "stateCon", "figureGraphic": p + "figure",
            "pictureBtn": p + "pictureBtn", "btnClose": p + "btnClose", "btnCloseList": p + "listPanel/btnCloseList",
            "propItem": prop_item()}
    return dialog("ClothDialog", comp, [body])


TEMPLATES = [cloth_dialog]
