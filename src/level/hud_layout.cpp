/*
 * Lays out the gameplay HUD again in each LateUpdate from what the scene shows at that moment. It
 * works out whether the player is driving, on which side the stick sits and whether a play camera
 * is drawing, then hands these to one placing method per group of controls. Panel sizes come from
 * a letter-count estimate rather than from measured text, and the same estimate feeds the line
 * limits of notes and missions. The only state it carries between frames is the open flag of the
 * task list and the mission's timing and hiding.
 */
#include "level/hud_layout.h"

#include <algorithm>
#include <cmath>

#include "level/running_level.h"
#include "platform/core/camera.h"
#include "platform/core/prefs.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "platform/ui/display_preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/game_settings.h"

namespace fd::game {

namespace {

// Layout units. The task list sits in the top left corner inside the 24-unit safe margin.
constexpr float kListWidth = 430;
constexpr float kListPad = 16;
constexpr float kCurrentFont = 24;
constexpr float kSmallFont = 19;
constexpr float kCurrentBox = 34;
constexpr float kSmallBox = 24;
constexpr float kMissionWidth = 480;
// DejaVu Sans Bold letters, with the room lost at line breaks, are about 0.7 of their size wide.
constexpr float kLetterWidth = 0.7f;

// Lines a plain text takes at `fontSize` in `width`, judged by its length.
int EstimatedLines(const std::string& text, float fontSize, float width) {
    if (text.empty()) {
        return 0;
    }
    size_t letters = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a two-byte letter
        // counts once.
        letters += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    // At least one letter per line, so a zero or negative width cannot upset the division. At size
    // 24 in 342 units a letter takes 16.8, a line holds about 20.4, and 45 letters need 3 lines.
    const float perLine = std::max(1.0f, width / (fontSize * kLetterWidth));
    return static_cast<int>(std::ceil(static_cast<float>(letters) / perLine));
}

struct Speech {
    std::string speaker, words;
};

// "Name: words" is a line of talk: a short first word before a colon names who speaks.
Speech SplitSpeech(const std::string& text) {
    const size_t begin = text.find_first_not_of(' ');
    const size_t colon = text.find(':');
    // The name runs from the first non-space to the first colon, at most 16 bytes, and may hold no
    // space: "Tom: Hello" splits into Tom and Hello, while "Next stop: home" stays a note.
    if (begin == std::string::npos || colon == std::string::npos || colon <= begin ||
        colon - begin > 16) {
        return {};
    }
    const std::string name = text.substr(begin, colon - begin);
    if (name.find(' ') != std::string::npos) {
        return {};
    }
    const size_t words = text.find_first_not_of(' ', colon + 1);
    return {name, words == std::string::npos ? "" : text.substr(words)};
}

RectTransform& RectOf(SceneObject& o) {
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt == nullptr) {
        throw MissingReference("HudLayout: RectTransform of " + o.name(),
                               MissingReference::Why::NotSet);
    }
    return *rt;
}

// The layout runs every frame, so SetActive is called only on a real change.
void SetActiveIfChanged(SceneObject& o, bool on) {
    if (o.activeSelf() != on) {
        o.SetActive(on);
    }
}

}  // namespace

