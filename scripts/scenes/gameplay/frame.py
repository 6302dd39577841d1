"""The level frame kept in Gameplay.base.scene.json, and what each scene changes in it."""

import json
import os

from .builders import button, calls, label, obj, ph_call, rect
from .layout import FLOORS, SLAB, U
from .paths import dist

# The hand-kept level frame, next to the generator's entry point.
BASE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                    "Gameplay.base.scene.json")


def hud_children():
    def img(name, id, anchor, pos, size, color, active=False, extra=None, children=None):
        return obj(name, id=id, active=active,
                   comps=[rect(anchor, pos, size), {"type": "Image", "color": color}] + (extra or []),
                   children=children)
    kids = [
        obj("FadeImage", id="FadeImage", active=False,
            comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                   {"type": "Image", "color": [0, 0, 0, 0.85]}]),
        button("BurshButton", "BurshButton", [1, 0], [-150, 150], [180, 180], "Brush",
               [0.3, 0.7, 0.95], down=calls(ph_call("PressDown")), up=calls(ph_call("PressUp"))),
        obj("ProgressBar", id="ProgressBar", active=False,
            comps=[rect([0.5, 1], [60, -112], [480, 32]), {"type": "Image", "color": [1, 1, 1, 0.3]},
                   {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0}]),
        button("BakingButton", "BakingButton", [1, 0], [-150, 150], [180, 180], "Cook",
               [0.95, 0.5, 0.2], click=calls(ph_call("Backing"))),
        button("ExcersiceButton", "ExcersiceButton", [1, 0], [-150, 150], [180, 180], "Lift",
               [0.4, 0.8, 0.4], down=calls(ph_call("PressDownFirstExcersice")),
               up=calls(ph_call("PressUpFirstExcersice"))),
        button("ExcersiceButton2", "ExcersiceButton2", [1, 0], [-150, 150], [180, 180], "Jump",
               [0.4, 0.8, 0.6], down=calls(ph_call("PressDownSecondExcersice")),
               up=calls(ph_call("PressUpSecondExcersice"))),
        img("FillBar1", "FillBar1", [0.5, 1], [60, -112], [480, 32], [0.3, 0.9, 0.3],
            extra=None),
        # Under the timer, in the timer's dark pill.
        obj("TrashCounter", comps=[rect([1, 1], [-230, -150], [150, 56]),
                                   {"type": "Image", "color": [0.1, 0.12, 0.18, 0.75],
                                    "sprite": "pill"}],
            children=[obj("TotalTrashCount", id="TotalTrashCount",
                          comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                  "sizeDelta": [0, 0]},
                                 {"type": "Text", "text": "0", "fontSize": 32,
                                  "color": [1, 1, 1], "alignment": "MiddleCenter"}])]),
        button("TalkButton", "TalkButton", [1, 0], [-150, 150], [180, 180], "Talk", [0.6, 0.5, 0.9],
               click=calls(ph_call("DiscussWithManager"))),
        button("TalkPetShopButton", "TalkPetShopButton", [1, 0], [-150, 150], [180, 180], "Talk",
               [0.6, 0.5, 0.9], click=calls(ph_call("DiscussWithPetShoper"))),
        button("TalkButtonDoctor", "TalkButtonDoctor", [1, 0], [-150, 150], [180, 180], "Talk",
               [0.6, 0.5, 0.9], click=calls(ph_call("DiscussWithDoctor"))),
    ]
    # FillBar1's image fills left to right
    kids[6]["components"][1].update({"fillAmount": 0, "fillMethod": "Horizontal"})

    def dance_button(name, id, x, press, release, text):
        return obj(name, id=id, comps=[rect([0.5, 0], [x, 140], [200, 120]),
                                       {"type": "Image", "color": [0.9, 0.4, 0.7]},
                                       {"type": "Button",
                                        "onPointerDown": [{"target": "#dancePanel", "method": press}],
                                        "onPointerUp": [{"target": "#dancePanel", "method": release}]}],
                   children=[label(text)])
    kids.append(obj("DancePanel", id="dancePanel", active=False,
                    comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                           {"type": "Dance", "PlayerDance": "#danceFigure", "FillObject": "#danceFill",
                            "FillingBar": "#danceFillBar", "jazzButton": "#jazzButton",
                            "hiphopButton": "#hiphopButton", "irishButton": "#irishButton",
                            "flokButton": "#flokButton"}],
                    children=[
                        obj("DanceFill", id="danceFill", active=False,
                            comps=[rect([0.5, 0], [0, 300], [700, 40]),
                                   {"type": "Image", "color": [1, 1, 1, 0.3]}],
                            children=[obj("DanceFillBar", id="danceFillBar",
                                          comps=[{"type": "RectTransform", "anchorMin": [0, 0],
                                                  "anchorMax": [1, 1]},
                                                 {"type": "Image", "color": [0.9, 0.4, 0.7],
                                                  "fillAmount": 0, "fillMethod": "Horizontal"}])]),
                        dance_button("Jazz", "jazzButton", -360, "JazzDancePress", "JazzDancePressUp", "Jazz"),
                        dance_button("Flok", "flokButton", -120, "FLOKDANCEPress", "FLOKDANCEPressUp", "Folk"),
                        dance_button("HipHop", "hiphopButton", 120, "HipHopDancePress", "HipHopDancePressUp",
                                     "Hip Hop"),
                        dance_button("Irish", "irishButton", 360, "IRISHDANCEPress", "IRISHDANCEPressUp", "Irish"),
                    ]))
    return kids



