#pragma once
// A one-operation facade over the analytics service: a custom event whose name carries a level
// number. Reached through `instance`, which it sets when it starts.

#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

class AnalyticsManager;

/// The analytics facade's process-wide state.
struct AnalyticsManagerStatics {
    /// The manager callers use; empty until one has started.
    Ref<AnalyticsManager> instance;
};

/// The analytics facade.
class AnalyticsManager : public Behaviour {
public:
    static constexpr const char* kTypeName = "AnalyticsManager";
    /// The static `instance`; method ZebAnalyticsEvent (text, whole number).
    static void Describe(TypeBuilder<AnalyticsManager>& t);
    /// The manager callers use (empty before one has started); deref throws MissingReference.
    static Ref<AnalyticsManager>& instance(Process& process);

    /// Publishes this manager as `instance`.
    void Start() override;
    /// Sends the custom event `name` followed by `levelNumber` in decimal ("abc" and 3 give
    /// "abc3"; -2 gives "abc-2"); the result of the send is not looked at.
    void ZebAnalyticsEvent(const std::string& name, int32_t levelNumber);
};

}  // namespace fd::game
