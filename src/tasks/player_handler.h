#pragma once
// The player character's behaviour: carries the story of every level in the gameplay scene. The
// task triggers arm process-wide task flags, the HUD's action button turns the armed flags into
// their steps, and each step's routine runs by name a few seconds later behind the fade. Split by
// concern: state and set-up (player_handler_state.cpp), trigger dispatch, action dispatch, the
// mini-games, the conversations, and the routines by story (morning, school run, cleaning,
// vehicle, office, lunch, gym, car purchase, evening, night, hospital, pet shop).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"
#include "platform/core/sequence.h"

namespace fd {
class Animator;
class CarController;
class Rigidbody;
class Text;
class Transform;
class VehicleCamera;
}  // namespace fd

namespace fd::game {

class PlayerHandler;

/// The task machine's process-wide state: it outlives scene reloads, so a flag armed in one run
/// of a level still acts in the next.
struct PlayerHandlerStatics {
    /// The `PlayerHandler` of the running gameplay scene; set on start.
    Ref<PlayerHandler> Instance;
    /// Lets brushing complete once; true on every start.
    bool ProgressStatus = false;
    /// The brush button is held down.
    bool BurshPres = false;
    /// Exercise buttons 1, 2, 3 are held down.
    bool FirstExcersice = false, SecondExcersice = false, ThirdExcersice = false;
    /// Let exercise 1 and 2 complete once; true at process start and on every start.
    bool First1 = true, Scecond1 = true;
    // Task flags, in the order the action button tests them (ChildPick last: its stop starts
    // its own routine).
    /// Armed by the "WashRoom" trigger.
    bool WashRoomCheck = false;
    /// Armed by the "Child" trigger.
    bool Kids = false;
    /// Armed by the "Baking" trigger.
    bool Kitchen = false;
    /// Armed by the "FoodServe" trigger.
    bool FoodServe = false;
    /// Armed by the "Kitchen" trigger.
    bool KitchenBack = false;
    /// Armed by the "BoyCloth" trigger.
    bool BoyCloth = false;
    /// Armed by the "BoyCar" trigger.
    bool BoyCar = false;
    /// Armed by the "GirlCloth" trigger.
    bool GirlCloth = false;
    /// Armed by the "GirlCar" trigger.
    bool GirlCar = false;
    /// Armed by the "CarActive" trigger.
    bool CarIn = false;
    /// Armed by the "ChildDrop" trigger.
    bool SchoolDrop = false;
    /// Armed by the "ShopingDrop" trigger.
    bool ShopingDrop = false;
    /// Armed by the "Trolly" trigger.
    bool TrollyActive = false;
    /// Armed by the "ItemPick" trigger.
    bool ItemActive = false;
    /// Armed by the "ShopingOut" trigger.
    bool ShopingOut = false;
    /// Armed by the "MotherCloth" trigger.
    bool MotherCloth = false;
    /// Armed by the "FatherOfficeCloth" trigger.
    bool FatherOfficeCloth = false;
    /// Armed by the "VacumePick" trigger.
    bool VacumePick = false;
    /// Armed by the "WashDish" trigger.
    bool WashDish = false;
    /// Armed by the "TrashPick" trigger.
    bool TrashPick = false;
    /// Armed by the "TrashDrop" trigger.
    bool TrashDrop = false;
    /// Armed by the "ManagerTalk" trigger.
    bool ManagerTalk = false;
    /// Armed by the "AtmCash" trigger.
    bool AtmCash = false;
    /// Armed by the "CarBuy" trigger.
    bool CarBuy = false;
    /// Armed by the "Lunch" trigger.
    bool LunchBaking = false;
    /// Armed by the "LunchPick" trigger.
    bool LunchPick = false;
    /// Armed by the "LunchServe" trigger.
    bool LunchServe = false;
    /// Armed by the "DogPick" trigger.
    bool PetPurchase = false;
    /// Armed by the "PetShopOut" trigger.
    bool PetShopOut = false;
    /// Armed by the "ParkStay" trigger.
    bool ParkStay = false;
    /// Armed by the "ParkCutScene" trigger.
    bool ParkCutScene = false;
    /// Armed by the "BackHome" trigger.
    bool BackHome = false;
    /// Armed by the "ParkReachHome" trigger.
    bool ParkReachHome = false;
    /// Armed by the "HomeWork" trigger.
    bool HomeWork = false;
    /// Armed by the "WatchTv" trigger.
    bool WatchTv = false;
    /// Armed by the "MotherCloth1" trigger.
    bool MotherClothChange = false;
    /// Armed by the "MomSleep" trigger.
    bool MomSleep = false;
    /// Armed by the "GirlSleep" trigger.
    bool GirlSleep = false;
    /// Armed by the "BoySleep" trigger.
    bool BoySleep = false;
    /// Armed by the "ChildBad" trigger.
    bool ChildBad = false;
    /// Armed by the "DoctorMetting" trigger.
    bool DoctorMetting = false;
    /// Armed by the "DropChildEnd" trigger.
    bool DropChildEnd = false;
    /// Armed by the "OfficeMarkAttendance" trigger.
    bool OfficeMarkAttendance = false;
    /// Armed by the "OfficeSit" trigger.
    bool OfficeSit = false;
    /// Armed by the "ExcersicePoint" trigger.
    bool ExcersicePoint = false;
    /// Armed by the "ChildPick" trigger.
    bool ChildPick = false;
};

/// The player character's behaviour.
class PlayerHandler : public Behaviour {
public:
    static constexpr const char* kTypeName = "PlayerHandler";