def lay_out_hud(ctx, hud_kids):
    """The HUD of play kept to the edges: the task list and the mission top left and top middle,
    timer and pause top right, joystick bottom left, the action button bottom right, the notes
    over the banner; HudLayout keeps it so as the level goes on."""
    def rt(o):
        return next(c for c in o["components"] if c["type"] == "RectTransform")

    def place(o, anchor, pos, size, pivot=None):
        r = rt(o)
        r.update({"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": pos, "sizeDelta": size})
        if pivot is not None:
            r["pivot"] = pivot
    by_name = {o["name"]: o for o in hud_kids}
    task_list = by_name["TaskList"]
    place(task_list, [0, 1], [24, -24], [430, 80], [0, 1])
    task_list["components"].append({"type": "Button", "onClick": [
        {"target": "#hud", "method": "ToggleTaskList"}]})
    task_list["__comment"] = "The current task large, the done ones ticked and small; a tap shows the whole list."
    for k, o in enumerate(c for c in task_list["children"] if c["name"].startswith("TickBox")):
        o["id"] = f"taskBox{k}"
    place(by_name["TczControl"], [0, 0], [170, 170], [240, 240])
    place(by_name["TczControl"]["children"][0], [0.5, 0.5], [0, 0], [100, 100])
    place(by_name["HornButton"], [1, 0], [-265, 255], [110, 110])
    by_name["HornButton"]["__comment"] = "Shown only at the wheel, over the brake pedal."
    place(by_name["Instruction_Penal"], [0.5, 1], [60, -24], [480, 136], [0.5, 1])
    note = by_name["NoteParent"]
    place(note, [0.5, 0], [0, 64], [560, 112], [0.5, 0])
    note["__comment"] = "Notes and lines of talk over the banner; a line of talk shows its speaker on the plate."
    note["children"] += [
        obj("SpeechText", id="speechText", active=False, comps=[
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, -2],
             "sizeDelta": [-64, -52]},
            {"type": "Text", "text": "", "fontSize": 24, "color": [0.14, 0.18, 0.26, 1],
             "alignment": "MiddleLeft"}]),
        obj("SpeakerPlate", id="speakerPlate", active=False, comps=[
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0.5],
             "anchoredPosition": [24, 0], "sizeDelta": [160, 40]},
            {"type": "Image", "color": [0.42, 0.33, 0.78], "sprite": "pill"}],
            children=[obj("SpeakerName", id="speakerName", comps=[
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Text", "text": "", "fontSize": 22, "color": [1, 1, 1, 1],
                 "alignment": "MiddleCenter"}])])]
    trash = by_name["TrashCounter"]
    place(trash, [1, 1], [-231, -152], [150, 56])
    trash["children"][0]["components"][0].update({"anchoredPosition": [18, 0], "sizeDelta": [-36, 0]})
    trash["children"].append(obj("BinIcon", comps=[
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
         "anchoredPosition": [34, 0], "sizeDelta": [36, 36]},
        {"type": "Image", "color": [1, 1, 1], "sprite": "bin"}]))
    for c in by_name["HUD"]["components"]:
        if c["type"] == "Game_Play":
            c["__comment"] = "HudLayout below moves the HUD's widgets; Game_Play owns what they do."
    by_name["HUD"]["components"].append({
        "type": "HudLayout", "TaskList": "#taskList", "TaskLines": ["#task0", "#task1", "#task2"],
        "TaskBoxes": ["#taskBox0", "#taskBox1", "#taskBox2"], "TaskTicks": ["#tick0", "#tick1", "#tick2"],
        "TaskLinesShown": ctx.story is None, "PlayCameras": ["#firstCamera", "#DrivoCamera"],
        "MissionPanel": "#instruction", "MissionText": "#dlgText", "Horn": "#horn",
        "DrivingControls": "#DrivoCanvas", "ActionButton": "#action", "TrashCounter": "#trashCounter",
        "NotePanel": "#noteParent", "NoteText": "#note", "SpeechText": "#speechText",
        "SpeakerPlate": "#speakerPlate", "SpeakerName": "#speakerName", "Stick": "#tcz",
        "ThumbButtons": ["#BurshButton", "#BakingButton", "#ExcersiceButton", "#ExcersiceButton2",
                         "#TalkButton", "#TalkPetShopButton", "#TalkButtonDoctor"]})
    trash["id"] = "trashCounter"



