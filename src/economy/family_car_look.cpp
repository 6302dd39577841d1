#include "economy/family_car_look.h"

#include "platform/core/mesh_renderer.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"
#include "shell/saved_progress.h"

namespace fd::game {

void FamilyCarLook::Describe(TypeBuilder<FamilyCarLook>& t) {
    t.Field("Colors", &FamilyCarLook::Colors).Field("Models", &FamilyCarLook::Models);
}

void FamilyCarLook::Start() {
    const int chosen = SavedProgress(process().prefs()).SelectedBus();
    MeshRenderer* look = gameObject().GetComponent<MeshRenderer>();
    // A choice the table does not know keeps the car as the scene paints it.
    if (look == nullptr || chosen < 0) {
        return;
    }
    const auto index = static_cast<size_t>(chosen);
    if (index < Colors.size()) {
        look->color = Colors[index];
    }
    // Only a car's model: another would lose the turning wheels the car body brings.
    if (index < Models.size() && IsCar(Models[index])) {
        look->model = Models[index];
    }
}

}  // namespace fd::game
