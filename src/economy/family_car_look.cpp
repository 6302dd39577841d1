#include "economy/family_car_look.h"

#include "platform/core/mesh_renderer.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "shell/saved_progress.h"

namespace fd::game {

void FamilyCarLook::Describe(TypeBuilder<FamilyCarLook>& t) {
    t.Field("Colors", &FamilyCarLook::Colors);
}

void FamilyCarLook::Start() {
    const int chosen = SavedProgress(process().prefs()).SelectedBus();
    MeshRenderer* look = gameObject().GetComponent<MeshRenderer>();
    // A choice the table does not know keeps the car as the scene paints it.
    if (look == nullptr || chosen < 0 || chosen >= static_cast<int>(Colors.size())) {
        return;
    }
    look->color = Colors[static_cast<size_t>(chosen)];
}

}  // namespace fd::game