    /// Every field below, the statics, and the operations by their game names.
    static void Describe(TypeBuilder<PlayerHandler>& t);
    /// The task machine's statics of `process`.
    static PlayerHandlerStatics& Statics(Process& process);
    /// The running `PlayerHandler` (empty before one starts); deref throws MissingReference.
    static Ref<PlayerHandler>& Instance(Process& process);

    /// Level set-up for the stored index: outfit, car, gates.
    void Start() override;
    /// Brushing and exercise blocks, then the garbage counter.
    void Update() override;
    /// Arms the flag of the entered trigger's tag and offers the action button, or starts a
    /// driving stop at once.
    void OnTriggerEnter(Collider& other) override;
    /// Hides the action button when the left trigger carries one of the task tags that offer it.
    void OnTriggerExit(Collider& other) override;
    /// True when entering a volume tagged `tag` does something (a task trigger or a stop).
    static bool AnswersTag(std::string_view tag);

    /// The action button: every armed flag's preparation and its routine, in table order.
    void TakeAction();
    /// Level completion through the level manager.
    void Complete();
    /// Hides `FadeImage`.
    void FadeImageOff();
    /// Hides the text note.
    void TextNoteOff();
    /// The school stop: fade, hide the stop, start `WaitDropChild`.
    void ChildDropPoint();
    /// Arrival by car: fade, halt the bought car, start `WaitShopingCenter`.
    void ShopingCenterDrop();

    /// Shows the text note's parent and sets its text to `text`.
    void ShowTextNote(const std::string& text);
    /// Ticks task line `index` of the HUD and shows the task list.
    void TickTaskLine(int index);
    /// Switches outfit slot `slot` (child `slot` of `Mother`'s second child) on or off.
    void OutfitSlot(int slot, bool on);

