#pragma once
// The objective arrow: every frame it turns to face whichever active object is tagged "Dir"
// (the task routines switch the markers on and off, so it follows without being told), keeps
// the screen awake, and on its first frame logs the player's distance to the marker.

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {
class Process;
class Transform;
}  // namespace fd

namespace fd::game {

class ArrowController;

/// The arrow's process-wide state.
struct ArrowControllerStatics {
    /// The first arrow created; a later one does not replace it.
    Ref<ArrowController> instance;
};

/// Points at the active objective marker.
class ArrowController : public Behaviour {
public:
    static constexpr const char* kTypeName = "ArrowController";
    /// The tag of objective markers.
    static constexpr const char* kMarkerTag = "Dir";
    /// The tag of the player character.
    static constexpr const char* kPlayerTag = "Player";

    /// The fields below and `instance`. Methods: GetActiveCheckPoint, GetActivePlayer.
    static void Describe(TypeBuilder<ArrowController>& t);
    /// The first arrow created.
    static Ref<ArrowController>& instance(Process& process);

    /// Publishes `instance` when it is empty.
    void Awake() override;
    /// The screen never dims while the arrow exists.
    void Start() override;
    /// Aims, measures, and takes the first-frame record.
    void Update() override;

    /// The transform of an active object tagged "Dir", or nullptr.
    Transform* GetActiveCheckPoint();
    /// The transform of an active object tagged "Player", or nullptr.
    Transform* GetActivePlayer();

    /// Player to marker, updated while both exist.
    float _distance = 0;
    /// `_distance` truncated, taken on the first frame.
    int distancetraveled = 0;
    /// The sum of the records taken.
    int totaldistance = 0;
    /// Not used.
    int firstdistance = 0;
    int seconddistance = 0;
    bool check = false;
    /// The first-frame record has been taken.
    bool distancecheck = false;
    /// Not used.
    int distancecountercheck = 0;
};

}  // namespace fd::game