void HudLayout::Describe(TypeBuilder<HudLayout>& t) {
    t.Field("TaskList", &HudLayout::TaskList)
        .Field("TaskLines", &HudLayout::TaskLines)
        .Field("TaskBoxes", &HudLayout::TaskBoxes)
        .Field("TaskTicks", &HudLayout::TaskTicks)
        .Field("TaskLinesShown", &HudLayout::TaskLinesShown)
        .Field("TaskListOpen", &HudLayout::TaskListOpen)
        .Field("PlayCameras", &HudLayout::PlayCameras)
        .Field("MissionPanel", &HudLayout::MissionPanel)
        .Field("MissionText", &HudLayout::MissionText)
        .Field("MissionHold", &HudLayout::MissionHold)
        .Field("Horn", &HudLayout::Horn)
        .Field("DrivingControls", &HudLayout::DrivingControls)
        .Field("ActionButton", &HudLayout::ActionButton)
        .Field("Stick", &HudLayout::Stick)
        .Field("ThumbButtons", &HudLayout::ThumbButtons)
        .Field("NotePanel", &HudLayout::NotePanel)
        .Field("NoteText", &HudLayout::NoteText)
        .Field("SpeechText", &HudLayout::SpeechText)
        .Field("SpeakerPlate", &HudLayout::SpeakerPlate)
        .Field("SpeakerName", &HudLayout::SpeakerName)
        .Field("TrashCounter", &HudLayout::TrashCounter)
        .Field("TrashLevel", &HudLayout::TrashLevel)
        .Method("ToggleTaskList", &HudLayout::ToggleTaskList);
}

void HudLayout::ToggleTaskList() {
    TaskListOpen = !TaskListOpen;
}

float HudLayout::TextScale() {
    return DisplayPreferences::Of(process()).textScale;
}

bool HudLayout::InPlayView() {
    // A scene that lists no play cameras has every view count as play; with a list but no camera
    // found, the answer is false.
    if (PlayCameras.empty()) {
        return true;
    }
    // The same camera the renderer draws from: the enabled one of greatest depth.
    const Camera* shown = nullptr;
    for (const Camera* c : process().FindObjectsOfType<Camera>()) {
        if (shown == nullptr || c->depth > shown->depth) {
            shown = c;
        }
    }
    if (shown == nullptr) {
        return false;
    }
    return std::any_of(PlayCameras.begin(), PlayCameras.end(),
                       [&](const ObjectRef& r) { return r.Get() == &shown->gameObject(); });
}

void HudLayout::LateUpdate() {
    const bool driving = DrivingControls && DrivingControls->activeInHierarchy();
    if (Horn) {
        SetActiveIfChanged(*Horn, driving);
    }
    // Loaded each frame, so a changed setting moves the controls at once.
    const bool stickRight = GameSettings::Load(process().prefs()).stickRight;
    PlaceActionButton(driving, stickRight);
    PlaceStick(stickRight);
    const bool inPlay = InPlayView();
    if (TrashCounter) {
        SetActiveIfChanged(*TrashCounter, inPlay && RunningLevelIndex(*this) == TrashLevel);
    }
    LayOutMission(inPlay);
    LayOutTaskList(inPlay && TaskLinesShown);
    LayOutNote();
}

void HudLayout::LayOutNote() {
    if (!NotePanel || !NoteText || !NotePanel->activeInHierarchy()) {
        return;
    }
    // NoteText stays the source of the message even while it is disabled during talk, so its text
    // must not be overwritten here; the split words go to SpeechText.
    const std::string plain = NoteText->PlainText();
    const Speech speech = SplitSpeech(plain);
    // Without all three speech parts the full text, name included, is shown as a plain note.
    const bool talk = !speech.speaker.empty() && SpeechText && SpeakerPlate && SpeakerName;
    NoteText->SetEnabled(!talk);
    if (SpeakerPlate) {
        SetActiveIfChanged(*SpeakerPlate, talk);
    }
    if (SpeechText) {
        SetActiveIfChanged(SpeechText->gameObject(), talk);
    }
    fd::Text& shown = talk ? *SpeechText : *NoteText;
    if (talk) {
        shown.SetText(speech.words);
        SpeakerName->SetText(speech.speaker);
        const float nameFont = static_cast<float>(SpeakerName->fontSize()) * TextScale();
        RectOf(*SpeakerPlate)
            .SetSizeDelta({static_cast<float>(speech.speaker.size()) * nameFont * kLetterWidth + 36,
                           nameFont + 18});
    }
    // A talk has the screen's bottom to itself (the walk is stopped); a note stays between the
    // joystick and the action button.
    const float width = talk ? 760.0f : 560.0f;
    const float font = static_cast<float>(shown.fontSize()) * TextScale();
    // The speaker's plate sits on the panel's top edge: a line of talk keeps clear of it.
    const float inset = talk ? 64.0f : 48.0f;
    const float frame = talk ? 56.0f : 40.0f;
    // The estimate sets both the line limit and the panel height, so the two agree. A note of 60
    // letters at size 24 has 512 units, about 30.5 letters a line, so it takes 2 lines and a
    // height of 2 * 24 * 1.2 + 40 = 97.6.
    const int lines = std::max(1, EstimatedLines(shown.PlainText(), font, width - inset));
    shown.SetMaxLines(lines);
    RectOf(*NotePanel).SetSizeDelta({width, static_cast<float>(lines) * font * 1.2f + frame});
}