    // The step routines, scheduled by name by the two dispatchers.
    /// The step of the "WashRoom" trigger.
    void WashRoom();
    /// The step of the "Child" trigger.
    void ChildWake();
    /// The step of the "Baking" trigger.
    void BakingFood();
    /// The step of the "FoodServe" trigger.
    void FoodServeTable();
    /// The step of the "Kitchen" trigger.
    void KitchenFirst();
    /// The step of the "BoyCloth" trigger.
    void BoyClothChange();
    /// The step of the "BoyCar" trigger.
    void BoyCarDrop();
    /// The step of the "GirlCloth" trigger.
    void GirlClothChange();
    /// The step of the "GirlCar" trigger.
    void GirlCarDrop();
    /// The step of the "CarActive" trigger.
    void CarActive();
    /// The step of the "Trolly" trigger.
    void TrollyPick();
    /// The step of the "ItemPick" trigger.
    void ItemPick();
    /// The step of the "ShopingOut" trigger.
    void ShopingOutWait();
    /// The step of the "MotherCloth" trigger.
    void MotherClothWait();
    /// The step of the "FatherOfficeCloth" trigger.
    void FatherOfficeClothWait();
    /// The step of the "VacumePick" trigger.
    void VacumePickWait();
    /// The step of the "WashDish" trigger.
    void WashDishWait();
    /// The step of the "TrashPick" trigger.
    void TrashPickWait();
    /// The step of the "TrashDrop" trigger.
    void TrashDropWait();
    /// The step of the "ManagerTalk" trigger.
    void ManagerTalkWait();
    /// The step of the "AtmCash" trigger.
    void AtmCashWait();
    /// The step of the "CarBuy" trigger.
    void CarBuyWait();
    /// The step of the "Lunch" trigger.
    void LunchWait();
    /// The step of the "LunchPick" trigger.
    void LunchPickWait();
    /// The step of the "LunchServe" trigger.
    void LunchServeWait();
    /// The step of the "DogPick" trigger.
    void PetPurchaseWait();
    /// The step of the "PetShopOut" trigger.
    void PetShopOutWait();
    /// The step of the "ParkStay" trigger.
    void ParkStayWait();
    /// The step of the "ParkCutScene" trigger.
    void ParkCutSceneWait();
    /// The step of the "BackHome" trigger.
    void BackHomeWait();
    /// The step of the "ParkReachHome" trigger.
    void ParkReachHomeWait();
    /// The step of the "HomeWork" trigger.
    void HomeWorkWait();
    /// The step of the "WatchTv" trigger.
    void WatchTvWait();
    /// The step of the "MotherCloth1" trigger.
    void MotherClothChangeWait();
    /// The step of the "MomSleep" trigger.
    void MomSleepWait();
    /// The step of the "GirlSleep" trigger.
    void GirlSleepWait();
    /// The step of the "BoySleep" trigger.
    void BoySleepWait();
    /// The step of the "ChildBad" trigger.
    void ChildBadWait();
    /// The step of the "DoctorMetting" trigger.
    void DoctorMettingWait();
    /// The step of the "DropChildEnd" trigger.
    void DropChildEndWait();
    /// The step of the "OfficeMarkAttendance" trigger.
    void OfficeMarkAttendanceWait();
    /// The step of the "OfficeSit" trigger.
    void OfficeSitWait();
    /// The step of the "ExcersicePoint" trigger.
    void ExcersicePointWait();
    /// The step of the "ChildPick" trigger.
    void ChildPickWait();
    /// The step of the "ChildHomeDrop" trigger.
    void ChildHomeDropWait();
    /// The cooking of lunch ends, 4 s after `LunchWait`.
    void LunchBakingWait();
    /// The talk button of the conversation with the showroom manager.
    void DiscussWithManager();
    /// The talk button of the conversation with the pet shop keeper.
    void DiscussWithPetShoper();
    /// The talk button of the conversation with the doctor.
    void DiscussWithDoctor();
    /// The homework cut scene ends, 8 s after `HomeWorkWait`.
    void WaitCutSceneHomeWork();
    /// The parent has gone to bed; the girl takes over, 8 s after `MomSleepWait`.
    void MomSleepCutScene();
    /// The girl has gone to bed; the boy takes over, 8 s after `GirlSleepWait`.
    void GirlSleepCutScene();
    /// The timed sequence of the school stop.
    Sequence WaitDropChild();
    /// The timed sequence of an arrival by car.
    Sequence WaitShopingCenter();

    /// The press of `BakingButton`: the cooking starts.
    void Backing();
    /// The end of the cooking animation: the tray is in the hand.
    void BackingCompleteEvent();
    /// The dishes are washed, 12 s after `WashDishWait`.
    void DishObjectOn();
    /// The end of the vacuum game: the cleaner goes back.
    void GarbageCollect();

    // Mini-game buttons, bound to pointer down and up in the scene data.
    /// The brush button goes down.
    void PressDown();
    /// The brush button comes up.
    void PressUp();
    /// Exercise button 1 goes down.
    void PressDownFirstExcersice();
    /// Exercise button 1 comes up.
    void PressUpFirstExcersice();
    /// Exercise button 2 goes down.
    void PressDownSecondExcersice();
    /// Exercise button 2 comes up.
    void PressUpSecondExcersice();
    /// Exercise button 3 goes down.
    void PressDownThirdExcersice();
    /// Exercise button 3 comes up.
    void PressUpThirdExcersice();

