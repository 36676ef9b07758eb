"""The leaderboard screen."""
from ui import *

ME = {"name": "RankMe", "colors": {"_OutlineColor": "#FFFFFF"}, "floats": {"_OutlineWidth": 0.15}}
OTHER_ROW = {"name": "RankOther"}


def rank_row(name="ChallengeRankItem", path="", own=False):
    """A leaderboard row; path is where it sits in its template (field paths name objects from the root)."""
    q = path + name + "/" if path or own else ""
    comp = {"type": "ChallengeRankItem", "greenDi": q + "greenDi", "rankLab": q + "rankLab", "nameLab": q + "nameLab",
            "levelLab": q + "levelLab", "rankIcon": q + "rankIcon", "headIcon": q + "headIcon",
            "duanIcon": q + "duanIcon", "otherColor": OTHER_ROW, "meColor": ME}
    return node(name, (640, 100), comps=[image("#FBEBCB"), comp], children=[
        node("greenDi", r=stretch(), comps=[image("#CDE8B5")], active=False),
        label("rankLab", "", (80, 60), (-270, 0), BODY),
        icon("rankIcon", (64, 64), (-270, 0), "#FFFFFF", active=False),
        icon("headIcon", (80, 80), (-180, 0), "#FFFFFF"),
        label("nameLab", "", (250, 50), (0, 0), BODY, align="MiddleLeft"),
        label("levelLab", "", (120, 50), (190, 0), SMALL),
        icon("duanIcon", (56, 56), (280, 0), "#FFFFFF"),
    ])


def top_place(name, x, y, medal_color, caption, path):
    q = path + name + "/"
    return node(name, (200, 230), (x, y), [image("#FBEBCB"), {
        "type": "TopChallengeRankItem", "nameLab": q + "nameLab", "levelLab": q + "levelLab",
        "headIcon": q + "headIcon", "duanIcon": q + "duanIcon"}], [
        node("medal", (56, 56), (0, 95), [image(medal_color)], [fill_label(caption, SMALL)]),
        icon("headIcon", (96, 96), (0, 30), "#FFFFFF"),
        label("nameLab", "", (190, 40), (0, -45), SMALL),
        label("levelLab", "", (120, 36), (-20, -85), SMALL),
        icon("duanIcon", (40, 40), (60, -85), "#FFFFFF"),
    ], active=False)


