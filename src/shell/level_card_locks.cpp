/*
 * Keeps each level card's padlock, picture and title colour in step with its Play button.
 * LateUpdate derives the locked state afresh from the button on each call and stores none of its
 * own, so whatever changes the button needs no call into this class.
 */
#include "shell/level_card_locks.h"

#include <algorithm>

#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace fd::game {

void LevelCardLocks::Describe(TypeBuilder<LevelCardLocks>& t) {
    t.Field("PlayButtons", &LevelCardLocks::PlayButtons)
        .Field("Padlocks", &LevelCardLocks::Padlocks)
        .Field("Pictures", &LevelCardLocks::Pictures);
}

void LevelCardLocks::LateUpdate() {
    // An entry without a partner in the other list is ignored.
    const size_t n = std::min(PlayButtons.size(), Padlocks.size());
    for (size_t i = 0; i < n; ++i) {
        SceneObject& play = *PlayButtons[i];
        const Button* button = play.GetComponent<Button>();
        // A play object without a Button counts as open, so its padlock is hidden.
        const bool locked = button != nullptr && !button->interactable();
        if (Padlocks[i]->activeSelf() != locked) {
            Padlocks[i]->SetActive(locked);
        }
        // Pictures are optional: the list may be shorter or hold empty entries. Being active while
        // locked, or inactive while open, is the wrong state, hence the comparison for equality
        // before the flip.
        if (i < Pictures.size() && Pictures[i] && Pictures[i]->activeSelf() == locked) {
            Pictures[i]->SetActive(!locked);
        }
        const Transform* card = play.transform().parent();
        const Transform* number = card != nullptr ? card->Find("Number") : nullptr;
        if (number != nullptr) {
            if (Text* title = number->gameObject().GetComponent<Text>()) {
                title->SetColor(locked ? Color{0.5f, 0.53f, 0.6f, 1}
                                       : Color{0.14f, 0.18f, 0.26f, 1});
            }
        }
    }
}

}  // namespace fd::game
