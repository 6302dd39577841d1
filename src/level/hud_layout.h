#pragma once
// Keeps the HUD out of the game's way: a compact task list (the current task large, done tasks
// ticked and small, the whole list on a tap), hidden in cut scenes and fixed task shots and when
// the level has no task lines; the mission text typed in full, then shrunk to one line; notes and
// lines of talk over the banner, with the speaker's name; the horn only while driving, and the
// action button where the right thumb rests on foot or at the wheel.
// It moves and shows the HUD's own widgets only; what they say stays with their owners.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Text;
}

namespace fd::game {

class HudLayout : public Behaviour {
public:
    static constexpr const char* kTypeName = "HudLayout";
    /// The fields below and ToggleTaskList.
    static void Describe(TypeBuilder<HudLayout>& t);

    /// Lays the HUD out for this frame, after the game has changed it.
    void LateUpdate() override;
    /// Opens the whole task list, or closes it back to the current task.
    void ToggleTaskList();

    /// The task list panel and, per task line, its text, its tick box and the tick in it.
    ObjectRef TaskList;
    std::vector<Ref<fd::Text>> TaskLines;
    std::vector<ObjectRef> TaskBoxes;
    std::vector<ObjectRef> TaskTicks;
    /// False where a story plays whose tasks are not the level's lines.
    bool TaskLinesShown = true;
    /// The whole list shown, not only the current task.
    bool TaskListOpen = false;
    /// The cameras of play (walking, driving); under any other camera the task list and the
    /// mission text make way.
    std::vector<ObjectRef> PlayCameras;
    /// The mission panel and its typed text; the text stays whole for MissionHold seconds after
    /// the typing stops, then shrinks to one line.
    ObjectRef MissionPanel;
    Ref<fd::Text> MissionText;
    float MissionHold = 6;
    /// The horn shows only while the driving controls do; the action button moves above them.
    ObjectRef Horn;
    ObjectRef DrivingControls;
    ObjectRef ActionButton;
    /// The walking stick and the buttons of a task step (brush, cook, talk...); the player's
    /// setting puts the stick on the right and these buttons on the left.
    ObjectRef Stick;
    std::vector<ObjectRef> ThumbButtons;
    /// The note panel: a line of talk ("Name: words") shows as the words under a plate with the
    /// speaker's name; the panel grows to fit the longest line and never lets it spill.
    ObjectRef NotePanel;
    Ref<fd::Text> NoteText;
    Ref<fd::Text> SpeechText;
    ObjectRef SpeakerPlate;
    Ref<fd::Text> SpeakerName;
    /// The garbage counter shows in the level with garbage to collect (by index) only.
    ObjectRef TrashCounter;
    int TrashLevel = 2;

private:
    bool InPlayView();
    /// The player's text size factor: panels grow with their text.
    float TextScale();
    void LayOutTaskList(bool shown);
    void LayOutMission(bool inPlay);
    void PlaceActionButton(bool driving, bool stickRight);
    void PlaceStick(bool stickRight);
    void LayOutNote();

    std::string missionSeen_;
    float missionStill_ = 0;
    bool missionMadeWay_ = false;
};

}  // namespace fd::game
