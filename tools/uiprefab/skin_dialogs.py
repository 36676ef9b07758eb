"""The skins screen and the award reveal."""
from ui import *


def award_cell(name="item", pos=(0, 0), path=""):
    """An award cell; path is where it sits inside its template (fields name objects from the root)."""
    return node(name, (160, 180), pos, [image(PANEL), {"type": "AwardItem", "icon": path + name + "/icon",
                                                        "numLab": path + name + "/numLab",
                                                        "isSmall": False, "iconScale": 1}],
                [icon("icon", (120, 120), (0, 20), "#FFFFFF"), label("numLab", "", (160, 40), (0, -65), SMALL)])


def skin_item():
    return node("SkinItem", (190, 230), comps=[
        image("#F8E7C4", True), {"type": "Button"}, {"type": "ButtonScaleAnimation"},
        {"type": "SkinItem", "objAnimal": "objAnimal", "objTrailing": "objTrailing", "imgIcon": "imgIcon",
         "txtLock": "objLock/txtLock", "txtName": "txtName", "objSelect": "objSelect", "objLock": "objLock"}],
        children=[
            node("objAnimal", (180, 8), (0, 108), [image("#F6A23C")]),
            node("objTrailing", (180, 8), (0, 108), [image("#6FB7E8")], active=False),
            icon("imgIcon", (130, 130), (0, 25), "#FFFFFF"),
            label("txtName", "", (180, 40), (0, -70), SMALL),
            node("objLock", (190, 230), comps=[image("#3A281A88")],
                 children=[label("txtLock", "", (180, 60), (0, -70), 22, "#FFFFFF")]),
            node("objSelect", (90, 40), (45, 95), [image(OTHER)], [fill_label("使用中", 20)], active=False),
        ])


def skin_dialog():
    grid = [{"type": "GridLayoutGroup", "cellSize": [190, 230], "spacing": [15, 15], "constraint": "FixedColumnCount",
             "constraintCount": 3, "childAlignment": "UpperCenter", "padding": {"top": 10, "bottom": 10}},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]
    p = "bg/"
    body = panel("bg", (700, 1150), children=[
        label("title", "皮肤", (400, 70), (0, 520), TITLE),
        button("btnClose", "关闭", (120, 64), (270, 520), OTHER, SMALL),
        node("tabs", (480, 70), (0, 435), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
            toggle("tabAnimal", "动物", (220, 70), (-120, 0), p + "tabs", True, p + "tabs/"),
            toggle("tabTrailing", "拖尾", (220, 70), (120, 0), p + "tabs", False, p + "tabs/"),
        ]),
        label("titleAnimal", "动物皮肤", (400, 50), (0, 365), BODY),
        label("titleTrailing", "拖尾特效", (400, 50), (0, 365), BODY, active=False),
        label("txtAnimalTip", "最多同时使用3种动物", (500, 36), (0, 325), SMALL),
        scroll("scroll", (640, 620), (0, -10), content_comps=grid, path=p, content_size=(640, 620)),
        node("gold", (300, 50), (0, -365), [], [icon("coin", (44, 44), (-60, 0), "#F2C94C"),
                                                 label("txtGold", "0", (160, 50), (50, 0), BODY, align="MiddleLeft")]),
        node("slotRow", (640, 150), (0, -470), [], [
            button("btnAnimalSlot", "抽取动物", (320, 100), (0, 10), MAIN),
            button("btnTrailingSlot", "抽取拖尾", (320, 100), (0, 10), MAIN, active=False),
            node("price", (240, 40), (0, -60), [], [icon("coin", (32, 32), (-40, 0), "#F2C94C"),
                                                   label("txtSlotGold", "", (120, 40), (44, 0), SMALL, align="MiddleLeft")]),
        ]),
    ])
    comp = {"type": "SkinDialog", "aniObj": "bg", "tgGroup": p + "tabs", "content": p + "scroll/viewport/content",
            "scroll": p + "scroll", "itemPrefab": skin_item(), "titleAnimal": p + "titleAnimal",
            "titleTrailing": p + "titleTrailing", "txtAnimalTip": p + "txtAnimalTip",
            "btnAnimalSlot": p + "slotRow/btnAnimalSlot", "btnTrailingSlot": p + "slotRow/btnTrailingSlot",
            "txtGold": p + "gold/txtGold", "txtSlotGold": p + "slotRow/price/txtSlotGold", "btnClose": p + "btnClose"}
    return dialog("SkinDialog", comp, [body])


def skeleton(length, keys, loop=False):
    return [{"type": "SkeletonAnimation", "skins": ["default"], "animations": [{"name": "animation", "length": length}]},
            {"type": "SkeletonPose", "keys": {"animation": keys}}]


def slot_award_dialog():
    p = "bg/"
    ball_keys = [{"t": 0, "scale": 0.3, "angle": 0}, {"t": 0.4, "scale": 1.1, "angle": -15},
                 {"t": 0.8, "scale": 1.0, "angle": 15}, {"t": 1.2, "scale": 1.35, "angle": 0}]
    title_keys = [{"t": 0, "scale": 1.0}, {"t": 0.6, "scale": 1.08}, {"t": 1.2, "scale": 1.0}]
    body = panel("bg", (620, 820), children=[
        node("skeTitle", (420, 90), (0, 330), [image(MAIN)] + skeleton(1.2, title_keys),
             [fill_label("恭喜获得", TITLE)], active=False),
        node("objBall", (380, 380), (0, 50), [image("#FFE9A8")], active=False),
        node("skeBall", (240, 240), (0, 50), [image("#FF8A65")] + skeleton(1.2, ball_keys),
             [fill_label("?", 96, "#FFFFFF")]),
        node("SkinCon", (400, 420), (0, 30), [], [
            node("bgTrailing", (300, 300), (0, 40), [image("#BFE3F5")], active=False),
            icon("imgSkin", (260, 260), (0, 40), "#FFFFFF"),
            label("txtName", "", (400, 50), (0, -130), BODY),
            label("txtTip", "", (520, 40), (0, -180), SMALL),
        ], active=False),
        node("itemCon", (200, 220), (0, 50), [], [award_cell(path=p + "itemCon/")], active=False),
        node("btnRow", (560, 100), (0, -320), [{"type": "HorizontalLayoutGroup", "spacing": 40,
                                                 "childAlignment": "MiddleCenter"}], [
            button("btnUse", "立即使用", (240, 90), (0, 0), MAIN),
            button("btnClose", "收下", (240, 90), (0, 0), OTHER),
        ], active=False),
    ])
    comp = {"type": "SlotAwardDialog", "aniObj": "bg", "itemCon": p + "itemCon", "SkinCon": p + "SkinCon",
            "btnUse": p + "btnRow/btnUse", "bgTrailing": p + "SkinCon/bgTrailing", "objBall": p + "objBall",
            "imgSkin": p + "SkinCon/imgSkin", "txtName": p + "SkinCon/txtName", "txtTip": p + "SkinCon/txtTip",
            "skeTitle": p + "skeTitle", "skeBall": p + "skeBall", "btnClose": p + "btnRow/btnClose"}
    return dialog("SlotAwardDialog", comp, [body])


TEMPLATES = [skin_dialog, slot_award_dialog]