void HudLayout::PlaceActionButton(bool driving, bool stickRight) {
    if (!ActionButton) {
        return;
    }
    // On foot the free thumb rests in the corner away from the stick; at the wheel the pedals
    // hold the right corner, so the button stands above them.
    RectTransform& rt = RectOf(*ActionButton);
    // Anchors are 0 at the left edge and 1 at the right, and the x offset changes sign with them
    // to point inwards. Driving overrides the stick side and keeps the button on the right.
    const bool left = stickRight && !driving;
    rt.SetAnchorMin({left ? 0.0f : 1.0f, 0});
    rt.SetAnchorMax({left ? 0.0f : 1.0f, 0});
    rt.SetAnchoredPosition(driving ? Vec2{-110, 420} : Vec2{left ? 150.0f : -150.0f, 150});
    rt.SetSizeDelta(driving ? Vec2{150, 150} : Vec2{170, 170});
}

void HudLayout::PlaceStick(bool stickRight) {
    // side is the stick's edge and x the direction from it into the screen. With the stick on the
    // right it gets anchor 1 and offset -170, while the thumb buttons get anchor 0 and offset 150.
    const float side = stickRight ? 1.0f : 0.0f;
    const float x = stickRight ? -1.0f : 1.0f;
    if (Stick) {
        RectTransform& rt = RectOf(*Stick);
        rt.SetAnchorMin({side, 0});
        rt.SetAnchorMax({side, 0});
        rt.SetAnchoredPosition({170 * x, 170});
    }
    for (const ObjectRef& button : ThumbButtons) {
        RectTransform& rt = RectOf(*button);
        rt.SetAnchorMin({1 - side, 0});
        rt.SetAnchorMax({1 - side, 0});
        rt.SetAnchoredPosition({-150 * x, 150});
    }
}

void HudLayout::LayOutMission(bool inPlay) {
    if (!MissionPanel) {
        return;
    }
    SceneObject& panel = *MissionPanel;
    // missionMadeWay_ records that this method hid the panel, so a panel closed by other code is
    // not reopened when play returns.
    if (!inPlay && panel.activeSelf()) {
        panel.SetActive(false);
        missionMadeWay_ = true;
    } else if (inPlay && missionMadeWay_) {
        panel.SetActive(true);
        missionMadeWay_ = false;
    }
    if (!MissionText) {
        return;
    }
    fd::Text& text = *MissionText;
    if (text.text() != missionSeen_) {
        missionSeen_ = text.text();
        missionStill_ = 0;
    } else {
        // Unscaled time, so the hold runs on while the game is paused; it also runs while the
        // panel is hidden.
        missionStill_ += process().time().unscaledDeltaTime();
    }
    const bool shrunk = missionStill_ >= MissionHold && !missionSeen_.empty();
    const float font = static_cast<float>(text.fontSize()) * TextScale();
    const float textWidth = kMissionWidth - 44;
    // A message unchanged for MissionHold shrinks to one line. At a scaled size of 20, 70 letters
    // at about 31 a line take 3 lines and a height of 112; shrunk, the panel is 64 high.
    const int lines = shrunk ? 1 : std::max(1, EstimatedLines(text.PlainText(), font, textWidth));
    // Never more lines than the panel holds: a long message ends in "..." rather than spill.
    text.SetMaxLines(lines);
    RectTransform& rt = RectOf(panel);
    rt.SetSizeDelta({kMissionWidth, static_cast<float>(lines) * font * 1.2f + 40});
}

