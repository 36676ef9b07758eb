"""The dress-up collection and the piece and suit dialogs it opens."""
from ui import *
from cloth_dialogs import figure
from skin_dialogs import award_cell

SUB_TABS = ["全部", "帽子", "衣服", "鞋子", "背包", "舞蹈", "泳圈"]


def piece_item():
    return node("PartCollectItem", (150, 190), comps=[
        image("#F8E7C4"), {"type": "PartCollectItem", "grayBg": "grayBg", "lookBtn": "lookBtn", "eggCon": "eggCon",
                           "iconImage": "iconImage", "nameLab": "nameLab"}], children=[
        node("grayBg", r=stretch(), comps=[image("#D8CBB4")], active=False),
        icon("iconImage", (110, 110), (0, 25), "#FFFFFF"),
        label("nameLab", "", (145, 34), (0, -60), 22),
        button("lookBtn", "查看", (90, 40), (0, -30), OTHER, 20, active=False),
        node("eggCon", (150, 190), comps=[image("#FFFFFF01", True), {"type": "Button"}, {"type": "ButtonScaleAnimation"},
                                          {"type": "CanvasGroup"}], children=[
            node("egg", (48, 60), (48, 62), [image("#FFF3D6")], [fill_label("蛋", 20)]),
        ], active=False),
    ])


def suit_item():
    looks = [node("ready", (150, 56), comps=[image(MAIN)], children=[fill_label("领取奖励", 24)], active=False),
             node("incomplete", (150, 56), comps=[image(GREY)], children=[], active=False),
             node("claimed", (150, 56), comps=[image(GREY)], children=[fill_label("已领取", 24)], active=False),
             label("numLab", "", (150, 56), (0, 0), 26)]
    return node("SuitCollectItem", (640, 170), comps=[
        image("#F8E7C4"), {"type": "SuitCollectItem", "iconImage": "iconImage", "nameLab": "nameLab",
                           "numLab": "state/numLab", "detailContent": "detail/detailContent",
                           "detailItem": node("piece", (90, 90), comps=[image("#FBEFD6")],
                                              children=[icon("pic", (80, 80), (0, 0), "#FFFFFF")]),
                           "arrow": "detailBtn/arrow", "awardBtn": "state", "detailBtn": "detailBtn"}], children=[
        icon("iconImage", (130, 130), (-230, 10), "#FFFFFF"),
        label("nameLab", "", (260, 50), (-20, 30), BODY, align="MiddleLeft"),
        node("state", (150, 56), (210, 30), [image("#FFFFFF01", True), {"type": "Button"},
                                             {"type": "ButtonScaleAnimation"}], looks),
        node("detailBtn", (200, 44), (0, -50), [image("#FFFFFF01", True), {"type": "Button"}], [
            label("lbl", "查看套装", (140, 40), (-20, 0), 22),
            label("arrow", "▼", (40, 40), (70, 0), 22)]),
        node("detail", (620, 100), (0, -130), [image("#FBEFD6")], [
            node("detailContent", (600, 90), (0, 0), [{"type": "HorizontalLayoutGroup", "spacing": 12,
                                                       "childAlignment": "MiddleCenter"}])], active=False),
    ])