def ads_canvas(canvas):
    """The ad wait overlay, moved off the HUD onto a canvas over everything (pedals and the
    loading screen too); its words stand on a plate of their own."""
    overlay = next(o for o in canvas["children"] if o["name"] == "AdsLoading")
    canvas["children"].remove(overlay)
    label = overlay["children"][0]
    label["components"][0]["sizeDelta"] = [480, 100]
    overlay["children"].insert(0, obj("Plate", comps=[
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [520, 140]},
        {"type": "Image", "color": [0.16, 0.2, 0.3, 1], "sprite": "rounded"}]))
    return obj("AdsCanvas", comps=[{"type": "Canvas", "sortOrder": 20}], children=[overlay],
               comment="Dims the screen and takes every press while an ad is on its way.")



def name_loading(loading):
    """The loading overlay names the level or story it is loading."""
    loading["components"].append({
        "type": "LoadingTitle", "Manager": "#loadingCanvas", "Label": "#loadingLevelName",
        "LevelNames": ["Morning Rush", "School Run", "Cleaning Day", "Office Day", "Lunch Time",
                       "Gym Day", "Family Evening", "Bedtime", "Hospital Visit", "Free Day"],
        "StoryScenes": ["CarPurchase", "PetShop"], "StoryNames": ["A New Car", "A Dog for the Family"]})
    panel = next(o for o in loading["children"] if o["name"] == "LoadingPanel")
    panel["children"].insert(0, obj("LevelName", id="loadingLevelName", comps=[
        rect([0.5, 0.5], [0, 240], [1000, 70]),
        {"type": "Text", "text": "", "fontSize": 44, "color": [1, 1, 1, 1], "alignment": "MiddleCenter"}]))



def load_base():
    text = "\n".join(l for l in open(BASE).read().splitlines() if not l.strip().startswith("//"))
    return json.loads(text)



def sight_clear(ctx, a, b):
    """Whether the straight line a-b passes no wall or furniture."""
    n = max(2, int(dist(a, b) / 0.1))
    for i in range(1, n):
        p = [a[k] + (b[k] - a[k]) * i / n for k in range(3)]
        for lo, hi, name in ctx.solids:
            if name not in FLOORS and all(lo[k] <= p[k] <= hi[k] for k in range(3)):
                return False
    return True



def opening_view(ctx, start):
    """Where a level's opening cut scene films its start from: inside the house under the
    ceiling, from whichever side sees the start past every wall; outdoors from behind and
    above."""
    sx, sy, sz = start
    at = (sx, sy + 0.9, sz)
    indoors = -11 < sx < 15 and -10 < sz < 6
    if not indoors:
        return (sx, sy + 6, sz - 9), at
    ceiling = (U - SLAB if sy < U - 0.5 else 7.0) - 0.5
    for dx, dz in [(0, -3.6), (0, 3.6), (-3.6, 0), (3.6, 0), (-2.6, -2.6), (2.6, -2.6),
                   (-2.6, 2.6), (2.6, 2.6)]:
        pos = (sx + dx, ceiling, sz + dz)
        if -10.7 < pos[0] < 14.7 and -9.7 < pos[2] < 5.7 and sight_clear(ctx, pos, at):
            return pos, at
    raise SystemExit(f"no opening view of the start at {start}")
