/*
 * Raises the saved "UnlockStatus" to "Unlock" when it is behind, then enables the level buttons up
 * to that index.
 */
#include "shell/unlock.h"

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/ui/button.h"
#include "shell/saved_progress.h"

namespace fd::game {

void unlock::Describe(TypeBuilder<unlock>& t) {
    t.Field("Locks", &unlock::Locks);
}

void unlock::Start() {
    SavedProgress saves(process().prefs());
    if (saves.UnlockStatus() < saves.Unlock()) {
        saves.SetUnlockStatus(saves.Unlock());
    }
    const int status = saves.UnlockStatus();
    // The status is an index, not a count: 2 enables buttons 0, 1 and 2. A status past the list
    // stops at its end.
    for (int i = 0; i <= status && i < static_cast<int>(Locks.size()); ++i) {
        Ref<Button> button = Locks[static_cast<size_t>(i)]->GetRef<Button>();
        button.SetLabel("unlock.Locks (Button of the entry)");
        button->SetInteractable(true);
    }
}

}  // namespace fd::game
