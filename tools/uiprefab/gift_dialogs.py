"""The gift-packs drawer of the home screen and the four dialogs it opens."""
import json
import os

from ui import *

HOME_SCENE = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Assets", "Scene", "Home.json")
DRAWER_PATH = "HomeCanvas/top/GiftPacksUI/"

ENTRIES = [("btnCollect", "收藏", 3), ("btnDesktop", "桌面", 0), ("btnInvite", "邀请", 4), ("btnGameClub", "游戏圈", 2)]


def entry(name, caption, dot_type, x):
    # The entry's first child is its red dot, which works itself out from the start.
    red = node("redDot", (26, 26), (34, 22), [image(RED)] +
               ([{"type": "GiftPacksRedDot", "redDotType": dot_type}] if dot_type else []),
               active=bool(dot_type))
    return node(name, (84, 56), (x, 0), [image(OTHER, True), {"type": "Button"}, {"type": "ButtonScaleAnimation"}],
                [red, fill_label(caption, 22)])


def drawer():
    """The drawer, placed under HomeCanvas/top at the right edge."""
    q = DRAWER_PATH
    root = node("GiftPacksUI", r=rect((535, 60), (0, 543), (1, 0.5), (1, 0.5), (1, 0.5)), comps=[{
        "type": "GiftPacksUI", "btnArrow": q + "arrowBtn/arrow", "redDot": q + "redDot", "tfBtnBg": q + "bg",
        "tfContainer": q + "entries/tfContainer", "btnArrowBtn": q + "arrowBtn", "btnCollect": q + "entries/tfContainer/btnCollect",
        "btnDesktop": q + "entries/tfContainer/btnDesktop", "btnInvite": q + "entries/tfContainer/btnInvite",
        "btnGameClub": q + "entries/tfContainer/btnGameClub"}], children=[
        node("bg", r=rect((165, 60), (0, 0), (1, 0.5), (1, 0.5), (1, 0.5)), comps=[image(PANEL)]),
        node("entries", r=rect((370, 60), (-82.5, 0)), comps=[{"type": "RectMask"}], children=[
            node("tfContainer", (370, 60), (0, 0), [], [entry(n, c, t, x) for (n, c, t), x in
                                                      zip(ENTRIES, [-138, -46, 46, 138])]),
        ]),
        node("arrowBtn", r=rect((150, 56), (-8, 0), (1, 0.5), (1, 0.5), (1, 0.5)),
             comps=[image(MAIN, True), {"type": "Button"}, {"type": "ButtonScaleAnimation"}], children=[
            label("lbl", "礼包", (90, 50), (-20, 0), SMALL),
            label("arrow", "◀", (40, 50), (50, 0), SMALL),
        ]),
        dot("redDot", (-10, 24)) | {"rect": rect((28, 28), (-10, 24), (1, 0.5))},
    ])
    return root