    /// Level index of the running level, read from "Levels" on start.
    int a = 0;
    /// Brushing progress.
    float ProgressValue = 0;
    /// Exercise progress.
    float JumpValue = 0;
    /// Garbage pieces collected in this scene.
    int GarbageValue = 0;
    /// Talk counter of the conversation in progress.
    int B = 0;

    /// The player character; child 1 of its transform holds the outfit slots.
    ObjectRef Mother;
    /// On-screen walking controls and the walking camera.
    ObjectRef PlayerControl, PlayerCamera;
    /// The family car (rigid body and car controller).
    ObjectRef PlayerCar;
    /// The driving controls and the object of the chase camera.
    ObjectRef DrivoCanvas, DrivoCamera;
    /// Brushing progress bar (a slider).
    ObjectRef ProgressBar;
    /// Carries the audio source played on every press of the action button.
    ObjectRef TriggerSound;
    /// Full-screen fade shown while a step is prepared.
    ObjectRef FadeImage;
    /// The avatars the animator of `Mother` can drive.
    std::string PlayerGirl, PlayerBoy, PlayerMother;
    /// Visible bodies of mother, boy and girl.
    ObjectRef MotherBodyTransform, BoyBodyTransform, GirlBodyTransform;
    /// The HUD task list panel, shown again when a line is ticked.
    ObjectRef TaskInstructionPenal;
    /// Camera of the conversations.
    ObjectRef MotherCameraView;
    /// Garbage counter, rewritten every frame.
    Ref<Text> TotalTrashCount;
    /// Morning task triggers: "WashRoom", "Child", "Baking", "FoodServe".
    ObjectRef TriggerPoint1, TriggerPoint2, TriggerPoint3, TriggerPoint4;
    /// Morning footstep markers to those triggers.
    ObjectRef Level1FootSetp1, Level1FootSetp2, Level1FootSetp3, Level1FootSetp4;
    /// The sleeping boy and girl.
    ObjectRef Child, Girl;
    /// Breakfast tray on the table and in the hand.
    ObjectRef DummyTableTray, PlayerHandTray;
    /// Toothbrush in the hand.
    ObjectRef PlayerBursh;
    /// Fixed cameras of the wash room, children's room and kitchen.
    ObjectRef WashRoomCamera, ChildRoomCamera, KitchenCamera;
    /// Hold-to-brush button.
    ObjectRef BurshButton;
    /// Cook button and cooking props.
    ObjectRef BakingButton, BackingAssest;
    /// School-run task triggers: "Kitchen", "BoyCloth", "BoyCar", "GirlCloth", "GirlCar",
    /// "CarActive".
    ObjectRef Level2TriggerPoint1, Level2TriggerPoint2, Level2TriggerPoint3, Level2TriggerPoint4,
        Level2TriggerPoint5, Level2TriggerPoint6;
    /// School-run footstep markers.
    ObjectRef Level2FootSetp1, Level2FootSetp2, Level2FootSetp3, Level2FootSetp5, Level2FootSetp6,
        Level2FootSetp7, Level2FootSetp8;
    /// The school stop, tagged "ChildDrop".
    ObjectRef Level2TriggerChildDrop;
    /// Arrival at the mall, tagged "ShopingDrop".
    ObjectRef ShopingMallTrigger;
    /// Mall task triggers: "Trolly", "ItemPick", "ShopingOut".
    ObjectRef TrollerTrigger, PurchaseItemTrigger, ShopingOutTrigger;
    /// The stop at home, tagged "Home".
    ObjectRef HomeTrigger;
    /// The children at the school after the drop-off.
    ObjectRef SchoolDummyChild;
    /// Trolley standing, pushed, and its goods.
    ObjectRef DummyTrolly, PlayerHandTrolly, TrollyItem;
    /// Hidden when the boy takes over.
    ObjectRef ChildSetting;
    /// Cleaning task triggers: "MotherCloth", "VacumePick", "WashDish", "TrashPick", "TrashDrop".
    ObjectRef Level3TriggerPoint1, Level3TriggerPoint2, Level3TriggerPoint3, Level3TriggerPoint4,
        Level3TriggerPoint5;
    /// Cleaning footstep markers.
    ObjectRef Level3FootSetp1, Level3FootSetp2, Level3FootSetp3, Level3FootSetp4, Level3FootSetp5;
    /// Vacuum cleaner in the hand and standing.
    ObjectRef PlayerHandVacume, DummyVacumeclener;
    /// Camera of the dish-washing step.
    ObjectRef KitchenCameraFocus;
    /// Clean dishes, dirty dishes, dish in the hand.
    ObjectRef DummyWashDish, SinkWashDish, PlayerHandDish;
    /// Trash bag at the bin, at the drop point, in the hand.
    ObjectRef PickDummyTrash, DropDummyTrash, PlayerHandTrash;
    /// Office task triggers: "FatherOfficeCloth", "CarActive", "ShopingDrop",
    /// "OfficeMarkAttendance", "OfficeSit".
    ObjectRef Level41TriggerPoint1, Level41TriggerPoint2, Level41TriggerPoint3,
        Level41TriggerPoint4, Level41TriggerPoint5;
    /// Office footstep markers (to triggers 1, 2, 4, 5).
    ObjectRef Level41FootSetp1, Level41FootSetp2, Level41FootSetp3, Level41FootSetp4;
    /// Objects of the office cut scene.
    ObjectRef OfficeCutSceneAssest;
    /// Lunch task triggers: "Lunch", "CarActive", "ChildPick", "ChildHomeDrop", "LunchPick",
    /// "LunchServe".
    ObjectRef Level5TriggerPoint1, Level5TriggerPoint2, Level5TriggerPoint3, Level5TriggerPoint4,
        Level5TriggerPoint5, Level5TriggerPoint6;
    /// Lunch footstep markers (to triggers 1, 2, 5, 6).
    ObjectRef Level5FootSetp1, Level5FootSetp2, Level5FootSetp3, Level5FootSetp4;
    /// Lunch tray in the hand and on the table.
    ObjectRef PlayerHandLunchTry, DropLunchTeray;
    /// The child at the school, at home, at the table.
    ObjectRef ChildDummyPick, ChildDummyDrop, ChildTableDummy;
    /// Kitchen camera and the fire with the pot.
    ObjectRef KitchenLunchCamera, FirePot;
    /// Gym and car purchase task triggers: "CarActive", "ShopingDrop",
    /// "ExcersicePoint"/"ManagerTalk", "AtmCash", "CarBuy", destination.
    ObjectRef Level4TriggerPoint1, Level4TriggerPoint2, Level4TriggerPoint3, Level4TriggerPoint4,
        Level4TriggerPoint5, Level4TriggerPoint6;
    /// Gym footstep markers (to triggers 1, 3, 4, 5).
    ObjectRef Level4FootSetp1, Level4FootSetp2, Level4FootSetp3, Level4FootSetp4;
    /// The bought car, its start pose, the showroom car, cash in the hand.
    ObjectRef PlayerNewCar, NewCarStartPosition, DummyOffCar, CashHand;
    /// Talk button of the conversation with the manager.
    ObjectRef TalkButton;
    /// Viewpoints of the conversation with the manager.
    std::vector<ObjectRef> CameraViewPosition;
    /// Exercise mini-game pieces (FillBar1 carries an image).
    ObjectRef FillBar1, FatherExcersice, ExcersiceButton, ExcersiceButton2, Dumple;
    /// Pet shop task triggers: "DogPick", "PetShopOut", "ParkStay", "ParkCutScene".
    ObjectRef Level6TriggerPoint3, Level6TriggerPoint4, Level6TriggerPoint5, Level6TriggerPoint6;
    /// Pet shop footstep markers.
    ObjectRef Level6FootSetp2, Level6FootSetp3, Level6FootSetp4;
    /// The dog in the hand and the dog cut scene.
    ObjectRef PetDogPlayerHand, CutSceneDogPlaying;
    /// Talk button of the pet shop conversation.
    ObjectRef TalkPetShopButton;
    /// Viewpoints of the pet shop conversation.
    std::vector<ObjectRef> CameraViewPositionShop;
    /// Evening task triggers: "BackHome", "ParkReachHome", "HomeWork", "WatchTv".
    ObjectRef Level7TriggerPoint1, Level7TriggerPoint2, Level7TriggerPoint3, Level7TriggerPoint4;
    /// Evening footstep markers (to triggers 3, 4).
    ObjectRef Level7FootSetp1, Level7FootSetp2;
    /// Children at the television and at homework, and the two cut scenes.
    ObjectRef KidsWatchTv, DummyKidsHomeWork, CutSceneHomeWork, CutSceneWatchTv;
    /// Night task triggers: "MotherCloth1", "MomSleep", "GirlCloth", "GirlSleep", "BoyCloth",
    /// "BoySleep".
    ObjectRef Level8TriggerPoint1, Level8TriggerPoint2, Level8TriggerPoint3, Level8TriggerPoint4,
        Level8TriggerPoint5, Level8TriggerPoint6;
    /// Night footstep markers.
    ObjectRef Level8FootSetp1, Level8FootSetp2, Level8FootSetp3, Level8FootSetp4;
    /// Standing and sleeping children, the parent's sleeping cut scene.
    ObjectRef DummyGirl, DummyBoy, SleepKidsBoy, SleepKidsGirl, MomCutSceneSleeping;
    /// Hospital task triggers: "ChildBad", "CarActive", "ShopingDrop", "DoctorMetting", "BackHome",
    /// home.
    ObjectRef Level9TriggerPoint1, Level9TriggerPoint2, Level9TriggerPoint3, Level9TriggerPoint4,
        Level9TriggerPoint5, Level9TriggerPoint6;
    /// Hospital footstep markers (to triggers 1, 2, 4, 5).
    ObjectRef Level9FootSetp1, Level9FootSetp2, Level9FootSetp3, Level9FootSetp4;
    /// Viewpoints of the conversation with the doctor.
    std::vector<ObjectRef> CameraViewHospital;
    /// Talk button of the conversation with the doctor.
    ObjectRef TalkButtonDoctor;
    /// The sick child in bed, in the arms (also level 9), on the hospital bed.
    ObjectRef ChildPickBad, ChildPlayerHand, HospitalDummyChild;
    /// Last level's task trigger "DropChildEnd" and its marker.
    ObjectRef Level10TriggerPoint1, Level10FootSetp1;
    /// The child lying in bed at the end.
    ObjectRef DropChildBed;

