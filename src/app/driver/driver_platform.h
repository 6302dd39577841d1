#pragma once
// What the game driver reads and pokes in the platform's UI, device and later physics, media and
// ads pieces. Kept apart from the runner so each piece's API is used in one place.

#include <optional>
#include <string>

#include "app/driver/verbs_setup.h"
#include "platform/core/math.h"
#include "platform/device/input.h"
#include "platform/ui/ui_input.h"

namespace fd {
class Process;
class Environment;
class SceneObject;
struct FieldInfo;
}  // namespace fd

namespace fd::driver {

/// Queues a pointer action on the button of `object` for the next frame's input phase.
void QueuePointer(Process& process, SceneObject& object, PointerKind kind,
                  const std::string& written);
/// Visible: active in the hierarchy, and its widget or renderer enabled.
bool IsVisible(const SceneObject& object);
/// The text of the object's Text component; throws DriverError when it has none.
std::string TextOf(const SceneObject& object, const std::string& written);
float SliderValueOf(const SceneObject& object, const std::string& written);
float FillOf(const SceneObject& object, const std::string& written);
bool InteractableOf(const SceneObject& object, const std::string& written);

void SetClock(Environment& env, const CivilTime& time);
void AdvanceClock(Environment& env, double seconds);

// Physics (driver_physics.cpp): `enter` / `exit` reports go out in the next frame's physics phase.
void EnterTrigger(Process& process, SceneObject& trigger, SceneObject& body);
void ExitTrigger(Process& process, SceneObject& trigger, SceneObject& body);
/// Moves a body (teleporting its rigid body, if any) to a world position.
void PlaceBody(Process& process, SceneObject& body, Vec3 position);
bool IsKinematic(const SceneObject& object, const std::string& written);

// Media (driver_media.cpp).
bool AnimatorBool(const SceneObject& object, const std::string& parameter,
                  const std::string& written);
std::string AnimatorState(const SceneObject& object, const std::string& written);

// Ads and analytics (driver_ads.cpp).
void SetAdsPolicy(Environment& env, AdsMode mode, int failures);
void SetAdsUnit(Environment& env, const std::string& unit, bool fill);
bool AdsRecordContains(Environment& env, const std::string& text);
bool AnalyticsContains(Environment& env, const std::string& eventName);

// Input (driver_input.cpp): points are layout units of the 1280x720 reference, origin at the
// lower left; what is fed is delivered at the next frame's input phase.
void FeedTouch(Process& process, TouchEvent event, int fingerId, Vec2 layoutPoint);
/// `keyName` as KeyName gives it ("W", "UpArrow").
void FeedKey(Process& process, const std::string& keyName, bool down);
/// The centre of a UI object's rect in layout units; throws DriverError when it has none.
Vec2 LayoutCenter(Process& process, const SceneObject& object, const std::string& written);

// Components (driver_platform.cpp).
/// The enabled flag of the first `type` component of the object; throws DriverError naming an
/// unknown type or a component the object does not have.
bool ComponentEnabled(Process& process, const SceneObject& object, const std::string& type,
                      const std::string& written);
/// The colour an Image (else a Text) of the object is drawn with, its button's tint included.
Color DrawnColorOf(const SceneObject& object, const std::string& written);
/// Sets a reference field (or list entry) to `object`, or clears it when `object` is nullptr.
void SetReference(const FieldInfo& field, void* value, std::optional<int> index,
                  SceneObject* object, const std::string& written);

/// Throws DriverError: "<what> is not available yet (<why>)".
[[noreturn]] void NotAvailableYet(const std::string& what, const std::string& why);

}  // namespace fd::driver