def challenge_rank_dialog():
    p = "bg/"
    tabs_main = p + "bottomTabs/"
    tabs_sub = p + "challengeRank/"
    list_comp = {"direction": "Vertical", "cellSize": [640, 100], "spacing": [0, 8], "cellsPerLine": 1}
    body = panel("bg", (720, 1260), children=[
        node("titleTrans", (500, 70), (0, 580), [], [
            label("title0", "世界排行榜", (500, 70), (0, 0), TITLE),
            label("title1", "好友排行榜", (500, 70), (0, 0), TITLE, active=False),
            label("title2", "挑战排行榜", (500, 70), (0, 0), TITLE, active=False),
        ]),
        button("btnClose", "关闭", (120, 64), (280, 580), OTHER, SMALL),
        node("challengeRank", (420, 64), (0, 500), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
            toggle("tabWeek", "周榜", (190, 64), (-100, 0), p + "challengeRank", False, tabs_sub),
            toggle("tabMonth", "月榜", (190, 64), (100, 0), p + "challengeRank", False, tabs_sub),
        ], active=False),
        node("timeBox", (520, 44), (0, 445), [], [
            label("caption", "距离重置：", (200, 44), (-110, 0), SMALL, align="MiddleRight"),
            label("txtTime", "", (260, 44), (120, 0), SMALL, align="MiddleLeft"),
        ], active=False),
        node("topThree", (660, 260), (0, 270), [], [
            top_place("first", 0, 10, "#F2C94C", "1", p + "topThree/"),
            top_place("second", -220, -15, "#C0C7D1", "2", p + "topThree/"),
            top_place("third", 220, -15, "#D9A066", "3", p + "topThree/"),
        ]),
        node("listBox", (660, 640), (0, -120), [], [
            node("rankScroll", (660, 620), (0, 0),
                 [dict({"type": "RecycleList", "content": p + "listBox/rankScroll/viewport/content",
                        "viewport": p + "listBox/rankScroll/viewport", "horizontal": False, "vertical": True,
                        "movementType": "Clamped"}, **list_comp),
                  {"type": "ChallengeRankScroll", "contentRect": p + "listBox/rankScroll/viewport/content",
                   "item": rank_row()}],
                 [node("viewport", r=stretch(), comps=[image("#FFFFFF01", True), {"type": "RectMask"}], children=[
                     node("content", r=rect((660, 620), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)))])]),
        ]),
        label("friendTop", "好友排行", (400, 60), (0, 500), BODY, active=False),
        node("friendView", (600, 760), (0, 20), [{"type": "FriendView", "RankBody": p + "friendView/RankBody"}], [
            node("RankBody", (600, 760), (0, 0), [image("#F3E3C3")]),
        ], active=False),
        node("permission", (600, 300), (0, 60), [image("#F8E7C4")], [
            label("tip", "授权后可查看好友排行", (560, 60), (0, 60), BODY),
            button("requireBtn", "去授权", (260, 90), (0, -60), MAIN),
        ], active=False),
        rank_row("selfRankItem", p, own=True) | {"rect": rect((640, 100), (0, -485))},
        node("bottomTabs", (660, 80), (0, -580), [{"type": "ToggleGroup", "allowSwitchOff": False}], [
            toggle("tabWorld", "世界", (200, 80), (-220, 0), p + "bottomTabs", True, tabs_main),
            toggle("tabFriend", "好友", (200, 80), (0, 0), p + "bottomTabs", False, tabs_main),
            toggle("tabChallenge", "挑战", (200, 80), (220, 0), p + "bottomTabs", False, tabs_main),
        ]),
    ])
    comp = {"type": "ChallengeRankDialog", "aniObj": "bg", "isShowAni": False, "titleTrans": p + "titleTrans",
            "topThree": p + "topThree", "txtTime": p + "timeBox/txtTime", "selfRankItem": p + "selfRankItem",
            "rankScroll": p + "listBox/rankScroll", "challengeRank": p + "challengeRank",
            "challengeTgGroup": p + "challengeRank", "bottomTgGroup": p + "bottomTabs",
            "rankItems": [p + "topThree/first", p + "topThree/second", p + "topThree/third"],
            "requireBtn": p + "permission/requireBtn", "friendView": p + "friendView", "friendTop": p + "friendTop",
            "btnClose": p + "btnClose"}
    return dialog("ChallengeRankDialog", comp, [body])


TEMPLATES = [challenge_rank_dialog]


def world_row():
    """A row of the older leaderboard, placed by its list from the content's top."""
    row = rank_row("RankItem")
    row["components"][1]["type"] = "RankItem"
    row["rect"] = rect((640, 110), (0, -60), (0.5, 1), (0.5, 1), (0.5, 0.5))
    return row


def rank_dialog():
    p = "bg/"
    tabs = [button("tabWorld", None, (220, 70), (-120, 500), OTHER, children=[
                fill_label("世界"), node("selected", r=stretch(), comps=[image(MAIN)], children=[fill_label("世界")],
                                       active=False)]),
            button("tabFriend", None, (220, 70), (120, 500), OTHER, children=[
                fill_label("好友"), node("selected", r=stretch(), comps=[image(MAIN)], children=[fill_label("好友")],
                                       active=False)])]
    body = panel("bg", (700, 1200), children=[
        label("title", "排行榜", (400, 70), (0, 560), TITLE),
        button("btnClose", "关闭", (120, 64), (270, 560), OTHER, SMALL),
        *tabs,
        scroll("worldScroll", (660, 800), (0, 20), path=p, content_size=(660, 800)),
        node("friendView", (600, 800), (0, 20), [image("#F3E3C3")], active=False),
        rank_row("myItem", p, own=True) | {"rect": rect((640, 100), (0, -480))},
    ])
    for c in body["children"]:
        if c["name"] == "myItem":
            c["components"][1]["type"] = "RankItem"
    comp = {"type": "RankDialog", "aniObj": "bg", "isShowAni": False, "tabs": [p + "tabWorld", p + "tabFriend"],
            "worldScroll": p + "worldScroll", "friendView": p + "friendView", "myItem": p + "myItem",
            "btnClose": p + "btnClose", "rankPrefab": world_row()}
    return dialog("RankDialog", comp, [body])


TEMPLATES = [challenge_rank_dialog, rank_dialog]