    /// One arrival by car, by level index (player_handler_vehicle.cpp).
    struct Arrival;
    /// One conversation's script and end (player_handler_conversations.cpp).
    struct Conversation;

private:
    /// Per-frame brushing block.
    void BrushingBlock();
    /// Per-frame exercise completion checks and fill.
    void ExerciseBlock();
    /// The timed sequence after the children wake: back to walking, on to the kitchen.
    Sequence Wait();
    /// The steps of one arrival by car, after the wait.
    void Arrive(const Arrival& arrival);
    /// One press of a talk button in `script`.
    void Converse(const Conversation& script);

    /// The stored level index, read again where a routine branches by level.
    int StoredLevel() const;
    /// The animator of `Mother`.
    Animator& MotherAnimator();
    /// Lets the character move again: the rigid body of `Mother` no longer kinematic.
    void ReleaseMother();
    /// Moves `Mother` to `position`, then turns her to Euler angles (0, yaw, 0).
    void PlaceMother(Vec3 position, float yaw);
    /// The car controller of `PlayerCar`.
    CarController& PlayerCarController();
    /// The chase camera on `DrivoCamera` or under it.
    VehicleCamera& DrivoVehicleCamera();
    /// Shows the text note's parent, leaving its text.
    void NoteParentOn();
    /// Sets the text note's text, leaving its parent as it is.
    void SetNoteText(const std::string& text);
};

/// The rigid body on `object`; `field` names the reference when the object or its body is
/// missing (MissingReference).
Rigidbody& BodyOf(const ObjectRef& object, const char* field);

/// Child `index` of `object`'s transform. An index past the end is a MissingReference naming
/// the field and the child ("PlayerHandler.BoyBodyTransform child 2").
Transform& ChildOf(const ObjectRef& object, int index, const char* field);
/// Child `index` of `parent`; `field` names the parent in the report.
Transform& ChildOf(const Transform& parent, int index, const std::string& field);

}  // namespace fd::game
