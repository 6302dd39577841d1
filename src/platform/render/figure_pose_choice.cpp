/*
 * Turns an animator's state name and booleans into a pose, then into a pair of poses, one for the
 * upper body and one for the legs. ChoosePose first asks PoseFromAnimator, which looks names up in
 * an exact table and then by keyword, and falls back to Idle. A dog's result is folded into the
 * dog poses before it comes back. Movement is applied last: a person follows the OnMove trait of
 * the named pose, while a moving dog walks whatever was named.
 */
#include "platform/render/figure_pose_choice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>

namespace fd {

namespace {

struct NamedPose {
    const char* name;
    FigurePose pose;
};

// The names the game's animators use, exactly as they spell them.
constexpr NamedPose kExactNames[] = {
    {"Idle", FigurePose::Idle},
    {"HumanoidIdle", FigurePose::Idle},
    {"Brushing", FigurePose::Brush},
    {"Bursh", FigurePose::Brush},
    {"Washing", FigurePose::Wash},
    {"WashDish", FigurePose::Wash},
    {"Carrying", FigurePose::Carry},
    {"PickDish", FigurePose::Carry},
    {"Serving", FigurePose::Carry},
    {"PlaceFoodServe", FigurePose::Carry},
    {"Pushing", FigurePose::Push},
    {"ShopingCart", FigurePose::Push},
    {"Vacuuming", FigurePose::Vacuum},
    {"Vacume", FigurePose::Vacuum},
    {"Waking", FigurePose::Wave},  // calling the children out of bed
    {"WakeUpInstruction", FigurePose::Wave},
    {"Sleeping", FigurePose::Lie},
    {"Getting Up", FigurePose::GetUp},
    {"Cooking", FigurePose::Cook},
    {"First", FigurePose::Exercise},  // the gym: running, then the dumbbell
    {"Second", FigurePose::Lift},
    {"Third", FigurePose::Exercise},
    {"jazz", FigurePose::Dance},
    {"Flok", FigurePose::Dance},
    {"Hiphop", FigurePose::Dance},
    {"irish", FigurePose::Dance},
};

// Words must be lower case because they are searched for in a lowered copy of the name. The order
// of the entries in the table below decides ties: "GetUpFromBed" holds both "getup" and "bed" and
// gives GetUp, since that entry is tested first.
struct KeywordPose {
    std::initializer_list<const char*> words;  // lower case
    FigurePose pose;
};

// Any other name by the words it contains, first match wins.
const KeywordPose kKeywords[] = {
    {{"getup", "get up", "getting up"}, FigurePose::GetUp},
    {{"sleep", "bed", "lie", "lying"}, FigurePose::Lie},
    {{"sit", "driv", "seat"}, FigurePose::Sit},
    {{"dance"}, FigurePose::Dance},
    {{"exercise", "excersice", "gym", "run", "jog"}, FigurePose::Exercise},
    {{"lift", "dumb"}, FigurePose::Lift},
    {{"push", "trolley", "trolly", "cart"}, FigurePose::Push},
    {{"carry", "hold", "serve", "tray"}, FigurePose::Carry},
    {{"brush", "bursh"}, FigurePose::Brush},
    {{"wash"}, FigurePose::Wash},
    {{"vacuum", "vacume"}, FigurePose::Vacuum},
    {{"cook", "stir"}, FigurePose::Cook},
    {{"wave"}, FigurePose::Wave},
    {{"talk", "speak", "convers"}, FigurePose::Talk},
};

// Case matters here, and `out` stays untouched on a miss, so a caller can chain a second lookup on
// the same variable.
bool Exact(const std::string& name, FigurePose& out) {
    for (const NamedPose& n : kExactNames) {
        if (name == n.name) {
            out = n.pose;
            return true;
        }
    }
    return false;
}

// A keyword counts where a word starts: "SitDown", "is_sitting", not "Visit" or "Position".
bool StartsWord(const std::string& name, size_t at) {
    // This needs the name in its original spelling, because the capital that marks a new word is
    // lost in the lowered copy.
    const auto c = static_cast<unsigned char>(name[at]);
    return at == 0 || std::isupper(c) || !std::isalpha(static_cast<unsigned char>(name[at - 1]));
}

bool ByKeyword(const std::string& name, FigurePose& out) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const KeywordPose& k : kKeywords) {
        for (const char* word : k.words) {
            // A hit inside a word does not end the search: in "VisitSit" the "sit" at 2 is
            // rejected and the one at 5 accepted.
            for (size_t at = lower.find(word); at != std::string::npos;
                 at = lower.find(word, at + 1)) {
                if (StartsWord(name, at)) {
                    out = k.pose;
                    return true;
                }
            }
        }
    }
    return false;
}

FigurePose ForDog(FigurePose pose) {
    switch (pose) {
        case FigurePose::Sit:
        case FigurePose::Lie:
        case FigurePose::GetUp:
            return FigurePose::DogSit;
        default:
            return FigurePose::DogStand;
    }
}

}  // namespace

FigurePose PoseFromAnimator(Model model, const std::string& state,
                            const std::vector<std::string>& bools) {
    FigurePose pose = FigurePose::Idle;
    bool found = false;
    // The exact pass covers the whole list before keywords are tried, so {"isSitting", "Carrying"}
    // gives Carry although the first entry has a keyword.
    for (const std::string& b : bools) {
        if ((found = Exact(b, pose))) {
            break;
        }
    }
    for (size_t i = 0; !found && i < bools.size(); ++i) {
        found = ByKeyword(bools[i], pose);
    }
    // The state is read only when no boolean named a pose, so even a keyword in a boolean beats an
    // exact state name.
    if (!found && !Exact(state, pose) && !ByKeyword(state, pose)) {
        pose = FigurePose::Idle;
    }
    return model == Model::Dog ? ForDog(pose) : pose;
}

PoseChoice ChoosePose(Model model, const FigureInput& input) {
    const FigurePose named = PoseFromAnimator(model, input.state, input.bools);
    // A NaN or infinite speed counts as standing, and so does a speed of exactly kWalkSpeed.
    const bool moving = std::isfinite(input.speed) && input.speed > kWalkSpeed;
    if (model == Model::Dog) {
        const FigurePose p = moving ? FigurePose::DogWalk : named;
        return {p, p};
    }
    if (!moving) {
        return {named, named};
    }
    switch (TraitsOf(named).onMove) {
        case OnMove::Walk:
            return {FigurePose::Walk, FigurePose::Walk};
        case OnMove::WalkLegs:
            return {named, FigurePose::Walk};
        case OnMove::Keep:
            break;
    }
    return {named, named};
}

}  // namespace fd