void HudLayout::LayOutTaskList(bool shown) {
    if (!TaskList) {
        return;
    }
    const size_t count = TaskLines.size();
    bool anyLine = false;
    for (const Ref<fd::Text>& line : TaskLines) {
        anyLine = anyLine || !line->text().empty();
    }
    SetActiveIfChanged(*TaskList, shown && anyLine);
    if (!TaskList->activeSelf()) {
        return;
    }
    // A line without a matching tick entry counts as not done.
    auto done = [&](size_t i) { return i < TaskTicks.size() && TaskTicks[i]->activeSelf(); };
    // Stays at count, which matches no line, when each task is empty or done.
    size_t current = count;
    for (size_t i = 0; i < count; ++i) {
        if (!TaskLines[i]->text().empty() && !done(i)) {
            current = i;
            break;
        }
    }
    float y = kListPad;
    for (size_t i = 0; i < count; ++i) {
        fd::Text& text = *TaskLines[i];
        SceneObject& lineObject = text.gameObject();
        const bool isCurrent = i == current;
        // Done lines and the current one show whether the list is open or not; waiting ones need
        // it open, and empty ones stay hidden.
        const bool show = !text.text().empty() && (isCurrent || done(i) || TaskListOpen);
        SetActiveIfChanged(lineObject, show);
        if (i < TaskBoxes.size()) {
            SetActiveIfChanged(*TaskBoxes[i], show);
        }
        if (!show) {
            continue;
        }
        const float font = isCurrent ? kCurrentFont : kSmallFont;
        const float box = isCurrent ? kCurrentBox : kSmallBox;
        const float textX = kListPad + 10 + box + 12;
        const float textWidth = kListWidth - textX - kListPad;
        // Done lines keep to one line, the waiting ones to two; the current one shows whole.
        const int maxLines = done(i) ? 1 : isCurrent ? 3 : 2;
        const float drawn = font * TextScale();
        const int lines =
            std::clamp(EstimatedLines(text.PlainText(), drawn, textWidth), 1, maxLines);
        // One current line at scale 1 is 24 * 1.2 + 8 = 36.8 high, so its 34-unit box sits 1.4
        // below the line's top to be centred.
        const float height = static_cast<float>(lines) * drawn * 1.2f + 8;
        text.SetFontSize(static_cast<int>(font));
        text.SetMaxLines(maxLines);
        text.SetColor(done(i) ? Color{0.38f, 0.45f, 0.5f, 1} : Color{0.14f, 0.18f, 0.26f, 1});
        RectTransform& rt = RectOf(lineObject);
        // y counts down from the list's top while positions grow upwards, hence the minus sign.
        rt.SetAnchoredPosition({textX, -y});
        rt.SetSizeDelta({textWidth, height});
        if (i < TaskBoxes.size()) {
            RectTransform& boxRect = RectOf(*TaskBoxes[i]);
            boxRect.SetAnchoredPosition({kListPad + 10, -(y + (height - box) / 2)});
            boxRect.SetSizeDelta({box, box});
            if (fd::Text* mark = TaskBoxes[i]->GetComponentInChildren<fd::Text>()) {
                mark->SetFontSize(static_cast<int>(box * 0.8f));
            }
        }
        y += height + 4;
    }
    // Takes back the gap added after the last line. With a single current line y ends at 16 + 36.8
    // + 4 = 56.8 and the panel is 68.8 high.
    RectOf(*TaskList).SetSizeDelta({kListWidth, y + kListPad - 4});
}

}  // namespace fd::game