def place_drawer():
    with open(HOME_SCENE, encoding="utf-8") as f:
        scene = json.load(f)

    def find(n, name):
        if n.get("name") == name:
            return n
        for c in n.get("children", []):
            hit = find(c, name)
            if hit:
                return hit
        return None

    top = find(scene, "HomeCanvas")
    top = next(c for c in top["children"] if c["name"] == "top")
    top["children"] = [c for c in top["children"] if c["name"] != "GiftPacksUI"] + [drawer()]
    with open(HOME_SCENE, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write("\n")
    return HOME_SCENE


def invite_award_item():
    return node("InviteAwardItem", (150, 230), comps=[
        image("#F8E7C4"), {"type": "InviteAwardItem", "imgIcon": "imgIcon", "txtNum": "txtNum",
                           "txtInviteNum": "txtInviteNum", "imageLight": "imageLight", "button": "button",
                           "goHasReceive": "goHasReceive"}], children=[
        node("imageLight", (150, 150), (0, 40), [image("#FFE37A")], active=False),
        node("button", (130, 130), (0, 40), [image("#FFFFFF01", True), {"type": "Button"},
                                             {"type": "ButtonScaleAnimation"}],
             [icon("imgIcon", (200, 200), (0, 0), "#FFFFFF")]),
        label("txtNum", "", (140, 36), (0, -45), SMALL),
        label("txtInviteNum", "", (140, 40), (0, -85), BODY),
        node("goHasReceive", (120, 44), (0, 40), [image(GREY)], [fill_label("已领取", 24)], active=False),
    ])


def invite_dialog():
    p = "bg/"
    body = panel("bg", (680, 760), children=[
        label("title", "邀请好友", (400, 70), (0, 320), TITLE),
        button("btnClose", "关闭", (120, 64), (270, 320), OTHER, SMALL),
        label("tip", "邀请好友来玩，领取好礼", (560, 44), (0, 250), BODY),
        node("bar", (560, 28), (0, 180), [image("#EAD7B0")], [
            node("fill", r=stretch(), comps=[image(MAIN, False, imageType="Filled", fillMethod="Horizontal",
                                                   fillOrigin=0, fillAmount=0)]),
        ]),
        node("awardsParent", (620, 240), (0, 10), [{"type": "HorizontalLayoutGroup", "spacing": 40,
                                                     "childAlignment": "MiddleCenter"}]),
        button("btnInvite", "邀请好友", (300, 96), (0, -270), MAIN),
        label("goFinishTip", "已完成全部邀请", (400, 60), (0, -270), BODY, active=False),
    ])
    comp = {"type": "InviteFriendDialog", "aniObj": "bg", "awardsParent": p + "awardsParent",
            "goFinishTip": p + "goFinishTip", "btnInvite": p + "btnInvite", "progressBar": p + "bar/fill",
            "awardItem": invite_award_item(), "btnClose": p + "btnClose"}
    return dialog("InviteFriendDialog", comp, [body])


def collect_dialog():
    p = "bg/"
    body = panel("bg", (620, 720), children=[
        label("title", "收藏有礼", (400, 70), (0, 290), TITLE),
        button("btnClose", "关闭", (120, 64), (240, 290), OTHER, SMALL),
        label("tip", "把游戏加入收藏，领取专属皮肤", (560, 44), (0, 220), BODY),
        icon("imgAward", (220, 220), (0, 30), "#FFFFFF"),
        button("btnCollect", "去收藏", (300, 96), (0, -230), MAIN, children=[
            node("btnReceive", r=stretch(), comps=[image(MAIN)], children=[fill_label("领取")], active=False),
            node("btnHasReceive", r=stretch(), comps=[image(GREY)], children=[fill_label("已领取")], active=False),
        ]),
    ])
    comp = {"type": "CollectGiftDialog", "aniObj": "bg", "btnReceive": p + "btnCollect/btnReceive",
            "btnHasReceive": p + "btnCollect/btnHasReceive", "imgAward": p + "imgAward",
            "btnCollect": p + "btnCollect", "btnClose": p + "btnClose"}
    return dialog("CollectGiftDialog", comp, [body])


def game_club_dialog():
    p = "bg/"
    body = panel("bg", (620, 720), children=[
        label("title", "游戏圈", (400, 70), (0, 290), TITLE),
        button("btnClose", "关闭", (120, 64), (240, 290), OTHER, SMALL),
        label("goTip", "加入游戏圈，领取入圈礼包", (560, 44), (0, 220), BODY),
        node("awardCon", (400, 180), (0, 40), [], [
            node("award1", (150, 150), (-90, 0), [image("#F3D9A4")], [fill_label("转向x1", SMALL)]),
            node("award2", (150, 150), (90, 0), [image("#F3D9A4")], [fill_label("移除x1", SMALL)]),
        ]),
        node("grayAward", (400, 180), (0, 40), [image("#3A281A66")], [fill_label("已领取", BODY, "#FFFFFF")],
             active=False),
        node("button", (300, 96), (0, -230), [image(MAIN, True), {"type": "Button"}, {"type": "ButtonScaleAnimation"}], [
            node("imgJoin", r=stretch(), comps=[image(MAIN)], children=[fill_label("加入游戏圈")]),
            node("imgReceive", r=stretch(), comps=[image(OTHER)], children=[fill_label("领取奖励")], active=False),
        ]),
    ])
    comp = {"type": "GameClubDialog", "aniObj": "bg", "button": p + "button", "goTip": p + "goTip",
            "imgJoin": p + "button/imgJoin", "imgReceive": p + "button/imgReceive", "awardCon": p + "awardCon",
            "grayAward": p + "grayAward", "btnClose": p + "btnClose"}
    return dialog("GameClubDialog", comp, [body])


def desktop_dialog():
    p = "bg/"
    body = panel("bg", (620, 600), children=[
        label("title", "添加到桌面", (400, 70), (0, 230), TITLE),
        label("tip1", "点击右上角菜单", (520, 50), (0, 120), BODY),
        label("tip2", "选择「添加到桌面」", (520, 50), (0, 50), BODY),
        label("tip3", "下次从桌面一键进入游戏", (520, 50), (0, -20), BODY),
        button("btnClose", "知道了", (260, 90), (0, -190), MAIN),
    ])
    return dialog("AddDesktopDialog", {"type": "AddDesktopDialog", "aniObj": "bg", "btnClose": p + "btnClose"}, [body])


TEMPLATES = [invite_dialog, collect_dialog, game_club_dialog, desktop_dialog]
SCENE_EDITS = [place_drawer]