def part_collet_dialog():
    p = "bg/"
    parts = p + "partsPanel/"
    tabs = [button("tabParts", None, (200, 70), (-110, 500), OTHER, children=[
                fill_label("部件"), node("selected", r=stretch(), comps=[image(MAIN)], children=[fill_label("部件")],
                                       active=False), dot("redDot", (90, 28))]),
            button("tabSuits", None, (200, 70), (110, 500), OTHER, children=[
                fill_label("套装"), node("selected", r=stretch(), comps=[image(MAIN)], children=[fill_label("套装")],
                                       active=False), dot("redDot", (90, 28))])]
    award = node("award", (150, 150), (230, 0), [image(PANEL), {"type": "AwardItem",
                                                                "icon": parts + "eggBar/award/icon",
                                                                "numLab": parts + "eggBar/award/numLab"}], [
        node("glow", (170, 170), comps=[image("#FFE37A")], active=False),
        icon("icon", (100, 100), (0, 15), "#FFFFFF"),
        button("getBtn", "领取", (120, 44), (0, -50), MAIN, 22, active=False),
        label("numLab", "", (150, 30), (0, -52), 20),
        node("waiting", (60, 30), (50, 60), [image(GREY)], [fill_label("未达成", 16)], active=False),
        node("finished", (70, 30), (50, 60), [image(OTHER)], [fill_label("已完成", 16)], active=False),
    ])
    sub = [toggle("tab" + str(i), name, (86, 56), (-270 + i * 90, 0), parts + "subTabs", i == 0, parts + "subTabs/")
           for i, name in enumerate(SUB_TABS)]
    list_comp = {"type": "RecycleList", "content": parts + "partScroll/viewport/content",
                 "viewport": parts + "partScroll/viewport", "horizontal": False, "vertical": True,
                 "movementType": "Clamped", "direction": "Vertical", "cellSize": [150, 190], "spacing": [12, 12],
                 "cellsPerLine": 4}
    parts_panel = node("partsPanel", (700, 1000), (0, -50), [], [
        node("eggBar", (660, 170), (0, 370), [image("#FBEFD6")], [
            node("bar", (400, 30), (-90, 20), [image("#EAD7B0")], [
                node("fill", r=stretch(), comps=[image(MAIN, False, imageType="Filled", fillMethod="Horizontal",
                                                       fillAmount=0)])]),
            label("proLab", "", (200, 30), (-90, 20), 22),
            label("awardDesc", "", (480, 40), (-90, -30), 22),
            node("egg", (50, 60), (-320, 20), [image("#FFF3D6")], [fill_label("蛋", 22)]),
            award,
        ]),
        node("subTabs", (640, 56), (0, 250), [{"type": "ToggleGroup", "allowSwitchOff": False}], sub),
        label("collectLab", "", (400, 36), (0, 200), SMALL),
        node("partScroll", (640, 660), (0, -150), [list_comp, {"type": "PartCollectScroll", "item": piece_item()}], [
            node("viewport", r=stretch(), comps=[image("#FFFFFF01", True), {"type": "RectMask"}], children=[
                node("content", r=rect((640, 660), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)))])]),
    ])
    suits_panel = node("suitsPanel", (700, 1000), (0, -50), [], [
        scroll("suitScroll", (660, 980), (0, 0), path=p + "suitsPanel/", content_comps=[
            {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
             "padding": {"top": 10, "bottom": 10}}, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
    ], active=False)
    body = node("bg", r=stretch(), comps=[image(PANEL, True)], children=[
        label("title", "装扮图鉴", (400, 70), (0, 590), TITLE),
        button("btnClose", "返回", (130, 64), (-290, 590), OTHER, SMALL),
        *tabs, parts_panel, suits_panel])
    comp = {"type": "PartColletDialog", "aniObj": "bg", "isShowAni": False,
            "mainTabs": [p + "tabParts", p + "tabSuits"], "tgGroup": parts + "subTabs",
            "partScroll": parts + "partScroll", "suitContent": p + "suitsPanel/suitScroll/viewport/content",
            "suitItem": suit_item(), "proImg": parts + "eggBar/bar/fill", "awardDesc": parts + "eggBar/awardDesc",
            "proLab": parts + "eggBar/proLab", "collectLab": parts + "collectLab", "btnClose": p + "btnClose"}
    return dialog("PartColletDialog", comp, [body])


def part_detail_dialog():
    p = "bg/"
    body = panel("bg", (620, 860), children=[
        label("nameLab", "", (400, 70), (0, 370), TITLE),
        button("btnClose", "关闭", (120, 64), (240, 370), OTHER, SMALL),
        figure("clothFigure", p, (0, -200)),
        label("accessLab", "", (560, 50), (0, -300), BODY),
    ])
    comp = {"type": "PartDetailDialog", "aniObj": "bg", "nameLab": p + "nameLab", "accessLab": p + "accessLab",
            "clothFigure": p + "clothFigure", "btnClose": p + "btnClose"}
    return dialog("PartDetailDialog", comp, [body])


def suit_award_dialog():
    p = "bg/"
    body = panel("bg", (620, 900), children=[
        label("title", "套装奖励", (400, 70), (0, 390), TITLE),
        button("btnClose", "关闭", (120, 64), (240, 390), OTHER, SMALL),
        label("nameLab", "", (400, 50), (0, 320), BODY),
        figure("clothFigure", p, (0, -200)),
        label("tipLab", "集齐套装全部部件后可领取", (560, 50), (0, -290), BODY, active=False),
        button("getBtn", "领取奖励", (280, 90), (0, -370), MAIN, active=False),
    ])
    comp = {"type": "SuitAwardDialog", "aniObj": "bg", "clothFigure": p + "clothFigure", "nameLab": p + "nameLab",
            "tipLab": p + "tipLab", "getBtn": p + "getBtn", "btnClose": p + "btnClose"}
    return dialog("SuitAwardDialog", comp, [body])


def suit_detail_dialog():
    p = "bg/"
    body = panel("bg", (620, 500), children=[
        label("title", "套装部件", (400, 70), (0, 180), TITLE),
        icon("icon", (120, 120), (0, 60), "#FFFFFF"),
        node("content", (580, 120), (0, -90), [{"type": "HorizontalLayoutGroup", "spacing": 12,
                                                 "childAlignment": "MiddleCenter"}]),
        button("btnClose", "关闭", (200, 70), (0, -200), OTHER),
    ])
    comp = {"type": "SuitDetailDialog", "aniObj": "bg", "icon": p + "icon", "content": p + "content",
            "cell": node("piece", (110, 110), comps=[image("#FBEFD6")], children=[icon("pic", (96, 96), (0, 0), "#FFFFFF")])}
    return dialog("SuitDetailDialog", comp, [body])


TEMPLATES = [part_collet_dialog, part_detail_dialog, suit_award_dialog, suit_detail_dialog]
