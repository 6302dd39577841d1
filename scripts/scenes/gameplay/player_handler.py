"""The task machine's PlayerHandler and its references."""

from .builders import obj
from .levels.common import talk_views


def player_handler(ctx):
    f = {"type": "PlayerHandler"}
    refs = ["PlayerControl:tcz", "PlayerCamera:firstCamera", "Mother:mother", "PlayerCar:PlayerCar",
            "DrivoCanvas:DrivoCanvas", "DrivoCamera:DrivoCamera", "ProgressBar", "TriggerSound",
            "FadeImage", "MotherBodyTransform", "BoyBodyTransform", "GirlBodyTransform",
            "TaskInstructionPenal:taskList", "MotherCameraView", "TotalTrashCount"]
    for r in refs:
        field, _, id = r.partition(":")
        f[field] = "#" + (id or field)
    f["PlayerGirl"] = "GirlAvatar"
    f["PlayerBoy"] = "BoyAvatar"
    f["PlayerMother"] = "MotherAvatar"
    fields = """TriggerPoint1 TriggerPoint2 TriggerPoint3 TriggerPoint4 Level1FootSetp1 Level1FootSetp2
    Level1FootSetp3 Level1FootSetp4 Child Girl DummyTableTray PlayerHandTray PlayerBursh WashRoomCamera
    ChildRoomCamera KitchenCamera BurshButton BakingButton BackingAssest Level2TriggerPoint1
    Level2TriggerPoint2 Level2TriggerPoint3 Level2TriggerPoint4 Level2TriggerPoint5 Level2TriggerPoint6
    Level2FootSetp1 Level2FootSetp2 Level2FootSetp3 Level2FootSetp5 Level2FootSetp6 Level2FootSetp7
    Level2FootSetp8 Level2TriggerChildDrop ShopingMallTrigger TrollerTrigger PurchaseItemTrigger
    ShopingOutTrigger HomeTrigger SchoolDummyChild DummyTrolly PlayerHandTrolly TrollyItem ChildSetting
    Level3TriggerPoint1 Level3TriggerPoint2 Level3TriggerPoint3 Level3TriggerPoint4 Level3TriggerPoint5
    Level3FootSetp1 Level3FootSetp2 Level3FootSetp3 Level3FootSetp4 Level3FootSetp5 PlayerHandVacume
    DummyVacumeclener KitchenCameraFocus DummyWashDish SinkWashDish PlayerHandDish PickDummyTrash
    DropDummyTrash PlayerHandTrash Level41TriggerPoint1 Level41TriggerPoint2 Level41TriggerPoint3
    Level41TriggerPoint4 Level41TriggerPoint5 Level41FootSetp1 Level41FootSetp2 Level41FootSetp3
    Level41FootSetp4 OfficeCutSceneAssest Level5TriggerPoint1 Level5TriggerPoint2 Level5TriggerPoint3
    Level5TriggerPoint4 Level5TriggerPoint5 Level5TriggerPoint6 Level5FootSetp1 Level5FootSetp2
    Level5FootSetp3 Level5FootSetp4 PlayerHandLunchTry DropLunchTeray ChildDummyPick ChildDummyDrop
    ChildTableDummy KitchenLunchCamera FirePot Level4TriggerPoint1 Level4TriggerPoint2
    Level4TriggerPoint3 Level4TriggerPoint4 Level4TriggerPoint5 Level4TriggerPoint6 Level4FootSetp1
    Level4FootSetp2 Level4FootSetp3 Level4FootSetp4 PlayerNewCar NewCarStartPosition DummyOffCar
    CashHand TalkButton FillBar1 FatherExcersice ExcersiceButton ExcersiceButton2 Dumple
    Level6TriggerPoint3 Level6TriggerPoint4 Level6TriggerPoint5 Level6TriggerPoint6 Level6FootSetp2
    Level6FootSetp3 Level6FootSetp4 PetDogPlayerHand CutSceneDogPlaying TalkPetShopButton
    Level7TriggerPoint1 Level7TriggerPoint2 Level7TriggerPoint3 Level7TriggerPoint4 Level7FootSetp1
    Level7FootSetp2 KidsWatchTv DummyKidsHomeWork CutSceneHomeWork CutSceneWatchTv Level8TriggerPoint1
    Level8TriggerPoint2 Level8TriggerPoint3 Level8TriggerPoint4 Level8TriggerPoint5 Level8TriggerPoint6
    Level8FootSetp1 Level8FootSetp2 Level8FootSetp3 Level8FootSetp4 DummyGirl DummyBoy SleepKidsBoy
    SleepKidsGirl MomCutSceneSleeping Level9TriggerPoint1 Level9TriggerPoint2 Level9TriggerPoint3
    Level9TriggerPoint4 Level9TriggerPoint5 Level9TriggerPoint6 Level9FootSetp1 Level9FootSetp2
    Level9FootSetp3 Level9FootSetp4 TalkButtonDoctor ChildPickBad ChildPlayerHand HospitalDummyChild
    Level10TriggerPoint1 Level10FootSetp1 DropChildBed""".split()
    for k in fields:
        f[k] = "#" + k
    f["CameraViewPosition"] = ["#CameraViewPosition0", "#CameraViewPosition1"]
    f["CameraViewPositionShop"] = ["#CameraViewPositionShop0", "#CameraViewPositionShop1"]
    f["CameraViewHospital"] = ["#CameraViewHospital0", "#CameraViewHospital1"]
    # Turned on before its first line moves it, the conversation camera already shows the talk.
    talk = {"car-purchase": "manager", "pet-shop": "shop"}.get(ctx.story, "hospital")
    first_talk_view = talk_views("View", talk)[0]
    return obj("PlayerRig", id="playerRig",
               comment="The task machine: active all level, so its routines run while driving. "
                       "The bodies' TriggerRelays bring it what they enter.",
               comps=[f], children=[
                   obj("TriggerSound", id="TriggerSound", comps=[{"type": "AudioSource", "clip": "trigger"}]),
                   # shown for conversations: music and ambience dip under them
                   obj("MotherCameraView", id="MotherCameraView", active=False,
                       pos=first_talk_view["position"], rot=first_talk_view["rotation"],
                       comps=[{"type": "Camera", "depth": 3}, {"type": "DuckWhileShown"}]),
               ])
